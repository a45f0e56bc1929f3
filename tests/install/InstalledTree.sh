# What `cmake --install` puts into a DESTDIR: programs and tools, desktop
# entries, AppStream data, icons, MIME types and the thumbnailer, each valid
# for the desktop's own tools, and the thumbnailer drawing the samples.
source "$(dirname "$0")/Install.sh"

for t in "${tools[@]}"; do
  [[ -x "$bin/$t" ]] || fail "tool $t not installed"
done

for p in "${programs[@]}"; do
  name=$(field "$p" 1) id=$(field "$p" 2) mime=$(field "$p" 4)
  [[ -x "$bin/$name" ]] || fail "program $name not installed"

  entry="$share/applications/$id.desktop"
  if [[ ! -f "$entry" ]]; then
    fail "no desktop entry $entry"
  else
    desktop-file-validate "$entry" >"$work/validate.txt" 2>&1 || fail "$(cat "$work/validate.txt")"
    for key in Name 'Name\[en\]' GenericName 'GenericName\[en\]' Comment 'Comment\[en\]' \
               Keywords 'Keywords\[en\]'; do
      grep -q "^$key=." "$entry" || fail "$entry: no $key"
    done
    grep -qx "Icon=$id" "$entry" || fail "$entry: Icon is not $id"
    if [[ -n "$mime" ]]; then
      grep -qx "Categories=Game;LogicGame;" "$entry" || fail "$entry: player categories"
      grep -qx "MimeType=$mime;" "$entry" || fail "$entry: MimeType"
      grep -qx "Exec=$name %f" "$entry" || fail "$entry: Exec with %f"
    else
      grep -qx "Categories=Game;Graphics;" "$entry" || fail "$entry: maker categories"
      grep -qx "Exec=$name" "$entry" || fail "$entry: Exec"
    fi
  fi

  meta="$share/metainfo/$id.metainfo.xml"
  if [[ ! -f "$meta" ]]; then
    fail "no AppStream data $meta"
  else
    appstreamcli validate --no-net "$meta" >"$work/validate.txt" 2>&1 ||
      fail "$(cat "$work/validate.txt")"
    grep -q '<summary xml:lang="de">' "$meta" || fail "$meta: no German summary"
    grep -q "<image type=\"source\">.*docs/$name.png</image>" "$meta" ||
      fail "$meta: no screenshot"
    [[ -f "$source_dir/docs/$name.png" ]] || fail "docs/$name.png is missing"
  fi

  for s in 16 22 24 32 48 64 128 256; do
    icon="$share/icons/hicolor/${s}x${s}/apps/$id.png"
    if [[ ! -f "$icon" ]]; then
      fail "no icon $icon"
      continue
    fi
    # A square of the size with a transparent surround and a sign of colours.
    got=$(identify -format '%wx%h %A %k' "$icon")
    read -r size alpha colours <<<"$got"
    [[ "$size" == "${s}x${s}" ]] || fail "$icon is $size"
    [[ "$alpha" == Blend || "$alpha" == True ]] || fail "$icon has no alpha ($alpha)"
    ((colours >= 4)) || fail "$icon has $colours colours"
  done
done

# MIME types, by name and, for the two formats with a magic, by content.
mime_xml="$share/mime/packages/puzzle-suite.xml"
[[ -f "$mime_xml" ]] || fail "no $mime_xml"
update-mime-database "$share/mime" 2>"$work/mime.log" || fail "update-mime-database: $(cat "$work/mime.log")"
samples="$work/samples"
mkdir -p "$samples"
cp "$source_dir/samples/sample.stpx" "$source_dir/samples/sample.celx" \
  "$source_dir/samples/sample.pux" "$samples/"
cp "$samples/sample.stpx" "$samples/umbenannt.dat"
cp "$samples/sample.stpx" "$samples/ohne-endung"
cp "$samples/sample.celx" "$samples/waben.bin"
mkdir -p "$work/empty"
type_of() {
  XDG_DATA_HOME="$work/empty" XDG_DATA_DIRS="$share" \
    gio info -a standard::content-type "$1" 2>/dev/null | sed -n 's/.*content-type: //p'
}
for pair in sample.stpx=application/x-strapix-puzzle sample.celx=application/x-cellix-puzzle \
            sample.pux=application/x-tilbo-puzzle umbenannt.dat=application/x-strapix-puzzle \
            ohne-endung=application/x-strapix-puzzle waben.bin=application/x-cellix-puzzle; do
  file=${pair%%=*} want=${pair#*=}
  got=$(type_of "$samples/$file")
  [[ "$got" == "$want" ]] || fail "$file is '$got', not $want"
done

# The thumbnailer, as a file manager calls it.
entry="$share/thumbnailers/puzzle-suite.thumbnailer"
grep -qx 'Exec=puzzle-thumbnailer -s %s %i %o' "$entry" || fail "$entry: Exec"
grep -qx 'MimeType=application/x-strapix-puzzle;application/x-cellix-puzzle;application/x-tilbo-puzzle;' \
  "$entry" || fail "$entry: MimeType"
thumbs="$work/thumbs"
mkdir -p "$thumbs"
# As a file manager runs it: briefly, in bounded memory (1 GiB of address space).
thumbnail() {
  (ulimit -v 1048576 && timeout 5 "$bin/puzzle-thumbnailer" -s "$@")
}
for file in sample.stpx sample.celx sample.pux umbenannt.dat; do
  for size in 128 40; do
    out="$thumbs/$file-$size.png"
    if ! thumbnail "$size" "$samples/$file" "$out"; then
      fail "no thumbnail of $file at $size"
      continue
    fi
    read -r w h colours <<<"$(identify -format '%w %h %k' "$out")"
    largest=$((w > h ? w : h))
    ((largest == size)) || fail "thumbnail of $file at $size is ${w}x${h}"
    # A real picture, not a flat field.
    ((colours >= 50)) || fail "thumbnail of $file at $size has $colours colours"
  done
done
# Damaged files: cut short, a wrong byte, and nothing at all.
head -c 5000 "$samples/sample.stpx" >"$samples/kurz.stpx"
head -c 3000 "$samples/sample.celx" >"$samples/kurz.celx"
head -c 2000 "$samples/sample.pux" >"$samples/kurz.pux"
cp "$samples/sample.celx" "$samples/kippe.celx"
printf '\x55' | dd of="$samples/kippe.celx" bs=1 seek=4000 conv=notrunc status=none
: >"$samples/leer.pux"
for file in kurz.stpx kurz.celx kurz.pux kippe.celx leer.pux; do
  out="$thumbs/$file.png"
  status=0
  thumbnail 128 "$samples/$file" "$out" 2>/dev/null || status=$?
  ((status != 0 && status != 124)) || fail "damaged $file: exit $status"
  [[ ! -e "$out" ]] || fail "damaged $file left $out"
done
[[ -z "$(ls -A "$thumbs" | grep -v '\.png$' || true)" ]] || fail "temporary files left in $thumbs"

rm -rf "$work"
finish
