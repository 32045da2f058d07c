#!/usr/bin/env bash
# Builds the Debian package velmora_<version>_<arch>.deb into OUTDIR (default
# build/package/). The game is configured for /usr in a build tree of its own
# (build/deb/), compiled with the flags of Debian's dpkg-buildflags with every
# hardening feature on (stack protector, _FORTIFY_SOURCE=2, PIE, relro, bindnow),
# stripped as Debian strips its programs and packed by CPack. Check it with
#   lintian --fail-on error,warning OUTDIR/velmora_*.deb
# Warnings of the compiler stay warnings unless VELMORA_WERROR=ON (our CI).
# Builds under the machine's build lock (/tmp/velmora-build.lock).
# Usage: scripts/package.sh [OUTDIR]
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
out=$(realpath -m "${1:-build/package}")
tree=$root/build/deb

export DEB_BUILD_MAINT_OPTIONS=hardening=+all
eval "$(dpkg-buildflags --export=sh)"
# CMake takes no CPPFLAGS: the preprocessor's flags go with the compilers'.
cflags="$CPPFLAGS $CFLAGS"
cxxflags="$CPPFLAGS $CXXFLAGS"

build() {
  cmake -S "$root" -B "$tree" -G Ninja \
    -DCMAKE_BUILD_TYPE=None \
    -DCMAKE_INSTALL_PREFIX=/usr \
    -DCMAKE_C_FLAGS="$cflags" -DCMAKE_CXX_FLAGS="$cxxflags" \
    -DCMAKE_EXE_LINKER_FLAGS="$LDFLAGS" -DCMAKE_SHARED_LINKER_FLAGS="$LDFLAGS" \
    -DCMAKE_STRIP="$root/packaging/debian/strip" \
    -DVELMORA_WERROR="${VELMORA_WERROR:-OFF}" \
    -DVELMORA_BUILD_BENCH=OFF >/dev/null
  # What the package holds; CPack installs what the build made and builds nothing.
  cmake --build "$tree" --target velmora velmora-editor velmora-sim velmora-levels velmora_levels_file \
    game_pictures velmora_packaging_files
  mkdir -p "$out"
  rm -f "$out"/velmora_*.deb
  cpack -G DEB --config "$tree/CPackConfig.cmake" -B "$out" >/dev/null
  rm -rf "$out/_CPack_Packages"
}
export -f build
export root out tree cflags cxxflags LDFLAGS
flock /tmp/velmora-build.lock bash -c build

debs=("$out"/velmora_*.deb)
[ -f "${debs[0]}" ] || { echo "package: no package built" >&2; exit 1; }
echo "${debs[0]}"
