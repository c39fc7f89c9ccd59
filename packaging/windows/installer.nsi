; The installer of the Windows program (scripts/package-windows.sh makes it
; with Debian's makensis). Per user: it needs no administrator's rights,
; installs into the user's own programs folder, puts an entry in the user's
; Start menu and one in the list of installed programs, and leaves an
; uninstaller that takes away exactly what it put there. `/S` installs and
; uninstalls without a question, for a whole lab at once.
;
; Given on the command line: NAME (the program's Greek name), VERSION,
; VERSION4 (four numbers), STAGE (the folder to install), FILES and
; UNFILES (the File and Delete lines of that folder), ICON, OUTFILE. A 64-bit
; installer, as the program is (and Wine without 32-bit support runs it).
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true

!define KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\arithmisi"

Name "${NAME}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\arithmisi"
InstallDirRegKey HKCU "${KEY}" "InstallLocation"

!include "MUI2.nsh"
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\arithmisi.exe"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Greek"

VIProductVersion "${VERSION4}"
VIAddVersionKey /LANG=${LANG_GREEK} "ProductName" "${NAME}"
VIAddVersionKey /LANG=${LANG_GREEK} "FileDescription" "${NAME}"
VIAddVersionKey /LANG=${LANG_GREEK} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_GREEK} "FileVersion" "${VERSION}"

Section
    SetShellVarContext current
    SetOutPath "$INSTDIR"
    !include "${FILES}"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortcut "$SMPROGRAMS\${NAME}.lnk" "$INSTDIR\arithmisi.exe"
    WriteRegStr HKCU "${KEY}" "DisplayName" "${NAME}"
    WriteRegStr HKCU "${KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${KEY}" "DisplayIcon" "$INSTDIR\arithmisi.exe"
    WriteRegStr HKCU "${KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKCU "${KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKCU "${KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
    SetShellVarContext current
    Delete "$SMPROGRAMS\${NAME}.lnk"
    !include "${UNFILES}"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKCU "${KEY}"
SectionEnd
