# Adds source files of ours to a target. JUCE's modules are compiled in the same target as the product, so the
# warnings are set file by file: as errors on our code, and not at all on theirs.
function(ferrolin_sources target)
    target_sources(${target} PRIVATE ${ARGN})
    target_include_directories(${target} SYSTEM PRIVATE "${JUCE_MODULES_DIR}")

    if(MSVC)
        set(warnings /W4) # Not as errors: CI does not run this compiler, so nobody would see them coming.
    else()
        set(warnings -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion -Wdouble-promotion -Werror)
    endif()

    set_source_files_properties(${ARGN} PROPERTIES COMPILE_OPTIONS "${warnings}")
endfunction()

# A program beside the product. It links the code that ships, and so shares its one compiled copy of JUCE.
function(ferrolin_add_program target)
    add_executable(${target})
    ferrolin_sources(${target} ${ARGN})
    target_link_libraries(${target} PRIVATE Ferrolin)
endfunction()
