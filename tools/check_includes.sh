#!/usr/bin/env bash
# Fails on an #include that runs against the order in ARCHITECTURE.md.
set -euo pipefail
cd "$(dirname "$0")/../src"

status=0
complain() {
  echo "$1"
  grep . <<<"$2" | sed 's|^|  src/|'
  status=1
}

# A folder may include its own files, and those of the folders listed after it.
check() {
  local allowed found
  allowed=$(IFS='|' && echo "$*")
  found=$(grep -rn '^#include "' "$1" | grep -vE "#include \"($allowed)/" || true)
  [[ -z $found ]] || complain "$1 may include only from: $*" "$found"
}

wings=(games/* assessment hub arcade)
check engine
check ui engine
check core ui engine
for wing in "${wings[@]}"; do check "$wing" core ui engine; done
check app "${wings[@]}" core ui engine

found=$(grep -rnE '^#include <(SDL|curl/|fribidi|ft2build|hb[.-])' -- * |
  grep -v '^engine/platform/' || true)
[[ -z $found ]] || complain "Only engine/platform may include the platform's libraries:" "$found"

exit $status
