# The installed programs start from the installed tree on a virtual screen,
# and their windows carry the program's icon and the class their desktop
# entry names, so taskbars show the right sign.
source "$(dirname "$0")/Install.sh"

sample_for() {
  case "$1" in
    application/x-strapix-puzzle) echo "$source_dir/samples/sample.stpx" ;;
    application/x-cellix-puzzle) echo "$source_dir/samples/sample.celx" ;;
    application/x-tilbo-puzzle) echo "$source_dir/samples/sample.pux" ;;
  esac
}

cat >"$work/on-screen.sh" <<'SCRIPT'
# program title [file]: starts it, waits for its window, prints its class and icons.
set -u
program=$1 title=$2
shift 2
"$program" "$@" >/dev/null 2>&1 &
pid=$!
id=""
for i in $(seq 100); do
  sleep 0.1
  id=$(xwininfo -root -tree 2>/dev/null | grep -F "\"$title\":" | grep -v ' 1x1+' |
       awk '{print $1}' | head -1)
  [[ -n "$id" ]] && break
done
if [[ -n "$id" ]]; then
  xprop -id "$id" WM_CLASS
  xprop -id "$id" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | sort -u
else
  echo "no window"
fi
kill $pid 2>/dev/null
wait $pid 2>/dev/null
exit 0
SCRIPT

{
  echo 'set -u'
  for p in "${programs[@]}"; do
    name=$(field "$p" 1) title=$(field "$p" 3) mime=$(field "$p" 4)
    echo "echo '== $name'"
    echo "bash '$work/on-screen.sh' '$bin/$name' '$title' $(sample_for "$mime")"
  done
} >"$work/run.sh"

# Tilbo writes its settings at the end: into the scratch folder.
(cd "$work" && XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=xcb \
  flock /tmp/puzzle-suite-xvfb.lock timeout 120 \
  xvfb-run -a -s '-screen 0 1280x1024x24 -noreset' bash run.sh >"$work/screen.txt" 2>&1) ||
  fail "the virtual screen run failed: $(cat "$work/screen.txt")"

cat "$work/screen.txt"
for p in "${programs[@]}"; do
  name=$(field "$p" 1)
  section=$(sed -n "/^== $name\$/,/^== /p" "$work/screen.txt")
  grep -q 'no window' <<<"$section" && fail "$name showed no window"
  grep -q "WM_CLASS(STRING) = \"$name\"" <<<"$section" || fail "$name: class is not $name: $section"
  # X11 windows carry the sizes up to 128; larger ones come from the theme.
  for s in 16 32 48 128; do
    grep -q "Icon ($s x $s)" <<<"$section" || fail "$name: no $s px window icon"
  done
done

rm -rf "$work"
finish
