; The Windows installer: the program, the face its reports are printed in
; with that face's licence, and an uninstaller under Program Files, for every
; user of the PC; a Start-menu entry for all users; Add/Remove Programs.
;
; The program keeps UserData, TimerData and TamselInit.txt in its data
; folder. The Start-menu entry names it Documents\Results Center of the user
; who starts it, through that user's profile; the program makes the folder
; at its first start (and goes there by itself when started in its install
; folder, which is not the user's to write; src/win32/DataFolder.h). The
; installer makes no user's folder, and neither an upgrade nor an uninstall
; touches one.
;
; A running program's files cannot be replaced: the installer and the
; uninstaller find it by the mark it holds (src/win32/RunningMark.h) or by its
; file being in use, and ask the coach to close it; run silently they end with
; exit code 2 instead, leaving the installed program and Add/Remove Programs as
; they were. Add/Remove Programs gets the new version only once every file is
; in place.
;
; tools/package-windows runs it as
;   makensis -DPROGRAM=<the program .exe, stripped> -DFACE=<the report face .ttf>
;            -DFACE_LICENCE=<its licence .txt> -DVERSION=<x.y> -DPUBLISHER=<name>
;            -DRUNNING_MARK=<the mark's name> -DOUTFILE=<setup .exe> ResultsCenter.nsi
; Silent: ResultsCenter-Setup.exe /S, and uninstall.exe /S.

Unicode true
!ifndef PROGRAM
  !error "PROGRAM, the program .exe to install, is not defined"
!endif
!ifndef FACE
  !error "FACE, the report face to install, is not defined"
!endif
!ifndef FACE_LICENCE
  !error "FACE_LICENCE, the report face's licence, is not defined"
!endif
!ifndef VERSION
  !error "VERSION, the project's version (CMakeLists.txt), is not defined"
!endif
!ifndef PUBLISHER
  !error "PUBLISHER is not defined"
!endif
!ifndef RUNNING_MARK
  !error "RUNNING_MARK, the name of the mark the running program holds, is not defined"
!endif
!ifndef OUTFILE
  !define OUTFILE "ResultsCenter-Setup.exe"
!endif

!define NAME "Results Center"
!define EXE "ResultsCenter.exe"
!define FACE_FILE "LeagueMonoCondensedTT.ttf"
!define FACE_LICENCE_FILE "LeagueMonoCondensedTT-OFL.txt"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\ResultsCenter"
!define EXIT_PROGRAM_RUNNING 2

Name "${NAME}"
OutFile "${OUTFILE}"
; A 32-bit program: on 64-bit Windows this is Program Files (x86).
InstallDir "$PROGRAMFILES\${NAME}"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
RequestExecutionLevel admin
SetCompressor /SOLID lzma
; A file that cannot be written stops the install; it is never skipped.
AllowSkipFiles off

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=1033 "ProductName" "${NAME}"
VIAddVersionKey /LANG=1033 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1033 "FileDescription" "${NAME} ${VERSION} Setup"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "${PUBLISHER}"

!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh
!define MUI_ICON "..\icons\results-center.ico"
!define MUI_UNICON "..\icons\results-center.ico"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

; $R0 = 1 while the program runs: its mark is there (or there and not ours
; to open: a program another user started), or its file is in use.
!macro DEFINE_PROGRAM_RUNNING un
Function ${un}ProgramRunning
  Push $R1
  Push $R2
  Push $R3
  StrCpy $R0 0
  ${ForEach} $R1 0 1 + 1
    ${If} $R1 == 0
      StrCpy $R2 "Global\${RUNNING_MARK}"
    ${Else}
      StrCpy $R2 "${RUNNING_MARK}"
    ${EndIf}
    ; SYNCHRONIZE (0x00100000); ?e pushes the last error.
    System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w R2) p.R3 ?e'
    Pop $R2
    ${If} $R3 P<> 0
      System::Call 'kernel32::CloseHandle(p R3)'
      StrCpy $R0 1
    ${ElseIf} $R2 = 5  ; ERROR_ACCESS_DENIED: there, but another user's
      StrCpy $R0 1
    ${EndIf}
  ${Next}
  ${If} $R0 == 0
  ${AndIf} ${FileExists} "$INSTDIR\${EXE}"
    ClearErrors
    FileOpen $R3 "$INSTDIR\${EXE}" a
    ${If} ${Errors}
      StrCpy $R0 1
    ${Else}
      FileClose $R3
    ${EndIf}
  ${EndIf}
  Pop $R3
  Pop $R2
  Pop $R1
FunctionEnd

; Asks until the program is closed; Cancel, or a silent run, ends here.
Function ${un}CloseRunningProgram
  ${Do}
    Call ${un}ProgramRunning
    ${If} $R0 == 0
      ${Break}
    ${EndIf}
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION \
      "${NAME} is running. Close it (Exit in its window), then click Retry." /SD IDCANCEL IDRETRY retry
    SetErrorLevel ${EXIT_PROGRAM_RUNNING}
    Quit
    retry:
  ${Loop}
FunctionEnd
!macroend
!insertmacro DEFINE_PROGRAM_RUNNING ""
!insertmacro DEFINE_PROGRAM_RUNNING "un."

Function .onInit
  SetShellVarContext all
  Call CloseRunningProgram
FunctionEnd

Section "Install"
  ; Again: it may have been started while the wizard was open.
  Call CloseRunningProgram

  SetOutPath "$INSTDIR"
  ClearErrors
  ; The program first: while it is in use, nothing else changes either.
  File "/oname=${EXE}" "${PROGRAM}"
  File "/oname=${FACE_FILE}" "${FACE}"
  File "/oname=${FACE_LICENCE_FILE}" "${FACE_LICENCE}"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  ${If} ${Errors}
    SetErrorLevel ${EXIT_PROGRAM_RUNNING}
    Abort "A file of ${NAME} could not be written."
  ${EndIf}
  ; The icon version 1.0 installed beside the program: now inside it.
  Delete "$INSTDIR\results-center.ico"

  ; Version 1.0 put its entry in the installing user's own Start menu.
  ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "ShortcutPath"
  ${If} $0 != ""
    Delete "$0"
  ${EndIf}
  ; The entry, for all users, started in the install folder (which always
  ; exists; SetOutPath above made it the entry's folder): started there, the
  ; program works in "Results Center" in the Documents of whoever starts it,
  ; wherever the system has Documents (moved to a cloud backup, redirected).
  CreateShortcut "$SMPROGRAMS\${NAME}.lnk" "$INSTDIR\${EXE}" "" "$INSTDIR\${EXE}" 0 \
    SW_SHOWNORMAL "" "Results of the hand-held sports test timer"

  ; Add/Remove Programs last: it names what is in place.
  ${GetSize} "$INSTDIR" "/S=0K" $1 $2 $3
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${NAME}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${EXE},0"
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $1
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  DeleteRegValue HKLM "${UNINSTALL_KEY}" "ShortcutPath"
SectionEnd

Function un.onInit
  SetShellVarContext all
  Call un.CloseRunningProgram
FunctionEnd

Section "Uninstall"
  Delete "$SMPROGRAMS\${NAME}.lnk"
  Delete "$INSTDIR\${EXE}"
  Delete "$INSTDIR\${FACE_FILE}"
  Delete "$INSTDIR\${FACE_LICENCE_FILE}"
  Delete "$INSTDIR\uninstall.exe"
  ; Only when empty: whatever else someone put there stays.
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
