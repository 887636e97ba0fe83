#!/bin/bash
# The Windows program under Wine at 96, 120 and 144 dots per inch, with
# Debian's metric-compatible faces under the names a Windows PC has them
# (Liberation Mono as Courier New, Liberation Sans as Arial and Microsoft Sans
# Serif): no label's or button's caption reaches out of its box
# (captions.actions), and the controls stand on their boxes at the new
# resolution. Then with wider and taller faces under those names (DejaVu
# Sans); last without the names: the faces found instead must fit too.
#   run-caption-test.sh PROGRAM.exe ACTIONS
set -euo pipefail

program=$1 actions=$2
sources=$(cd "$(dirname "$0")/../.." && pwd)
. "$(dirname "$0")/wine-window.sh"
# A screen with room for the window at its design size at every resolution tried.
start_wine 2560x1600

replacements='HKCU\Software\Wine\Fonts\Replacements'
setting() { wine reg add "$1" /v "$2" /t "${4:-REG_SZ}" /d "$3" /f >/dev/null 2>&1; }
setting "$replacements" 'Courier New' 'Liberation Mono'
setting "$replacements" 'Microsoft Sans Serif' 'Liberation Sans'
setting "$replacements" 'Arial' 'Liberation Sans'

run_at() {
  local dpi=$1 faces=$2 folder=$work/folder-$1-$3
  setting 'HKCU\Control Panel\Desktop' LogPixels "$dpi" REG_DWORD
  wineserver -w || true
  mkdir -p "$folder"
  run_script "$folder" "$actions"
  grep -q "^faces $faces dpi=$dpi\$" "$work/actions.log" ||
    fail "expected $faces at $dpi dots per inch, $(grep '^faces' "$work/actions.log")"
  python3 "$(dirname "$0")/check-boxes.py" "$work/actions.log" "$sources/src/shell/ControlTable.h" >/dev/null ||
    fail "the controls are not on their boxes after the move to 192 dots per inch"
  echo "$dpi dots per inch, $faces: $(grep -c '^caption ' "$work/actions.log") captions inside their boxes" \
    "($(grep -c ' smaller$' "$work/actions.log") drawn smaller than designed)"
}

for dpi in 96 120 144; do run_at "$dpi" "labels=Courier New buttons=Microsoft Sans Serif" windows-names; done
setting "$replacements" 'Courier New' 'DejaVu Sans'
setting "$replacements" 'Microsoft Sans Serif' 'DejaVu Sans'
run_at 120 "labels=Courier New buttons=Microsoft Sans Serif" wide-faces
wine reg delete "$replacements" /f >/dev/null 2>&1
run_at 120 "labels=Liberation Mono buttons=Liberation Sans" found-faces
echo "caption test passed"
