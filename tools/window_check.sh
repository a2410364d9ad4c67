#!/usr/bin/env bash
# Opens the real game on a virtual X display, closes the offer with a real Escape and chooses a game
# with a real click, which must reach the stored settings. SIGTERM must then be a clean quit.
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

# Clicks at X Y, after closing whatever lies over the menu, until the game has stored SETTING.
click_until_stored() {
  for _ in {1..15}; do
    xdotool mousemove --window "$window" "$1" "$2" key Escape sleep 2 click 1 sleep 2
    if grep -qsF "$3" "$folder/settings.json"; then return; fi
  done
  fail "$3 was not stored after a click at $1,$2"
}

echo '{"firstScene": "MainMenu"}' >"$folder/config.json"
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
  "$build/mindnook" --data "$folder" --config "$folder/config.json" &
pid=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Mindnook$') || fail "no window"
eval "$(xdotool getwindowgeometry --shell "$window")"

# Playtest tells where the game's entry is in a window of this size.
box=$(printf 'start "MainMenu"\nwait 1\nkey back\nwait 2\ntree\n' | "$build/playtest" --size "${WIDTH}x$HEIGHT" |
  sed -nE "s/.*\"$game\" \[([0-9]+),([0-9]+) ([0-9]+)x([0-9]+)\].*/\1 \2 \3 \4/p" | tail -1)
read -r left top width height <<<"$box"
[[ -n $left ]] || fail "the main menu does not show $game"
x=$(((left + width / 2) * WIDTH / 1080))
y=$(((top + height / 2) * WIDTH / 1080))

click_until_stored "$x" "$y" "\"GameName\": \"$game\""

kill -TERM "$pid"
wait "$pid" || fail "the game ended with status $?"
grep -qF '"SelectedMenu": "Home"' "$folder/settings.json" || fail "nothing was saved at quit"
echo "window check: passed"
