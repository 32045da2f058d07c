#!/usr/bin/env bash
# The style kept by tools, on every C++ file git tracks:
#   format  each file is as clang-format-14 writes it (.clang-format);
#   tidy    clang-tidy-14 finds nothing (.clang-tidy: names and bug-prone code),
#           run over the compile commands of the default build, so the build
#           (scripts/build.sh default) comes first: the checks need the headers
#           it generates. Files the build generates are not checked. A file
#           found clean is checked again only once it, a header it includes,
#           its compile command, .clang-tidy or clang-tidy changed (see
#           scripts/tidy-files.py; VELMORA_TIDY_CACHE=off checks every file).
# With no word, both. Each names every file that does not pass, and fails.
#
#   scripts/lint.sh [format|tidy] [-j JOBS] [FILE...]   (default: 2 jobs, every file)
#
# The tidy run holds the machine's build lock (/tmp/velmora-build.lock): it
# works the processors as a build does.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

what=all
jobs=2
only=()
while [ $# -gt 0 ]; do
  case "$1" in
    format | tidy) what=$1 ;;
    -j) jobs=$2; shift ;;
    -*) echo "usage: scripts/lint.sh [format|tidy] [-j JOBS] [FILE...]" >&2; exit 2 ;;
    *) only+=("$1") ;;
  esac
  shift
done

# The tracked files whose names end as EXTENSIONS says (a regular expression),
# of those named when files are named.
tracked() {  # tracked EXTENSIONS
  git ls-files -- "${only[@]}" | grep -E "\.($1)\$" || true
}

check_format() {
  local started=$SECONDS
  local files
  mapfile -t files < <(tracked 'cpp|h')
  echo "lint: clang-format on ${#files[@]} files"
  [ ${#files[@]} -gt 0 ] || return 0
  if ! clang-format-14 --dry-run --Werror "${files[@]}"; then
    echo "lint: files not formatted; run  clang-format-14 -i FILE  on them" >&2
    return 1
  fi
  echo "lint: formatted ($((SECONDS - started)) s)"
}

check_tidy() {
  local db=$root/build/compile_commands.json
  [ -f "$db" ] || { echo "lint: no $db; build first (scripts/build.sh default)" >&2; return 1; }
  # The compile commands of our own sources: the tracked files, not what the
  # build generated (Qt's moc output, the Wayland protocol code).
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  tracked cpp >"$work/tracked"
  python3 - "$db" "$root" "$work/tracked" "$work/compile_commands.json" <<'EOF'
import json, os, sys
db, root, tracked, out = sys.argv[1:]
ours = {os.path.realpath(os.path.join(root, line.strip())) for line in open(tracked) if line.strip()}
entries = [e for e in json.load(open(db))
           if os.path.realpath(os.path.join(e["directory"], e["file"])) in ours]
json.dump(entries, open(out, "w"), indent=0)
print("lint: clang-tidy on %d files" % len(entries))
EOF
  local status=0
  [ -e /tmp/velmora-build.lock ] || : >/tmp/velmora-build.lock
  exec 9</tmp/velmora-build.lock
  flock 9
  local started=$SECONDS
  python3 "$root/scripts/tidy-files.py" "$work" "$root" "$jobs" >"$work/log" 2>&1 || status=$?
  flock -u 9
  # Only what clang-tidy found: the lines of the findings and their context,
  # without its counts of what it left out.
  grep -vE '^(clang-tidy-14 |[0-9]+ warnings? (and [0-9]+ errors? )?generated\.|Suppressed [0-9]+ warnings|Use -header-filter|[0-9]+ warnings? treated as errors?$)' \
    "$work/log" | sed 's/\x1b\[[0-9;]*m//g' || true
  if [ "$status" -ne 0 ]; then
    echo "lint: clang-tidy found problems ($((SECONDS - started)) s)" >&2
    return 1
  fi
  echo "lint: clang-tidy clean ($((SECONDS - started)) s)"
}

case "$what" in
  format) check_format ;;
  tidy) check_tidy ;;
  all) check_format && check_tidy ;;
esac
