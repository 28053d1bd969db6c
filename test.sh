#!/usr/bin/env bash
# Brings the build up to date and runs every test.
#   BUILD_DIR=dir    the build to test (default: build)
#   CMAKE_ARGS=...   configure arguments used when the build directory is new
set -euo pipefail
cd "$(dirname "$0")"
build_dir="${BUILD_DIR:-build}"
if [ ! -f "$build_dir/CMakeCache.txt" ]; then
  # shellcheck disable=SC2086
  cmake -S . -B "$build_dir" ${CMAKE_ARGS:-}
fi
cmake --build "$build_dir" -j "$(nproc)"
cd "$build_dir"
ctest --output-on-failure -j "$(nproc)"
