#!/usr/bin/env python3
"""The window program in every kind of locale: velmora --help and velmora
--screenshot (offscreen) in a copy of the game folder, under LANGUAGE,
LC_ALL, LC_MESSAGES and LANG as players set them, with a translation that is
damaged or cannot be read. Every start succeeds; the C, POSIX and English
locales give exactly the English program; a damaged translation gives the
next language of LANGUAGE, or English."""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile

LOCALE_VARIABLES = ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG")
LANGUAGES = {"de": "de_DE.UTF-8", "nl": "nl_NL.UTF-8", "fr": "fr_FR.UTF-8", "es": "es_ES.UTF-8"}

# Locales that must give the English program, byte for byte.
ENGLISH = [
    {},
    {"LANG": "C"},
    {"LANG": "POSIX"},
    {"LC_ALL": "C", "LANG": "de_DE.UTF-8", "LANGUAGE": "de"},
    {"LANGUAGE": "de:fr"},  # LANGUAGE is not read without a locale
    {"LANG": "en_GB.UTF-8"},
    {"LANG": "en_US.UTF-8", "LC_MESSAGES": "en_US.UTF-8"},
    {"LANG": "xx_YY.UTF-8"},  # a language the game has no translation for
    {"LANGUAGE": "en:de", "LANG": "de_DE.UTF-8"},
]

# Locales and the language each must give.
CHOSEN = [
    ({"LANGUAGE": "de:fr", "LANG": "en_US.UTF-8"}, "de"),
    ({"LANGUAGE": "xx:nl:de", "LANG": "de_DE.UTF-8"}, "nl"),
    ({"LC_ALL": "fr_FR.UTF-8", "LANG": "de_DE.UTF-8"}, "fr"),
    ({"LC_MESSAGES": "es_ES.UTF-8", "LANG": "nl_NL.UTF-8"}, "es"),
    ({"LANG": "de_AT.UTF-8"}, "de"),
    ({"LANG": "fr_CA"}, "fr"),
]


class Game:
    def __init__(self, game_dir):
        self.folder = tempfile.mkdtemp(prefix="velmora-languages-")
        for name in ("velmora", "VO.lev", "Welcome.jpg", "PixBack", "translations"):
            src = os.path.join(game_dir, name)
            if os.path.isdir(src):
                shutil.copytree(src, os.path.join(self.folder, name))
            elif os.path.exists(src):
                shutil.copy2(src, self.folder)
        self.runtime = tempfile.mkdtemp(prefix="velmora-runtime-")
        os.chmod(self.runtime, 0o700)

    def run(self, locale, *arguments):
        env = {k: v for k, v in os.environ.items() if k not in LOCALE_VARIABLES}
        env.update(locale)
        env.update({"QT_QPA_PLATFORM": "offscreen", "XDG_RUNTIME_DIR": self.runtime})
        return subprocess.run([os.path.join(self.folder, "velmora"), *arguments], env=env, timeout=60,
                              capture_output=True)

    def screenshot(self, locale):
        for name in ("score.vo2", "score.vo2.lock"):
            if os.path.exists(os.path.join(self.folder, name)):
                os.remove(os.path.join(self.folder, name))
        shutil.rmtree(os.path.join(self.folder, "replays"), ignore_errors=True)
        out = os.path.join(self.folder, "shot.png")
        result = self.run(locale, "--screenshot", out)
        with open(out, "rb") as f:
            return result, f.read()

    def translation(self, language):
        return os.path.join(self.folder, "translations", f"velmora_{language}.qm")

    def close(self):
        shutil.rmtree(self.folder, ignore_errors=True)
        shutil.rmtree(self.runtime, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--game-dir", required=True)
    args = parser.parse_args()
    game = Game(args.game_dir)
    failures = []

    def expect(what, ok, detail=""):
        print(("ok    " if ok else "FAIL  ") + what + ("" if ok else f": {detail}"))
        if not ok:
            failures.append(what)

    def said(locale):
        return " ".join(f"{k}={v}" for k, v in locale.items()) or "no locale"

    try:
        english = game.run({}, "--help")
        expect("--help in English", english.returncode == 0 and english.stdout.startswith(b"Usage:"),
               english.stdout + english.stderr)
        helps = {}
        for language, locale in LANGUAGES.items():
            result = game.run({"LANG": locale}, "--help")
            helps[language] = result.stdout
            expect(f"--help with LANG={locale} is translated",
                   result.returncode == 0 and result.stdout and not result.stdout.startswith(b"Usage:")
                   and b"brick-breaking" not in result.stdout and not result.stderr,
                   result.stdout + result.stderr)
        expect("four different translations", len(set(helps.values())) == len(helps))
        for locale in ENGLISH:
            result = game.run(locale, "--help")
            expect(f"--help with {said(locale)} is English",
                   result.returncode == 0 and result.stdout == english.stdout and not result.stderr,
                   result.stdout + result.stderr)
        for locale, language in CHOSEN:
            result = game.run(locale, "--help")
            expect(f"--help with {said(locale)} is in '{language}'",
                   result.returncode == 0 and result.stdout == helps[language], result.stdout + result.stderr)

        # The window itself, drawn after the start-up.
        result, english_shot = game.screenshot({})
        expect("screenshot in English", result.returncode == 0, result.stderr)
        for locale in ({"LANG": "C"}, {"LANG": "POSIX"}, {"LANG": "en_US.UTF-8"}, {"LANGUAGE": "en:de",
                                                                                   "LANG": "de_DE.UTF-8"}):
            result, shot = game.screenshot(locale)
            expect(f"the window with {said(locale)} is the English one, pixel for pixel",
                   result.returncode == 0 and shot == english_shot, result.stderr)
        shots = {}
        for language, locale in LANGUAGES.items():
            result, shots[language] = game.screenshot({"LANG": locale})
            expect(f"the window with LANG={locale} differs from the English one",
                   result.returncode == 0 and shots[language] != english_shot, result.stderr)

        # A German translation that cannot be used: damaged, then a folder in its place.
        os.replace(game.translation("de"), game.translation("de") + ".kept")
        for damage in ("damaged", "folder"):
            if damage == "damaged":
                with open(game.translation("de"), "wb") as f:
                    f.write(b"\x3c\xb8\x64\x18\xca\xef\x9c\x95\xcd\x21\x1c\xbf\x60\xa1\xbd\xdd" + b"\xff" * 64)
            else:
                os.remove(game.translation("de"))
                os.mkdir(game.translation("de"))
            locale = {"LANGUAGE": "de:fr", "LANG": "de_DE.UTF-8"}
            result = game.run(locale, "--help")
            expect(f"{damage} German translation: --help with {said(locale)} is French, the problem said",
                   result.returncode == 0 and result.stdout == helps["fr"] and b"velmora_de.qm" in result.stderr,
                   result.stdout + result.stderr)
            result, shot = game.screenshot(locale)
            expect(f"{damage} German translation: the window with {said(locale)} is the French one",
                   result.returncode == 0 and shot == shots["fr"], result.stderr)
            result = game.run({"LANG": "de_DE.UTF-8"}, "--help")
            expect(f"{damage} German translation: --help with LANG=de_DE.UTF-8 is English",
                   result.returncode == 0 and result.stdout == english.stdout, result.stdout + result.stderr)
            result, shot = game.screenshot({"LANG": "de_DE.UTF-8"})
            expect(f"{damage} German translation: the window with LANG=de_DE.UTF-8 is the English one",
                   result.returncode == 0 and shot == english_shot, result.stderr)
    finally:
        game.close()
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
