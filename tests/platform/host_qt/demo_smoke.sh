#!/bin/sh
# Starts the demonstration form on a virtual display, checks its window
# geometry and a few screen pixels, then lets it close itself.
set -u
app="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; cat "$work/err" 2>/dev/null; [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null; exit 1; }

: >"$work/out"
"$app" --quit-file "$work/quit" >"$work/out" 2>"$work/err" &
pid=$!
i=0
until grep -q '^shown' "$work/out"; do
    i=$((i + 1))
    [ $i -gt 300 ] && fail "window never shown"
    kill -0 "$pid" 2>/dev/null || fail "program ended early"
    sleep 0.05
done
sleep 0.3

info=$(xwininfo -name "UI Demo") || fail "no window named UI Demo"
field() { echo "$info" | sed -n "s/^ *$1: *\\([-0-9]*\\).*/\\1/p"; }
x=$(field "Absolute upper-left X")
y=$(field "Absolute upper-left Y")
w=$(field "Width")
h=$(field "Height")
echo "window at $x,$y size ${w}x$h"
[ "$w" = 320 ] && [ "$h" = 240 ] || fail "window is ${w}x$h, not 320x240"

import -window root "$work/shot.png" || fail "no screenshot"
pixel() {
    convert "$work/shot.png" -format "%[hex:p{$(($x + $1)),$(($y + $2))}]" info: | cut -c1-6
}
check() {
    got=$(pixel "$1" "$2")
    [ "$got" = "$3" ] || fail "pixel $1,$2 is $got, expected $3 ($4)"
}
check 40 60 E02020 "picture"
check 21 41 3060A0 "keyed corner of the picture shows the background"
check 260 110 20A040 "panel"
check 5 230 3060A0 "background"
check 294 21 C0C000 "close box"

touch "$work/quit"
i=0
while kill -0 "$pid" 2>/dev/null; do
    i=$((i + 1))
    [ $i -gt 200 ] && fail "program did not close"
    sleep 0.05
done
wait "$pid"
rc=$?
[ $rc -eq 0 ] || fail "exit code $rc"
echo "OK"
