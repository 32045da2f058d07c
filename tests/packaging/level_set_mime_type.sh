#!/usr/bin/env bash
# The level sets' file type as the desktop learns it from the installed XML:
# a level file is known by its form, with its .lev or without a name of that
# kind, and a file of zeros is not taken for one.
#   level_set_mime_type.sh MIME_XML LEVEL_FILE     (77: no shared-mime-info or gio here)
set -euo pipefail
xml=$1
levels=$2
command -v update-mime-database >/dev/null && command -v gio >/dev/null || { echo "skip: no update-mime-database or gio"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/data/mime/packages"
cp "$xml" "$work/data/mime/packages/"
update-mime-database "$work/data/mime"
cp "$levels" "$work/castles.lev"
cp "$levels" "$work/castles"
head -c 5000 /dev/zero >"$work/zeros"
type_of() { XDG_DATA_HOME="$work/data" XDG_DATA_DIRS="$work/data:/usr/share" gio info -a standard::content-type "$1" |
              sed -n 's/^ *standard::content-type: //p'; }
fail=0
for f in castles.lev castles; do
  t=$(type_of "$work/$f")
  if [ "$t" = application/x-velmora-level-set ]; then echo "ok    $f is a level set"; else echo "FAIL  $f is $t"; fail=1; fi
done
t=$(type_of "$work/zeros")
if [ "$t" != application/x-velmora-level-set ]; then echo "ok    a file of zeros is no level set"; else echo "FAIL  zeros taken for a level set"; fail=1; fi
exit $fail
