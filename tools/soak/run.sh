#!/usr/bin/env bash
# Runs each stage of the soak in the build that suits it, and adds up their last lines.
# usage: run.sh [OPTION]...
set -euo pipefail
cd "$(dirname "$0")/../.."

{
  status=0
  build/sanitize/soak "$@" monkey || status=1
  build/soak "$@" kills damage || status=1
  exit "$status"
} | awk '/^[0-9]+ passed, [0-9]+ failed$/ { passed += $1; failed += $3; next }
         { print; fflush() }
         END { printf "%d passed, %d failed\n", passed, failed }'
