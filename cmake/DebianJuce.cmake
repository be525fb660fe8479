# What Debian's JUCE 7 needs. None of it applies to a build with MSVC and JUCE's own release.

target_compile_definitions(Ferrolin PUBLIC
    # Debian strips the bundled copies of other projects' libraries. The picture codecs come from outside instead,
    # and nothing here reads compressed audio.
    JUCE_INCLUDE_PNGLIB_CODE=0
    JUCE_INCLUDE_JPEGLIB_CODE=0
    JUCE_USE_FLAC=0
    JUCE_USE_OGGVORBIS=0
    # JUCE 7 would lay its logo over the panel. Debian's copy comes under the GPL, which does not ask for that.
    JUCE_DISPLAY_SPLASH_SCREEN=0)

# AAX does not exist on Linux, where only the tests and benchmarks are built, and JUCE's plug-in client refuses to
# compile with no format.
if(NOT WIN32)
    set_property(TARGET juce_audio_plugin_client_utils PROPERTY INTERFACE_SOURCES "")
endif()
