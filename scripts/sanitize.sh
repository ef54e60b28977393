#!/usr/bin/env bash
# Builds the unit and widget tests with AddressSanitizer and UndefinedBehaviorSanitizer in
# build-asan and runs them with CTest; any report, leaks included, fails the run. Qt on the
# offscreen platform reports no leaks, so nothing is suppressed. Arguments go to ctest, for
# example -R RandomSession.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-asan"
flags="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all"

# Also in force while the build lists the tests of each executable by running it.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags" >/dev/null
cmake --build "$build" --parallel 2 --target quirnax_unit_tests quirnax_widget_tests

# The tree also declares packaging and end-to-end tests, which this build does not make.
cd "$build"
ctest --output-on-failure --timeout 600 --label-regex '^(unit|widget)$' "$@"
