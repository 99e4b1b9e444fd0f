# The Debian package built by `cpack -G DEB` from an installed tree: name, version from the
# project, maintainer, section, and dependencies computed from the binary plus what the program
# needs beyond its libraries.
set(KVANTOLAB_MAINTAINER "KVANTOLAB maintainers <kvantolab@users.noreply.github.com>"
    CACHE STRING "Maintainer field of the Debian package")

# The browser edition (scripts/web.sh builds it into build/web/), installed as a folder of static
# files that any web server can serve; without it the package holds the desktop program alone.
set(KVANTOLAB_WEB_DIR "" CACHE PATH "A built browser edition to install as share/kvantolab/web")
if(KVANTOLAB_WEB_DIR)
    set(kvantolab_web_files index.html kvantolab.js tahoma.LICENSE.txt fftw3.LICENSE.txt
                            libsoxr.LICENSE.txt qrcode.LICENSE.txt dijkstrajs.LICENSE.txt
                            kvantolab.webmanifest sw.js icon-192.png icon-512.png
                            apple-touch-icon.png)
    list(TRANSFORM kvantolab_web_files PREPEND ${KVANTOLAB_WEB_DIR}/)
    foreach(file ${kvantolab_web_files})
        if(NOT EXISTS ${file})
            message(FATAL_ERROR "KVANTOLAB_WEB_DIR: ${file} is missing (bash scripts/web.sh)")
        endif()
    endforeach()
    install(FILES ${kvantolab_web_files} DESTINATION ${CMAKE_INSTALL_DATADIR}/kvantolab/web)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kvantolab)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${KVANTOLAB_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "teaching program: what an A/D converter does to a sine")
# The long description: Debian shows each line indented by one space, within 80 columns.
set(CPACK_PACKAGE_DESCRIPTION
    "KVANTOLAB samples a sine every 100 us, limits it to the converter's range,\n\
quantises it to 2^N levels and draws up to six views of the result with the\n\
step height, the quantisation error, the effective values and S/N.\n\
One window, German user interface.")
if(KVANTOLAB_WEB_DIR)
    string(APPEND CPACK_PACKAGE_DESCRIPTION "\n\
The same window as a web page for tablets and other computers, a folder of\n\
static files to put on any web server, is in /usr/share/kvantolab/web/.")
endif()
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${KVANTOLAB_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Beyond the libraries: Tahoma for the window font, Qt's display plugins (X11) and Qt's own
# German texts (the fields' context menu).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wine, qt6-qpa-plugins, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
