#!/usr/bin/env bash
# Opens the real game on a virtual X display, chooses a game with a real click, which must reach the
# stored settings, and ends it with SIGTERM, which must be a clean quit.
# usage: window_check.sh BUILD_FOLDER
set -euo pipefail

if [[ -z ${MINDNOOK_ON_XVFB:-} ]]; then
  MINDNOOK_ON_XVFB=1 exec xvfb-run --auto-servernum --server-args='-screen 0 1280x1080x24' "$0" "$@"
fi

build=$1
game=TRIVIA
folder=$(mktemp -d)
trap 'kill "${pid:-}" 2>/dev/null || true; rm -rf "$folder"' EXIT

fail() {
  echo "window check: $1" >&2
  exit 1
}

# Repeats a command until the game has stored a setting; it may still be busy at first.
until_stored() {
  local setting=$1
  shift
  for _ in {1..15}; do
    "$@"
    sleep 2
    if grep -qsF "$setting" "$folder/settings.json"; then return; fi
  done
  fail "$setting was not stored after: $*"
}

echo '{"firstScene": "MainMenu"}' >"$folder/config.json"
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
  "$build/mindnook" --data "$folder" --config "$folder/config.json" &
pid=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Mindnook$') || fail "no window"
eval "$(xdotool getwindowgeometry --shell "$window")"

# Playtest tells where the game's entry is in a window of this size.
box=$(printf 'start "MainMenu"\nwait 3\ntree\n' | "$build/playtest" --size "${WIDTH}x$HEIGHT" |
  sed -nE "s/.*\"$game\" \[([0-9]+),([0-9]+) ([0-9]+)x([0-9]+)\].*/\1 \2 \3 \4/p" | tail -1)
read -r left top width height <<<"$box"
[[ -n $left ]] || fail "the main menu does not show $game"
x=$(((left + width / 2) * WIDTH / 1080))
y=$(((top + height / 2) * WIDTH / 1080))

until_stored "\"GameName\": \"$game\"" xdotool mousemove --window "$window" "$x" "$y" click 1

kill -TERM "$pid"
wait "$pid" || fail "the game ended with status $?"
echo "window check: passed"
