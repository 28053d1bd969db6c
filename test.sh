#!/usr/bin/env bash
# Brings the build up to date and runs every test.
#   BUILD_DIR=dir    the build to test (default: build)
#   CMAKE_ARGS=...   extra configure arguments (kept in the build's cache afterwards)
set -euo pipefail
cd "$(dirname "$0")"
build_dir="${BUILD_DIR:-build}"
# Configure every time: cheap, and it picks up problem folders that were added since.
# shellcheck disable=SC2086
cmake -S . -B "$build_dir" ${CMAKE_ARGS:-} >/dev/null
cmake --build "$build_dir" -j "$(nproc)"
cd "$build_dir"
ctest --output-on-failure -j "$(nproc)"
