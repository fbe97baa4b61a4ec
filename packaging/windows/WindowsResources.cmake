# kelvaron_windows_resources(TARGET DESCRIPTION): the icon, the version record (file version 1.5.10.100,
# product version "1.5") and the application manifest (asInvoker, per-monitor DPI awareness, common
# controls 6, the supported Windows versions) compiled into a Windows program file.
function(kelvaron_windows_resources target description)
    set(KELVARON_PROGRAM ${target})
    set(KELVARON_PROGRAM_DESCRIPTION "${description}")
    set(KELVARON_MANIFEST ${PROJECT_SOURCE_DIR}/packaging/windows/Kelvaron.manifest)
    set(KELVARON_ICON ${PROJECT_SOURCE_DIR}/packaging/icons/kelvaron.ico)
    configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/Program.rc.in
                   ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc @ONLY)
    target_sources(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
    set_property(SOURCE ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc APPEND PROPERTY OBJECT_DEPENDS
                 ${KELVARON_MANIFEST} ${KELVARON_ICON})
endfunction()
