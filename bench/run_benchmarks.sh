#!/usr/bin/env bash
# Builds zentrel and the benchmarks in Release and prints every figure as a
# Markdown table, with the machine and the load it ran under.
#
#   bench/run_benchmarks.sh [BUILD_DIR]      (default: build-bench beside bench/)
#
# Environment: ITERATIONS (counting loop, default 1000000), CALLS_REPEAT
# (recursions of the call benchmark, default 250), REPEAT (timed runs per
# figure, default 5; the median is reported), JOBS (build jobs, default 2),
# ZENTREL (a zentrel program to time instead of building the one of BUILD_DIR),
# BUILD_TYPE (default Release; RelWithDebInfo keeps a build made for profiling).
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
build=${1:-$root/build-bench}
iterations=${ITERATIONS:-1000000}
calls_repeat=${CALLS_REPEAT:-250}
repeat=${REPEAT:-5}
jobs=${JOBS:-2}
depth=40

# Benchmarks need an optimised build; the tests are not needed for them.
configure=(-S "$root" -B "$build" -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-Release}" -DZENTREL_BUILD_BENCH=ON)
[ -f "$build/CMakeCache.txt" ] || configure+=(-DZENTREL_BUILD_TESTS=OFF)
cmake "${configure[@]}" >/dev/null
targets=(bench_flows bench_baseline bench_engine)
[ -n "${ZENTREL:-}" ] || targets+=(zentrel)
cmake --build "$build" -j"$jobs" --target "${targets[@]}" >/dev/null

zentrel=${ZENTREL:-$build/app/zentrel}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
record=$scratch/record.txt
flows=$scratch/flows

load() { cut -d' ' -f1-3 /proc/loadavg; }
value() { awk -v k="$1" '$1 == k { print $2 }' "$record"; }
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }
# "Elapsed (wall clock) time (h:mm:ss or m:ss): 0:02.81" and friends, in seconds.
time_field() {
    awk -F': ' -v k="$1" 'index($0, k) {
        n = split($NF, p, ":"); s = 0
        for (i = 1; i <= n; ++i) s = s * 60 + p[i]
        print s }' "$2"
}
rate() { awk -v w="$1" -v t="$2" 'BEGIN { r = w / t
    if (r >= 1e6) printf "%.2f M", r / 1e6; else if (r >= 1e3) printf "%.1f k", r / 1e3; else printf "%.0f", r }'; }

compiler=$(awk -F= '/^CMAKE_CXX_COMPILER:/ { print $2 }' "$build/CMakeCache.txt")
build_type=$(awk -F= '/^CMAKE_BUILD_TYPE:/ { print $2 }' "$build/CMakeCache.txt")
echo "Date: $(date -u '+%Y-%m-%d %H:%M UTC')"
echo "Machine: $(nproc) CPUs, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//')," \
     "$(awk '/MemTotal/ { printf "%.1f GiB", $2 / 1048576 }' /proc/meminfo) RAM"
echo "Build: $build_type, $("$compiler" --version | head -n1), $("$zentrel" --version)"
echo "Load average (1, 5, 15 min) before: $(load)"
echo
echo "| Benchmark | Wall (median) | Rate by wall time | CPU (median) | Rate by CPU time | Runs, wall min – max |"
echo "|---|---|---|---|---|---|"
"$build/bench/bench_baseline" --iterations "$iterations" --repeat "$repeat" --record "$record"
"$build/bench/bench_engine" --iterations "$iterations" --calls-repeat "$calls_repeat" --depth "$depth" \
    --repeat "$repeat" --record "$record" "$flows"

# The whole program from the command line: start-up, load, run, exit.
"$build/bench/bench_flows" --iterations "$iterations" --calls-repeat "$calls_repeat" --depth "$depth" "$flows"
process() { # key name work unit expected-first-line flow [in-turn-with-baseline]
    local key=$1 name=$2 work=$3 unit=$4 expected=$5 flow=$6 alternate=${7:-} walls=() cpus=() rss=() ratios=()
    for ((run = 0; run < repeat; ++run)); do
        if [ -n "$alternate" ]; then
            : >"$scratch/baseline.txt"
            "$build/bench/bench_baseline" --iterations "$iterations" --repeat 1 --record "$scratch/baseline.txt" >/dev/null
            baseline_s=$(awk -v n="$iterations" '$1 == "baseline_steps_per_s" { print 3 * n / $2 }' "$scratch/baseline.txt")
        fi
        if ! /usr/bin/time -v -o "$scratch/time.txt" "$zentrel" --run "$flow" >"$scratch/out.txt" 2>"$scratch/err.txt" ||
            [ -s "$scratch/err.txt" ] || [ "$(head -n1 "$scratch/out.txt")" != "$expected" ]; then
            echo "zentrel --run $flow went wrong:" >&2
            cat "$scratch/out.txt" "$scratch/err.txt" >&2
            exit 1
        fi
        walls+=("$(time_field 'Elapsed (wall clock)' "$scratch/time.txt")")
        cpus+=("$(awk -F': ' '/User time|System time/ { s += $2 } END { print s }' "$scratch/time.txt")")
        rss+=("$(awk -F': ' '/Maximum resident set size/ { print $2 }' "$scratch/time.txt")")
        [ -z "$alternate" ] || ratios+=("$(awk -v w="${walls[-1]}" -v b="$baseline_s" 'BEGIN { print w / b }')")
    done
    local wall cpu peak low high
    wall=$(printf '%s\n' "${walls[@]}" | median)
    cpu=$(printf '%s\n' "${cpus[@]}" | median)
    peak=$(printf '%s\n' "${rss[@]}" | median)
    low=$(printf '%s\n' "${walls[@]}" | sort -g | head -n1)
    high=$(printf '%s\n' "${walls[@]}" | sort -g | tail -n1)
    echo "| $name | $wall s | $(rate "$work" "$wall") $unit/s | $cpu s | $(rate "$work" "$cpu") $unit/s" \
         "| $repeat: $low s – $high s; peak RSS $((peak / 1024)) MiB |"
    echo "${key}_process $(awk -v w="$work" -v t="$wall" 'BEGIN { print w / t }')" >>"$record"
    [ -z "$alternate" ] || echo "${key}_process_over_baseline $(printf '%s\n' "${ratios[@]}" | median)" >>"$record"
}
steps=$((3 * iterations + 5))
sum=$(awk -v n="$iterations" 'BEGIN { printf "%.0f", n * (n + 1) / 2 }')
process loop "\`zentrel --run\` (a) loop.ztp, whole process" "$steps" steps "s = $sum" "$flows/loop.ztp" alternate
process calls "\`zentrel --run\` (c) recursion.ztp, whole process" "$((2 * depth * calls_repeat))" \
    "calls+returns" "f = 8.159152832479E+47" "$flows/recursion.ztp"

echo
echo "Load average (1, 5, 15 min) after: $(load)"
fixed() { printf '%.2f' "$1"; }
echo "Engine (a) / baseline, time of runs made in turn: $(fixed "$(value engine_over_baseline)") by wall time," \
     "$(fixed "$(value engine_over_baseline_cpu)") by CPU time"
echo "\`zentrel --run\` (a) whole process / baseline, runs in turn: $(fixed "$(value loop_process_over_baseline)")" \
     "by wall time (target: at most 0.5)"
echo "With 10,000 more blocks, time of (b) / time of (a): $(fixed "$(value loop10k_over_loop)") by wall time," \
     "$(fixed "$(value loop10k_over_loop_cpu)") by CPU time (target: 1)"
echo "Calls and returns, (c) in process: $(rate "$(value engine_calls_returns_per_s)" 1) calls+returns/s by wall time," \
     "$(rate "$(value engine_calls_returns_per_s_cpu)" 1) by CPU time (target: at least 500 k)"
