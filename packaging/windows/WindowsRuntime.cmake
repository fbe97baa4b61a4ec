# The target `windows-runtime`: what the Windows programs load, copied into their folder
# (KELVARON_WINDOWS_PROGRAM_DIR) so that they run from the build tree as from an installation, and
# installed beside them.
#   Qt:     Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll Qt6PrintSupport.dll, platforms/qwindows.dll (the
#           window), platforms/qoffscreen.dll (kelvaron-print, which draws without a screen),
#           styles/qwindowsvistastyle.dll, translations/qtbase_de.qm (the German texts of Qt's dialogs)
#           and qt.conf, which points Qt at that translations folder
#   MinGW:  libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll, which the Qt DLLs, kelvaron.exe and
#           kelvaron-print.exe link (kelvaron-cli.exe carries its runtime inside)
set(kelvaron_qt_prefix "${QT6_INSTALL_PREFIX}")
if(NOT kelvaron_qt_prefix)
    set(kelvaron_qt_prefix "${KELVARON_QT_WINDOWS}")
endif()
set(kelvaron_qt_dlls)
foreach(module Core Gui Widgets PrintSupport)
    list(APPEND kelvaron_qt_dlls "${kelvaron_qt_prefix}/bin/Qt6${module}.dll")
endforeach()

set(kelvaron_mingw_dlls)
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                    OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${found}" OR NOT EXISTS "${found}")
        message(FATAL_ERROR "The MinGW-w64 runtime ${dll} was not found beside ${CMAKE_CXX_COMPILER}")
    endif()
    cmake_path(NORMAL_PATH found)
    list(APPEND kelvaron_mingw_dlls "${found}")
endforeach()

# Qt's German translations do not depend on the platform: Debian's qt6-translations-l10n.
find_file(KELVARON_QT_GERMAN_QM qtbase_de.qm
          PATHS /usr/share/qt6/translations "${kelvaron_qt_prefix}/translations" NO_DEFAULT_PATH
          NO_CMAKE_FIND_ROOT_PATH)
if(NOT KELVARON_QT_GERMAN_QM)
    message(FATAL_ERROR "qtbase_de.qm not found: install qt6-translations-l10n")
endif()

set(kelvaron_runtime_dir "${KELVARON_WINDOWS_PROGRAM_DIR}")
set(kelvaron_qt_conf "${PROJECT_SOURCE_DIR}/packaging/windows/qt.conf")
add_custom_target(windows-runtime
    COMMAND ${CMAKE_COMMAND} -E make_directory "${kelvaron_runtime_dir}/platforms"
            "${kelvaron_runtime_dir}/styles" "${kelvaron_runtime_dir}/translations"
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${kelvaron_qt_dlls} ${kelvaron_mingw_dlls}
            "${kelvaron_qt_conf}" "${kelvaron_runtime_dir}/"
    COMMAND ${CMAKE_COMMAND} -E copy_if_different "${kelvaron_qt_prefix}/plugins/platforms/qwindows.dll"
            "${kelvaron_qt_prefix}/plugins/platforms/qoffscreen.dll" "${kelvaron_runtime_dir}/platforms/"
    COMMAND ${CMAKE_COMMAND} -E copy_if_different "${kelvaron_qt_prefix}/plugins/styles/qwindowsvistastyle.dll"
            "${kelvaron_runtime_dir}/styles/"
    COMMAND ${CMAKE_COMMAND} -E copy_if_different "${KELVARON_QT_GERMAN_QM}" "${kelvaron_runtime_dir}/translations/"
    COMMENT "Copying the Qt and MinGW-w64 runtime beside the Windows programs"
    VERBATIM)

include(${PROJECT_SOURCE_DIR}/packaging/InstallLayout.cmake)
install(FILES ${kelvaron_qt_dlls} ${kelvaron_mingw_dlls} "${kelvaron_qt_conf}"
        DESTINATION ${KELVARON_INSTALL_PROGRAMDIR})
install(FILES "${kelvaron_qt_prefix}/plugins/platforms/qwindows.dll"
              "${kelvaron_qt_prefix}/plugins/platforms/qoffscreen.dll"
        DESTINATION ${KELVARON_INSTALL_PROGRAMDIR}/platforms)
install(FILES "${kelvaron_qt_prefix}/plugins/styles/qwindowsvistastyle.dll"
        DESTINATION ${KELVARON_INSTALL_PROGRAMDIR}/styles)
install(FILES "${KELVARON_QT_GERMAN_QM}" DESTINATION ${KELVARON_INSTALL_PROGRAMDIR}/translations)
