; The Windows installer of Kelvaron, built by scripts/package-windows.sh, which defines
;   KELVARON_VERSION  the version, e.g. 1.5.10
;   KELVARON_STAGE    the folder holding the files to install, as the portable zip holds them
;   KELVARON_FILES    an include file with the macros KelvaronInstallFiles and KelvaronUninstallFiles,
;                     which name every file and folder of the stage
;   KELVARON_OUTFILE  the installer to write
;   KELVARON_ICON     the icon of the installer and the uninstaller, the programs' own
;   KELVARON_WINDOW   (when the stage holds kelvaron.exe) the Start-menu entry and the .kvd file type
;
; A 64-bit installer: a 32-bit one would install into the 32-bit folders and registry view.
; It installs for the current user (in %LOCALAPPDATA%\Programs\Kelvaron, registry under HKCU) unless it
; runs as an administrator, when it installs for all users (in %ProgramFiles%\Kelvaron, under HKLM).
; /CurrentUser installs for the current user even then; /D=FOLDER chooses the folder; /S is silent.
; The uninstaller removes every file, shortcut and registry entry the installer made, and nothing else.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true

!include MUI2.nsh
!include FileFunc.nsh
!include LogicLib.nsh
!include ${KELVARON_FILES}

!define KELVARON_UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Kelvaron"
!define KELVARON_PROGID "Kelvaron.Design"
!define KELVARON_CLASSES "Software\Classes"
!define SHCNE_ASSOCCHANGED 0x08000000

Name "Kelvaron ${KELVARON_VERSION}"
OutFile "${KELVARON_OUTFILE}"
BrandingText "Kelvaron ${KELVARON_VERSION}"
VIProductVersion "${KELVARON_VERSION}.0"
VIAddVersionKey /LANG=0 "ProductName" "Kelvaron"
VIAddVersionKey /LANG=0 "ProductVersion" "${KELVARON_VERSION}"
VIAddVersionKey /LANG=0 "FileVersion" "${KELVARON_VERSION}"
VIAddVersionKey /LANG=0 "FileDescription" "Kelvaron ${KELVARON_VERSION} Setup"
VIAddVersionKey /LANG=0 "LegalCopyright" "Copyright (c) 2026 The Kelvaron developers (MIT License)"

Var AllUsers

!define MUI_ABORTWARNING
!define MUI_ICON "${KELVARON_ICON}"
!define MUI_UNICON "${KELVARON_ICON}"
; The MIT licence asks for no consent: the page shows it, and "Next" goes on.
!define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
!define MUI_LICENSEPAGE_TEXT_BOTTOM "$(LicenceNote)"
!insertmacro MUI_PAGE_LICENSE "${KELVARON_STAGE}/LICENSE.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "German"
!insertmacro MUI_LANGUAGE "English"

LangString DesignFileType ${LANG_GERMAN} "Kelvaron-Studiendesign"
LangString DesignFileType ${LANG_ENGLISH} "Kelvaron study design"
LangString LicenceNote ${LANG_GERMAN} "Kelvaron steht unter der MIT-Lizenz. Die Lizenzen der mitgelieferten Bibliotheken stehen in THIRD-PARTY-NOTICES.txt im Installationsordner."
LangString LicenceNote ${LANG_ENGLISH} "Kelvaron is under the MIT License. The licences of the libraries it ships are in THIRD-PARTY-NOTICES.txt in the installation folder."
LangString NeedsAdministrator ${LANG_GERMAN} "Kelvaron ist für alle Benutzer installiert. Nur ein Administrator kann es entfernen."
LangString NeedsAdministrator ${LANG_ENGLISH} "Kelvaron is installed for all users. Only an administrator can remove it."

; Chooses the installation for all users (1) or the current user (0) and switches $SMPROGRAMS and SHCTX
; (HKLM or HKCU) to it.
!macro KelvaronUseMode MODE
    StrCpy $AllUsers ${MODE}
    ${If} $AllUsers == 1
        SetShellVarContext all
    ${Else}
        SetShellVarContext current
    ${EndIf}
!macroend

!macro KelvaronIsAdministrator RESULT
    UserInfo::GetAccountType
    Pop ${RESULT}
!macroend

Function .onInit
    SetRegView 64
    ${GetParameters} $R0
    ClearErrors
    ${GetOptions} $R0 "/CurrentUser" $R1
    ${If} ${Errors}
        !insertmacro KelvaronIsAdministrator $R1
        ${If} $R1 == "Admin"
            !insertmacro KelvaronUseMode 1
        ${Else}
            !insertmacro KelvaronUseMode 0
        ${EndIf}
    ${Else}
        !insertmacro KelvaronUseMode 0
    ${EndIf}
    ; /D=FOLDER has set $INSTDIR already.
    ${If} $INSTDIR == ""
        ${If} $AllUsers == 1
            StrCpy $INSTDIR "$PROGRAMFILES64\Kelvaron"
        ${Else}
            StrCpy $INSTDIR "$LOCALAPPDATA\Programs\Kelvaron"
        ${EndIf}
    ${EndIf}
FunctionEnd

Section "Kelvaron"
    ; An earlier installation in this folder goes first, so that no file of an older version stays.
    ${If} ${FileExists} "$INSTDIR\uninstall.exe"
        ExecWait '"$INSTDIR\uninstall.exe" /S _?=$INSTDIR'
    ${EndIf}

    !insertmacro KelvaronInstallFiles
    SetOutPath "$INSTDIR"
    WriteUninstaller "$INSTDIR\uninstall.exe"

!ifdef KELVARON_WINDOW
    CreateShortcut "$SMPROGRAMS\Kelvaron.lnk" "$INSTDIR\kelvaron.exe" "" "$INSTDIR\kelvaron.exe" 0
    ; Design files open in the window.
    WriteRegStr SHCTX "${KELVARON_CLASSES}\.kvd" "" "${KELVARON_PROGID}"
    WriteRegStr SHCTX "${KELVARON_CLASSES}\.kvd\OpenWithProgids" "${KELVARON_PROGID}" ""
    WriteRegStr SHCTX "${KELVARON_CLASSES}\${KELVARON_PROGID}" "" "$(DesignFileType)"
    WriteRegStr SHCTX "${KELVARON_CLASSES}\${KELVARON_PROGID}\DefaultIcon" "" '"$INSTDIR\kelvaron.exe",0'
    WriteRegStr SHCTX "${KELVARON_CLASSES}\${KELVARON_PROGID}\shell\open\command" "" '"$INSTDIR\kelvaron.exe" "%1"'
    System::Call 'shell32::SHChangeNotify(i ${SHCNE_ASSOCCHANGED}, i 0, p 0, p 0)'
!endif

    WriteRegStr SHCTX "${KELVARON_UNINSTALL_KEY}" "DisplayName" "Kelvaron ${KELVARON_VERSION}"
    WriteRegStr SHCTX "${KELVARON_UNINSTALL_KEY}" "DisplayVersion" "${KELVARON_VERSION}"
    WriteRegStr SHCTX "${KELVARON_UNINSTALL_KEY}" "Publisher" "The Kelvaron developers"
    WriteRegStr SHCTX "${KELVARON_UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr SHCTX "${KELVARON_UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr SHCTX "${KELVARON_UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
!ifdef KELVARON_WINDOW
    WriteRegStr SHCTX "${KELVARON_UNINSTALL_KEY}" "DisplayIcon" '"$INSTDIR\kelvaron.exe",0'
!endif
    WriteRegDWORD SHCTX "${KELVARON_UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD SHCTX "${KELVARON_UNINSTALL_KEY}" "NoRepair" 1
    ${GetSize} "$INSTDIR" "/S=0K" $R0 $R1 $R2
    IntFmt $R0 "0x%08X" $R0
    WriteRegDWORD SHCTX "${KELVARON_UNINSTALL_KEY}" "EstimatedSize" $R0
SectionEnd

; The installation this uninstaller belongs to is the one for all users when the machine's entry names
; its folder; removing that one needs an administrator.
Function un.onInit
    SetRegView 64
    ReadRegStr $R0 HKLM "${KELVARON_UNINSTALL_KEY}" "InstallLocation"
    ${If} $R0 == $INSTDIR
        !insertmacro KelvaronIsAdministrator $R1
        ${If} $R1 != "Admin"
            MessageBox MB_ICONSTOP "$(NeedsAdministrator)" /SD IDOK
            SetErrorLevel 5
            Quit
        ${EndIf}
        !insertmacro KelvaronUseMode 1
    ${Else}
        !insertmacro KelvaronUseMode 0
    ${EndIf}
FunctionEnd

; Deletes KEY when it has neither subkeys nor values left.
!macro KelvaronDeleteKeyIfEmpty KEY
    EnumRegKey $R1 SHCTX "${KEY}" 0
    EnumRegValue $R2 SHCTX "${KEY}" 0
    ${If} $R1 == ""
    ${AndIf} $R2 == ""
        DeleteRegKey SHCTX "${KEY}"
    ${EndIf}
!macroend

Section "Uninstall"
    !insertmacro KelvaronUninstallFiles
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    ; The folder of per-user programs, when the installer made it for Kelvaron alone.
    ${If} $AllUsers == 0
    ${AndIf} $INSTDIR == "$LOCALAPPDATA\Programs\Kelvaron"
        RMDir "$LOCALAPPDATA\Programs"
    ${EndIf}

    Delete "$SMPROGRAMS\Kelvaron.lnk"
    ; The .kvd type stays when another program has taken it over since.
    DeleteRegValue SHCTX "${KELVARON_CLASSES}\.kvd\OpenWithProgids" "${KELVARON_PROGID}"
    !insertmacro KelvaronDeleteKeyIfEmpty "${KELVARON_CLASSES}\.kvd\OpenWithProgids"
    ReadRegStr $R0 SHCTX "${KELVARON_CLASSES}\.kvd" ""
    ${If} $R0 == "${KELVARON_PROGID}"
        DeleteRegValue SHCTX "${KELVARON_CLASSES}\.kvd" ""
        !insertmacro KelvaronDeleteKeyIfEmpty "${KELVARON_CLASSES}\.kvd"
    ${EndIf}
    DeleteRegKey SHCTX "${KELVARON_CLASSES}\${KELVARON_PROGID}"
    System::Call 'shell32::SHChangeNotify(i ${SHCNE_ASSOCCHANGED}, i 0, p 0, p 0)'
    DeleteRegKey SHCTX "${KELVARON_UNINSTALL_KEY}"
    ; A user's list of installed programs, when Kelvaron was its only entry.
    ${If} $AllUsers == 0
        !insertmacro KelvaronDeleteKeyIfEmpty "Software\Microsoft\Windows\CurrentVersion\Uninstall"
    ${EndIf}
SectionEnd
