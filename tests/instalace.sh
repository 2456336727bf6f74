#!/usr/bin/env bash
# The install tree holds exactly the two programs and their manual pages in
# English and Czech, and the pages render without warnings.
# Usage: instalace.sh BUILD_DIR
set -euo pipefail
build="$1"
prace="$(mktemp -d)"
trap 'rm -rf "$prace"' EXIT

cmake --install "$build" --prefix "$prace/koren" >/dev/null
cekam=$'bin/poradi\nbin/rozdel\nshare/man/cs/man1/poradi.1\nshare/man/cs/man1/rozdel.1\nshare/man/man1/poradi.1\nshare/man/man1/rozdel.1'
mame="$(cd "$prace/koren" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort)"
if [ "$mame" != "$cekam" ]; then
  printf 'install tree differs; it holds:\n%s\n' "$mame"
  exit 1
fi
for p in rozdel poradi; do
  [ -x "$prace/koren/bin/$p" ] || { echo "bin/$p is not executable"; exit 1; }
done

if ! command -v man >/dev/null; then
  echo "man is not installed"
  exit 77
fi
for stranka in man1/rozdel.1 man1/poradi.1 cs/man1/rozdel.1 cs/man1/poradi.1; do
  varovani="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$prace/koren/share/man/$stranka" 2>&1 >/dev/null)"
  if [ -n "$varovani" ]; then
    printf '%s renders with warnings:\n%s\n' "$stranka" "$varovani"
    exit 1
  fi
done
# the Czech pages are Czech, diacritics and all
grep -q 'NÁVRATOVÝ KÓD' "$prace/koren/share/man/cs/man1/rozdel.1"

echo "the install tree holds the two programs and their pages"
