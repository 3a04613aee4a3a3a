#!/usr/bin/env bash
# The model of the single-core end-to-end module is the expected one, byte
# for byte: on every host (run_under_wine.sh runs this with the Windows
# command) and from run to run.
# usage: model_json_bytes_test.sh CFGXLATE GOLDEN_DIR EXPECTED_MODEL
set -u
bin=$1 golden=$2 expected=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -R "$golden/objtables_single_core/input/." "$work/"
(cd "$work" && "$bin" -q0 --model-json model.json module.xml) || { echo "FAIL: the run failed"; exit 1; }
cmp -s "$expected" "$work/model.json" || { echo "FAIL: the model differs from $expected"; diff -u "$expected" "$work/model.json" | head -n 30; exit 1; }
echo "the model is the expected one"
