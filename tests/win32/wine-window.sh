# Sourced by the window tests: the Windows program under Wine on a virtual
# display of its own, driven by an action script (src/win32/ActionScript.h).
#   start_wine [WIDTHxHEIGHT]        the display (1280x1024 unless given) and a Wine prefix
#                                    (WINEPREFIX, else one in $work)
#   run_script FOLDER ACTIONS ARGS   the program in FOLDER until its script ends; each "pause NAME"
#                                    of the script calls on_pause NAME, if the test defines it; with
#                                    RC_WINDOW_LOGS=DIR the script's log is kept there as FOLDER's name.log
# $work is the test's own folder, removed at the end; fail says why a test fails.

work=$(mktemp -d /tmp/rc-window-test.XXXXXX)
xvfb= app=
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null || true
  # The Wine server of the test's own prefix goes before its files do.
  # Wine's server writes the prefix's registry as it ends: the prefix goes after it.
  if [ "${WINEPREFIX:-}" = "$work/prefix" ]; then
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
  fi
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  [ -f "$work/actions.log" ] && sed 's/^/  log: /' "$work/actions.log" >&2
  [ -s "$work/program.out" ] && sed 's/^/  program: /' "$work/program.out" >&2
  exit 1
}

start_wine() {
  program=$(readlink -f "$program")
  export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  export WINEPREFIX=${WINEPREFIX:-$work/prefix}
  # A display of its own: the server takes the first free number and says
  # which, so tests started together never share one.
  Xvfb -displayfd 3 -screen 0 "${1:-1280x1024}x24" -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
  xvfb=$!
  local display=
  for _ in $(seq 100); do
    display=$(cat "$work/display" 2>/dev/null)
    [ -n "$display" ] && [ -e "/tmp/.X11-unix/X$display" ] && break
    sleep 0.1
  done
  [ -n "$display" ] || fail "no virtual display"
  export DISPLAY=":$display"
  # Without a window manager Wine draws the frames itself, title bar included.
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1 || true
  wineserver -w || true
}

run_script() {
  local folder=$1 actions
  actions=$(readlink -f "$2")
  shift 2
  rm -f "$work/actions.log"
  (cd "$folder" && exec wine "$program" "$@" --test-script "$(winepath -w "$actions")" \
     --test-log "$(winepath -w "$work/actions.log")") >"$work/program.out" 2>&1 &
  app=$!
  # Each pause of the script: what it is for, then the script goes on.
  local deadline=$((SECONDS + 240)) ready name
  while kill -0 "$app" 2>/dev/null; do
    for ready in "$work"/*.ready; do
      [ -e "$ready" ] || continue
      name=$(basename "$ready" .ready)
      sleep 0.3  # the window paints what the last step changed
      if declare -F on_pause >/dev/null; then (cd "$folder" && on_pause "$name"); fi
      touch "$work/$name.go"
      rm "$ready"
    done
    [ $SECONDS -lt $deadline ] || fail "the program did not finish its script in time"
    sleep 0.1
  done
  local status=0
  wait "$app" || status=$?
  app=
  rm -f "$work"/*.go
  if [ -n "${RC_WINDOW_LOGS:-}" ]; then
    mkdir -p "$RC_WINDOW_LOGS" && cp "$work/actions.log" "$RC_WINDOW_LOGS/$(basename "$folder").log"
  fi
  [ "$status" = 0 ] || fail "the program ended with $status"
  grep -qx done "$work/actions.log" || fail "the script did not run to its end"
}
