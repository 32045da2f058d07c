#!/usr/bin/env bash
# A desktop entry's TryExec names its program alone, the first word of its
# Exec line: GLib and KDE take an entry whose TryExec is no program on the
# PATH or the disk (a field code such as %f left in it) as not installed, and
# a file manager then finds no program to open a level set with.
# usage: desktop_entry_programs.sh ENTRY...
set -euo pipefail
status=0
for entry in "$@"; do
  exec_line=$(sed -n 's/^Exec=//p' "$entry" | head -n 1)
  try_exec=$(sed -n 's/^TryExec=//p' "$entry" | head -n 1)
  program=${exec_line%% *}
  if [ -z "$try_exec" ]; then
    continue
  elif [ "$try_exec" != "$program" ]; then
    echo "FAIL  $entry: TryExec is '$try_exec', not the program of its Exec line ('$program')"
    status=1
  else
    echo "ok    $entry: TryExec=$try_exec"
  fi
done
exit $status
