#!/bin/sh
# Builds the fuzz targets with Debian's clang (libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each for a bounded time. Not part of the tests.
#   scripts/fuzz.sh [seconds per target, default 60]
set -e
cd "$(dirname "$0")/.."
SECONDS_EACH=${1:-60}
OUT=build-fuzz
CXX=clang++ cmake -S fuzz -B "$OUT" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$OUT" -j3 --target fuzz_record fuzz_settings fuzz_decipher fuzz_numbers \
    fuzz_dates fuzz_archives
status=0
for t in record settings decipher numbers dates archives; do
    mkdir -p "$OUT/corpus/$t"
    echo "== fuzz_$t ($SECONDS_EACH s)"
    # An archive input holds a few whole records (the largest is 4957 bytes).
    MAX_LEN=8192
    [ "$t" = archives ] && MAX_LEN=20000
    if ! "$OUT/fuzz_$t" -max_total_time="$SECONDS_EACH" -max_len="$MAX_LEN" -print_final_stats=1 \
            "$OUT/corpus/$t" 2>"$OUT/fuzz_$t.log"; then
        echo "fuzz_$t FAILED: see $OUT/fuzz_$t.log"
        status=1
    else
        grep -E "stat::number_of_executed_units" "$OUT/fuzz_$t.log" || true
    fi
done
exit $status
