#!/usr/bin/env bash
# Sets up a Debian 12 machine for Zentrel, builds it and then either starts
# the program or runs the whole test suite.
#
#   ./setup.sh run [FLOW.ztp]   build and start the editor (with a flow)
#   ./setup.sh test             build and run every test
#   ./setup.sh package          build zentrel_VERSION_amd64.deb in the build folder
#
# A second run is quick: packages that are present are not installed again
# and the build is incremental.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="${ZENTREL_BUILD_DIR:-$here/build}"

packages=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  libsqlite3-dev sqlite3
  libgraphviz-dev
  libgtest-dev python3
  fonts-dejavu-core
  xvfb xauth
)
# Only the tests need these: javac checks that exported Java sources compile,
# rsvg-convert and pdftoppm read exported pictures back.
test_packages=(
  openjdk-17-jdk-headless
  librsvg2-bin poppler-utils
  dpkg-dev file lintian
)
# Making the Debian package: dpkg-shlibdeps computes its dependencies.
package_packages=(
  dpkg-dev file
)

install_missing() {
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
}

build_all() {
  if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
  fi
  cmake --build "$build" -j"$(nproc)"
}

mode="${1:-}"
case "$mode" in
  run)
    shift
    install_missing
    build_all
    exec "$build/app/zentrel" "$@"
    ;;
  test)
    packages+=("${test_packages[@]}")
    install_missing
    build_all
    export QT_QPA_PLATFORM=offscreen
    ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
    ;;
  package)
    packages+=("${package_packages[@]}")
    install_missing
    build_all
    cpack --config "$build/CPackConfig.cmake" -G DEB -B "$build/package"
    ls "$build"/package/zentrel_*_amd64.deb
    ;;
  *)
    echo "usage: $0 run [FLOW.ztp] | test | package" >&2
    exit 2
    ;;
esac
