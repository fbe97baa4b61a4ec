# cmake -DBUILD_DIR=dir -DTARGET=target -DEXPECT=success|missing:<header> -P BuildProbe.cmake
# Builds one target of the build folder. "success": the build must succeed. "missing:<header>": the build
# must fail because the compiler does not find <header>, and for no other reason.
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target ${TARGET}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(EXPECT STREQUAL "success")
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${TARGET} does not build:\n${output}")
    endif()
    return()
endif()
string(REGEX REPLACE "^missing:" "" header "${EXPECT}")
if(result EQUAL 0)
    message(FATAL_ERROR "${TARGET} builds, though it includes ${header}")
endif()
string(REPLACE "." "\\." header_pattern "${header}")
# GCC: "<header>: No such file or directory"; Clang: "'<header>' file not found".
if(NOT output MATCHES "${header_pattern}'?:? (No such file or directory|file not found)")
    message(FATAL_ERROR "${TARGET} fails, but not for want of ${header}:\n${output}")
endif()
message(STATUS "${TARGET} fails as it must: ${header} is not found")
