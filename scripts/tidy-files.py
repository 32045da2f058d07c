#!/usr/bin/env python3
"""Runs clang-tidy-14 over every file of a compile database, JOBS at a time,
and remembers the files it found nothing in.

    scripts/tidy-files.py DATABASE_FOLDER ROOT JOBS

A file is checked again only when something clang-tidy reads for it changed:
its compile command, the text of the file or of any header it includes (our
own, Qt's, the system's), the .clang-tidy configuration or clang-tidy itself.
What a file includes is what the build last found (ninja's record of each
object's headers) while its object is newer than all of them; else it is asked
of clang-14's preprocessor with the file's own command. A file whose includes
cannot be listed is always checked. Only clean
results are kept, as empty marker files named by that fingerprint, in
$VELMORA_TIDY_CACHE (default ~/.cache/velmora/clang-tidy); markers unused for 30
days are removed. VELMORA_TIDY_CACHE=off checks every file.

Prints each finding's clang-tidy output under the command that found it (as
run-clang-tidy does) and exits 1 when any file has findings.
"""
import concurrent.futures
import hashlib
import json
import os
import shlex
import subprocess
import sys
import time

TIDY = "clang-tidy-14"
CLANG = "clang++-14"
KEEP_DAYS = 30


def read_bytes(path, memo):
    if path not in memo:
        try:
            with open(path, "rb") as f:
                memo[path] = hashlib.sha256(f.read()).hexdigest()
        except OSError:
            memo[path] = "missing"
    return memo[path]


def compile_args(entry):
    """The entry's compiler arguments, without the compiler and the output."""
    args = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
    args = list(args[1:])
    out = []
    skip = False
    for a in args:
        if skip:
            skip = False
            continue
        if a == "-o":
            skip = True
            continue
        out.append(a)
    return out


def output_of(entry):
    args = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
    for i, a in enumerate(args[:-1]):
        if a == "-o":
            return os.path.normpath(os.path.join(entry["directory"], args[i + 1]))
    return None


def built_includes(folders):
    """Each object's headers as ninja recorded them when it last compiled it:
    {object: [file, ...]} for the objects whose record ninja holds valid."""
    found = {}
    for folder in folders:
        try:
            run = subprocess.run(["ninja", "-C", folder, "-t", "deps"], stdout=subprocess.PIPE,
                                 stderr=subprocess.DEVNULL, timeout=120)
        except (OSError, subprocess.TimeoutExpired):
            continue
        if run.returncode != 0:
            continue
        current = None
        for line in run.stdout.decode("utf-8", "replace").splitlines():
            if line.startswith("    ") and current is not None:
                current.append(os.path.normpath(os.path.join(folder, line.strip())))
            elif "#deps" in line and line.endswith("(VALID)"):
                current = found.setdefault(os.path.normpath(os.path.join(folder, line.split(": #deps")[0])), [])
            else:
                current = None
    return found


def up_to_date(obj, files):
    """True when the object was compiled after every file it was made from."""
    try:
        made = os.stat(obj).st_mtime_ns
        return all(os.stat(f).st_mtime_ns <= made for f in files)
    except OSError:
        return False


def includes(entry, built):
    """Every file the preprocessor reads for the entry, or None."""
    obj = output_of(entry)
    if obj in built and built[obj] and up_to_date(obj, built[obj]):
        return built[obj]
    args = [a for a in compile_args(entry) if a != "-c"]
    try:
        run = subprocess.run([CLANG, *args, "-M", "-MF", "-", "-w"], cwd=entry["directory"],
                             stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, timeout=300)
    except (OSError, subprocess.TimeoutExpired):
        return None
    if run.returncode != 0:
        return None
    text = run.stdout.decode("utf-8", "replace").replace("\\\n", " ")
    words = text.split(":", 1)[1].split() if ":" in text else []
    return [os.path.normpath(os.path.join(entry["directory"], w)) for w in words]


def fingerprint(entry, root, common, memo, built):
    files = includes(entry, built)
    if files is None:
        return None
    h = hashlib.sha256(common)
    # The clone's own folder is left out: a clone elsewhere finds the same marks.
    h.update(" ".join(compile_args(entry)).replace(root, "<root>").encode())
    h.update(os.path.relpath(entry["file"], root).encode())
    for path in sorted(set(files)):
        h.update(b"\0" + path.replace(root, "<root>").encode() + b"\0" + read_bytes(path, memo).encode())
    return h.hexdigest()


def main():
    db_folder, root, jobs = sys.argv[1], os.path.realpath(sys.argv[2]), int(sys.argv[3])
    entries = json.load(open(os.path.join(db_folder, "compile_commands.json")))
    cache = os.environ.get("VELMORA_TIDY_CACHE", os.path.expanduser("~/.cache/velmora/clang-tidy"))
    use_cache = cache != "off"

    version = subprocess.run([TIDY, "--version"], stdout=subprocess.PIPE, check=True).stdout
    config = open(os.path.join(root, ".clang-tidy"), "rb").read()
    common = version + b"\0" + config + b"\0" + os.path.basename(__file__).encode()
    memo = {}
    built = built_includes(sorted({e["directory"] for e in entries})) if use_cache else {}

    def check(entry):
        key = fingerprint(entry, root, common, memo, built) if use_cache else None
        if key and os.path.exists(os.path.join(cache, key)):
            os.utime(os.path.join(cache, key))
            return entry, key, None, True
        cmd = [TIDY, "-p=" + db_folder, "-quiet", entry["file"]]
        run = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        output = " ".join(cmd) + "\n" + run.stdout.decode("utf-8", "replace")
        return entry, key, (run.returncode, output), False

    started = time.monotonic()
    failed = 0
    remembered = 0
    if use_cache:
        os.makedirs(cache, exist_ok=True)
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        for entry, key, result, hit in pool.map(check, entries):
            if hit:
                remembered += 1
                continue
            status, output = result
            if status != 0:
                failed += 1
                sys.stdout.write(output)
            elif key:
                open(os.path.join(cache, key), "w").close()
    if use_cache:
        limit = time.time() - KEEP_DAYS * 86400
        for name in os.listdir(cache):
            path = os.path.join(cache, name)
            if os.path.getmtime(path) < limit:
                os.remove(path)
    print("lint: %d files checked, %d unchanged since a clean check (%.0f s)"
          % (len(entries) - remembered, remembered, time.monotonic() - started))
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
