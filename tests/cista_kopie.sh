# Sourced by the package scripts: a clean copy of HEAD, as a Debian source
# tree, in a scratch folder that goes when the script ends. Sets koren (the
# checkout), prace (the scratch folder) and verze (the package's version);
# the copy is $prace/prvky-$verze.
koren="$(cd "$(dirname "$0")/.." && pwd)"
prace="$(mktemp -d)"
trap 'rm -rf "$prace"' EXIT
verze="$(dpkg-parsechangelog -l "$koren/debian/changelog" -S Version)"
git -C "$koren" archive --prefix="prvky-$verze/" HEAD | tar -x -C "$prace"
