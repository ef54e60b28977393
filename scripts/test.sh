#!/usr/bin/env bash
# Installs what is missing, builds the program and runs every test; ends with CTest's summary.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
# The unit and widget tests once more, built with AddressSanitizer and UBSan; then a short
# bounded fuzz run. Either stops the script on a finding.
"$root/scripts/sanitize.sh"
"$root/scripts/fuzz.sh"
# Everything else, and the summary that ends the run.
cd "$root/build"
ctest --output-on-failure --timeout 600
