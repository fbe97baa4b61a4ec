# The Debian package `kelvaron_<version>_<arch>.deb` of everything `cmake --install` puts into /usr.
# The program is stripped while it is installed, before its digest is written (see src/app). The desktop
# database, the MIME cache and the icon cache are updated by the file triggers of desktop-file-utils,
# shared-mime-info and hicolor-icon-theme, so the package needs no maintainer scripts.
set(CPACK_GENERATOR DEB)

# /usr/share/doc/kelvaron: the machine-readable copyright file and the changelog, compressed as Debian
# expects. The package is native (its version has no Debian revision), so the changelog is changelog.gz.
# Its latest entry must name the version being built.
file(STRINGS ${CMAKE_CURRENT_SOURCE_DIR}/debian/changelog kelvaron_changelog_head LIMIT_COUNT 1)
if(NOT kelvaron_changelog_head MATCHES "^kelvaron \\(${PROJECT_VERSION}\\) ")
    message(FATAL_ERROR "packaging/debian/changelog starts with '${kelvaron_changelog_head}', "
                        "not with an entry for version ${PROJECT_VERSION}")
endif()
set(kelvaron_debian_docdir ${CMAKE_INSTALL_DATADIR}/doc/kelvaron)
add_custom_command(OUTPUT debian/changelog.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory debian
    COMMAND gzip -9 --no-name --stdout ${CMAKE_CURRENT_SOURCE_DIR}/debian/changelog > debian/changelog.gz
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/debian/changelog
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
add_custom_target(kelvaron_debian_docs ALL DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog.gz)
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/debian/copyright ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog.gz
        DESTINATION ${kelvaron_debian_docdir})

set(CPACK_PACKAGE_NAME kelvaron)
set(CPACK_PACKAGE_VENDOR "The Kelvaron developers")
set(CPACK_PACKAGE_CONTACT "The Kelvaron developers <kelvaron@kelvaron.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "randomization lists for clinical trials")
set(CPACK_PACKAGE_DESCRIPTION
    "A statistician enters a study design (arms with allocation ratios,
optional study centers, fixed or randomly varying block sizes, a seed) and
gets the list that assigns every patient number to an arm in permuted
blocks. The same design and seed give the same list, byte for byte.
Includes the window (kelvaron) and the command-line tool (kelvaron-cli).")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://kelvaron.example)
# The libraries the programs link (Qt Widgets and PrintSupport, the C++ runtime) come from dpkg-shlibdeps;
# the platform plugins and the print form's fonts are loaded at run time and listed here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation")
# The web address on the information page opens through xdg-open.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
