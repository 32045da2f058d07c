#!/usr/bin/env bash
# End-to-end test of the Debian package: builds velmora_<version>_<arch>.deb
# with scripts/package.sh, installs it with apt, starts the installed game from
# its desktop entry's command under Xvfb with --screenshot, checks the
# screenshot, the score file in the player's data folder and the installed
# files, and removes the package. Needs root (or sudo) for apt.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=$root/build

if [ "$(id -u)" -eq 0 ]; then sudo_cmd=(); else sudo_cmd=(sudo); fi
fail() { echo "package-test: $*" >&2; exit 1; }

./scripts/package.sh "$build/package" >/dev/null
debs=("$build"/package/velmora_*_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "no package built"
deb=${debs[0]}
echo "package: $(basename "$deb"), $(stat -c %s "$deb") bytes"
echo "$(dpkg-deb -f "$deb" Depends | sed 's/^/Depends: /')"
dpkg-deb -f "$deb" Depends | grep -q 'fonts-liberation' || fail "fonts-liberation missing from Depends"
dpkg-deb -f "$deb" Depends | grep -q 'libqt6widgets6' || fail "the Qt libraries missing from Depends"
dpkg-deb -f "$deb" Depends | grep -q 'libsdl2-2.0-0' || fail "SDL (loaded at run time) missing from Depends"
dpkg-deb -f "$deb" Recommends | grep -q 'qt6-wayland' || fail "qt6-wayland missing from Recommends"
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "section is not games"

work=$(mktemp -d)
installed=0
cleanup() {
  if [ "$installed" -eq 1 ]; then
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get remove -y -qq velmora >/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

# A package left over from an earlier run would keep apt from installing this one.
if dpkg-query -W -f='${Status}' velmora 2>/dev/null | grep -q "install ok installed"; then
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get remove -y -qq velmora >/dev/null
fi
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "$deb" >/dev/null
installed=1

# The installed files, and the validators once more on what was installed.
app_id=$(basename "$(dpkg -L velmora | grep '^/usr/share/applications/.*\.desktop$' | grep -v '_editor\.desktop$')" .desktop)
[ -n "$app_id" ] || fail "no desktop entry installed"
desktop=/usr/share/applications/$app_id.desktop
for f in /usr/games/velmora /usr/games/velmora-editor /usr/games/velmora-sim /usr/games/velmora-levels \
         /usr/share/velmora/VO.lev /usr/share/applications/${app_id}_editor.desktop \
         /usr/share/man/man6/velmora-editor.6.gz \
         /usr/share/velmora/Welcome.jpg /usr/share/velmora/PixBack/back0000.jpg /usr/share/velmora/PixBack/back0063.jpg \
         /usr/share/metainfo/$app_id.metainfo.xml /usr/share/man/man6/velmora.6.gz \
         /usr/share/man/man1/velmora-sim.1.gz /usr/share/man/man1/velmora-levels.1.gz \
         /usr/share/doc/velmora/copyright /usr/share/doc/velmora/changelog.gz \
         /usr/share/doc/velmora/PLAYING.md /usr/share/doc/velmora/README.md \
         /usr/share/mime/packages/$app_id.xml; do
  [ -e "$f" ] || fail "$f not installed"
done
for size in 16 32 48 64 128 256; do
  [ -e "/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png" ] || fail "no ${size}px icon"
  [ -e "/usr/share/icons/hicolor/${size}x${size}/apps/${app_id}_editor.png" ] || fail "no ${size}px editor icon"
done
desktop-file-validate "$desktop"
desktop-file-validate "/usr/share/applications/${app_id}_editor.desktop"
# AppStream's pedantic checks, with not one remark (its exit status lets remarks pass).
metainfo_report=$(appstreamcli validate --pedantic --no-net "/usr/share/metainfo/$app_id.metainfo.xml") ||
  fail "the metainfo is not valid: $metainfo_report"
if grep -qE '(errors|warnings|infos|pedantic): [0-9]' <<<"$metainfo_report"; then
  fail "AppStream remarks on the metainfo: $metainfo_report"
fi
# The manual page sends the player to the guide, where the package put it.
zcat /usr/share/man/man6/velmora.6.gz | grep -q '/usr/share/doc/velmora/PLAYING.md' ||
  fail "the manual page does not name /usr/share/doc/velmora/PLAYING.md"

# The installed game, started as the desktop starts it: the entry's Exec line
# without its field codes, found on the PATH, for a player with a fresh home.
exec_line=$(sed -n 's/^Exec=//p' "$desktop" | head -n 1 | sed 's/ *%[fFuUick]//g')
[ -n "$exec_line" ] || fail "no Exec line in $desktop"
read -r -a exec_cmd <<<"$exec_line"
[ "${exec_cmd[0]}" = /usr/games/velmora ] || fail "${exec_cmd[0]} is not the installed game"

play() {  # play HOME XDG_DATA_HOME(or empty) SCREENSHOT
  local env_cmd=(env -u XDG_DATA_HOME HOME="$1" XDG_RUNTIME_DIR="$work/runtime")
  [ -n "$2" ] && env_cmd+=(XDG_DATA_HOME="$2")
  timeout 60 xvfb-run -a -s "-screen 0 1024x768x24" "${env_cmd[@]}" "${exec_cmd[@]}" --screenshot "$3"
}
mkdir -m 700 "$work/runtime"
mkdir -p "$work/home"

play "$work/home" "$work/data" "$work/shot.png"
[ "$(head -c 8 "$work/shot.png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "no PNG screenshot"
[ -f "$work/data/velmora/score.vo2" ] || fail "no score file in \$XDG_DATA_HOME/velmora/"
[ "$(stat -c %a "$work/data/velmora")" = 700 ] || fail "the score folder is not the player's alone"
[ ! -e /usr/share/velmora/score.vo2 ] || fail "a score file was written into the data folder"
[ ! -e /usr/games/score.vo2 ] || fail "a score file was written beside the executable"

# Without XDG_DATA_HOME the score file goes to ~/.local/share/velmora/.
play "$work/home" "" "$work/shot2.png"
[ -f "$work/home/.local/share/velmora/score.vo2" ] || fail "no score file in ~/.local/share/velmora/"

# A level set opened from the file manager starts the game on it: the file is
# known by its form, with or without its .lev, and opening it (xdg-open, else
# gio open, as a file manager does) starts the game, which holds the set's own
# score file in the player's data folder (its lock file is there).
grep -q '^MimeType=application/x-velmora-level-set;' "$desktop" || fail "the desktop entry takes no level sets"
cp /usr/share/velmora/VO.lev "$work/castles.lev"
cp /usr/share/velmora/VO.lev "$work/castles-without-name"
if command -v gio >/dev/null; then
  for f in "$work/castles.lev" "$work/castles-without-name"; do
    type=$(gio info -a standard::content-type "$f" | sed -n 's/^ *standard::content-type: //p')
    [ "$type" = application/x-velmora-level-set ] || fail "$f is known as $type"
  done
fi
# xdg-open as a file manager or a terminal opens a file (scripts/setup.sh
# installs xdg-utils; gio open where it is missing).
opener=()
if command -v xdg-open >/dev/null; then opener=(xdg-open); elif command -v gio >/dev/null; then opener=(gio open); fi
if [ ${#opener[@]} -gt 0 ]; then
  mkdir -p "$work/home3"
  timeout 60 xvfb-run -a -s "-screen 0 1024x768x24" env -u XDG_DATA_HOME HOME="$work/home3" \
    XDG_RUNTIME_DIR="$work/runtime" XDG_CURRENT_DESKTOP=X-Generic sh -c '
      "$@" >/dev/null 2>&1 &
      for i in $(seq 100); do ls "$HOME"/.local/share/velmora/score-castles-*.vo2.lock >/dev/null 2>&1 && { touch "$HOME/opened"; break; }; sleep 0.2; done
      # The game ends with the X server that xvfb-run stops now.' opener "${opener[@]}" "$work/castles.lev" || true
  [ -f "$work/home3/opened" ] ||
    fail "opening castles.lev with ${opener[*]} did not start the game on it"
else
  echo "package-test: neither xdg-open nor gio: opening a level set from the file manager not tried"
fi

# The tools answer as installed programs, and name the licence.
/usr/games/velmora-sim --version | grep -q "GPL version 3 or later" || fail "velmora-sim --version names no licence"
/usr/games/velmora-levels --help >/dev/null
/usr/games/velmora --version | grep -q "GPL version 3 or later" || fail "velmora --version names no licence"
/usr/games/velmora-editor --version | grep -q "GPL version 3 or later" ||
  fail "velmora-editor --version names no licence"

DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get remove -y -qq velmora >/dev/null
installed=0
[ ! -e /usr/games/velmora ] || fail "velmora still installed after removal"
echo "package-test: passed"
