#!/usr/bin/env bash
# Two builds of the Debian package from a clean copy of HEAD, in different
# folders, time zones, umasks, locales and home folders, must give
# byte-identical .deb files (Debian's reprotest compares them and, when they
# differ, shows how with diffoscope if it is there).
# Needs reprotest and debhelper.
# Usage: tests/reprodukce.sh
set -euo pipefail
. "$(dirname "$0")/jeden_balik.sh"
. "$(dirname "$0")/cista_kopie.sh"
cd "$prace/prvky-$verze"
# The check step does not change what is shipped; it is left out here,
# since tests/balicek.sh runs it.
export DEB_BUILD_OPTIONS="nocheck parallel=$(nproc)"
reprotest --vary=-all,+build_path,+timezone,+umask,+locales,+home \
  --store-dir "$prace/vysledky" . '../*.deb' -- null
ls "$prace/vysledky"
echo "two builds of the package are identical"
