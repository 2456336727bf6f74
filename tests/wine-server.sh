#!/bin/sh
# The wineserver that a test run's programs share was started by the run,
# before its tests: it has none of the limits the tests set on a program
# (a CPU cap would end it mid-run, and every program it serves with it).
# Usage: tests/wine-server.sh
set -u
prefix="${WINEPREFIX:-$HOME/.wine}"
# (The server works in a folder named by the prefix's device and inode. A
# test's wrapper may start a second one there, which finds the first and
# ends at once: one without limits is enough.)
kde=$(stat -c '%d %i' "$prefix") || exit 1
kde=$(printf 'server-%x-%x' $kde)
videne=""
for c in /proc/[0-9]*/cwd; do
  case "$(readlink "$c" 2>/dev/null)" in
    */"$kde") ;;
    *) continue ;;
  esac
  p=${c%/cwd}
  meze=$(awk '/^Max (cpu time|file size)/ { print $(NF-2), $(NF-1) }' "$p/limits" 2>/dev/null) || continue
  if [ "$meze" = "unlimited unlimited
unlimited unlimited" ]; then
    echo "the wineserver (${p#/proc/}) runs without a test's limits"
    exit 0
  fi
  videne="$videne
${p#/proc/}: $(echo $meze)"
done
if [ -n "$videne" ]; then
  echo "every wineserver for $prefix has limits (CPU time, file size; soft, hard):$videne"
else
  echo "no wineserver runs for $prefix"
fi
exit 1
