#!/bin/bash
# The Windows program under Wine, worked with the keyboard and the wheel only
# (keyboard.actions): a group of 40 athletes picked from the open list, its
# start list scrolled, three athletes typed in with Return between them. All
# three must be in the group file afterwards, beside the 40.
#   run-keyboard-test.sh PROGRAM.exe FIXTURES ACTIONS
set -euo pipefail

program=$1 fixtures=$2 actions=$3
. "$(dirname "$0")/wine-window.sh"
start_wine

folder=$work/folder
mkdir -p "$folder/UserData"
cp "$fixtures/files/Harriers.txt" "$folder/UserData/"
run_script "$folder" "$actions"

python3 - "$folder/UserData/Harriers.txt" <<'PY'
import sys
lines = open(sys.argv[1], 'rb').read().decode('cp1252').split('\r\n')
athletes = [line for line in lines[20:] if line]
typed = ['41 , Ada Lowe ,  ,  ,  ,  , ', '42 , Bo Reed ,  ,  ,  ,  , ', '43 , Cy Park , 15 ,  ,  ,  , ']
missing = [line for line in typed if line not in athletes]
if missing or len(athletes) != 43:
    sys.exit('FAIL: the group file holds %d athletes; missing %s' % (len(athletes), missing))
print('group file: the 40 athletes and the three typed')
PY
echo "keyboard test passed"
