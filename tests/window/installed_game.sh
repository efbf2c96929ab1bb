#!/usr/bin/env bash
# Installs the game, sees it refuse to start where it must, and takes it through a first launch in
# a real window.
# Usage: xvfb-run installed_game.sh <cmake> <build folder>
set -Eeuo pipefail

scratch=$(mktemp -d)
log=$scratch/log
game=$scratch/bin/pelko-murra
pid=
second=
clean_up() {
  local running
  for running in $pid $second; do kill "$running" 2>/dev/null; done
  rm -rf "$scratch"
}
trap clean_up EXIT
# A step that fails without a word of its own still says where the test stopped.
trap 'echo "Stopped at line $LINENO: $BASH_COMMAND"' ERR

# fail <what was expected> [<what the game printed>]
fail() {
  echo "Expected $1. The game printed:"
  cat "${2:-$log}"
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

# refuses <pattern> <command>...: the game stops within seconds, saying why in one line of its own
# in $refusal.
refusal=$scratch/refusal
refuses() {
  local status=0
  timeout 20 "${@:2}" 2>"$refusal" || status=$?
  ((status != 124)) || fail "a refusal, \"$1\", and not a game that plays on" "$refusal"
  ((status == 1)) || fail "a refusal, \"$1\", and not a game that ends with $status" "$refusal"
  [[ $(grep -c "^pelko-murra: " "$refusal") == 1 ]] && grep -q "^pelko-murra: .*$1" "$refusal" ||
    fail "one line saying \"$1\"" "$refusal"
}

# Waits for the game's window, which is visible once it has started.
await_window() { await "a window" xdotool search --onlyvisible --name "Pelko Murra"; }

"$1" --install "$2" --prefix "$scratch" >/dev/null
cd /
unset WAYLAND_DISPLAY SDL_VIDEODRIVER XDG_RUNTIME_DIR
export XDG_DATA_HOME=$scratch/data SDL_AUDIODRIVER=dummy PELKO_NO_MESSAGE_BOX=1
saves=$XDG_DATA_HOME/pelko-murra

# The desktop's message bus keeps a buffer to the end of the process.
echo leak:libdbus-1 >"$scratch/leaks"
export LSAN_OPTIONS=suppressions=$scratch/leaks

refuses "no display" env -u DISPLAY "$game"

cp "$game" "$scratch/stray"
refuses "assets are not in" "$scratch/stray"

# Any face stands in for another, but without one every score would be blank.
fonts=$scratch/share/pelko-murra/assets/fonts
mv "$fonts" "$fonts.kept"
mkdir "$fonts"
for face in "$fonts.kept"/*; do echo "no font" >"$fonts/${face##*/}"; done
refuses "fonts in .* can be opened: .*CherryBomb-Regular.otf" "$game"
rm -r "$fonts"
mv "$fonts.kept" "$fonts"

# Where the saves cannot be locked, a second copy could not be kept out, so none starts.
mkdir "$scratch/blocked"
echo "in the way" >"$scratch/blocked/pelko-murra"
XDG_DATA_HOME=$scratch/blocked refuses "cannot lock .*blocked/pelko-murra" "$game"
[[ $(cat "$scratch/blocked/pelko-murra") == "in the way" ]] || fail "the blocking file to stay"

# A store that cannot be read is kept as it is, and the game plays without it and without waiting
# for a pipe that nobody writes to.
odd=$scratch/odd/pelko-murra
mkdir -p "$odd/opciones.json"
mkfifo "$odd/niveles.json"
XDG_DATA_HOME=$scratch/odd "$game" 2>"$log" &
pid=$!
await_window
kill "$pid"
wait "$pid" || fail "a clean exit"
pid=
[[ -p $odd/niveles.json && -d $odd/opciones.json &&
  $(ls "$odd") == $'niveles.json\nopciones.json' ]] || fail "both odd stores to be left as they are"
[[ $(grep -c "Cannot read .*niveles.json" "$log") == 1 &&
  $(grep -c "Cannot read .*opciones.json" "$log") == 1 ]] || fail "each to be told of once"

"$game" 2>"$log" &
pid=$!
await_window
window=$(xdotool search --name "Pelko Murra")
[[ -f $saves/niveles.json && -f $saves/opciones.json ]] || fail "both stores to be seeded"

# A second copy would undo the first one's wins when it saved, so it keeps out and touches nothing,
# whatever has become of what an earlier version locked.
listing() { ls -la --time-style=full-iso "$saves" && cat "$saves"/*.json; }
for lock in absent folder "link to nowhere" read-only; do
  rm -rf "$saves/.lock"
  case $lock in
  folder) mkdir "$saves/.lock" ;;
  "link to nowhere") ln -s nowhere "$saves/.lock" ;;
  read-only) echo >"$saves/.lock" && chmod 0444 "$saves/.lock" ;;
  esac
  before=$(listing)
  refuses "another copy of the game is running" "$game"
  [[ $(wc -l <"$refusal") == 1 ]] || fail "nothing more from the second copy" "$refusal"
  [[ $(listing) == "$before" ]] || fail "the second copy to leave every file alone, .lock $lock"
done
rm -rf "$saves/.lock"

# A player who started it from the desktop sees why.
env -u PELKO_NO_MESSAGE_BOX "$game" 2>/dev/null &
second=$!
await "a box saying why the second copy stops" xdotool search --onlyvisible --name "cannot start"
box=$(xdotool search --name "cannot start")
xdotool windowraise "$box" mousemove --window "$box" 20 20 click 1
# A child that has ended lingers until it is waited for.
has_ended() { [[ ! -e /proc/$1 || $(cut -d' ' -f3 "/proc/$1/stat") == Z ]]; }
await "the box to close on a click" has_ended "$second"
status=0
wait "$second" || status=$?
((status == 1)) || fail "the second copy to end with 1 once its box is closed, not $status"
second=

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
