#!/bin/sh
# Builds the program and its tests with the sanitizers, each in a folder of its own, and runs
# the tests offscreen:
#   scripts/sanitize.sh asan   AddressSanitizer and UndefinedBehaviorSanitizer, every test
#                              (build-asan); any finding stops the test that made it
#   scripts/sanitize.sh tsan   ThreadSanitizer, the test programs of the work spread over
#                              threads (build-tsan); Qt itself is not instrumented, see
#                              scripts/tsan.supp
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

# The test programs that run work on the worker threads: the threads themselves, the lists and
# searches that read an archive in parts, the exports made in chunks, the summaries of a year.
# Every test program that includes one of the windows or summaries that spread their work is
# here; a new one goes here too (the programs that start a std::thread while they run are the
# ones to look for: the pool of WorkerThreads and the export's chunk writers are made of them).
THREAD_TESTS="common_test_worker_threads common_test_records common_test_list common_test_search
  common_test_export common_test_export_chunks contacts_test_trova contacts_test_ricontatta
  contacts_test_exp
  warehouse_test_trovamagazzino warehouse_test_inventory documents_lists_test_document_lists
  documents_lists_test_document_exports documents_lists_test_invoice_summary
  documents_lists_test_summary_windows worksheets_test_income_summary worksheets_test_riepcosti
  worksheets_test_worksheet_lists schedule_test_schedule_lists app_test_export_runs"

# configure <folder> <compiler and linker flags>
configure() {
    cmake -S . -B "$1" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$2" -DCMAKE_EXE_LINKER_FLAGS="$2" \
        -DCMAKE_SHARED_LINKER_FLAGS="$2" -DCMAKE_MODULE_LINKER_FLAGS="$2" \
        -DQUORVANA_BENCH=OFF -DQUORVANA_TESTS=ON -DQUORVANA_TESTS_BY_PROGRAM=ON >/dev/null
}

asan() {
    configure build-asan \
        "-O1 -g1 -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
    # The build runs a tool of ours (the password file, the manual): sanitized as well.
    # The leaks of Qt's and the system's libraries (fonts, GStreamer, caches kept for the whole
    # run) are not the program's: see scripts/lsan.supp.
    export ASAN_OPTIONS="halt_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1"
    export LSAN_OPTIONS="suppressions=$ROOT/scripts/lsan.supp:print_suppressions=0"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
    cmake --build build-asan -j"$JOBS"
    ctest --test-dir build-asan --output-on-failure --timeout 300 -j"$JOBS"
}

tsan() {
    configure build-tsan "-O1 -g1 -fsanitize=thread"
    # shellcheck disable=SC2086
    cmake --build build-tsan -j"$JOBS" --target $THREAD_TESTS
    labels=$(echo $THREAD_TESTS | tr ' ' '|')
    TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:suppressions=$ROOT/scripts/tsan.supp:print_suppressions=0" \
        ctest --test-dir build-tsan --output-on-failure --timeout 300 -j"$JOBS" -L "^($labels)\$"
}

case "${1:-all}" in
asan) asan ;;
tsan) tsan ;;
all) asan && tsan ;;
*) echo "usage: $0 [asan|tsan|all]" >&2; exit 2 ;;
esac
