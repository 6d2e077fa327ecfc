# `cpack -G DEB` in the build folder (or `./setup.sh package`) makes
# zentrel_VERSION_amd64.deb from the install rules: /usr/bin/zentrel, the
# program folder /usr/lib/zentrel, the desktop entry, the flow file type, the
# icons and the manual page.
set(CPACK_PACKAGE_NAME zentrel)
set(CPACK_PACKAGE_VENDOR "The Zentrel developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "draw a program as a flowchart and run it")
set(CPACK_PACKAGE_DESCRIPTION
  "Zentrel is a programming environment for beginners. A program is a flowchart\n\
of blocks joined by arrows; the interpreter runs it block by block and frames\n\
the block it executes, with a console, the variables, the call stack and a\n\
message window. Flows call other flows, open windows designed in a window\n\
editor and run SQL on SQLite files. The command line runs, checks and draws\n\
flows without a window.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# ZENTREL_PACKAGE_MAINTAINER is set in data/package, which signs the changelog with it.
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ZENTREL_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The block control library is found beside the program ($ORIGIN), so
# dpkg-shlibdeps is told where it lives rather than looking for a package
# that provides it.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_BINARY_DIR}/app)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The icon caches and the MIME database are brought up to date by Debian's
# triggers of hicolor-icon-theme and shared-mime-info.
# Qt's own texts (standard buttons, file dialogs) in German and Spanish.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "shared-mime-info, desktop-file-utils, qt6-translations-l10n")
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
include(CPack)
