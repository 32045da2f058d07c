#!/usr/bin/env python3
"""Every text of the window has a finished translation in every language.

Runs lupdate over the window's sources into copies of translations/*.ts (the
repository's files are left alone) and fails when a source text has no
translation or an unfinished one, when a translation drops or adds a %1-style
part, a line break or the '&' of a button's key, or when a .ts file is not
what lupdate makes of the sources (run `cmake --build build --target
update_translations` and translate what it adds)."""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%[1-9]")
KEY = re.compile(r"&(?!&)\S")


def text_of(element):
    return "" if element is None or element.text is None else element.text


def problems_in(ts_file):
    """What is wrong with each message of one .ts file, as readable lines."""
    problems = []
    root = ET.parse(ts_file).getroot()
    for context in root.iter("context"):
        name = text_of(context.find("name"))
        for message in context.iter("message"):
            source = text_of(message.find("source"))
            translation = message.find("translation")
            where = f"{name}: {source!r}"
            kind = None if translation is None else translation.get("type")
            if translation is None or kind in ("unfinished", "vanished", "obsolete"):
                problems.append(f"{where}: {kind or 'no'} translation")
                continue
            forms = [text_of(f) for f in translation.iter("numerusform")] or [text_of(translation)]
            for form in forms:
                if not form.strip():
                    problems.append(f"{where}: empty translation")
                    continue
                if sorted(PLACEHOLDER.findall(form)) != sorted(PLACEHOLDER.findall(source)):
                    problems.append(f"{where}: the parts {sorted(set(PLACEHOLDER.findall(source)))} "
                                    f"are not all in {form!r}, once each")
                if form.count("\n") != source.count("\n"):
                    problems.append(f"{where}: {form!r} breaks its lines otherwise")
                if len(KEY.findall(source)) != len(KEY.findall(form)):
                    problems.append(f"{where}: {form!r} has not one '&' for the button's key")
    return problems


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--lupdate", required=True)
    parser.add_argument("--root", required=True, help="the repository, for the includes")
    parser.add_argument("--sources", required=True, help="a file naming the sources, one a line")
    parser.add_argument("--options", default="", help="lupdate's options, as the build gives them")
    parser.add_argument("ts_files", nargs="+")
    args = parser.parse_args()

    failures = []
    with tempfile.TemporaryDirectory(prefix="velmora-ts-") as work:
        copies = []
        for ts in args.ts_files:
            if not os.path.exists(ts):
                failures.append(f"{ts}: missing")
                continue
            copy = os.path.join(work, os.path.basename(ts))
            shutil.copyfile(ts, copy)
            copies.append((ts, copy))
        run = subprocess.run([args.lupdate, *args.options.split(";" if ";" in args.options else None),
                              "-I", args.root, f"@{args.sources}", "-ts", *[c for _, c in copies]],
                             capture_output=True, text=True)
        if run.returncode != 0:
            print(run.stdout + run.stderr)
            print("FAIL  lupdate failed")
            return 1
        for ts, copy in copies:
            name = os.path.basename(ts)
            found = problems_in(copy)
            with open(ts, "rb") as a, open(copy, "rb") as b:
                if a.read() != b.read():
                    found.append("not up to date with the sources: run `cmake --build build --target "
                                 "update_translations` and translate what it adds")
            messages = sum(1 for _ in ET.parse(copy).getroot().iter("message"))
            print(("ok    " if not found else "FAIL  ") + f"{name}: {messages} texts")
            for p in found:
                print(f"        {p}")
            failures += found
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
