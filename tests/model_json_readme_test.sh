#!/usr/bin/env bash
# The README's "Model of the run" examples are what the command prints: in a
# scratch directory with examples/module.xml, before.json (the example's
# model) and after.json (the model after moving one window and widening the
# log channel's ports), every "$ command" of the section's console blocks
# runs and must print the lines shown under it. Lines with jq run when jq is
# installed (scripts/test.sh installs it).
# usage: model_json_readme_test.sh CFGXLATE README EXAMPLE_XML
. "$(dirname "$0")/lib/test_setup.sh"
abs() { echo "$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"; }
bin=$(abs "$1") readme=$(abs "$2") example=$(abs "$3")
mkdir -p "$work/bin" "$work/run/examples"
ln -s "$bin" "$work/bin/cfgxlate"
export PATH="$work/bin:$PATH"
cd "$work/run" || exit 1

# Flight_Control's window at 25 ms moves to 26 ms; log_out and log_in take
# 512-byte messages.
sed -e '/<Queuing_Port PortName="log_\(out\|in\)"/s/MaxMessageSize="256"/MaxMessageSize="512"/' \
  -e 's/Offset="25000000"/Offset="26000000"/' "$example" > examples/module.xml
[ "$(diff "$example" examples/module.xml | grep -c '^>')" = 3 ] || { echo "FAIL: the edits do not apply"; exit 1; }
cfgxlate --model-json module.json examples/module.xml && mv module.json after.json ||
  { echo "FAIL: the edited example does not translate"; exit 1; }
cp "$example" examples/module.xml
cfgxlate --model-json module.json examples/module.xml && mv module.json before.json ||
  { echo "FAIL: the example does not translate"; exit 1; }

# Each command with the lines shown under it, from the section's blocks.
awk '/^## /{in_section = ($0 == "## Model of the run")} in_section' "$readme" |
  awk '/^```console$/{block = 1; next} /^```$/{block = 0} block' > "$work/session"
[ -s "$work/session" ] || { echo "FAIL: no console block in the section"; exit 1; }
commands=0
check() {  # command, expected output file
  [ -z "$1" ] && return
  if [[ $1 == jq* ]] && ! command -v jq > /dev/null; then
    echo "jq is not installed: not run: $1"
    return
  fi
  commands=$((commands + 1))
  bash -c "$1" > "$work/actual" 2>&1
  if ! cmp -s "$2" "$work/actual"; then
    echo "FAIL: $1"
    diff -u "$2" "$work/actual" | head -n 30
    failures=$((failures + 1))
  fi
}
command=""
: > "$work/expected"
while IFS= read -r line; do
  if [[ $line == '$ '* ]]; then
    check "$command" "$work/expected"
    command=${line#\$ }
    : > "$work/expected"
  else
    printf '%s\n' "$line" >> "$work/expected"
  fi
done < "$work/session"
check "$command" "$work/expected"
finish "ran: $commands commands of the README"
