#!/usr/bin/env bash
# Long runs of `zentrel --run`: writes a looping flow and runs it at several
# step counts under /usr/bin/time -v, printing the peak resident memory of
# each run. Memory that stays flat from the shortest to the longest run shows
# that nothing accumulates per step.
#
#   bench/longrun/run_longrun.sh [ZENTREL]
#
# ZENTREL is the program (default: build/app/zentrel beside the sources).
# Environment:
#   STEPS   the step counts to run (default "1 1000000 50000000"); each is
#           rounded to whole loop iterations, at least one
#   FLOW    loop  – ADD, JOIN and IF_LESS in a loop (3 steps an iteration)
#           calls – the loop also calls a flow that squares its argument
#                   (6 steps an iteration: every call and return reloads a
#                   flow and pushes and pops a frame)
#           both  – one after the other (default: loop)
#   WORK    folder for the flows, kept afterwards (default: a temporary
#           folder, removed at the end)
# Needs /usr/bin/time (Debian package "time").
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
zentrel="${1:-$here/build/app/zentrel}"
steps_list="${STEPS:-1 1000000 50000000}"
flows="${FLOW:-loop}"
[ "$flows" = both ] && flows="loop calls"
if [ -n "${WORK:-}" ]; then
  work="$WORK"
  mkdir -p "$work"
else
  work="$(mktemp -d)"
  trap 'rm -rf "$work"' EXIT
fi

if [ ! -x "$zentrel" ]; then
  echo "no program at $zentrel (build it first or give its path)" >&2
  exit 2
fi
if [ ! -x /usr/bin/time ]; then
  echo "/usr/bin/time is missing (apt-get install time)" >&2
  exit 2
fi

suffix=$'       \t <--'
crlf=$'\r\n'
out=""
line() { out+="$1$crlf"; }
number() { line "$1$suffix$2"; }
# block ID FIGURE TOP ACTION P1 P2 P3
block() {
  line "$1"; number "$2" TYPE; number 200 LEFT; number "$3" TOP; number 110 WIDTH; number 40 HEIGHT
  number 16777215 BACKCOLOR; number 0 BORDERCOLOR; number 0 BORDERCOLOR
  line "-reserved 1-"; line "-reserved 2-"; line "$4"; line "$5"; line "$6"; line "$7"
}
connect() { line "$1,$2"; line "reserved 1"; line "${3:-}"; }

write_loop() { # FILE ITERATIONS
  out=""
  number 7 SHAPES; number 7 LINES
  block id1 2 40 START "" "" ""
  block id2 0 120 DEFINITION i 0 ""
  block id3 0 200 ADD i 1 i
  block id4 0 280 JOIN '"step "' i t
  block id5 92 360 IF_LESS i "$2" ""
  block id6 91 440 OUTPUT "i =" i ""
  block id7 2 520 STOP "" "" ""
  line "  "; line "---- LINES ---- from,to ----"
  connect id1 id2; connect id2 id3; connect id3 id4; connect id4 id5
  connect id5 id3 YES; connect id5 id6 NO; connect id6 id7
  printf '%s' "$out" > "$1"
}

write_calls() { # FILE ITERATIONS (also writes square.ztp beside it)
  out=""
  number 7 SHAPES; number 7 LINES
  block id1 2 40 START "" "" ""
  block id2 0 120 DEFINITION i 0 ""
  block id3 0 200 ADD i 1 i
  block id4 93 280 FUNCTION square i r
  block id5 92 360 IF_LESS i "$2" ""
  block id6 91 440 OUTPUT "r =" r ""
  block id7 2 520 STOP "" "" ""
  line "  "; line "---- LINES ---- from,to ----"
  connect id1 id2; connect id2 id3; connect id3 id4; connect id4 id5
  connect id5 id3 YES; connect id5 id6 NO; connect id6 id7
  printf '%s' "$out" > "$1"
  out=""
  number 3 SHAPES; number 2 LINES
  block id1 2 40 START "" "" ""
  block id2 0 120 MULTIPLY PARAM PARAM RETURN
  block id3 2 200 STOP "" "" ""
  line "  "; line "---- LINES ---- from,to ----"
  connect id1 id2; connect id2 id3
  printf '%s' "$out" > "$(dirname "$1")/square.ztp"
  # Dated back, as a flow written well before its run is.
  touch -d '1 hour ago' "$1" "$(dirname "$1")/square.ztp"
}

echo "program: $zentrel"
echo "machine: $(nproc) CPUs, $(awk '/MemTotal/ {printf "%.1f GiB", $2/1048576}' /proc/meminfo) RAM," \
     "$(. /etc/os-release && echo "$PRETTY_NAME"), load $(cut -d' ' -f1-3 /proc/loadavg)"
echo
echo "| flow | steps | iterations | wall | peak RSS | exit | last line |"
echo "|---|---:|---:|---:|---:|---:|---|"
status=0
for flow in $flows; do
  case "$flow" in
    loop) per=3; fixed=4 ;;
    calls) per=6; fixed=4 ;;
    *) echo "unknown FLOW $flow" >&2; exit 2 ;;
  esac
  for steps in $steps_list; do
    iterations=$(( (steps - fixed) / per ))
    [ "$iterations" -lt 1 ] && iterations=1
    real_steps=$(( fixed + per * iterations ))
    file="$work/${flow}_$iterations.ztp"
    "write_$flow" "$file" "$iterations"
    stats="$work/time_${flow}_$iterations.txt"
    rc=0
    /usr/bin/time -v "$zentrel" --run "$file" </dev/null >"$work/out.txt" 2>"$stats" || rc=$?
    rss=$(awk -F': ' '/Maximum resident set size/ {print $2}' "$stats")
    wall=$(awk -F': ' '/Elapsed \(wall clock\)/ {print $2}' "$stats")
    last=$(tail -n 1 "$work/out.txt" | tr -d '\r')
    expected="i = $iterations"
    [ "$flow" = calls ] && expected="r = $((iterations * iterations))"
    [ "$rc" -ne 0 ] || [ "$last" != "$expected" ] && status=1
    printf '| %s | %s | %s | %s | %s KiB | %s | %s |\n' "$flow" "$real_steps" "$iterations" "$wall" "$rss" "$rc" "$last"
  done
done
exit "$status"
