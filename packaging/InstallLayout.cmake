# Where `cmake --install` puts the program files. The program and the tool live in a folder of their own,
# because the program looks beside its own file for its digest and its language file; bin/ holds links.
include(GNUInstallDirs)
set(KELVARON_INSTALL_PROGRAMDIR lib/kelvaron)
# The reference designs of `kelvaron-cli validate`, with their expected digests.
set(KELVARON_INSTALL_VALIDATIONDIR ${CMAKE_INSTALL_DATADIR}/kelvaron/validation)
# On Windows the programs, with the DLLs they load, are the top of the installation.
if(WIN32)
    set(KELVARON_INSTALL_PROGRAMDIR .)
    set(KELVARON_INSTALL_VALIDATIONDIR validation)
endif()
