# Shared by the install tests: the arguments, a scratch DESTDIR install and
# a way to fail. Sourced, not run. With --installed in place of the build
# folder the suite installed on this machine (by its package) is checked.
set -euo pipefail
build=$1
source_dir=$2
IFS=, read -r -a programs <<<"$3"
IFS=, read -r -a tools <<<"$4"
work=$(mktemp -d "${TMPDIR:-/tmp}/install.XXXXXX")
dest="$work/dest"
prefix=/usr
share="$dest$prefix/share"
bin="$dest$prefix/bin"
failures=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

finish() {
  if ((failures > 0)); then
    echo "$failures check(s) failed" >&2
    exit 1
  fi
  echo "all checks passed"
}

# program|desktop id|window title|puzzle type
field() { cut -d'|' -f"$2" <<<"$1"; }

if [[ "$build" == --installed ]]; then
  dest=""
  share="$prefix/share"
  bin="$prefix/bin"
else
  DESTDIR="$dest" cmake --install "$build" --prefix "$prefix" >"$work/install.log"
fi
