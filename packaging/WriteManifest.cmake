# Writes the manifest of an installation that `kelvaron-cli validate` checks: one line per installed file,
# "<SHA-256>  <path relative to the prefix>", as sha256sum prints it, sorted by path. The manifest does not
# list itself.
#
#   cmake -DPREFIX=<installation folder> -DMANIFEST=<manifest file> [-DFILES=<absolute paths>] -P WriteManifest.cmake
#
# Without FILES every file below PREFIX is listed (a folder holding nothing but the installation, as the
# Windows packages' stage). The install step passes the files it installed.
# A relative folder is taken from the working directory, as the scripts pass it.
get_filename_component(PREFIX "${PREFIX}" ABSOLUTE)
if(NOT IS_DIRECTORY "${PREFIX}")
    message(FATAL_ERROR "No installation folder at '${PREFIX}'")
endif()
if(NOT DEFINED FILES)
    file(GLOB_RECURSE FILES LIST_DIRECTORIES false "${PREFIX}/*")
endif()
get_filename_component(manifest_path "${MANIFEST}" ABSOLUTE)
set(lines "")
foreach(installed IN LISTS FILES)
    get_filename_component(installed_path "${installed}" ABSOLUTE)
    if(installed_path STREQUAL manifest_path)
        continue()
    endif()
    if(NOT EXISTS "${installed_path}")
        message(FATAL_ERROR "The installed file '${installed_path}' does not exist")
    endif()
    file(RELATIVE_PATH relative "${PREFIX}" "${installed_path}")
    if(relative MATCHES "^\\.\\./")
        message(FATAL_ERROR "'${installed_path}' is not inside the installation folder '${PREFIX}'")
    endif()
    file(SHA256 "${installed_path}" digest)
    list(APPEND lines "${relative}\t${digest}")
endforeach()
list(REMOVE_DUPLICATES lines)
list(SORT lines)
set(text "")
foreach(line IN LISTS lines)
    string(REPLACE "\t" ";" parts "${line}")
    list(GET parts 0 relative)
    list(GET parts 1 digest)
    string(APPEND text "${digest}  ${relative}\n")
endforeach()
file(WRITE "${MANIFEST}" "${text}")
