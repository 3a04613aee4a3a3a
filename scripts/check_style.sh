#!/usr/bin/env bash
# Checks the layout of every C++ source against .clang-format, then runs
# clang-tidy (.clang-tidy, and tests/.clang-tidy for the tests) over the
# translator, the tests, the benchmark generator and the fuzz target. Fails on
# the first step that finds anything.
# usage: bash scripts/check_style.sh [build directory, default build]
# The build directory's compile_commands.json is written when it is missing.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
jobs=$(nproc 2>/dev/null || echo 2)
clang_format=${CLANG_FORMAT:-clang-format}
clang_tidy=${CLANG_TIDY:-clang-tidy}
for tool in "$clang_format" "$clang_tidy"; do
  command -v "$tool" >/dev/null || { echo "check_style.sh: $tool not found (apt-get install clang-format clang-tidy)" >&2; exit 1; }
done

echo "-- clang-format: every tracked .cpp and .h"
git ls-files -z -- 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'bench/*.h' 'fuzz/*.cpp' 'fuzz/*.h' |
  xargs -0 "$clang_format" --dry-run --Werror ||
  { echo "check_style.sh: layout differs from .clang-format (clang-format -i FILE rewrites a file)" >&2; exit 1; }

# The *_win32.cpp halves are not in a Linux build's database and are not
# analysed; the fuzz target is not in the build and gets its flags here.
echo "-- clang-tidy: every source in $build/compile_commands.json, and fuzz/"
[ -f "$build/compile_commands.json" ] || cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
log=$build/clang-tidy.log
: > "$log"
status=0
tidy_path=$(command -v "$clang_tidy")
run_tidy=$(command -v run-clang-tidy || command -v run-clang-tidy-14 || true)
if [ -n "$run_tidy" ]; then
  "$run_tidy" -clang-tidy-binary "$tidy_path" -p "$build" -j "$jobs" -quiet >> "$log" 2>&1 || status=1
else
  sed -n 's/^ *"file": "\(.*\)",\{0,1\}$/\1/p' "$build/compile_commands.json" |
    xargs -P "$jobs" -n 1 "$tidy_path" -quiet -p "$build" >> "$log" 2>&1 || status=1
fi
"$tidy_path" -quiet fuzz/*.cpp -- -std=c++17 -Isrc -Wall -Wextra >> "$log" 2>&1 || status=1
# The findings, without the echoed commands, the counts of warnings from
# system headers and run-clang-tidy's colours.
sed 's/\x1b\[[0-9;]*m//g' "$log" | grep -v -e "^$tidy_path " -e ' warnings\{0,1\} generated\.$' || true
if [ $status -ne 0 ]; then
  echo "check_style.sh: clang-tidy found the problems above (all of its output: $log)" >&2
  exit 1
fi
echo "-- style: no findings"
