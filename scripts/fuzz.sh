#!/usr/bin/env bash
# Builds the whole tree with clang in build-fuzz, as the fuzz configuration sets it up, and runs
# each fuzz target for a bounded time, starting from a copy of its corpus in fuzz/corpus so that the
# repository stays clean; each prints how many inputs it ran, and how many a second. Exits non-zero
# on any finding; the input that caused it is kept in build-fuzz/findings/<target>/.
# FUZZ_SECONDS sets the time per target (default 20, under two minutes in all).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-fuzz"
seconds=${FUZZ_SECONDS:-20}
targets=(parse_number format_fixed product_list run plan)

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DQUIRNAX_FUZZ=ON \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --parallel 2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for target in "${targets[@]}"; do
  cp -r "$root/fuzz/corpus/$target" "$work/$target"
  findings="$build/findings/$target"
  mkdir -p "$findings"
  echo "== quirnax_${target}_fuzz for ${seconds} s"
  if ! "$build/fuzz/quirnax_${target}_fuzz" -max_total_time="$seconds" -timeout=10 \
      -print_final_stats=1 -artifact_prefix="$findings/" "$work/$target" \
      >"$work/$target.log" 2>&1; then
    tail -n 40 "$work/$target.log"
    echo "== quirnax_${target}_fuzz found a fault; its input is in $findings/"
    status=1
  else
    grep -E '^stat::(number_of_executed_units|average_exec_per_sec)' "$work/$target.log" || true
  fi
done
exit $status
