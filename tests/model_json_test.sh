#!/usr/bin/env bash
# --model-json end to end. For every golden case that translates and for the
# examples: the model agrees with the verbose dump, the integrate file, the
# schedule picture, the memory map and the files on disk of the same run
# (agree.py), a second run writes the same bytes, a run without the map the
# same files, and the schema validates it. A failed run
# leaves no model; the model is written under the name as given.
# usage: model_json_test.sh CFGXLATE GOLDEN_DIR EXAMPLES_DIR SCHEMA
. "$(dirname "$0")/lib/test_setup.sh"
abs() { echo "$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"; }
bin=$(abs "$1") golden=$(abs "$2") examples=$(abs "$3") schema=$(abs "$4")
here=$(cd "$(dirname "$0")" && pwd)
require_tools python3

# run NAME INPUT_DIR ARGS...: translates in two fresh copies, with the dump,
# the picture, the memory map and the model, and in a third without the map,
# which must change nothing else: not the files, nor the model beyond naming
# the map among the arguments, the settings and the outputs.
run() {
  local name=$1 input=$2
  shift 2
  for copy in 1 2 3; do
    local map=(--memory-svg memory.svg)
    [ $copy = 3 ] && map=()
    mkdir -p "$work/$name.$copy"
    cp -R "$input/." "$work/$name.$copy/"
    (cd "$work/$name.$copy" &&
      "$bin" "$@" -e --schedule-svg picture.svg "${map[@]}" --model-json model.json > verbose.txt 2> stderr.txt) ||
      { fail "$name: the run failed"; return; }
  done
  cmp -s "$work/$name.1/model.json" "$work/$name.2/model.json" || fail "$name: two runs wrote different models"
  python3 "$here/model_json/agree.py" "$work/$name.1" "$work/$name.1/model.json" "$work/$name.1/verbose.txt" \
    "$work/$name.1/picture.svg" "$work/$name.1/memory.svg" || failures=$((failures + 1))
  (cd "$work/$name.1" && find . -type f ! -name memory.svg ! -name model.json | sort) > "$work/$name.files"
  (cd "$work/$name.3" && find . -type f ! -name model.json | sort) | cmp -s - "$work/$name.files" ||
    fail "$name: the memory map changes the set of files written"
  while IFS= read -r f; do
    cmp -s "$work/$name.1/$f" "$work/$name.3/$f" || fail "$name: the memory map changes $f"
  done < "$work/$name.files"
  python3 - "$work/$name.1/model.json" "$work/$name.3/model.json" <<'PY' || fail "$name: the memory map changes the model"
import json, sys
mapped, plain = (json.load(open(path, encoding="utf-8")) for path in sys.argv[1:3])
arguments = mapped["arguments"]
at = arguments.index("--memory-svg")
mapped["arguments"] = arguments[:at] + arguments[at + 2:]
mapped["outputs"] = [e for e in mapped["outputs"] if e["file"] != "memory.svg"]
if mapped["settings"].pop("MemorySvgFileName") != "memory.svg" or plain["settings"].pop("MemorySvgFileName"):
    sys.exit(1)
sys.exit(mapped != plain)
PY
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
run examples_memory_check "$work/examples_input" -outputdir out -q0 -m --check-memory=warn memory_check.xml

# The checker catches a wrong number, a wrong digest and a wrong placement.
check() {  # DIR MODEL
  python3 "$here/model_json/agree.py" "$1" "$2" "$1/verbose.txt" "$1/picture.svg" "$1/memory.svg" > /dev/null
}
bad=$work/example.1
sed -e '0,/"object_number": [0-9]*/s//"object_number": 9999/' "$bad/model.json" > "$work/wrong_number.json"
check "$bad" "$work/wrong_number.json" && fail "agree.py accepts a wrong object number"
sed -e '0,/"sha256": "[0-9a-f]/s//"sha256": "x/' "$bad/model.json" > "$work/wrong_digest.json"
check "$bad" "$work/wrong_digest.json" && fail "agree.py accepts a wrong SHA-256"
mapped=$work/examples_memory_check.1
sed -e '0,/"first": "0x/s//"first": "0x1/' "$mapped/model.json" > "$work/wrong_first.json"
check "$mapped" "$work/wrong_first.json" && fail "agree.py accepts a wrong first address"
python3 - "$mapped/model.json" "$work/wrong_line.json" <<'PY'
import json, sys
model = json.load(open(sys.argv[1], encoding="utf-8"))
model["memory"]["virtual"][0]["line"] += 1
json.dump(model, open(sys.argv[2], "w", encoding="utf-8"))
PY
check "$mapped" "$work/wrong_line.json" && fail "agree.py accepts a wrong line of a virtual placement"

# A failed run writes no model, and leaves none of an earlier run.
mkdir "$work/failed"
cp "$golden/missing_module_end/input/"* "$work/failed/"
echo stale > "$work/failed/model.json"
(cd "$work/failed" && "$bin" --model-json=model.json $(cat "$golden/missing_module_end/args") > /dev/null 2>&1) &&
  fail "missing_module_end translates"
[ "$(cat "$work/failed/model.json")" = stale ] || fail "a failed run changed the model file"
ls "$work/failed" | grep -q '\.tmp' && fail "a failed run left a temporary"

# Every model validates against the schema, with Debian's JSON Schema
# package (under the system's Python when another python3 comes first).
schema_python=
for python in python3 /usr/bin/python3; do
  "$python" -c 'import jsonschema' 2> /dev/null && { schema_python=$python; break; }
done
if [ -z "$schema_python" ]; then
  fail "python3-jsonschema is not installed (scripts/test.sh installs it)"
else
  "$schema_python" "$here/model_json/validate.py" "$schema" "$work"/*.1/model.json || fail "a model does not validate"
  "$schema_python" "$here/model_json/validate.py" "$schema" "$work/wrong_digest.json" > /dev/null &&
    fail "the schema accepts a malformed SHA-256"
fi

models=$(ls "$work"/*.1/model.json | wc -l)
finish "checked: $models models"
