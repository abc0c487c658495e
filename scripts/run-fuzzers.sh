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
failed=0
for target in $targets; do
  corpus=$(mktemp -d)
  seeds="$root/fuzz/corpus/${target#fuzz_}"
  [ -d "$seeds" ] && cp -r "$seeds"/. "$corpus"/
  echo "== $target for ${seconds}s"
  if ! (cd "$corpus" && "$build/fuzz/$target" -max_total_time="$seconds" -max_len=65536 \
        -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 -artifact_prefix="$crashes/$target-" \
        "$corpus" 2>&1 | tail -n 12); then
    failed=1
  fi
  rm -rf "$corpus"
done
if [ $failed -ne 0 ]; then
  echo "fuzzing found a failure; the inputs are in $crashes"
  exit 1
fi
echo "fuzzing: no crash, hang or leak"
