#!/bin/bash
# The Windows program under Wine on a virtual display, driven through its real
# controls by an action script: the first session in an empty folder. Its
# files must be byte for byte what the Linux edition stores for the same
# session (fixtures/session, pinned by tests/sequences/SessionFilesTest.cpp),
# and its controls must stand on their twip boxes.
#   run-window-test.sh PROGRAM.exe FIXTURES ACTIONS [SCREENSHOT-FOLDER]
# The screenshots (opened, start-list, results, edited, message-box) are taken
# only when a folder is given, here or in RC_WINDOW_SHOTS.
set -euo pipefail

program=$1 fixtures=$2 actions=$3 shots=${4:-${RC_WINDOW_SHOTS:-}}
sources=$(cd "$(dirname "$0")/../.." && pwd)
. "$(dirname "$0")/wine-window.sh"
start_wine

folder=$work/folder
mkdir "$folder"
shot() { [ -n "$shots" ] && { mkdir -p "$shots"; import -window root "$shots/$1.png"; } || true; }
on_pause() {
  case $1 in
    start-list) shot start-list ;;
    uploaded) shot results; cp TimerData/*.txt "$work/uploaded.txt" ;;
    edited) shot edited ;;
    message) shot message-box ;;
    opened) shot opened ;;
  esac
}
run_script "$folder" "$actions" --simulate-timer "$(winepath -w "$fixtures/uploads/two-athletes.bin")"

# The files: the fixtures' group and minute are replaced by the ones of this run.
python3 - "$folder" "$fixtures/session" "$work" <<'PY'
import glob, os, re, sys
folder, expected, work = sys.argv[1:4]
problems = []
def read(path):
    with open(path, 'rb') as f:
        return f.read()
group = 'José'
histories = glob.glob(os.path.join(folder, 'TimerData', group + '_*.txt'))
if len(histories) != 1:
    sys.exit('FAIL: expected one history of %s, found %s' % (group, os.listdir(os.path.join(folder, 'TimerData'))))
stem = os.path.basename(histories[0])[:-4]
date = re.match(r'.*_(\d\d-\d\d-\d{4})_', stem).group(1)
def fixture(name):
    data = read(os.path.join(expected, name))
    data = data.replace('José_12-05-2026_2_07_PM_'.encode('cp1252'), stem.encode('cp1252'))
    return data.replace(b'12-05-2026', date.encode())
checks = [
    ('TamselInit.txt', os.path.join(folder, 'TamselInit.txt'), b'English\r\n'),
    ('the group file', os.path.join(folder, 'UserData', group + '.txt'), fixture('group.txt')),
    ('the history after Get Memory', os.path.join(work, 'uploaded.txt'), fixture('history-uploaded.txt')),
    ('the raw copy', os.path.join(folder, 'TimerData', 'Raw', stem + '.bin'), fixture('raw.bin')),
    ('the history after the score and the deleted line', histories[0], fixture('history-edited.txt')),
]
for what, path, wanted in checks:
    if not os.path.exists(path):
        problems.append('%s is missing (%s)' % (what, path))
    elif read(path) != wanted:
        problems.append('%s differs from the Linux edition\'s:\n  got      %r\n  expected %r' % (what, read(path), wanted))
if problems:
    sys.exit('FAIL: ' + '\nFAIL: '.join(problems))
print('files: the same bytes as the Linux edition (%s)' % stem)
PY

# The controls' boxes, measured on screen, against the design.
python3 "$(dirname "$0")/check-boxes.py" "$work/actions.log" "$sources/src/shell/ControlTable.h"
echo "window test passed"
