#!/usr/bin/env bash
# The Debian package, built the Debian way from a clean copy of HEAD: lintian
# and hardening-check find nothing, it installs, the installed programs run
# the example session byte for byte as the release build does, `man -L cs`
# finds the Czech pages, removing it leaves nothing behind, and autopkgtest
# passes its debian/tests on it.
# Needs root (dpkg -i), debhelper, lintian, devscripts, autopkgtest and a
# release build.
# Usage: tests/balicek.sh
set -euo pipefail
. "$(dirname "$0")/jeden_balik.sh"
. "$(dirname "$0")/cista_kopie.sh"
(cd "$prace/prvky-$verze" && dpkg-buildpackage -us -uc -b) >"$prace/build.log" 2>&1 || {
  tail -n 50 "$prace/build.log"; echo "dpkg-buildpackage failed"; exit 1; }
grep -E 'tests passed|tests failed' "$prace/build.log"
changes="$prace/prvky_${verze}_$(dpkg --print-architecture).changes"

# Every tag counts, down to pedantic ones. hardening-no-fortify-functions
# alone may stand, when the compile lines show the flag: its binary test
# misses functions that need no fortified variant.
potlac=()
if grep -q -- '-D_FORTIFY_SOURCE=2' "$prace/build.log"; then
  potlac=(--suppress-tags hardening-no-fortify-functions)
fi
nalezy="$(lintian --pedantic --info --display-experimental "${potlac[@]}" "$changes" 2>/dev/null)"
if [ -n "$nalezy" ]; then
  printf 'lintian:\n%s\n' "$nalezy"; exit 1
fi
echo "lintian --pedantic --info: no tags"

deb="$prace/prvky_${verze}_$(dpkg --print-architecture).deb"
dpkg-deb -x "$deb" "$prace/obsah"
hardening-check --nofortify --nocfprotection "$prace/obsah/usr/bin/rozdel" "$prace/obsah/usr/bin/poradi"

dpkg -i "$deb" >/dev/null
soubory="$(dpkg -L prvky)"
relace="$prace/relace"
mkdir "$relace"
cp "$koren/examples/cisla.txt" "$relace/"
for p in rozdel poradi; do
  (cd "$relace" && printf '3\n7\n0\n-1\n' | "/usr/bin/$p" >"$p.nainstalovany")
  (cd "$relace" && printf '3\n7\n0\n-1\n' | "$koren/build/release/$p/$p" >"$p.sestaveny")
  grep -q ' hledam 3 nejvetsi prvek: 8' "$relace/$p.nainstalovany"
  cmp "$relace/$p.nainstalovany" "$relace/$p.sestaveny"
  [ "$(man -L cs -w "$p")" = "/usr/share/man/cs/man1/$p.1.gz" ]
  LC_ALL=C.UTF-8 man -L cs "$p" 2>/dev/null | grep -q 'NÁVRATOVÝ KÓD'
done
echo "the installed programs ran the example session; man -L cs shows both Czech pages"

dpkg --purge prvky >/dev/null
while read -r f; do
  if [ -e "$f" ] && [ ! -d "$f" ]; then echo "$f is still there after dpkg --purge"; exit 1; fi
done <<<"$soubory"
[ ! -e /usr/share/doc/prvky ] || { echo "/usr/share/doc/prvky is still there"; exit 1; }
echo "the package was removed and left nothing behind"

# Debian's own check of the installed package: debian/tests, run by
# autopkgtest on this machine (which installs the package and removes
# nothing; so it is purged again after).
if ! autopkgtest --output-dir "$prace/autopkgtest" "$deb" "$prace/prvky-$verze/" -- null \
  >"$prace/autopkgtest.log" 2>&1; then
  tail -n 40 "$prace/autopkgtest.log"; cat "$prace/autopkgtest/summary" || true
  echo "autopkgtest failed"; exit 1
fi
sed -n '/^relace\|^odmitnuti\|^konzole\|^manualy/p' "$prace/autopkgtest/summary"
dpkg --purge prvky >/dev/null
echo "autopkgtest passed on the built package"
