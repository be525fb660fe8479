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

# Debian has no AAX SDK, so its juce_CheckSettingMacros.h turns the format off, and every file of the plug-in client
# that includes it then stops for want of a format. These helpers serve only other formats and can go.
set_property(TARGET juce_audio_plugin_client_utils PROPERTY INTERFACE_SOURCES "")

if(MINGW)
    # The AAX client itself is compiled unmodified, through a link in a folder where that one header is empty. It
    # finds its other neighbours by the include path.
    set(client "${JUCE_MODULES_DIR}/juce_audio_plugin_client/AAX")
    set(overlay "${CMAKE_BINARY_DIR}/aax-client")
    file(MAKE_DIRECTORY "${overlay}/AAX")
    file(CREATE_LINK "${client}/juce_AAX_Wrapper.cpp" "${overlay}/AAX/juce_AAX_Wrapper.cpp" SYMBOLIC)
    file(CONFIGURE OUTPUT "${overlay}/utility/juce_CheckSettingMacros.h" CONTENT "")
    set_property(TARGET juce_audio_plugin_client_AAX PROPERTY INTERFACE_SOURCES "${overlay}/AAX/juce_AAX_Wrapper.cpp")
    target_include_directories(juce_audio_plugin_client_AAX INTERFACE "${client}")

    include(cmake/MinGwCodecs.cmake)
endif()
