#!/usr/bin/env bash
# Installs the game and takes it through a first launch in a real window.
# Usage: xvfb-run installed_game.sh <cmake> <build folder>
set -euo pipefail

scratch=$(mktemp -d)
log=$scratch/log
game=$scratch/bin/pelko-murra
pid=
trap '[[ -z $pid ]] || kill "$pid" 2>/dev/null; rm -rf "$scratch"' EXIT

fail() {
  echo "Expected $1. The game printed:"
  cat "$log"
  exit 1
}

# await <what is expected> <command>...
await() {
  local deadline=$((SECONDS + 60))
  until "${@:2}" &>/dev/null; do
    ((SECONDS < deadline)) || fail "$1"
    sleep 0.1
  done
}

# is_lit <x> <y>: whether that pixel of the screen is anything but black.
is_lit() {
  [[ $(ffmpeg -v error -f x11grab -draw_mouse 0 -video_size 2x2 -i "$DISPLAY+$1,$2" -frames:v 1 \
    -f rawvideo -pix_fmt rgb24 - | od -An -tu1) == *[1-9]* ]]
}

"$1" --install "$2" --prefix "$scratch" >/dev/null
cd /
unset WAYLAND_DISPLAY SDL_VIDEODRIVER XDG_RUNTIME_DIR
export XDG_DATA_HOME=$scratch/data SDL_AUDIODRIVER=dummy
saves=$XDG_DATA_HOME/pelko-murra

# The desktop's message bus keeps a buffer to the end of the process.
echo leak:libdbus-1 >"$scratch/leaks"
export LSAN_OPTIONS=suppressions=$scratch/leaks

env -u DISPLAY "$game" 2>"$log" && fail "a failure without a display"
grep -q "no display" "$log" || fail "to be told that there is no display"

cp "$game" "$scratch/stray"
"$scratch/stray" 2>"$log" && fail "a failure without assets"
grep -q "assets are not in" "$log" || fail "to be told that there are no assets"

"$game" 2>"$log" &
pid=$!
await "a window" xdotool search --onlyvisible --name "Pelko Murra"
window=$(xdotool search --name "Pelko Murra")
[[ -f $saves/niveles.json && -f $saves/opciones.json ]] || fail "both stores to be seeded"

# A second copy would undo the first one's wins when it saved, so it keeps out and touches nothing.
listing() { ls -la --time-style=full-iso "$saves" && cat "$saves"/*; }
before=$(listing)
"$game" 2>"$scratch/second" && fail "a second copy to refuse to start"
[[ $(wc -l <"$scratch/second") == 1 ]] && grep -q "another copy of the game is running" \
  "$scratch/second" || fail "one line from the second copy, not: $(cat "$scratch/second")"
[[ $(listing) == "$before" ]] || fail "the second copy to leave every file alone"

xdotool windowmove "$window" 0 0 windowsize "$window" 1201 701
await "the stage to fill the resized window" is_lit 1198 698

await "the film to start" grep -q "muestra historia" "$log"
xdotool mousemove 1150 650 click 1
clicked=$SECONDS
await "the film to be marked as seen" grep -q '"historia": 1' "$saves/opciones.json"
((SECONDS - clicked < 15)) || fail "a click to end the film"

kill "$pid"
wait "$pid" || fail "a clean exit"
pid=
