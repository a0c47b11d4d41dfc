#!/bin/sh
# Builds the program and its tests with the sanitizers, each in a folder of its own, and runs
# the tests offscreen:
#   scripts/sanitize.sh asan   AddressSanitizer and UndefinedBehaviorSanitizer, every test
#                              (build-asan); any finding stops the test that made it
#   scripts/sanitize.sh tsan   ThreadSanitizer, every test as well (build-tsan); Qt itself
#                              is not instrumented, see scripts/tsan.supp
#   scripts/sanitize.sh        both, one after the other
# JOBS sets how many compilers and tests run at once (default: every processor). The builds are
# made for the tests only: -O1, line tables for the reports' stacks (-g1), no benchmarks. Each
# test program runs all its cases in one process (QUORVANA_TESTS_BY_PROGRAM), ended and failed
# after 600 s; a wait for worker threads ends its program after 120 s (tests/support/TestMain.cpp).
set -e
cd "$(dirname "$0")/.."
ROOT=$PWD
export CCACHE_BASEDIR="$ROOT" CCACHE_NOHASHDIR=1 QT_QPA_PLATFORM=offscreen
JOBS=${JOBS:-$(nproc)}

# Every test program runs under both. Each links src/common/core, whose pool (WorkerThreads),
# chunk writers (ChunkedRows) and file writes (FileWrite) start threads, and Qt starts threads of
# its own under every window: no test program is without threads, and choosing some by hand
# would leave out the next one that reaches them. A new tests/<area>/test_*.cpp is a ctest test
# of the build (tests/CMakeLists.txt), so it is run here with no list to edit.

# Every step that fails stops the script with its status: a build that fails is never tested
# with what an earlier build left behind. Each step is checked by hand rather than left to
# `set -e`, which the shell switches off inside a function called from an `&&` or `||` list.
step() {
    "$@" || {
        status=$?
        echo "sanitize.sh: failed ($status): $*" >&2
        exit "$status"
    }
}

# configure <folder> <compiler and linker flags>
configure() {
    step cmake -S . -B "$1" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$2" -DCMAKE_EXE_LINKER_FLAGS="$2" \
        -DCMAKE_SHARED_LINKER_FLAGS="$2" -DCMAKE_MODULE_LINKER_FLAGS="$2" \
        -DQUORVANA_BENCH=OFF -DQUORVANA_TESTS=ON -DQUORVANA_TESTS_BY_PROGRAM=ON >/dev/null
}

# A folder whose build found no test (a configuration that lost them) fails as a test would.
run_tests() {
    step ctest --test-dir "$1" --no-tests=error --output-on-failure --timeout 300 -j"$JOBS"
}

asan() {
    configure build-asan \
        "-O1 -g1 -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
    # The build runs a tool of ours (the password file, the manual): sanitized as well, with
    # the same options as the tests.
    # The leaks of Qt's and the system's libraries (fonts, GStreamer, caches kept for the whole
    # run) are not the program's: see scripts/lsan.supp.
    export ASAN_OPTIONS="halt_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1"
    export LSAN_OPTIONS="suppressions=$ROOT/scripts/lsan.supp:print_suppressions=0"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
    step cmake --build build-asan -j"$JOBS"
    run_tests build-asan
}

tsan() {
    configure build-tsan "-O1 -g1 -fsanitize=thread"
    # In force for the build's own tool runs as for the tests.
    export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:suppressions=$ROOT/scripts/tsan.supp:print_suppressions=0"
    step cmake --build build-tsan -j"$JOBS"
    run_tests build-tsan
}

case "${1:-all}" in
asan) asan ;;
tsan) tsan ;;
all)
    asan
    tsan
    ;;
*) echo "usage: $0 [asan|tsan|all]" >&2; exit 2 ;;
esac
