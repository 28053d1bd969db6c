#!/usr/bin/env bash
# Installs what the build needs when it is missing (cmake, g++, GoogleTest, and clang when
# clang++ is the chosen compiler; Debian/Ubuntu), then configures and builds everything into
# build/ (programs in build/bin/).
#   BUILD_DIR=dir    build elsewhere (default: build)
#   CMAKE_ARGS=...   extra configure arguments, e.g. -DSANITIZE=ON, -DTESTLIB_DIR=/path,
#                    -DCMAKE_CXX_STANDARD=20, -DCMAKE_CXX_COMPILER=clang++
set -euo pipefail
cd "$(dirname "$0")"

# The compiler asked for: -DCMAKE_CXX_COMPILER=... in CMAKE_ARGS, else $CXX, else g++.
compiler="${CXX:-g++}"
for arg in ${CMAKE_ARGS:-}; do
  case "$arg" in -DCMAKE_CXX_COMPILER=*|-DCMAKE_CXX_COMPILER:*=*) compiler="${arg#*=}" ;; esac
done

missing=()
command -v cmake >/dev/null 2>&1 || missing+=(cmake)
command -v g++ >/dev/null 2>&1 || missing+=(g++)
case "$(basename "$compiler")" in
  clang++*) command -v "$compiler" >/dev/null 2>&1 || missing+=(clang) ;;
esac
command -v make >/dev/null 2>&1 || missing+=(make)
[ -f /usr/include/gtest/gtest.h ] || missing+=(libgtest-dev)
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update
  $sudo apt-get install -y "${missing[@]}"
fi

build_dir="${BUILD_DIR:-build}"
# shellcheck disable=SC2086
cmake -S . -B "$build_dir" ${CMAKE_ARGS:-}
cmake --build "$build_dir" -j "$(nproc)"
