#!/usr/bin/env bash
# First start of a new user under a virtual display: see first_run.cmake. Arguments: the program, the
# folder for the screenshot.
set -euo pipefail
program=$1
artefacts=$2
tools=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../tools" && pwd)
bash "$tools/check-test-tools.sh" xvfb-run xauth xdotool import identify sqlite3 || exit 1
# Started without a display (as CTest does), it runs itself again on a virtual one.
if [[ -z "${VORNA_FIRST_RUN_DISPLAY:-}" ]]; then
  export VORNA_FIRST_RUN_DISPLAY=1 QT_QPA_PLATFORM=xcb
  exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "${BASH_SOURCE[0]}" "$@"
fi
mkdir -p "$artefacts"
work=$(mktemp -d)
first=""
cleanup() {
  [[ -n "$first" ]] && kill "$first" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
export XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache
export XDG_RUNTIME_DIR=$work/run
mkdir -p "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
progset=$XDG_DATA_HOME/vorna/ProgSet.db
fail() { echo "FAIL: $*" >&2; exit 1; }

"$program" &
first=$!
main_window=$(timeout 30 xdotool search --sync --onlyvisible --name '^VORNA [0-9]' | head -n1) ||
  fail "the main window did not appear"
sleep 1
# Nothing but the main window is shown: no message box.
visible=$(xdotool search --onlyvisible --pid "$first" 2>/dev/null | wc -l)
[[ "$visible" -eq 1 ]] || fail "expected only the main window, found $visible visible windows"
import -window root "$artefacts/first_run.png"
colours=$(identify -format '%k' "$artefacts/first_run.png")
[[ "$colours" -gt 4 ]] || fail "the screenshot is blank ($colours colours)"

# A second start: one message box, answered with Return; the copy ends with 1 and writes nothing.
sleep 1
before=$(md5sum "$progset" | cut -d' ' -f1)
"$program" &
second=$!
box=$(timeout 20 xdotool search --sync --onlyvisible --pid "$second" | head -n1) ||
  fail "the second start showed no message"
[[ "$(xdotool getwindowname "$box")" == "VORNA" ]] || fail "the message is not captioned VORNA"
xdotool windowfocus --sync "$box" key Return
status=0
timeout 20 tail --pid="$second" -f /dev/null || fail "the second copy did not end"
wait "$second" || status=$?
[[ "$status" -eq 1 ]] || fail "the second copy ended with $status, expected 1"
after=$(md5sum "$progset" | cut -d' ' -f1)
[[ "$before" == "$after" ]] || fail "the second copy changed the working ProgSet.db"
kill -0 "$first" || fail "the first copy ended"

# Close through the menu: File, then its first item (Exit).
eval "$(xdotool getwindowgeometry --shell "$main_window")"
xdotool mousemove --sync $((X + 20)) $((Y + 10)) click 1
sleep 0.5
xdotool key Down Return
status=0
timeout 20 tail --pid="$first" -f /dev/null || fail "the program did not end after closing its window"
wait "$first" || status=$?
first=""
[[ "$status" -eq 0 ]] || fail "the program ended with $status"
variable() {
  sqlite3 "$progset" "SELECT IValue FROM Variables WHERE DevName = 'MainProg' AND FormName = 'frmMain' AND Name = '$1'" 2>/dev/null || true
}
for name in Width Height Left Top; do
  [[ -n "$(variable "$name")" ]] || fail "the working ProgSet.db holds no window $name"
done
[[ "$(variable Width)" -gt 0 ]] || fail "the stored window width is $(variable Width)"
[[ "$(variable actVirtualDown)" == "1" ]] || fail "the list of emulated devices was not shown (actVirtualDown = '$(variable actVirtualDown)')"
echo "first run: ok"
