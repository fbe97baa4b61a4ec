# Cross build for 64-bit Windows with Debian's MinGW-w64 (posix thread model). Used for Qt for Windows
# (scripts/build-qt-windows.sh) and for Kelvaron itself (preset "windows").
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(KELVARON_MINGW_PREFIX x86_64-w64-mingw32)

set(CMAKE_C_COMPILER ${KELVARON_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${KELVARON_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${KELVARON_MINGW_PREFIX}-windres)
set(CMAKE_AR ${KELVARON_MINGW_PREFIX}-ar CACHE FILEPATH "")
set(CMAKE_RANLIB ${KELVARON_MINGW_PREFIX}-ranlib CACHE FILEPATH "")

# Libraries and headers only from the MinGW sysroot and the prefixes given on the command line
# (Qt for Windows, GoogleTest); programs (moc, rcc) from the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${KELVARON_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The tests run the Windows programs through Wine.
find_program(KELVARON_WINE wine)
if(KELVARON_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${KELVARON_WINE})
endif()
# The test lists are read when the tests run, not after every link (each read starts Wine).
set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)

# Kelvaron's programs without Qt carry the MinGW runtime inside (see the top CMakeLists.txt); Qt for
# Windows links it as DLLs.

# Qt for Windows: the cache folder of scripts/build-qt-windows.sh, or the one KELVARON_QT_WINDOWS names.
if(DEFINED ENV{KELVARON_QT_WINDOWS})
    set(KELVARON_QT_WINDOWS "$ENV{KELVARON_QT_WINDOWS}")
else()
    set(KELVARON_QT_WINDOWS /var/cache/kelvaron/qt-6.4.2-mingw-w64)
endif()
list(APPEND CMAKE_FIND_ROOT_PATH "${KELVARON_QT_WINDOWS}")
list(APPEND CMAKE_PREFIX_PATH "${KELVARON_QT_WINDOWS}")
# Qt's build tools (moc, rcc, uic) are the Linux ones of the same version.
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
