#!/usr/bin/env bash
# Remakes docs/screens.png: the home menu after some real play, and five games as their bots have
# them half-way through a level.
# usage: readme_picture.sh BUILD_FOLDER
set -euo pipefail

playtest=$1/playtest
picture=$(dirname "$0")/../docs/screens.png
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

# The script lines that win the first COUNT levels of GAME.
win() {
  for ((level = 0; level < $2; ++level)); do
    printf 'open "%s" %d\nsolve\n' "$1" "$level"
  done
}

"$playtest" <<END
$(win "HALF WORDS" 34)
$(win "HIDDEN ALPHABETS" 12)
$(win "TRIVIA" 13)
$(win "LOVE - HATE" 9)
set "Hints" 320
set "Lives" 28
start
until "Not now"
wait 1
tap "Not now"
wait 2
shot "$folder/0.png"
END

number=0
for game in "HALF WORDS:2" "WATER SORT:400" "CLOCK PUZZLES:1" "CONNECT:64" "WORDS IN WORDS:14"; do
  "$playtest" --gallery "$folder/gallery" --level "${game#*:}" "${game%:*}"
  mv "$folder"/gallery/*-play.png "$folder/$((++number)).png"
done

convert -size 540x960 xc:black -fill white -draw 'roundrectangle 0,0 539,959 36,36' "$folder/mask.png"
convert "$folder"/[0-9].png null: "$folder/mask.png" -alpha off -compose CopyOpacity -layers composite \
  -compose Over -resize 284x -background '#DDDAEE' -alpha remove -bordercolor '#DDDAEE' -border 7 \
  +append -border 6x8 -strip -depth 8 -quality 95 "$picture"
