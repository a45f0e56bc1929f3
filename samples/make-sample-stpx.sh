#!/usr/bin/env bash
# Makes the sample bar puzzles from a landscape drawn by our own code.
#   samples/make-sample-stpx.sh [BUILD_DIR]   (default: build)
# The seeds keep the files the same from run to run.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
cmake --build "$build" --target make-stpx make-sample-picture >/dev/null
tools="$build/tools/make_stpx"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$tools/make-sample-picture" "$work/landscape.bmp" 600 400
"$tools/make-stpx" "$work/landscape.bmp" samples/sample.stpx 55 12 --seed=1

"$tools/make-sample-picture" "$work/small.bmp" 400 300
"$tools/make-stpx" "$work/small.bmp" samples/sample-small.stpx 40 8 --daneben
