#!/usr/bin/env bash
# A program whose settings choose German still answers --run and --check in
# English, so that scripts which grade flows need not know the language.
#
#   check_english_command_line.sh APP_DIR
set -euo pipefail
app=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cp "$app/zentrel" "$app"/libformlet.so* "$app"/zentrel_*.qm "$work/"
printf 'ASSOCIATE_IF_REQUIRED=NO\r\nGERMAN\r\n\r\n' >"$work/zentrel.ini"
# The greeting example with its connections gone: its Start block leads
# nowhere, which the run and the check both report.
sed 's/^2\( *\t <--LINES\)/0\1/' "$app/Examples/test00_hello.ztp" >"$work/flow.ztp"
grep -q '^0 .*<--LINES' "$work/flow.ztp" || fail "could not take the connections out of the example"

for program in "$app/zentrel" "$work/zentrel"; do
  "$program" --run "$work/flow.ztp" </dev/null >"$work/run.out" 2>&1 || true
  "$program" --check "$work/flow.ztp" >"$work/check.out" 2>&1 || true
  cat "$work/run.out" "$work/check.out" >"$work/$(basename "$(dirname "$program")").all"
done
[ -s "$work/app.all" ] || fail "--run and --check reported nothing"
cmp "$work/app.all" "$work/$(basename "$work").all" || fail "--run and --check differ under German settings"
echo "command line English under German settings"
