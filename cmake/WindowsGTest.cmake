# GoogleTest for the Windows cross build: Debian ships its sources (package googletest), which are built
# here with the cross compiler, since the Linux libraries cannot link into a Windows program.
set(KELVARON_GTEST_SOURCE_DIR /usr/src/googletest CACHE PATH "GoogleTest sources built for the cross build")
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${KELVARON_GTEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
# The sources define the targets GTest::gtest and GTest::gtest_main themselves.
