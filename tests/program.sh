#!/usr/bin/env bash
# Tests the real program from outside: `program.sh PROGRAM CASE`.
set -euo pipefail
program=$1
home=$(mktemp -d)
# Servers that a case starts beside the game, which are not watched for ending but go with the test.
servers=()
trap 'kill $(jobs -p) "${servers[@]}" 2>/dev/null || true; rm -rf "$home"' EXIT
export XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config LANGUAGE=en
unset WAYLAND_DISPLAY SDL_VIDEODRIVER

fail() {
  echo "FAILED: $*"
  cat "$home/err"
  exit 1
}

refuses() {
  local expected=$1
  shift
  if "$program" "$@" 2>"$home/err"; then fail "'$*' was accepted"; fi
  [ "$(wc -l <"$home/err")" -eq 1 ] && grep -q -e "$expected" "$home/err" || fail "'$*' should say only '$expected'"
}

# Runs the command again and again until the trace holds the text.
until_traced() {
  local text=$1
  shift
  for _ in $(seq 600); do
    grep -q "$text" "$home/err" && return
    [ -n "$(jobs -r)" ] || fail "the game ended before '$text'"
    "$@"
    sleep 0.2
  done
  fail "the trace never said '$text'"
}

options() {
  unset DISPLAY
  "$program" --help | grep -e --fullscreen
  "$program" --version | grep 'Little Wok [0-9]'
  echo '{"webHost": 3}' >"$home/bad.json"
  printf '{\n  "storeId": 12\n  "webHost": ""\n}\n' >"$home/comma.json"
  echo '[]' >"$home/list.json"
  echo '{"paintWhole": "yes"}' >"$home/whole.json"
  refuses 'unknown option --frobnicate' --frobnicate
  refuses '1280x720' --size 12
  refuses 'webHost' --settings "$home/bad.json"
  # The parser stops only at the key after the missing comma, so the line before it is shown too.
  if "$program" --settings "$home/comma.json" 2>"$home/err"; then fail "a missing comma was accepted"; fi
  head -1 "$home/err" | grep -q 'comma.json: near line 3, column [0-9]*: this is not JSON: .*unexpected' &&
    [ "$(tail -n +2 "$home/err")" = "$(printf '  2 |   "storeId": 12\n  3 |   "webHost": ""')" ] ||
    fail "the missing comma was told so"
  refuses 'one JSON object, in braces, and this is a JSON array' --settings "$home/list.json"
  refuses 'paintWhole must be true or false' --settings "$home/whole.json"
  refuses 'cannot read' --settings "$home/none.json"
  # Every fault names the file and its line, and quotes only a little of what is long.
  echo '{"storeId":1e400}' >"$home/overflow.json"
  printf '{\n  "storeId": 1%0900000d\n}\n' 0 >"$home/digits.json"
  printf '{\n  "paintWhole": true,\n  "storeId": "3"\n}\n' >"$home/late.json"
  truncate -s 700M "$home/huge.json"
  for fault in 'overflow.json: near line 1, column 1[67]: .*number overflow' 'digits.json: near line 2, .*overflow' \
    'late.json: line 3: storeId must be a whole number' 'huge.json: larger than 1 MB'; do
    local file=${fault%%:*}
    if "$program" --settings "$home/$file" 2>"$home/err"; then fail "$file was accepted"; fi
    head -1 "$home/err" | grep -q -e "$fault" && [ "$(wc -c <"$home/err")" -lt 500 ] || fail "$file should say '$fault'"
  done

  # A link in place of the lock, symbolic or hard, is replaced and never written through.
  local records=$XDG_DATA_HOME/little-wok
  mkdir -p "$records"
  echo mine >"$home/mine"
  for link in 'ln -s' ln; do
    $link "$home/mine" "$records/.lock"
    refuses 'no display'
    [ "$(cat "$home/mine")" = mine ] || fail "'$link' had the lock written through it"
    [ -f "$records/.lock" ] && [ ! -L "$records/.lock" ] && [ "$(stat -c %h "$records/.lock")" = 1 ] ||
      fail "'$link' was not replaced"
    rm "$records/.lock"
  done

  # A lock, held here, that names a process of another program: that process is not signalled.
  sleep 60 &
  local other=$!
  echo $other >"$records/.lock"
  exec 9<>"$records/.lock"
  flock -n 9
  refuses 'already running'
  exec 9>&-
  kill -TERM $other 2>/dev/null || true
  wait $other && fail "sleep ended by itself" || [ $? -eq 143 ] || fail "the process that the lock named was signalled"
}

# From the title to the first customer's order, with the mouse on a 960x540 window.
first_order() {
  until_traced SD_QUILLMERE_EN xdotool mousemove 480 250 click 1
  until_traced FX_BUTTON xdotool mousemove 742 440 click 1
  until_traced SD_ASK_ true
}

# From launch to the first customer with the mouse, and out again by SIGTERM.
window() {
  "$program" --size 960x540 --trace 2>"$home/err" &
  local game=$!
  first_order
  # Through GLX on the CPU, only the rectangles that changed are sent to the X server.
  grep -q 'painted where they change, onto a kept screen; .* on the CPU, and only what changed is sent' "$home/err" ||
    fail "the way of painting was not said"
  kill -TERM $game
  wait $game || fail "SIGTERM gave exit status $?"
  grep -q '"list"' "$XDG_DATA_HOME/little-wok/receip_index_data_brambleton1.json" || fail "no order queue was stored"
  # Painting only what changed can be turned off, by a setting or by the environment; and frames can be swapped whole
  # as on a graphics card.
  mkdir -p "$XDG_CONFIG_HOME/little-wok"
  echo '{"swapWhole": true}' >"$XDG_CONFIG_HOME/little-wok/settings.json"
  "$program" --size 960x540 --trace 2>"$home/err" &
  until_traced 'into a kept frame; .*, and each frame is swapped whole in step with the display' true
  kill -TERM $!
  wait $! || fail "SIGTERM gave exit status $?"
  echo '{"paintWhole": true}' >"$XDG_CONFIG_HOME/little-wok/settings.json"
  for variable in LITTLE_WOK_PAINT_WHOLE= LITTLE_WOK_PAINT_WHOLE=1; do
    env "$variable" "$program" --size 960x540 --trace 2>"$home/err" &
    until_traced 'frames are painted whole' true
    kill -TERM $!
    wait $! || fail "SIGTERM gave exit status $?"
    rm -f "$XDG_CONFIG_HOME/little-wok/settings.json"
  done
}

# The colour that the X server shows at a point of the window, as RRGGBB.
shown_at() {
  local window=$1 x=$2 y=$3 shot=$home/shot.xwd
  xwd -silent -id "$window" -out "$shot"
  # A big-endian header, then the colour map, then rows of 32-bit pixels, blue first.
  word() { od -An -tu1 -j "$1" -N4 "$shot" | awk '{ print (($1 * 256 + $2) * 256 + $3) * 256 + $4 }'; }
  local start=$(($(word 0) + $(word 76) * 12 + y * $(word 48) + x * 4))
  od -An -tx1 -j "$start" -N3 "$shot" | awk '{ print $3 $2 $1 }'
}

# Whether the window shows the title's green play button where the fitted canvas puts it; with `tap`, taps it there.
plays_where_shown() {
  local window=$1 geometry width height
  geometry=$(xdotool getwindowgeometry "$window" | awk '/Geometry/ { print $2 }')
  width=${geometry%x*} height=${geometry#*x}
  # The canvas is 1920x1080, fitted whole and centred; the button stands at 1520,880.
  local at
  at=$(awk -v w="$width" -v h="$height" 'BEGIN {
    s = w / 1920 < h / 1080 ? w / 1920 : h / 1080
    printf "%d %d %d %d", (w - 1920 * s) / 2 + 1450 * s, (h - 1080 * s) / 2 + 880 * s, (w - 1920 * s) / 2 + 1520 * s, (h - 1080 * s) / 2 + 880 * s }')
  read -r gx gy bx by <<<"$at"
  local green
  green=$(shown_at "$window" "$gx" "$gy")
  (( 16#${green:2:2} > 16#${green:0:2} + 60 && 16#${green:2:2} > 16#${green:4:2} + 60 )) ||
    fail "at ${width}x$height the play button's green is $green at $gx,$gy"
  [ "${2:-}" != tap ] || until_traced FX_BUTTON xdotool mousemove --window "$window" "$bx" "$by" click 1
}

# Changes the window's size and state at random moments.
change_window() {
  local window=$1 game=$2 change
  for change in $(seq 15); do
    case $((RANDOM % 4)) in
      0) wmctrl -i -r "$window" -b toggle,maximized_vert,maximized_horz ;;
      1) wmctrl -i -r "$window" -b toggle,fullscreen ;;
      *) xdotool windowsize "$window" $((400 + RANDOM % 1200)) $((300 + RANDOM % 500)) ;;
    esac
    sleep "0.$((RANDOM % 4))"
    kill -0 "$game" 2>/dev/null || fail "the game ended after $change changes of the window"
  done
  wmctrl -i -r "$window" -b remove,fullscreen,maximized_vert,maximized_horz
}

# Under a window manager the window survives every change of size and state, at any moment, and shows the canvas
# fitted, with touches where it shows them.
resized() {
  openbox >/dev/null 2>&1 &
  local manager=$!
  disown $manager # so that the game alone is watched for ending
  servers+=("$manager")
  "$program" --size 960x540 --trace 2>"$home/err" &
  local game=$!
  local window
  window=$(xdotool search --sync --pid $game --name 'Little Wok' | head -1)
  until_traced SD_QUILLMERE_EN xdotool mousemove --window "$window" 480 250 click 1
  change_window "$window" $game
  local size
  for size in 1300x600 700x520; do
    xdotool windowsize --sync "$window" "${size%x*}" "${size#*x}"
    sleep 1
    plays_where_shown "$window" "$([ $size = 700x520 ] && echo tap)"
  done
  # In the hall, while the customer comes in and orders.
  change_window "$window" $game
  until_traced SD_ASK_ true
  kill -TERM $game
  wait $game || fail "SIGTERM gave exit status $?"
}

# Two copies started at once: one plays, the other says so in one line and ends, leaving the records as they were.
# A copy that is killed leaves the next one free to start.
copies() {
  local records=$XDG_DATA_HOME/little-wok
  "$program" --size 960x540 --trace 2>"$home/err" &
  local one=$!
  "$program" --size 960x540 --trace 2>"$home/other" &
  local two=$!
  for _ in $(seq 600); do
    kill -0 $one 2>/dev/null && kill -0 $two 2>/dev/null || break
    sleep 0.2
  done
  kill -0 $one 2>/dev/null && kill -0 $two 2>/dev/null && fail "both copies ran"
  local playing=$two ended=$one
  if kill -0 $one 2>/dev/null; then
    playing=$one ended=$two
    mv "$home/other" "$home/refused"
  else
    mv "$home/err" "$home/refused"
    mv "$home/other" "$home/err"
  fi
  wait $ended && fail "a copy ended well"
  refused() {
    [ "$(wc -l <"$home/refused")" -eq 1 ] && grep -q 'already running' "$home/refused" ||
      fail "the second copy said '$(cat "$home/refused")'"
  }
  refused
  until_traced 'first picture shown' true
  for _ in $(seq 100); do [ -f "$records/bramble_ton_huluobo.json" ] && break || sleep 0.1; done
  local before
  before=$(ls -l --time-style=full-iso "$records"; cat "$records"/*.json)
  # A third start, as from the desktop while another window covers the game, brings the game to the front.
  local mine over
  mine=$(printf '0x%x' "$(xdotool search --sync --all --pid $playing --name 'Little Wok')")
  XDG_DATA_HOME=$home/other "$program" --size 960x540 2>/dev/null &
  over=$!
  on_top() { xwininfo -root -children | awk '/"Little Wok"/ { print $1; exit }'; }
  for _ in $(seq 100); do [ "$(on_top)" != "$mine" ] && break || sleep 0.1; done
  [ "$(on_top)" != "$mine" ] || fail "no window came over the game"
  if "$program" --size 960x540 2>"$home/refused"; then fail "a third copy ran"; fi
  refused
  for _ in $(seq 100); do [ "$(on_top)" = "$mine" ] && break || sleep 0.1; done
  [ "$(on_top)" = "$mine" ] || fail "the game was not brought to the front"
  kill -TERM $over
  wait $over || fail "SIGTERM gave exit status $?"
  [ "$(ls -l --time-style=full-iso "$records"; cat "$records"/*.json)" = "$before" ] || fail "a record was touched"
  kill -KILL $playing
  wait $playing || true
  "$program" --size 960x540 --trace 2>"$home/err" &
  until_traced 'first picture shown' true
  kill -TERM $!
  wait $! || fail "SIGTERM gave exit status $?"
}

# On a disk that takes 2 s for each sync and rename, a game told to end while it saves ends within 2 s, and leaves every
# record whole.
slow_disk() {
  local records=$XDG_DATA_HOME/little-wok
  "$program" --size 960x540 --trace 2>"$home/err" &
  first_order
  kill -TERM $!
  wait $! || fail "SIGTERM gave exit status $?"
  local before
  before=$(cat "$records"/*.json)
  [ -n "$before" ] || fail "nothing was stored"

  SLOW_FOLDER=$records LD_PRELOAD=$SLOW_DISK ASAN_OPTIONS=${ASAN_OPTIONS:-}:verify_asan_link_order=0 \
    "$program" --size 960x540 --trace 2>"$home/err" &
  local game=$!
  first_order
  # Until a save is on its way.
  for _ in $(seq 100); do compgen -G "$records/*.tmp" >/dev/null && break || sleep 0.1; done
  local start
  start=$(date +%s%N)
  kill -TERM $game
  wait $game || fail "SIGTERM gave exit status $?"
  local took=$((($(date +%s%N) - start) / 1000000))
  [ $took -lt 2000 ] || fail "the game took $took ms to end"
  grep -q 'cannot write record .*: the disk did not answer in time' "$home/err" || fail "no save was waiting"
  [ "$(cat "$records"/*.json)" = "$before" ] || fail "a record was not left whole"
}

# Where the records cannot be locked, the game plays, says once that it keeps no progress, and writes nothing there.
unkept() {
  local records=$XDG_DATA_HOME/little-wok
  mkdir -p "$records/.lock"
  "$program" --size 960x540 --trace 2>"$home/err" &
  local game=$!
  first_order
  kill -TERM $game
  wait $game || fail "SIGTERM gave exit status $?"
  [ "$(grep -c 'keeps no progress' "$home/err")" -eq 1 ] &&
    grep -q 'cannot lock the records in .*: .lock: Is a directory; the game plays, but keeps no progress$' "$home/err" ||
    fail "that no progress is kept was not said once"
  [ "$(ls -A "$records")" = .lock ] || fail "records were written: $(ls -A "$records")"

  # No folder can be made for them, as in a home that cannot be written.
  touch "$home/file"
  XDG_DATA_HOME=$home/file/data "$program" --size 960x540 --trace 2>"$home/err" &
  game=$!
  until_traced 'first picture shown' true
  kill -TERM $game
  wait $game || fail "SIGTERM gave exit status $?"
  [ "$(grep -c 'keeps no progress' "$home/err")" -eq 1 ] || fail "that no progress is kept was not said once"
}

# The remover takes away what the install put in its prefix and nothing else; copied elsewhere, it removes nothing.
installed() {
  local prefix=$home/prefix
  "$CMAKE" --install "$(dirname "$program")" --prefix "$prefix" >/dev/null
  mkdir -p "$prefix/share/applications" "$home/copy/bin" "$home/copy/lib/little-wok"
  touch "$prefix/share/applications/other.desktop" "$prefix/lib/other" "$home/copy/bin/little-wok"
  cp "$prefix/lib/little-wok/uninstall" "$home/copy/lib/little-wok/"
  if "$home/copy/lib/little-wok/uninstall" 2>"$home/err"; then fail "the copy removed what it found"; fi
  grep -q 'nothing is removed' "$home/err" && [ -f "$home/copy/bin/little-wok" ] || fail "the copy did not refuse"
  "$prefix/lib/little-wok/uninstall" >/dev/null
  local left
  left=$(cd "$prefix" && find . | sort | tr '\n' ' ')
  [ "$left" = ". ./bin ./lib ./lib/other ./share ./share/applications ./share/applications/other.desktop " ] ||
    fail "the remover left $left"
}

# Configured among its sources, the build refuses and says how to build instead.
in_sources() {
  cp "$SOURCES/CMakeLists.txt" "$home"
  # Refused before a compiler or build tool is looked for, so also where none is on the path.
  if env PATH=/nonexistent "$CMAKE" -S "$home" -B "$home" >"$home/err" 2>&1; then
    fail "it was configured among its sources"
  fi
  grep -q 'builds in a folder of its own, not among its sources' "$home/err" || fail "it did not say why"
}

# The window of the message box that shows a fault.
fault_box() {
  local box
  for _ in $(seq 100); do
    box=$(xwininfo -name 'Little Wok' 2>/dev/null | awk '/Window id/ { print $4 }' || true)
    [ -z "$box" ] || break
    sleep 0.1
  done
  [ -n "$box" ] || fail "no message box showed the fault" >&2
  echo "$box"
}

# On a 1600x900 screen without a window manager, as a kiosk would start it.
bare() {
  local place
  "$program" --size 4000x3000 2>/dev/null &
  place=$(xdotool search --sync --name 'Little Wok' getwindowgeometry)
  kill -TERM $!
  wait $! || fail "SIGTERM gave exit status $?"
  [[ $place == *"Position: 0,0"* && $place == *"Geometry: 1600x900"* ]] || fail "a large window was placed so: $place"

  SDL_AUDIODRIVER=nothing "$program" --fullscreen --trace 2>"$home/err" &
  local game=$!
  place=$(xdotool search --sync --name 'Little Wok' getwindowgeometry)
  [[ $place == *"Geometry: 1600x900"* ]] || fail "the full screen window is $place"
  until_traced SD_QUILLMERE_EN xdotool mousemove 800 450 click 1
  until_traced FX_BUTTON xdotool mousemove 1236 733 click 1
  until_traced SD_ASK_ true
  [ "$(grep -c 'no sound device' "$home/err")" -eq 1 ] || fail "the missing sound device was not said once"
  kill -TERM $game
  wait $game || fail "SIGTERM gave exit status $?"

  # Standard error goes to a file here, as from the desktop entry: the fault also shows in a box.
  "$program" --settings "$home/none.json" 2>"$home/err" &
  game=$!
  local box
  box=$(fault_box)
  xdotool key --window "$box" Return 2>/dev/null
  if wait $game; then fail "a missing settings file was accepted"; fi
  grep -q 'cannot read' "$home/err" || fail "the fault was not written"

  # Told to end while the box shows, the game takes the box with it.
  "$program" --settings "$home/none.json" 2>"$home/err" &
  game=$!
  fault_box >/dev/null
  kill -TERM $game
  wait $game || true
  for _ in $(seq 50); do xwininfo -name 'Little Wok' >/dev/null 2>&1 && sleep 0.1 || break; done
  xwininfo -name 'Little Wok' >/dev/null 2>&1 && fail "the box outlived the game"

  # The title is the name that the desktop entry gives in the language.
  LANGUAGE=zh_CN "$program" 2>/dev/null &
  game=$!
  # xwininfo shows a name in UTF-8 only under a UTF-8 locale, which a bare system may not have set.
  for _ in $(seq 100); do LC_ALL=C.UTF-8 xwininfo -root -children | grep -q '"小炒锅"' && break || sleep 0.1; done
  LC_ALL=C.UTF-8 xwininfo -root -children | grep -q '"小炒锅"' || fail "the title is not 小炒锅"
  # Also in the old property, which some window managers and taskbars read alone.
  local named
  named=$(LC_ALL=C.UTF-8 xdotool search --name '^小炒锅$' | head -1)
  [ -n "$named" ] && LC_ALL=C.UTF-8 xprop -id "$named" WM_NAME | grep -q '= "小炒锅"$' || fail "WM_NAME is not 小炒锅"
  kill -TERM $game
  wait $game || fail "SIGTERM gave exit status $?"

  # Where the X server has no GLX, the window draws through EGL.
  Xvfb -displayfd 3 -extension GLX -screen 0 800x600x24 3>"$home/display" >/dev/null 2>&1 &
  local server=$!
  disown $server # so that the game alone is watched for ending
  servers+=("$server")
  until [ -s "$home/display" ]; do sleep 0.1; done
  DISPLAY=:$(cat "$home/display") "$program" --trace 2>"$home/err" &
  game=$!
  until_traced 'first picture shown' true
  # The screen is kept where the EGL configuration that SDL chooses allows it, which varies from start to start.
  grep -q 'painted where they change, \(onto a kept screen\|into a kept frame\); .*, and each frame is swapped$' \
    "$home/err" || fail "EGL did not paint only what changed"
  kill -TERM $game
  wait $game || fail "SIGTERM gave exit status $?"
}

"$2"
