; The installer of release 1.0, as it was shipped: tools/check-windows-installer
; installs it before the current one, to check an upgrade over it.
;
; The Windows installer: the program under Program Files, a Start-menu
; shortcut that starts it in the user's own data folder, and an uninstaller
; listed in Add/Remove Programs. The program keeps UserData, TimerData and
; TamselInit.txt in its current folder, and Program Files is not the user's
; to write, so the shortcut's working folder is Documents\Results Center.
; Uninstalling leaves that folder and everything in it.
;
; tools/package-windows runs it as
;   makensis -DPROGRAM=<the program .exe> -DVERSION=<x.y> -DOUTFILE=<setup .exe> ResultsCenter.nsi
; Silent: ResultsCenter-Setup.exe /S, and uninstall.exe /S.

Unicode true
!ifndef PROGRAM
  !error "PROGRAM, the program .exe to install, is not defined"
!endif
!ifndef VERSION
  !define VERSION "1.0"
!endif
!ifndef OUTFILE
  !define OUTFILE "ResultsCenter-Setup.exe"
!endif

!define NAME "Results Center"
!define EXE "ResultsCenter.exe"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\ResultsCenter"

Name "${NAME}"
OutFile "${OUTFILE}"
; A 32-bit program: on 64-bit Windows this is Program Files (x86).
InstallDir "$PROGRAMFILES\${NAME}"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
RequestExecutionLevel admin
SetCompressor /SOLID lzma

!include MUI2.nsh
!define MUI_ICON "..\icons\results-center.ico"
!define MUI_UNICON "..\icons\results-center.ico"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

Section "Install"
  SetOutPath "$INSTDIR"
  File "/oname=${EXE}" "${PROGRAM}"
  File "..\icons\results-center.ico"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  ; The data folder and the shortcut belong to the user who installs.
  SetShellVarContext current
  StrCpy $0 "$DOCUMENTS\${NAME}"
  CreateDirectory "$0"
  ; The out path becomes the shortcut's working folder.
  SetOutPath "$0"
  CreateShortcut "$SMPROGRAMS\${NAME}.lnk" "$INSTDIR\${EXE}" "" "$INSTDIR\results-center.ico" 0

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${NAME}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\results-center.ico"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  ; Whoever uninstalls removes the installing user's shortcut, not one of their own.
  WriteRegStr HKLM "${UNINSTALL_KEY}" "ShortcutPath" "$SMPROGRAMS\${NAME}.lnk"
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "ShortcutPath"
  StrCmp $0 "" +2
    Delete "$0"
  Delete "$INSTDIR\${EXE}"
  Delete "$INSTDIR\results-center.ico"
  Delete "$INSTDIR\uninstall.exe"
  ; Only when empty: whatever else someone put there stays.
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
