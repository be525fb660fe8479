# Debian has no MinGW builds of libpng and libjpeg, which its JUCE needs, so they are built from its source packages.
include(ExternalProject)

set(codecs "${CMAKE_BINARY_DIR}/codecs")

# ferrolin_add_codec(SOURCE_PACKAGE LIBRARY_FILE [CMAKE_ARGUMENT]...)
function(ferrolin_add_codec package library)
    ExternalProject_Add(${package}
        PREFIX "${codecs}"
        DOWNLOAD_COMMAND "${PROJECT_SOURCE_DIR}/scripts/lib/fetch-source" ${package} <SOURCE_DIR>
        CMAKE_ARGS --toolchain "${CMAKE_TOOLCHAIN_FILE}" --install-prefix <INSTALL_DIR>
                   -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_LIBDIR=<INSTALL_DIR>/lib ${ARGN}
        BUILD_BYPRODUCTS "${codecs}/lib/${library}"
        LOG_DOWNLOAD ON LOG_CONFIGURE ON LOG_BUILD ON LOG_INSTALL ON LOG_MERGED_STDOUTERR ON LOG_OUTPUT_ON_FAILURE ON)

    add_dependencies(Ferrolin ${package})
    target_link_libraries(Ferrolin PRIVATE "${codecs}/lib/${library}")
endfunction()

ferrolin_add_codec(libpng1.6 libpng16.a -DPNG_SHARED=OFF -DPNG_EXECUTABLES=OFF -DPNG_TESTS=OFF)
ferrolin_add_codec(libjpeg-turbo libjpeg.a -DENABLE_SHARED=OFF -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF)
target_link_libraries(Ferrolin PRIVATE z)

# JUCE includes libjpeg's internal header, which is not installed. It also reads Windows' rpcndr.h first, after which
# jconfig.h takes `boolean` for defined; so the header that JUCE finds defines it and goes on to the real one.
file(CONFIGURE OUTPUT "${codecs}/shim/jpeglib.h" CONTENT "typedef unsigned char boolean;\n#include_next <jpeglib.h>\n")
target_include_directories(Ferrolin SYSTEM PRIVATE "${codecs}/shim" "${codecs}/include" "${codecs}/src/libjpeg-turbo")
