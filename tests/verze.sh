#!/bin/sh
# The version stands in CMakeLists.txt's project(); every other place that
# names it must agree: the Debian changelog, the manual pages' headers and
# the README's file names.
# Usage: tests/verze.sh VERSION SOURCE_DIR
set -eu
verze="$1"
cd "$2"
chyby=0
nesouhlasi() { echo "$1 names version $2, not $verze"; chyby=1; }
v=$(sed -n '1s/^prvky (\([^)-]*\).*/\1/p' debian/changelog)
[ "$v" = "$verze" ] || nesouhlasi debian/changelog "$v"
for m in docs/rozdel.1 docs/poradi.1 docs/cs/rozdel.1 docs/cs/poradi.1; do
  v=$(sed -n 's/^\.TH .*"prvky \([^"]*\)".*/\1/p' "$m")
  [ "$v" = "$verze" ] || nesouhlasi "$m" "$v"
done
for v in $(grep -o 'prvky[_-][0-9][0-9.]*[0-9]' README.md | sed 's/^prvky[_-]//' | sort -u); do
  [ "$v" = "$verze" ] || nesouhlasi README.md "$v"
done
[ "$chyby" = 0 ] && echo "every place names version $verze"
exit "$chyby"
