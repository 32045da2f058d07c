#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and be tested.
# Idempotent and non-interactive: only what is missing is installed.
set -euo pipefail

packages=(
  build-essential cmake pkg-config ninja-build ccache
  qt6-base-dev libx11-dev libxfixes-dev libfontconfig-dev
  qt6-base-private-dev qt6-wayland libwayland-dev wayland-protocols
  libjpeg62-turbo-dev libpng-dev zlib1g-dev
  libcli11-dev nlohmann-json3-dev
  libsdl2-dev pulseaudio pulseaudio-utils
  libgtest-dev libgmock-dev libbenchmark-dev libpixman-1-dev
  fonts-liberation
  xvfb xauth xdotool python3
  openbox weston xwayland
  mutter kwin-wayland plasma-wayland-protocols
  pipewire pipewire-pulse wireplumber dbus-daemon dbus-x11
  gstreamer1.0-tools gstreamer1.0-pipewire gstreamer1.0-plugins-base
  gsettings-desktop-schemas dconf-service python3-gi python3-dbus
  clang-14 libclang-rt-14-dev lld-14
  clang-format-14 clang-tidy-14
  desktop-file-utils appstream xdg-utils
  qt6-l10n-tools qt6-tools-dev gettext
  lintian
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  sudo_cmd=()
else
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
