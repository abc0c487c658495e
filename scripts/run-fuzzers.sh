#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for the given number of seconds.
set -euo pipefail
seconds=${1:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
build=${FUZZ_BUILD:-$root/build-fuzz}
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DPAIRLO_FUZZ=ON -DPAIRLO_TESTS=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
targets=$(sed -n 's/^pairlo_add_fuzzer(\([a-z_0-9]*\).*/\1/p' "$root/fuzz/CMakeLists.txt")
cmake --build "$build" -j "${JOBS:-2}" --target $targets
export QT_QPA_PLATFORM=offscreen
# Inputs that fail are kept here, named after their harness, to be run again or added to a corpus.
crashes="$build/crashes"
mkdir -p "$crashes"
logs="$build/logs"
mkdir -p "$logs"
failures=()
for target in $targets; do
  corpus=$(mktemp -d)
  seeds="$root/fuzz/corpus/${target#fuzz_}"
  [ -d "$seeds" ] && cp -r "$seeds"/. "$corpus"/
  echo "== $target for ${seconds}s"
  log="$logs/$target.log"
  if (cd "$corpus" && "$build/fuzz/$target" ${FUZZ_SEED:+-seed="$FUZZ_SEED"} -max_total_time="$seconds" -max_len=65536 \
        -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 -artifact_prefix="$crashes/$target-" \
        "$corpus" >"$log" 2>&1); then
    tail -n 6 "$log"
  else
    status=$?
    # The whole report of the failure, from the sanitizer's or libFuzzer's first word on.
    echo "!! $target failed (exit $status); its report:"
    first=$(grep -n -m1 -E '^(==[0-9]+==|ERROR:|SUMMARY:|INFO: libFuzzer: |==[0-9]+== ERROR)|deadly signal|timeout after|out-of-memory' "$log" | cut -d: -f1 || true)
    if [ -n "$first" ]; then tail -n +"$((first > 5 ? first - 5 : 1))" "$log" | head -n 120; else tail -n 60 "$log"; fi
    failures+=("$target")
  fi
  rm -rf "$corpus"
done
if [ ${#failures[@]} -ne 0 ]; then
  # Once more at the very end, short, where a log cut to its last lines still shows it: what
  # failed, and the input (libFuzzer's Base64 line) to run it again with.
  for target in "${failures[@]}"; do
    log="$logs/$target.log"
    echo "!! $target"
    grep -m1 -E '^SUMMARY:' "$log" || true
    grep -m1 -E 'Test unit written to' "$log" || true
    grep -m1 -E '^Base64:' "$log" | cut -c1-400 || true
  done
  echo "fuzzing found a failure in: ${failures[*]}; the inputs are in $crashes, the logs in $logs"
  exit 1
fi
echo "fuzzing: no crash, hang or leak"
