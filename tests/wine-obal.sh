#!/bin/sh
# cmake/wine against a stand-in for Wine that fails to start as Wine does,
# as often as it is told to: with a line of its own on standard error, or
# with not a word. A start Wine failed is retried once and noted, twice is
# status 125 with Wine's error shown; the program's own failure is never
# retried, also when it speaks on standard output only; what the program
# reads and writes goes through untouched, and a reader that goes early
# ends it; so too when standard output is a file. `--server` says when the
# server does not start.
# Usage: tests/wine-obal.sh SOURCE_DIR
set -u
obal="$1/cmake/wine"
d=$(mktemp -d) || exit 1
trap 'rm -rf "$d"' EXIT
mkdir "$d/bin" "$d/prefix"
# The stand-in: fails the first $SELHANI starts ($ZPUSOB: a line of its own,
# or silence), then copies its input to its output and exits 3 after a line
# of its own on standard error, or ($PROGRAM=vystup) exits 1 with nothing
# there, as a program does that refuses its key file.
cat >"$d/bin/wine" <<'KONEC'
#!/bin/sh
n=$(cat "$POCITADLO" 2>/dev/null || echo 0)
echo $((n + 1)) >"$POCITADLO"
if [ "$n" -lt "$SELHANI" ]; then
  [ "$ZPUSOB" = ticho ] || printf 'wine: could not connect to the server' >&2
  exit 1
fi
cat || echo "no input" >&2
[ "$PROGRAM" = vystup ] && exit 1
echo "program: its own error" >&2
exit 3
KONEC
printf '#!/bin/sh\nexit ${SERVER:-0}\n' >"$d/bin/wineserver"
chmod +x "$d/bin/wine" "$d/bin/wineserver"
export PATH="$d/bin:$PATH" WINEPREFIX="$d/prefix" PRVKY_WINE_LOG="$d/log" POCITADLO="$d/pocet"
export SELHANI=0 ZPUSOB=hlaska PROGRAM=chyba

chyby=0
spatne() { echo "$1"; chyby=1; }
# One case: how starts fail and the program ends, and what must come of it;
# standard output a pipe, or with KAM=soubor a file.
KAM=roura
pripad() {
  jak="$1" SELHANI="$2" ZPUSOB="$3" PROGRAM="$4" status="$5" vystup="$6" chyba="$7" startu="$8" zaznamu="$9"
  rm -f "$d/pocet" "$d/log"
  if [ "$KAM" = soubor ]; then
    printf 'vstup\n' | "$obal" program.exe >"$d/soubor" 2>"$d/chyby"
    s=$?
    v=$(cat "$d/soubor")
    jak="$jak, into a file"
  else
    v=$(printf 'vstup\n' | "$obal" program.exe 2>"$d/chyby")
    s=$?
  fi
  [ "$s" = "$status" ] || spatne "$jak: status $s, not $status"
  [ "$v" = "$vystup" ] || spatne "$jak: standard output '$v', not '$vystup'"
  [ "$(cat "$d/chyby")" = "$chyba" ] || spatne "$jak: standard error '$(cat "$d/chyby")', not '$chyba'"
  [ "$(cat "$d/pocet")" = "$startu" ] || spatne "$jak: $(cat "$d/pocet") starts, not $startu"
  z=$(grep -c 'Wine failed to start program.exe (status 1), started once more' "$d/log" 2>/dev/null)
  [ "${z:-0}" = "$zaznamu" ] || spatne "$jak: ${z:-0} notes in the log, not $zaznamu"
}
pripad "a start Wine failed" 1 hlaska chyba 3 vstup "program: its own error" 2 1
pripad "two starts Wine failed" 2 hlaska chyba 125 "" "wine: could not connect to the server
cmake/wine: Wine itself failed to start program.exe, twice (see above)" 2 1
pripad "a silent start" 1 ticho chyba 3 vstup "program: its own error" 2 1
pripad "two silent starts" 2 ticho chyba 125 "" "cmake/wine: Wine itself failed to start program.exe, twice: status 1, and not a word" 2 1
pripad "the program's own failure" 0 hlaska chyba 3 vstup "program: its own error" 1 0
pripad "the program's failure on standard output alone" 0 hlaska vystup 1 vstup "" 1 0
KAM=soubor
pripad "a silent start" 1 ticho chyba 3 vstup "program: its own error" 2 1
pripad "two silent starts" 2 ticho chyba 125 "" "cmake/wine: Wine itself failed to start program.exe, twice: status 1, and not a word" 2 1
pripad "the program's failure on standard output alone" 0 hlaska vystup 1 vstup "" 1 0
KAM=roura
SELHANI=0 ZPUSOB=hlaska PROGRAM=chyba

# A reader that goes early: the program's output ends there, and so does
# the program (its own error, not the guard's 124).
rm -f "$d/pocet"
mkfifo "$d/fifo"
head -c 4 <"$d/fifo" >"$d/zacatek" &
yes | timeout $((60 * ${PRVKY_POMALOST:-1})) "$obal" program.exe >"$d/fifo" 2>/dev/null
s=$?
wait
[ "$s" = 3 ] || spatne "a reader that goes early: status $s, not 3"
[ "$(cat "$d/zacatek")" = "y
y" ] || spatne "a reader that goes early: '$(cat "$d/zacatek")'"

# --server: a server that starts, or finds one running (status 2), is
# fine; any other status is said.
for p in "0 0" "2 0" "1 1"; do
  set -- $p
  c=$(SERVER=$1 "$obal" --server 2>&1)
  s=$?
  [ "$s" = "$2" ] || spatne "--server, wineserver status $1: status $s, not $2"
  cekam=""
  [ "$2" = 0 ] || cekam="cmake/wine: wineserver failed to start (status $1)"
  [ "$c" = "$cekam" ] || spatne "--server, wineserver status $1: said '$c'"
done

# A closed standard input reaches the program closed.
rm -f "$d/pocet"
"$obal" program.exe <&- >"$d/vystup" 2>"$d/chyby"
grep -q '^no input$' "$d/chyby" || spatne "closed input: standard error '$(cat "$d/chyby")'"

[ "$chyby" = 0 ] && echo "cmake/wine retries only a start Wine itself failed, once"
exit "$chyby"
