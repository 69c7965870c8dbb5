; The Windows installer: makensis -DVERSION=1.2.3.4 -DPROGRAM=folder -DFILES=list.nsh -DOUTPUT=setup.exe
; windows-installer.nsi, where list.nsh removes each file and folder of the program folder (scripts/windows
; writes it).
; It installs the program folder into Program Files with a Start-menu and a desktop shortcut. What the program
; writes lives in the user's application-data folder, which the uninstaller leaves as it is.
; A 64-bit installer for a 64-bit program: it runs where the program runs, also under a Wine without 32-bit parts.
Target amd64-unicode
SetCompressor /SOLID lzma
!include "MUI2.nsh"
!include "x64.nsh"

Name "ZuMis ${VERSION}"
OutFile "${OUTPUT}"
InstallDir "$PROGRAMFILES64\ZuMis"
InstallDirRegKey HKLM "Software\ZuMis" "InstallDir"
RequestExecutionLevel admin
VIProductVersion "${VERSION}"
VIAddVersionKey /LANG=1028 "ProductName" "ZuMis"
VIAddVersionKey /LANG=1028 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1028 "FileDescription" "ZuMis"
VIAddVersionKey /LANG=1028 "LegalCopyright" "ZuMis"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\ZuMis"

!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "TradChinese"

Function .onInit
    ${IfNot} ${RunningX64}
        MessageBox MB_ICONSTOP "ZuMis 需要 64 位元的 Windows。"
        Abort
    ${EndIf}
    SetRegView 64
FunctionEnd

Section "ZuMis"
    SetShellVarContext all
    SetOutPath "$INSTDIR"
    File /r "${PROGRAM}\*"
    WriteUninstaller "$INSTDIR\Uninstall.exe"
    CreateDirectory "$SMPROGRAMS\ZuMis"
    CreateShortcut "$SMPROGRAMS\ZuMis\ZuMis.lnk" "$INSTDIR\ZuMis.exe"
    CreateShortcut "$SMPROGRAMS\ZuMis\解除安裝 ZuMis.lnk" "$INSTDIR\Uninstall.exe"
    CreateShortcut "$DESKTOP\ZuMis.lnk" "$INSTDIR\ZuMis.exe"
    WriteRegStr HKLM "Software\ZuMis" "InstallDir" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "ZuMis"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\ZuMis.exe"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Function un.onInit
    SetRegView 64
FunctionEnd

; Only what the installer put there, file by file, so that nothing else in a folder the user chose goes with it:
; the company database, settings, logs and reports in the user's application-data folder stay.
Section "Uninstall"
    SetShellVarContext all
    Delete "$DESKTOP\ZuMis.lnk"
    Delete "$SMPROGRAMS\ZuMis\ZuMis.lnk"
    Delete "$SMPROGRAMS\ZuMis\解除安裝 ZuMis.lnk"
    RMDir "$SMPROGRAMS\ZuMis"
    !include "${FILES}"
    ; The engine's own notes, should it ever have written beside itself
    Delete "$INSTDIR\firebird.log"
    Delete "$INSTDIR\Uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
    DeleteRegKey HKLM "Software\ZuMis"
SectionEnd
