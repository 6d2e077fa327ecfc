#!/usr/bin/env bash
# Builds the whole project with AddressSanitizer and UndefinedBehaviorSanitizer
# in a build folder of its own and runs the complete test suite there.
#
#   scripts/sanitize.sh [BUILD_DIR]
#
# BUILD_DIR defaults to $ZENTREL_ASAN_BUILD_DIR, else build-asan/ beside the
# sources (git ignores it). JOBS sets the parallel build and test jobs
# (default: the number of cores). Any sanitizer report fails the test that
# triggered it; the script then exits non-zero after printing a summary.
#
# Needs (Debian 12): cmake g++ qt6-base-dev libsqlite3-dev libgtest-dev, plus
# whatever the test suite needs (see setup.sh). gcc's libasan/libubsan come
# with g++.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-${ZENTREL_ASAN_BUILD_DIR:-$here/build-asan}}"
jobs="${JOBS:-$(nproc)}"
supp="$here/scripts/sanitize"

flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"

start=$(date +%s)
cmake -S "$here" -B "$build" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g" \
  "-DCMAKE_CXX_FLAGS=$flags" \
  "-DCMAKE_EXE_LINKER_FLAGS=$flags" \
  "-DCMAKE_SHARED_LINKER_FLAGS=$flags" \
  -DZENTREL_BUILD_TESTS=ON \
  -DZENTREL_BUILD_BENCH=OFF \
  -DZENTREL_BUILD_FUZZ=OFF >/dev/null
cmake --build "$build" -j"$jobs"
built=$(date +%s)

export QT_QPA_PLATFORM=offscreen
# Leaks are reported for our code always; the suppressions file only names
# system libraries (font configuration, Qt's platform plugins) that keep
# caches for the life of the process.
export ASAN_OPTIONS="detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1:detect_invalid_pointer_pairs=0:halt_on_error=1:print_summary=1"
export LSAN_OPTIONS="suppressions=$supp/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:print_summary=1"

status=0
# The package is made from the normal build only.
ctest --test-dir "$build" --output-on-failure -j"$jobs" -LE package || status=$?
done_at=$(date +%s)

log="$build/Testing/Temporary/LastTest.log"
count() { grep -c -E "$1" "$log" 2>/dev/null || true; }
asan=$(count 'ERROR: AddressSanitizer')
lsan=$(count 'ERROR: LeakSanitizer')
ubsan=$(count 'runtime error:')

echo
echo "== Sanitizer run summary =="
echo "build folder:      $build"
echo "build time:        $((built - start)) s"
echo "test time:         $((done_at - built)) s"
echo "AddressSanitizer:  ${asan:-0} report(s)"
echo "LeakSanitizer:     ${lsan:-0} report(s)"
echo "UBSan:             ${ubsan:-0} report(s)"
echo "ctest exit status: $status"
if [ "$status" -ne 0 ] || [ "${asan:-0}" != 0 ] || [ "${lsan:-0}" != 0 ] || [ "${ubsan:-0}" != 0 ]; then
  echo "RESULT: FAILED (details in $log)"
  exit 1
fi
echo "RESULT: clean"
