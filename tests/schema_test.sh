#!/usr/bin/env bash
# The schema --print-schema writes agrees with the translator:
#  - it is the committed doc/cfgxlate.xsd;
#  - every file of every configuration that `cfgxlate -ea` translates without
#    a message validates (the golden cases, the examples, generated bench
#    modules of both mixes); files the reader takes that are not well-formed
#    XML are first repaired without moving a line (schema_repair.py);
#  - each wrong case of schema/wrong_cases.txt is refused by the schema at
#    the line the case names, and refused or warned about there by -ea.
# usage: schema_test.sh CFGXLATE BENCH_GEN SOURCE_DIR
. "$(dirname "$0")/lib/test_setup.sh"
bin=$(realpath "$1")
gen=$(realpath "$2")
src=$(realpath "$3")

schema=$work/schema.xsd
"$bin" --print-schema > "$schema" || fail "--print-schema ended with status $?"
cmp -s "$schema" "$src/doc/cfgxlate.xsd" || fail "--print-schema differs from doc/cfgxlate.xsd (regenerate it)"
xmllint --noout "$schema" || fail "the schema is not well-formed"
# The CI step the README and the manual page give.
"$bin" --print-schema | xmllint --noout --schema /dev/stdin "$src/examples/module.xml" 2> /dev/null ||
  fail "cfgxlate --print-schema | xmllint --noout --schema /dev/stdin examples/module.xml"

validated=0
# Runs `cfgxlate -ea ARGS` in DIR; when it says nothing, validates every file
# the run read (its depfile lists them). Returns 1 when the run said anything.
validate_inputs() {  # dir args...
  local dir=$1 line
  shift
  (cd "$dir" && "$bin" -ea "$@" --depfile "$work/inputs.d" > /dev/null 2> "$work/messages")
  local status=$?
  if [ "$status" -ne 0 ] || [ -s "$work/messages" ]; then return 1; fi
  # The inputs are the indented lines of the first rule, one a line.
  for input in $(sed -n 's/^ \(.*[^\\ ]\)[ \\]*$/\1/p' "$work/inputs.d"); do
    rm -rf "$work/repaired" && mkdir "$work/repaired"
    while IFS= read -r copy; do
      if ! xmllint --noout --schema "$schema" "$copy" > /dev/null 2> "$work/verdict"; then
        fail "$input does not validate:"
        head -5 "$work/verdict"
      fi
      validated=$((validated + 1))
    done < <(python3 "$src/tests/schema_repair.py" "$input" "$work/repaired")
  done
  return 0
}

clean_runs=0
for case_dir in "$src"/tests/golden/*/; do
  [ -d "$case_dir/input" ] || continue
  rm -rf "$work/run" && mkdir "$work/run" && cp -R "$case_dir/input/." "$work/run/"
  args=()
  [ -f "$case_dir/args" ] && read -r -a args < "$case_dir/args"
  validate_inputs "$work/run" "${args[@]}" && clean_runs=$((clean_runs + 1))
done

# The shipped example must be clean; the schedule check's example is not
# a whole module.
for example in "$src"/examples/*.xml; do
  rm -rf "$work/run" && mkdir "$work/run" && cp "$example" "$work/run/"
  validate_inputs "$work/run" "$(basename "$example")" || [ "$(basename "$example")" != module.xml ] ||
    fail "module.xml gives messages under -ea"
done

rm -rf "$work/run" && mkdir -p "$work/run/real" && "$gen" 6 4 realistic "$work/run/real" > /dev/null
validate_inputs "$work/run/real" module.xml || fail "the generated realistic module gives messages under -ea"
"$gen" 6 4 > "$work/run/simple.xml"
validate_inputs "$work/run" simple.xml || fail "the generated simple module gives messages under -ea"

# A configuration the reader takes though it is not well-formed: a bare "&",
# an attribute written twice, a misspelled end tag, an included fragment
# of two elements. Its three repaired files must validate.
rm -rf "$work/run" && mkdir "$work/run" && cp "$src"/tests/schema/ill_formed/* "$work/run/"
before=$validated
validate_inputs "$work/run" module.xml || fail "ill_formed/module.xml gives messages under -ea"
[ $((validated - before)) -eq 3 ] || fail "ill_formed: $((validated - before)) files validated, not 3"

[ "$clean_runs" -ge 10 ] || fail "only $clean_runs golden cases translate without a message"

# The wrong cases.
cases=0
while IFS='|' read -r name line translator_line replacement; do
  case $name in \#* | "") continue ;; esac
  cases=$((cases + 1))
  rm -rf "$work/wrong" && mkdir "$work/wrong"
  file=$work/wrong/$name.xml
  awk -v n="$line" -v text="$replacement" 'NR == n { print text; next } { print }' "$src/tests/schema/base.xml" > "$file"
  xmllint --noout --schema "$schema" "$file" > /dev/null 2> "$work/verdict"
  refused_at=$(sed -n 's/^[^:]*:\([0-9]*\): element .*Schemas validity error.*/\1/p' "$work/verdict" | head -1)
  [ "$refused_at" = "$line" ] || fail "$name: the schema refuses it at line '${refused_at}', not $line"
  (cd "$work/wrong" && "$bin" -ea "$name.xml" > /dev/null 2> "$work/messages")
  grep -q "^cfgxlate: \(error\|warning\): Line $translator_line - " "$work/messages" ||
    fail "$name: cfgxlate -ea says nothing at line $translator_line: $(head -1 "$work/messages")"
done < "$src/tests/schema/wrong_cases.txt"
# The base itself is clean both ways.
rm -rf "$work/run" && mkdir "$work/run" && cp "$src/tests/schema/base.xml" "$work/run/"
validate_inputs "$work/run" base.xml || fail "base.xml gives messages under -ea"

echo "$validated files of $clean_runs golden cases, the examples and the bench modules validate; $cases wrong cases"
finish
