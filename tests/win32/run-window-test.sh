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
work=$(mktemp -d /tmp/rc-window-test.XXXXXX)
xvfb= app=
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  # Wine's server writes the prefix's registry as it ends: the prefix goes after it.
  wineserver -k 2>/dev/null || true
  wineserver -w 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; [ -f "$work/actions.log" ] && sed 's/^/  log: /' "$work/actions.log" >&2; exit 1; }

export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export WINEPREFIX=${WINEPREFIX:-$work/prefix}
# A display of its own, on the first free number.
for n in $(seq 91 199); do
  [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] || { display=$n; break; }
done
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
export DISPLAY=":$display"
# Without a window manager Wine draws the frames itself, title bar included.
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1 || true
wineserver -w || true

folder=$work/folder
mkdir "$folder"
cd "$folder"
wine "$program" --simulate-timer "$(winepath -w "$fixtures/uploads/two-athletes.bin")" \
  --test-script "$(winepath -w "$actions")" --test-log "$(winepath -w "$work/actions.log")" >"$work/program.out" 2>&1 &
app=$!

shot() { [ -n "$shots" ] && { mkdir -p "$shots"; import -window root "$shots/$1.png"; } || true; }
# Each pause of the script: what it is for, then the script goes on.
deadline=$((SECONDS + 240))
while kill -0 "$app" 2>/dev/null; do
  for ready in "$work"/*.ready; do
    [ -e "$ready" ] || continue
    name=$(basename "$ready" .ready)
    sleep 0.3  # the window paints what the last step changed
    case $name in
      start-list) shot start-list ;;
      uploaded) shot results; cp TimerData/*.txt "$work/uploaded.txt" ;;
      edited) shot edited ;;
      message) shot message-box ;;
      opened) shot opened ;;
    esac
    touch "$work/$name.go"
    rm "$ready"
  done
  [ $SECONDS -lt $deadline ] || fail "the program did not finish its script in time"
  sleep 0.1
done
status=0
wait "$app" || status=$?
app=
[ "$status" = 0 ] || fail "the program ended with $status"
grep -qx done "$work/actions.log" || fail "the script did not run to its end"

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

# The controls' boxes, measured on screen, against the design (in twips,
# within one pixel; a list box's closed height is its field's, within two).
python3 - "$work/actions.log" "$sources/src/shell/ControlTable.h" <<'PY'
import re, sys
log, table = sys.argv[1:3]
design = {}
for m in re.finditer(r'X\(\w+,\s*(\w+),\s*(\w+),\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+),', open(table).read()):
    design[m.group(1)] = (m.group(2), tuple(int(v) for v in m.group(3, 4, 5, 6)))
measured = {}
for line in open(log, encoding='utf-8'):
    parts = line.split()
    if parts[:1] == ['box'] and len(parts) == 6 and parts[1] in design:
        measured[parts[1]] = tuple(int(v) for v in parts[2:])
if set(measured) != set(design):
    sys.exit('FAIL: boxes measured for %s' % sorted(measured))
problems = []
for name, (kind, box) in sorted(design.items()):
    slack = [15, 15, 15, 30 if kind == 'ComboBox' else 15]
    if any(abs(a - b) > s for a, b, s in zip(measured[name], box, slack)):
        problems.append('%s stands at %s, designed %s' % (name, measured[name], box))
if problems:
    sys.exit('FAIL: ' + '\nFAIL: '.join(problems))
print('boxes: all %d controls on their twip boxes' % len(design))
PY
echo "window test passed"
