# The Debian package of the program: `cpack` in a build directory (see
# scripts/package.sh) writes arithmisi_<version>_<arch>.deb beside it.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME arithmisi)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Number systems team")
set(CPACK_PACKAGE_CONTACT "Number systems team <team@example.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "teaching program about number systems, in Greek")
# The long description goes into the control file line by line, as written.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "Συστήματα Αρίθμησης turns a binary number into hexadecimal and shows, step"
    "by step, the two ways of doing it: with the table of 4-digit groups, and"
    "through the decimal number in between. It also converts a decimal number"
    "into binary and hexadecimal, and works out the ones' and two's complements"
    "of a binary number. The program is in Greek, for secondary school students.")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Number systems team <team@example.invalid>")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps (dpkg-dev) finds the libraries the program links: Qt, the C++
# runtime, libxcb. Among them is libqt6svg6, which also holds the SVG icon
# engine and image-format plugins that Qt loads by name to draw every picture,
# so it is not named again here. Only what the program asks for without
# linking it is listed by hand: Liberation Sans, the font the windows ask for
# in place of the design's.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
