#!/bin/sh
# scripts/sanitize.sh and scripts/test.sh with the programs they call (cmake, ctest, dpkg-query,
# apt-get, git, clang-format) stood in for by stubs that log their calls: a step that fails
# (installing, formatting, configuring, building, which runs the build's own tools, or testing)
# stops the script with a failure before any later step, so no ctest ever runs on a build that
# failed; every ctest is told that finding no test is an error; and each sanitizer's options are
# in force while its build runs the build's tools.
# Usage: test_sanitize.sh <source folder>
set -u
SRC=$1
# Run by a sanitizer job itself, this script finds its options set: only the scripts under test
# may set them here.
unset ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS TSAN_OPTIONS SANITIZE
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
mkdir "$WORK/bin"
# A project of the scripts alone: scripts/test.sh works in the folder above its own.
mkdir -p "$WORK/project/scripts"
cp -p "$SRC"/scripts/*.sh "$SRC"/scripts/*.supp "$WORK/project/scripts/"
failures=0

# Each stub logs its step as "<what> <folder>" and fails when FAIL_AT names that step.
cat >"$WORK/bin/cmake" <<'STUB'
#!/bin/sh
if [ "$1" = --build ]; then
    step="build $2"
    extra=" | TSAN_OPTIONS=${TSAN_OPTIONS:-} ASAN_OPTIONS=${ASAN_OPTIONS:-}"
    extra="$extra LSAN_OPTIONS=${LSAN_OPTIONS:-} UBSAN_OPTIONS=${UBSAN_OPTIONS:-}"
else
    folder=
    prev=
    for a; do
        [ "$prev" = -B ] && folder=$a
        prev=$a
    done
    step="configure $folder"
    extra=
    mkdir -p "$folder"
fi
echo "$step$extra" >>"$LOG"
[ "${FAIL_AT:-}" = "$step" ] && exit 3
exit 0
STUB
cat >"$WORK/bin/ctest" <<'STUB'
#!/bin/sh
folder=$(basename "$PWD")
prev=
for a; do
    [ "$prev" = --test-dir ] && folder=$a
    prev=$a
done
echo "ctest $folder | $*" >>"$LOG"
[ "${FAIL_AT:-}" = "ctest $folder" ] && exit 8
exit 0
STUB
# Every package is there, unless the installation is the step that fails.
cat >"$WORK/bin/dpkg-query" <<'STUB'
#!/bin/sh
[ "${FAIL_AT:-}" = install ] || printf 'install ok installed'
STUB
cat >"$WORK/bin/apt-get" <<'STUB'
#!/bin/sh
echo "install" >>"$LOG"
[ "${FAIL_AT:-}" = install ] && exit 100
exit 0
STUB
cat >"$WORK/bin/sudo" <<'STUB'
#!/bin/sh
exec "$@"
STUB
# One C++ file in the project, formatted unless the formatting is the step that fails.
cat >"$WORK/bin/git" <<'STUB'
#!/bin/sh
echo "format" >>"$LOG"
echo src/a.cpp
STUB
cat >"$WORK/bin/clang-format" <<'STUB'
#!/bin/sh
[ "${FAIL_AT:-}" = format ] && echo "// reformatted"
cat "$2"
STUB
mkdir "$WORK/project/src"
echo 'int a;' >"$WORK/project/src/a.cpp"
chmod +x "$WORK"/bin/*

# check <script> <argument> <FAIL_AT> <expected status: 0 or "fail"> <expected log, a step a
# line>; SANITIZE in the environment reaches scripts/test.sh.
check() {
    LOG="$WORK/log"
    : >"$LOG"
    PATH="$WORK/bin:$PATH" LOG="$LOG" FAIL_AT="$3" JOBS=1 \
        sh "$WORK/project/scripts/$1" $2 >"$WORK/out" 2>&1
    status=$?
    steps=$(sed -e 's/ |.*//' "$LOG")
    bad=
    if [ "$4" = fail ]; then
        [ "$status" -ne 0 ] || bad="ended with 0"
    else
        [ "$status" -eq 0 ] || bad="ended with $status"
    fi
    if [ -n "$bad" ]; then
        echo "FAIL: $1 $2 with '$3' failing $bad"
        cat "$WORK/out"
        failures=$((failures + 1))
    fi
    if [ "$steps" != "$5" ]; then
        echo "FAIL: $1 $2 with '$3' failing ran:"
        echo "$steps"
        echo "expected:"
        echo "$5"
        failures=$((failures + 1))
    fi
}

NL='
'
ASAN="configure build-asan${NL}build build-asan${NL}ctest build-asan"
TSAN="configure build-tsan${NL}build build-tsan${NL}ctest build-tsan"
check sanitize.sh all none 0 "$ASAN$NL$TSAN"
check sanitize.sh all "configure build-asan" fail "configure build-asan"
check sanitize.sh all "build build-asan" fail "configure build-asan${NL}build build-asan"
check sanitize.sh all "ctest build-asan" fail "$ASAN"
check sanitize.sh all "configure build-tsan" fail "$ASAN${NL}configure build-tsan"
check sanitize.sh all "build build-tsan" fail "$ASAN${NL}configure build-tsan${NL}build build-tsan"
check sanitize.sh all "ctest build-tsan" fail "$ASAN$NL$TSAN"
check sanitize.sh asan "build build-asan" fail "configure build-asan${NL}build build-asan"
check sanitize.sh tsan "build build-tsan" fail "configure build-tsan${NL}build build-tsan"
check sanitize.sh tsan none 0 "$TSAN"
check sanitize.sh asan none 0 "$ASAN"

# Every ctest fails when it finds no test; the sanitizers' options reach their builds' tools.
check sanitize.sh all none 0 "$ASAN$NL$TSAN"
if [ "$(grep -c '^ctest .*--no-tests=error' "$WORK/log")" -ne 2 ]; then
    echo "FAIL: a ctest run of sanitize.sh without --no-tests=error:"
    grep '^ctest' "$WORK/log"
    failures=$((failures + 1))
fi
if ! grep -q '^build build-tsan | TSAN_OPTIONS=[^ ]*halt_on_error=1[^ ]*suppressions=[^ ]*/tsan.supp' \
    "$WORK/log" ||
    ! grep -q '^build build-asan | .*ASAN_OPTIONS=[^ ]*halt_on_error=1' "$WORK/log" ||
    ! grep -q '^build build-asan | .*LSAN_OPTIONS=[^ ]*suppressions=[^ ]*/lsan.supp' "$WORK/log" ||
    ! grep -q '^build build-asan | .*UBSAN_OPTIONS=[^ ]*halt_on_error=1' "$WORK/log"; then
    echo "FAIL: a build runs its tools without its sanitizer's options:"
    grep '^build' "$WORK/log"
    failures=$((failures + 1))
fi

# The test command: installation, formatting, the build (configured once), its tests, then
# the sanitizer job; the first step that fails ends it with a failure.
BUILD="format${NL}configure build${NL}build build${NL}ctest build"
export SANITIZE=no
check test.sh "" none 0 "$BUILD"
if ! grep -q '^ctest build | .*--no-tests=error' "$WORK/log"; then
    echo "FAIL: scripts/test.sh runs ctest without --no-tests=error:"
    grep '^ctest' "$WORK/log"
    failures=$((failures + 1))
fi
check test.sh "" install fail "install"
check test.sh "" format fail "format"
check test.sh "" "configure build" fail "format${NL}configure build"
check test.sh "" "build build" fail "format${NL}configure build${NL}build build"
check test.sh "" "ctest build" fail "$BUILD"
export SANITIZE=yes
check test.sh "" none 0 "$BUILD$NL$ASAN$NL$TSAN"
check test.sh "" "ctest build" fail "$BUILD"
check test.sh "" "build build-asan" fail "$BUILD${NL}configure build-asan${NL}build build-asan"
check test.sh "" "ctest build-tsan" fail "$BUILD$NL$ASAN$NL$TSAN"

[ "$failures" -eq 0 ] && echo "sanitize.sh and test.sh: every case as expected"
exit "$failures"
