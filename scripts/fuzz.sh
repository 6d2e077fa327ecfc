#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz with clang in a build folder of
# their own and runs each one for a given time.
#
#   scripts/fuzz.sh [SECONDS_PER_TARGET] [TARGET...]
#
# SECONDS_PER_TARGET defaults to 300; TARGET defaults to every fuzz target
# (fuzz_flowfile, fuzz_numbertext, fuzz_windowdefinition, fuzz_settings,
# fuzz_expression, fuzz_flowrun).
# Environment:
#   ZENTREL_FUZZ_BUILD_DIR  build folder (default build-fuzz/ beside the
#                           sources; git ignores it)
#   JOBS                    parallel build jobs (default: number of cores)
#   FUZZ_MAX_LEN            longest input the fuzzer makes (default 8192)
#   FUZZ_ARGS               further libFuzzer options
#
# The seeds in tests/fuzz/corpus/<target>/ are only read. What the fuzzer
# learns goes to <build>/fuzz-corpus/<target>/ and is reused by the next run.
# Every crash, hang (-timeout), leak or oversized allocation is kept as
# <build>/fuzz-crashes/<target>/<kind>-<hash>; reproduce one with
#   <build>/<target> <file>
# The exit status is 1 when any target found something.
#
# Needs (Debian 12): clang libclang-rt-14-dev cmake qt6-base-dev
# libsqlite3-dev libgtest-dev.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${ZENTREL_FUZZ_BUILD_DIR:-$here/build-fuzz}"
jobs="${JOBS:-$(nproc)}"
seconds="${1:-300}"
[ $# -gt 0 ] && shift
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(fuzz_flowfile fuzz_numbertext fuzz_windowdefinition fuzz_settings fuzz_expression fuzz_flowrun)

# tests/fuzz configured on its own: only the document code is built, with
# coverage instrumentation, AddressSanitizer and UndefinedBehaviorSanitizer.
CC=clang CXX=clang++ cmake -S "$here/tests/fuzz" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

built=()
for t in "${targets[@]}"; do
  if cmake --build "$build" -j"$jobs" --target "$t" >"$build/build-$t.log" 2>&1; then
    built+=("$t")
  else
    echo "== $t: not built (see $build/build-$t.log)" >&2
    tail -n 20 "$build/build-$t.log" >&2
  fi
done

export ASAN_OPTIONS="detect_leaks=1:allocator_may_return_null=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

found=0
summary=()
for t in "${built[@]}"; do
  seeds="$here/tests/fuzz/corpus/${t#fuzz_}"
  corpus="$build/fuzz-corpus/$t"
  crashes="$build/fuzz-crashes/$t"
  mkdir -p "$corpus" "$crashes"
  dict=()
  [ -f "$here/tests/fuzz/${t#fuzz_}.dict" ] && dict=(-dict="$here/tests/fuzz/${t#fuzz_}.dict")
  log="$build/fuzz-$t.log"
  before=$(ls "$crashes" | wc -l)
  echo "== $t: ${seconds} s"
  status=0
  # shellcheck disable=SC2086
  "$build/$t" "$corpus" "$seeds" "${dict[@]}" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=1024 \
    -max_len="${FUZZ_MAX_LEN:-8192}" -print_final_stats=1 \
    -artifact_prefix="$crashes/" ${FUZZ_ARGS:-} >"$log" 2>&1 || status=$?
  after=$(ls "$crashes" | wc -l)
  execs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo "?")
  units=$(ls "$corpus" | wc -l)
  if [ "$status" -ne 0 ] || [ "$after" -gt "$before" ]; then
    found=1
    summary+=("$t: FOUND A FAULT after ${execs} runs (exit $status); see $log and $crashes")
    grep -E 'ERROR|property does not hold|SUMMARY|Test unit written' "$log" | head -n 8 >&2 || true
  else
    summary+=("$t: clean, ${execs} runs in ${seconds} s, corpus ${units} inputs")
  fi
done

echo
echo "== Fuzzing summary =="
printf '%s\n' "${summary[@]}"
exit "$found"
