#!/usr/bin/env bash
# Builds the translator and runs every test twice: in a plain build, and in a
# build with AddressSanitizer and UndefinedBehaviorSanitizer; checks the
# layout and runs clang-tidy (scripts/check_style.sh). Then cross-builds the
# Windows command and runs the end-to-end tests under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."

# What the tests need: GoogleTest; xmllint and rsvg-convert for the schedule
# picture; ninja and make for the build-system test; groff for the manual
# (with its HTML device for the Windows package); MinGW-w64, Wine and unzip
# for the Windows command; npm for the SARIF validator; python3, its JSON
# Schema package and jq for the --model-json tests; clang-format and
# clang-tidy for the style step.
packages=()
ls /usr/lib/*/cmake/GTest/GTestConfig.cmake /usr/lib/cmake/GTest/GTestConfig.cmake >/dev/null 2>&1 ||
  packages+=(libgtest-dev)
command -v xmllint >/dev/null || packages+=(libxml2-utils)
command -v rsvg-convert >/dev/null || packages+=(librsvg2-bin)
command -v ninja >/dev/null || packages+=(ninja-build)
command -v make >/dev/null || packages+=(make)
groff -Thtml < /dev/null > /dev/null 2>&1 || packages+=(groff)
command -v x86_64-w64-mingw32-g++ >/dev/null || packages+=(g++-mingw-w64-x86-64)
command -v wine >/dev/null || command -v wine64 >/dev/null || packages+=(wine wine64)
command -v unzip >/dev/null || packages+=(unzip)
command -v npx >/dev/null || packages+=(npm)
command -v python3 >/dev/null || packages+=(python3)
# The --model-json test validates with Debian's JSON Schema package, which
# the system's Python sees.
/usr/bin/python3 -c 'import jsonschema' 2>/dev/null || packages+=(python3-jsonschema)
command -v jq >/dev/null || packages+=(jq)
command -v clang-format >/dev/null || packages+=(clang-format)
command -v clang-tidy >/dev/null || packages+=(clang-tidy)
if [ ${#packages[@]} -gt 0 ]; then
  apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y "${packages[@]}"
fi
# The SARIF validator for the --sarif test comes from npm.
sarif_validator=@microsoft/sarif-multitool@5.7.0
npx --no-install "$sarif_validator" --help >/dev/null 2>&1 ||
  npx --yes "$sarif_validator" --help >/dev/null 2>&1 ||
  echo "the npm registry cannot be reached: the --sarif test runs without the SARIF validator"

jobs=$(nproc 2>/dev/null || echo 2)
build() {  # directory, extra cmake arguments...
  local dir=$1
  shift
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" --output-on-failure -j "$jobs"
}
build build
# Layout and static analysis, on the plain build's compile_commands.json.
bash scripts/check_style.sh build
build build-sanitize -DCFGXLATE_SANITIZE=ON

# The Windows command: the same expected files, under Wine; the package.
cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DCFGXLATE_TESTS=OFF
cmake --build build-windows -j "$jobs" --target cfgxlate cfgxlate_manual_html
bash tests/windows/run_under_wine.sh build-windows "$jobs"
(cd build-windows && cpack > /dev/null)
bash tests/windows/package_test.sh build-windows
