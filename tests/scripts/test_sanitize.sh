#!/bin/sh
# scripts/sanitize.sh with cmake and ctest stood in for by stubs that log their calls: a build
# or a configuration that fails stops the script with a failure before any ctest runs, a test
# run that fails stops it before the next build, every ctest is told that finding no test is
# an error, and each sanitizer's options are in force while its build runs the build's tools.
# Usage: test_sanitize.sh <source folder>
set -u
SRC=$1
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
mkdir "$WORK/bin"
failures=0

cat >"$WORK/bin/cmake" <<'STUB'
#!/bin/sh
# Fails the step named in FAIL_AT (configure-asan, build-asan, configure-tsan, build-tsan).
if [ "$1" = --build ]; then
    step="build-${2#build-}"
    echo "$step TSAN_OPTIONS=${TSAN_OPTIONS:-} ASAN_OPTIONS=${ASAN_OPTIONS:-}" >>"$LOG"
else
    step="configure-${4#build-}"
    echo "$step" >>"$LOG"
fi
[ "${FAIL_AT:-}" = "$step" ] && exit 3
exit 0
STUB
cat >"$WORK/bin/ctest" <<'STUB'
#!/bin/sh
echo "ctest $*" >>"$LOG"
[ "${FAIL_AT:-}" = "ctest-${2#build-}" ] && exit 8
exit 0
STUB
chmod +x "$WORK/bin/cmake" "$WORK/bin/ctest"

# check <which> <FAIL_AT> <expected status: 0 or "fail"> <expected log, one step a line>
check() {
    LOG="$WORK/log"
    : >"$LOG"
    PATH="$WORK/bin:$PATH" LOG="$LOG" FAIL_AT="$2" JOBS=1 sh "$SRC/scripts/sanitize.sh" "$1" \
        >"$WORK/out" 2>&1
    status=$?
    steps=$(sed -e 's/^\(ctest\) --test-dir \([^ ]*\).*/\1 \2/' -e 's/ .*OPTIONS.*//' "$LOG")
    if [ "$3" = fail ] && [ "$status" -eq 0 ] || [ "$3" = 0 ] && [ "$status" -ne 0 ]; then
        echo "FAIL: sanitize.sh $1 with $2 failing ended with $status"
        cat "$WORK/out"
        failures=$((failures + 1))
    fi
    if [ "$steps" != "$4" ]; then
        echo "FAIL: sanitize.sh $1 with $2 failing ran:"
        echo "$steps"
        echo "expected:"
        echo "$4"
        failures=$((failures + 1))
    fi
}

NL='
'
ASAN="configure-asan${NL}build-asan${NL}ctest build-asan"
TSAN="configure-tsan${NL}build-tsan${NL}ctest build-tsan"
check all none 0 "$ASAN$NL$TSAN"
check all configure-asan fail "configure-asan"
check all build-asan fail "configure-asan${NL}build-asan"
check all ctest-asan fail "$ASAN"
check all configure-tsan fail "$ASAN${NL}configure-tsan"
check all build-tsan fail "$ASAN${NL}configure-tsan${NL}build-tsan"
check all ctest-tsan fail "$ASAN$NL$TSAN"
check asan build-asan fail "configure-asan${NL}build-asan"
check tsan build-tsan fail "configure-tsan${NL}build-tsan"
check tsan none 0 "$TSAN"

# Every ctest fails when it finds no test; the TSan options reach the TSan build's tools.
check all none 0 "$ASAN$NL$TSAN"
if [ "$(grep -c '^ctest .*--no-tests=error' "$WORK/log")" -ne 2 ]; then
    echo "FAIL: a ctest run without --no-tests=error:"
    grep '^ctest' "$WORK/log"
    failures=$((failures + 1))
fi
if ! grep -q '^build-tsan TSAN_OPTIONS=.*suppressions=.*tsan.supp' "$WORK/log" ||
    ! grep -q '^build-asan .*ASAN_OPTIONS=.*halt_on_error=1' "$WORK/log"; then
    echo "FAIL: a build runs its tools without its sanitizer's options:"
    grep '^build' "$WORK/log"
    failures=$((failures + 1))
fi
# The test command itself: its ctest fails on finding no test as well.
if ! grep -q 'ctest --no-tests=error' "$SRC/scripts/test.sh"; then
    echo "FAIL: scripts/test.sh runs ctest without --no-tests=error"
    failures=$((failures + 1))
fi

[ "$failures" -eq 0 ] && echo "sanitize.sh: every case as expected"
exit "$failures"
