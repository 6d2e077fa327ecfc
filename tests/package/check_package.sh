#!/usr/bin/env bash
# Builds the Debian package from the build folder and checks it as an
# administrator and a pupil would meet it: its file list, lintian, and the
# program unpacked into a folder of its own running a flow and checking one.
#
#   check_package.sh BUILD_DIR WORK_DIR
set -euo pipefail
build=$1
work=$2
rm -rf "$work"
mkdir -p "$work"

fail() { echo "FAIL: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack could not build the package"; }
version=$(head -n1 "$(dirname "$0")/../../VERSION")
deb="$work/out/zentrel_${version}_amd64.deb"
[ -f "$deb" ] || fail "no $deb"

# The files a user's desktop and the command line need.
dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|' >"$work/files"
for path in /usr/bin/zentrel /usr/lib/zentrel/zentrel /usr/lib/zentrel/libformlet.so.1 \
            /usr/lib/zentrel/NEW_TEMPLATE.ztp /usr/lib/zentrel/Examples/test00_hello.ztp \
            /usr/lib/zentrel/Help/index.html /usr/lib/zentrel/zentrel_de.qm /usr/lib/zentrel/zentrel_es.qm \
            /usr/share/applications/zentrel.desktop \
            /usr/share/mime/packages/zentrel.xml /usr/share/icons/hicolor/48x48/apps/zentrel.png \
            /usr/share/icons/hicolor/scalable/apps/zentrel.svg /usr/share/man/man1/zentrel.1.gz \
            /usr/share/doc/zentrel/copyright /usr/share/doc/zentrel/changelog.gz; do
  grep -qx "$path" "$work/files" || fail "the package lacks $path"
done
# Nothing of the build or the tests slips in.
if grep -E '/(tests?|bench)/|\.ini$|CMake' "$work/files"; then
  fail "the package holds build or test files"
fi
dpkg-deb -f "$deb" Depends | grep -q libqt6widgets6 || fail "the dependencies were not computed"

# Errors fail; the warnings left are explained in the README.
lintian --fail-on error "$deb" >"$work/lintian.log" 2>&1 || { cat "$work/lintian.log" >&2; fail "lintian reports errors"; }

# Unpacked where nobody installed it, it runs and checks flows. The folder
# lies in /tmp so that another user can reach it whatever the build folder's
# parents allow.
unpacked=$(mktemp -d /tmp/zentrel-package.XXXXXX)
trap 'chmod -R u+w "$unpacked" 2>/dev/null; rm -rf "$unpacked"' EXIT
chmod 755 "$unpacked"
dpkg -x "$deb" "$unpacked/root"
program="$unpacked/root/usr/bin/zentrel"
out=$("$program" --run "$unpacked/root/usr/lib/zentrel/Examples/test00_hello.ztp" </dev/null)
[ "$out" = "Hello World" ] || fail "--run printed '$out'"
"$program" --check "$unpacked/root/usr/lib/zentrel/Examples/factorial.ztp" || fail "--check found problems"
if command -v man >/dev/null; then
  man -l "$unpacked/root/usr/share/man/man1/zentrel.1.gz" 2>&1 >/dev/null | grep . && fail "the manual page has errors"
fi

# A pupil starts the installed editor: the program folder is not theirs to
# write, so the settings go to their own configuration folder, and the
# association that the package declares is not written again for them.
home="$unpacked/home"
mkdir -p "$home"
chmod -R a-w "$unpacked/root"
as_pupil=()
if [ "$(id -u)" -eq 0 ]; then
  # Root writes anywhere: the pupil is somebody else.
  chown nobody "$home"
  as_pupil=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
status=0
"${as_pupil[@]}" env -u XDG_CONFIG_HOME -u XDG_DATA_HOME HOME="$home" QT_QPA_PLATFORM=offscreen \
  timeout 10 "$program" >"$work/editor.log" 2>&1 || status=$?
[ "$status" -eq 124 ] || { cat "$work/editor.log" >&2; fail "the editor ended by itself ($status)"; }
[ -f "$unpacked/root/usr/lib/zentrel/zentrel.ini" ] && fail "settings were written into the program folder"
printf 'ASSOCIATE_IF_REQUIRED=YES\r\nENGLISH\r\n\r\n' | cmp - "$home/.config/zentrel/zentrel.ini" ||
  fail "the pupil's settings are not the defaults in ~/.config/zentrel/zentrel.ini"
[ -e "$home/.local/share/applications/zentrel.desktop" ] && fail "the association was written for the pupil"

echo "package ok: $deb"
