#!/usr/bin/env bash
# --model-json end to end. For every golden case that translates and for the
# examples: the model agrees with the verbose dump, the integrate file, the
# schedule picture and the files on disk of the same run (agree.py), a second
# run writes the same bytes, and the schema validates it. A failed run
# leaves no model; the model is written under the name as given.
# usage: model_json_test.sh CFGXLATE GOLDEN_DIR EXAMPLES_DIR SCHEMA
set -u
abs() { echo "$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"; }
bin=$(abs "$1") golden=$(abs "$2") examples=$(abs "$3") schema=$(abs "$4")
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
command -v python3 > /dev/null || { echo "FAIL: python3 is not installed (scripts/test.sh installs it)"; exit 1; }

# run NAME INPUT_DIR ARGS...: translates in two fresh copies, with the dump,
# the picture and the model.
run() {
  local name=$1 input=$2
  shift 2
  for copy in 1 2; do
    mkdir -p "$work/$name.$copy"
    cp -R "$input/." "$work/$name.$copy/"
    (cd "$work/$name.$copy" &&
      "$bin" "$@" -e --schedule-svg picture.svg --model-json model.json > verbose.txt 2> stderr.txt) ||
      { fail "$name: the run failed"; return; }
  done
  cmp -s "$work/$name.1/model.json" "$work/$name.2/model.json" || fail "$name: two runs wrote different models"
  python3 "$here/model_json/agree.py" "$work/$name.1" "$work/$name.1/model.json" "$work/$name.1/verbose.txt" \
    "$work/$name.1/picture.svg" || failures=$((failures + 1))
}

for case_dir in "$golden"/*/; do
  name=$(basename "$case_dir")
  [ "$(cat "$case_dir/status")" = 0 ] && [ -d "$case_dir/input" ] || continue
  read -r -a args < "$case_dir/args"
  run "$name" "$case_dir/input" "${args[@]}"
done
mkdir -p "$work/examples_input"
cp "$examples"/*.xml "$work/examples_input/"
mkdir "$work/examples_input/out"
run examples_module "$work/examples_input" -outputdir out -m module.xml
run examples_schedule_check "$work/examples_input" -outputdir out -m --check-schedule=warn schedule_check.xml

# The checker catches a wrong number and a wrong digest.
bad=$work/example.1
sed -e '0,/"object_number": [0-9]*/s//"object_number": 9999/' "$bad/model.json" > "$work/wrong_number.json"
python3 "$here/model_json/agree.py" "$bad" "$work/wrong_number.json" "$bad/verbose.txt" "$bad/picture.svg" > /dev/null &&
  fail "agree.py accepts a wrong object number"
sed -e '0,/"sha256": "[0-9a-f]/s//"sha256": "x/' "$bad/model.json" > "$work/wrong_digest.json"
python3 "$here/model_json/agree.py" "$bad" "$work/wrong_digest.json" "$bad/verbose.txt" "$bad/picture.svg" > /dev/null &&
  fail "agree.py accepts a wrong SHA-256"

# A failed run writes no model, and leaves none of an earlier run.
mkdir "$work/failed"
cp "$golden/missing_module_end/input/"* "$work/failed/"
echo stale > "$work/failed/model.json"
(cd "$work/failed" && "$bin" --model-json=model.json $(cat "$golden/missing_module_end/args") > /dev/null 2>&1) &&
  fail "missing_module_end translates"
[ "$(cat "$work/failed/model.json")" = stale ] || fail "a failed run changed the model file"
ls "$work/failed" | grep -q '\.tmp' && fail "a failed run left a temporary"

# Every model validates against the schema (skipped only when the npm
# registry could not be reached to install the validator).
validator=(npx --no-install -p ajv-cli@5.0.0 -p ajv-formats@3.0.1 ajv)
if "${validator[@]}" help > /dev/null 2>&1; then
  for model in "$work"/*.1/model.json; do
    "${validator[@]}" validate --spec=draft2020 -c ajv-formats -s "$schema" -d "$model" > "$work/ajv.txt" 2>&1 ||
      { fail "$model does not validate"; cat "$work/ajv.txt"; }
  done
  "${validator[@]}" validate --spec=draft2020 -s "$schema" -d "$work/wrong_digest.json" > /dev/null 2>&1 &&
    fail "the schema accepts a malformed SHA-256"
else
  echo "the JSON Schema validator is not installed (no npm registry): models are not validated"
fi

models=$(ls "$work"/*.1/model.json | wc -l)
[ $failures -eq 0 ] && echo "checked: $models models"
exit $((failures > 0))
