#!/usr/bin/env bash
# Runs the cross-built cfgxlate.exe under Wine against the same expected
# files as the Linux build: every end-to-end case, the example, an interrupt
# while reading, the model of a run, and the Windows path forms. Wine gets a
# prefix of its own in the build directory and prints nothing of its own.
# usage: run_under_wine.sh BUILD_DIR [JOBS]   (BUILD_DIR holds cfgxlate.exe)
set -u
build=$(cd "$1" && pwd)
jobs=${2:-2}
tests=$(cd "$(dirname "$0")/.." && pwd)
exe=$build/cfgxlate.exe
[ -f "$exe" ] || { echo "FAIL: no $exe"; exit 1; }

export WINEDEBUG=-all WINEPREFIX=$build/wineprefix WINEARCH=win64
if [ -z "${WINE:-}" ]; then
  WINE=$(command -v wine || command -v wine64) || { echo "FAIL: wine is not installed"; exit 1; }
fi
export WINE
# The first start in a new prefix sets it up, which takes a while: once, here.
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  "$WINE" wineboot --init > /dev/null 2>&1
  wineserver --wait 2> /dev/null
fi
# One Wine server for all the runs, rather than one starting and stopping
# between them; ended with the tests.
wineserver --persistent 2> /dev/null

# The command as the shared test scripts call it.
wrapper=$build/cfgxlate-wine
printf '#!/bin/sh\nexec "%s" "%s" "$@"\n' "$WINE" "$exe" > "$wrapper"
chmod +x "$wrapper"

failed=0
log=$(mktemp)
trap 'rm -f "$log"; wineserver --kill 2> /dev/null' EXIT
# Several at a time: each run spends most of its time starting Wine.
printf '%s\0' "$tests"/golden/*/ |
  xargs -0 -P "$jobs" -I{} sh -c 'out=$(bash "$1" "$2" "$3" 2>&1) || printf "FAIL: golden case %s\n%s\n" "$3" "$out"' \
    _ "$tests/run_golden_case.sh" "$wrapper" {} > "$log"
if [ -s "$log" ]; then
  cat "$log"
  failed=1
fi
echo "under Wine: $(find "$tests"/golden -mindepth 1 -maxdepth 1 -type d | wc -l) end-to-end cases run"

run() {  # what script arguments...
  local what=$1
  shift
  if ! bash "$@"; then
    echo "FAIL: $what"
    failed=1
  fi
}
run "example" "$tests/example_test.sh" "$wrapper" "$tests/../examples/module.xml"
run "interrupt while reading" "$tests/interrupt_test.sh" "$wrapper" --reading-only
run "model of the run" "$tests/model_json_bytes_test.sh" "$wrapper" "$tests/golden" "$tests/model_json/single_core.json"
run "Windows path forms" "$tests/windows/windows_paths_test.sh" "$exe" "$tests/golden/objtables_single_core/expected"
[ $failed -eq 0 ] && echo "under Wine: all passed"
exit $failed
