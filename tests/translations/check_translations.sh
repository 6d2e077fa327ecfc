#!/usr/bin/env bash
# Fails when a text the program shows has no German or Spanish translation
# yet: the sources are read again into copies of the .ts files, and any
# entry left unfinished (new, changed or never translated) is listed.
#
#   check_translations.sh LUPDATE SOURCES_LIST TS_FILE...
set -euo pipefail
lupdate=$1
sources=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The headers beside the sources tell lupdate which class a tr() belongs to.
includes=()
while read -r dir; do includes+=("-I$dir"); done < <(xargs -n1 dirname <"$sources" | sort -u)
status=0
for ts in "$@"; do
  copy="$work/$(basename "$ts")"
  cp "$ts" "$copy"
  "$lupdate" -no-obsolete -locations none "${includes[@]}" "@$sources" -ts "$copy" >"$work/lupdate.log" 2>&1 ||
    { cat "$work/lupdate.log" >&2; exit 1; }
  if grep -q 'type="unfinished"' "$copy"; then
    echo "FAIL: $(basename "$ts") has texts without a translation:" >&2
    grep -B2 'type="unfinished"' "$copy" | grep '<source>' >&2
    status=1
  fi
done
[ "$status" -eq 0 ] && echo "translations complete: $*"
exit "$status"
