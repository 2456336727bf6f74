#!/bin/sh
# cmake/wine against a stand-in for Wine that fails to start as Wine does
# (a line of its own on standard error) as often as it is told to: a start
# Wine failed is retried once and noted, twice is status 125 with Wine's
# error shown, and the program's own failure is never retried; what the
# program reads and writes goes through untouched.
# Usage: tests/wine-obal.sh SOURCE_DIR
set -u
obal="$1/cmake/wine"
d=$(mktemp -d) || exit 1
trap 'rm -rf "$d"' EXIT
mkdir "$d/bin" "$d/prefix"
# The stand-in: fails the first $SELHANI starts, then copies its input to
# its output, says a line of its own on standard error and exits 3.
cat >"$d/bin/wine" <<'EOF'
#!/bin/sh
n=$(cat "$POCITADLO" 2>/dev/null || echo 0)
echo $((n + 1)) >"$POCITADLO"
if [ "$n" -lt "$SELHANI" ]; then
  printf 'wine: could not connect to the server' >&2
  exit 1
fi
cat || echo "no input" >&2
echo "program: its own error" >&2
exit 3
EOF
printf '#!/bin/sh\nexit 0\n' >"$d/bin/wineserver"
chmod +x "$d/bin/wine" "$d/bin/wineserver"
export PATH="$d/bin:$PATH" WINEPREFIX="$d/prefix" PRVKY_WINE_LOG="$d/log" POCITADLO="$d/pocet"

chyby=0
spatne() { echo "$1"; chyby=1; }
# One case: how many starts fail, and what must come of it.
pripad() {
  jak="$1" selhani="$2" status="$3" vystup="$4" chyba="$5" startu="$6" zaznamu="$7"
  rm -f "$d/pocet" "$d/log"
  v=$(printf 'vstup\n' | SELHANI=$selhani "$obal" program.exe 2>"$d/chyby")
  s=$?
  [ "$s" = "$status" ] || spatne "$jak: status $s, not $status"
  [ "$v" = "$vystup" ] || spatne "$jak: standard output '$v', not '$vystup'"
  [ "$(cat "$d/chyby")" = "$chyba" ] || spatne "$jak: standard error '$(cat "$d/chyby")', not '$chyba'"
  [ "$(cat "$d/pocet")" = "$startu" ] || spatne "$jak: $(cat "$d/pocet") starts, not $startu"
  z=$(grep -c 'Wine failed to start program.exe (status 1), started once more' "$d/log" 2>/dev/null)
  [ "${z:-0}" = "$zaznamu" ] || spatne "$jak: ${z:-0} notes in the log, not $zaznamu"
}
pripad "a start Wine failed" 1 3 vstup "program: its own error" 2 1
pripad "two starts Wine failed" 2 125 "" "wine: could not connect to the server
cmake/wine: Wine itself failed to start program.exe, twice (see above)" 2 1
pripad "the program's own failure" 0 3 vstup "program: its own error" 1 0

# A closed standard input reaches the program closed.
rm -f "$d/pocet"
SELHANI=0 "$obal" program.exe <&- >"$d/vystup" 2>"$d/chyby"
grep -q '^no input$' "$d/chyby" || spatne "closed input: standard error '$(cat "$d/chyby")'"

[ "$chyby" = 0 ] && echo "cmake/wine retries only a start Wine itself failed, once"
exit "$chyby"
