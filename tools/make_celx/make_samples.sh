#!/usr/bin/env bash
# Remakes the bundled honeycomb samples and the reader's fuzz seeds.
#   tools/make_celx/make_samples.sh BUILD_DIR
set -euo pipefail
cd "$(dirname "$0")/../.."
tool="${1:?build directory}/tools/make_celx/make-celx"
"$tool" samples/sample.celx
"$tool" samples/sample-klein.celx --size 52 --width 500 --height 400 --dauerbild
corpus=fuzz/honeycomb/corpus
"$tool" $corpus/smallest.celx --size 8 --width 24 --height 31
"$tool" $corpus/flags.celx --size 12 --width 48 --height 54 --dauerbild --ohne-korrektur --ohne-umrandung
"$tool" $corpus/odd-rows.celx --size 16 --width 60 --height 75 --ohne-umrandung
printf 'ZOM_CX_1.0\x34\x00\x00\x00\x00' > $corpus/short.bin
