#!/usr/bin/env bash
# --sarif end to end. Three runs write a log: a successful one with warnings
# (one inside an included file), a failed one whose error is inside an
# included file, and a usage error after --sarif; a fourth fails before any
# input is read, and three more end on schedule-check findings, which the
# log files under their own rules, the other tag a finding names (the other
# window of an overlap, the window that started a period first, the other
# sub-schedule on a core, the other placement of a memory finding) as a related
# location; one more ends on memory-check findings. Two more stop while
# decoding before --sarif is reached (a usage error, a bad -b value) and
# still write their log. Each log must pass the
# SARIF validator with no error, hold exactly the results the text
# diagnostics of the same run show (rule, level, message, file and line),
# and leave standard error as it is without the option. An unwritable log is
# an "Unable to open file:" error, status 1; a "--sarif" that is the value of
# a switch names no log, also when decoding stops before that switch.
# usage: sarif_test.sh CFGXLATE CASE_DIR
. "$(dirname "$0")/lib/test_setup.sh"
bin=$(realpath "$1")
case_dir=$(realpath "$2")
cp -R "$case_dir/module/." "$work/"
# A module whose schedule check finds faults in it and in its include.
cp "$case_dir/../golden/schedule_check_gnu_include/input/"*.xml "$work/"
# Two sub-schedules that share cores.
cp "$case_dir/../golden/schedule_check_core_in_two/input/module.xml" "$work/cores.xml"
# And one whose memory check finds overlaps across an include.
cp "$case_dir/../golden/memory_check_include_gnu/input/module.xml" "$work/memory.xml"
cp "$case_dir/../golden/memory_check_include_gnu/input/parts.xml" "$work/"
cd "$work" || exit 1
mkdir logs gen

# run NAME STATUS ARGS...: runs with --diagnostics=gnu, keeps standard error
# in NAME.err, and checks the status and that standard error is the same
# without --sarif.
run() {
  local name=$1 want=$2
  shift 2
  "$bin" --diagnostics=gnu "$@" > /dev/null 2> "$name.err"
  local status=$?
  [ "$status" = "$want" ] || fail "$name: status $status, expected $want"
  local plain=() skip=0 arg
  for arg in "$@"; do
    if [ $skip = 1 ]; then skip=0; continue; fi
    case $arg in
      --sarif) skip=1 ;;
      --sarif=*) ;;
      *) plain+=("$arg") ;;
    esac
  done
  rm -rf gen/* ./*.int object_table*.s kernel_additions.ld module_hm_table.s
  "$bin" --diagnostics=gnu "${plain[@]}" > /dev/null 2> "$name.plain.err"
  cmp -s "$name.err" "$name.plain.err" || fail "$name: standard error differs from a run without --sarif"
}

run ok 0 -q0 -m -wa -outputdir gen --sarif=logs/ok.sarif main.xml
run failed 1 --sarif logs/failed.sarif broken.xml
run usage 1 --sarif logs/usage.sarif -X
run early 1 --sarif logs/early.sarif -b 4 main.xml
run schedule 1 -q0 -m --check-schedule=error --sarif logs/schedule.sarif module.xml
run period 1 -q0 -m --check-schedule=error --sarif logs/period.sarif period_twice.xml
run cores_warn 0 -m --check-schedule --sarif logs/cores_warn.sarif cores.xml
run usage_first 1 -O out.int --sarif logs/usage_first.sarif main.xml
run priority_first 1 -b x --sarif=logs/priority_first.sarif main.xml
run memory 1 -q0 -m --check-memory=error --sarif logs/memory.sarif memory.xml
ls logs/*.tmp* > /dev/null 2>&1 && fail "a temporary was left beside a log"

# Each log against its run's standard error and against the values worked
# out from the inputs: level|rule|uri|line per result, in print order, and
# |uri:line:text for a result with a related location.
check() {  # NAME STATUS EXPECTED...
  local name=$1 status=$2
  shift 2
  python3 - "logs/$name.sarif" "$name.err" "$status" "$work" "$@" << 'EOF' || fail "$name: the log does not match"
import json, re, sys, urllib.parse

log_path, err_path, status, cwd = sys.argv[1:5]
expected = [(e + "|").split("|")[:5] for e in sys.argv[5:]]
log = json.load(open(log_path, encoding="utf-8"))
run = log["runs"][0]
problems = []

def want(what, actual, wanted):
    if actual != wanted:
        problems.append(f"{what}: {actual!r}, expected {wanted!r}")

# The text diagnostics, grouped into reports: "file:line: level: text" with
# "file:line: note: detail" lines, or "cfgxlate: level: Line N - text" with
# "cfgxlate: level: detail" lines, or the usage text alone.
reports = []
text = open(err_path, encoding="utf-8").read()
if text.startswith("ARINC653 201x XML Translator\n"):
    reports.append(("error", text[:-1], None, None))
else:
    for line in text.splitlines():
        gnu = re.match(r"(.+):(\d+): (error|warning|note): (.*)$", line)
        first = re.match(r"cfgxlate: (error|warning): Line \d+ - (.*)$", line)
        detail = re.match(r"cfgxlate: (error|warning): (.*)$", line)
        if gnu and gnu.group(3) != "note":
            reports.append((gnu.group(3), gnu.group(4), gnu.group(1), int(gnu.group(2))))
        elif first:
            reports.append((first.group(1), first.group(2), None, None))
        elif gnu or detail:
            level, message, file, number = reports[-1]
            reports[-1] = (level, message + "\n" + (gnu or detail).group(4 if gnu else 2), file, number)
        else:
            problems.append(f"unexpected text line {line!r}")

results = run["results"]
want("results", len(results), len(reports))
want("results", len(results), len(expected))
rules = run["tool"]["driver"]["rules"]
for i, (result, report, hand) in enumerate(zip(results, reports, expected)):
    level, message, file, number = report
    hand_level, hand_rule, hand_uri, hand_line, hand_related = hand
    want(f"result {i} level", result["level"], level)
    want(f"result {i} level", result["level"], hand_level)
    want(f"result {i} message", result["message"]["text"], message)
    want(f"result {i} ruleId", result["ruleId"], hand_rule)
    rule = rules[result["ruleIndex"]]
    want(f"result {i} rule", rule["id"], hand_rule)
    if file is None:
        want(f"result {i} locations", "locations" in result, False)
        want(f"result {i} file", hand_uri, "")
        continue
    where = result["locations"][0]["physicalLocation"]
    uri = where["artifactLocation"]["uri"]
    want(f"result {i} uri", uri, hand_uri)
    want(f"result {i} uri", urllib.parse.unquote(uri), file)
    want(f"result {i} base", where["artifactLocation"]["uriBaseId"], "SRCROOT")
    want(f"result {i} line", where["region"]["startLine"], number)
    want(f"result {i} line", where["region"]["startLine"], int(hand_line))
    lines = message.split("\n")
    snippet = where["region"].get("snippet", {}).get("text")
    want(f"result {i} snippet", snippet, lines[-1] if lines[-1].startswith("<") else None)
    related = []
    for j, other in enumerate(result.get("relatedLocations", [])):
        want(f"result {i} related id", other["id"], j)
        place = other["physicalLocation"]
        want(f"result {i} related base", place["artifactLocation"]["uriBaseId"], "SRCROOT")
        related.append(f'{place["artifactLocation"]["uri"]}:{place["region"]["startLine"]}:{other["message"]["text"]}')
    want(f"result {i} related", related, [hand_related] if hand_related else [])
want("rules", len(rules), len({r["ruleId"] for r in results}))
invocation = run["invocations"][0]
want("exitCode", invocation["exitCode"], int(status))
want("executionSuccessful", invocation["executionSuccessful"], status == "0")
root = "file://" + urllib.parse.quote(cwd) + "/"
want("SRCROOT", run["originalUriBaseIds"]["SRCROOT"]["uri"], root)
want("workingDirectory", invocation["workingDirectory"]["uri"], root)
want("version", log["version"], "2.1.0")
for p in problems:
    print(f"  {log_path}: {p}")
sys.exit(1 if problems else 0)
EOF
}

check ok 0 'warning|unused-attribute-found|parts/app%20one.xml|1' 'warning|tag-line-not-found|main.xml|10'
check failed 1 'warning|unexpected-xml-tag-line|broken.xml|2' \
  'error|incorrect-erroraction-entry|parts/hm%20tables.xml|3'
check usage 1 'error|usage||'
check early 1 'error|backgroundmaxpriority-must-be-positive-and-odd||'
check schedule 1 'error|window-outside-frame|module.xml|11' \
  'error|window-overlap|sched.xml|2|module.xml:16:The window of Alpha from 0 ms to 5 ms' \
  'error|never-scheduled|module.xml|7'
check period 1 'error|period-start|period_twice.xml|9|period_twice.xml:8:The window of Alpha from 11 ms to 13 ms'
check cores_warn 0 \
  'warning|core-in-two-sub-schedules|cores.xml|13|cores.xml:8:Sub-schedule 1, with windows on core 0' \
  'warning|core-in-two-sub-schedules|cores.xml|13|cores.xml:8:Sub-schedule 1, with windows on core 1'
check usage_first 1 'error|usage||'
check priority_first 1 'error|backgroundmaxpriority-must-be-positive-and-odd||'
check memory 1 'error|physical-overlap|parts.xml|3|memory.xml:6:Region shared_ram of Alpha at 0x70000-0x73fff' \
  'error|physical-overlap|memory.xml|12|memory.xml:6:Region shared_ram of Alpha at 0x70000-0x73fff' \
  'error|physical-overlap|memory.xml|12|parts.xml:3:Region buffer of Beta at 0x72000-0x72fff' \
  'error|address-alignment|memory.xml|12'

# The whole log of the failed run, its working directory put aside.
sed "s|file://$work/|file:///WORKDIR/|" logs/failed.sarif | cmp -s - "$case_dir/failed_run.sarif" ||
  fail "the failed run's log differs from failed_run.sarif"

# "--sarif" as the value of -o is the integrate file's name: the run
# translates, and no log is written over the configuration after it.
cp main.xml main.xml.orig
"$bin" -q0 -m -o --sarif main.xml > /dev/null 2> value.err
status=$?
[ $status = 0 ] && [ -s ./--sarif ] && cmp -s main.xml main.xml.orig ||
  fail "-o --sarif: status $status, $(cat value.err)"
# Nor when decoding stops at a later usage error, before reading the value's
# switch again: the scan that finds the log first steps over every value.
for switch in -o -oX -outputdir -l -b -k -p -v -x --depfile --schedule-svg --diagnostics; do
  rm -f ./--sarif
  "$bin" -q0 -m "$switch" --sarif main.xml -X > /dev/null 2> value.err
  status=$?
  [ $status = 1 ] && cmp -s main.xml main.xml.orig && [ ! -e ./--sarif ] && ! ls main.xml.* 2> /dev/null | grep -qv orig ||
    fail "$switch --sarif main.xml -X: status $status, the configuration or a file beside it changed"
done

# An unwritable log: the documented message with its name, status 1.
"$bin" -q0 -m --sarif missing-dir/run.sarif main.xml > /dev/null 2> unwritable.err
status=$?
[ $status = 1 ] || fail "unwritable log: status $status, expected 1"
grep -q '^cfgxlate: error: Line [0-9]* - Unable to open file:$' unwritable.err &&
  tail -n 1 unwritable.err | grep -qx 'cfgxlate: error: missing-dir/run.sarif' ||
  fail "unwritable log: $(cat unwritable.err)"

# The validator comes from npm (scripts/test.sh installs it); without the
# registry the logs are still checked above.
tool=(npx --no-install @microsoft/sarif-multitool@5.7.0)
if ! "${tool[@]}" --help > /dev/null 2>&1; then
  if npx --yes @microsoft/sarif-multitool@5.7.0 --help > /dev/null 2>&1; then
    :
  elif ! npm view @microsoft/sarif-multitool@5.7.0 version > /dev/null 2>&1; then
    echo "SKIP: the npm registry cannot be reached; the logs were not run through the SARIF validator"
    tool=()
  else
    fail "the SARIF validator cannot be installed"
    tool=()
  fi
fi
if [ ${#tool[@]} -gt 0 ]; then
  "${tool[@]}" validate "$work/logs/ok.sarif" "$work/logs/failed.sarif" "$work/logs/usage.sarif" \
    "$work/logs/early.sarif" "$work/logs/schedule.sarif" "$work/logs/usage_first.sarif" \
    "$work/logs/priority_first.sarif" "$work/logs/period.sarif" "$work/logs/cores_warn.sarif" "$work/logs/memory.sarif" \
    -o "$work/validation.sarif" > validator.out 2>&1 || fail "validator: $(cat validator.out)"
  python3 - "$work/validation.sarif" << 'EOF' || fail "the validator found errors"
import json, sys
found = [r for run in json.load(open(sys.argv[1]))["runs"] for r in run.get("results", [])
         if r.get("level", "warning") == "error"]
for r in found:
    print("  validator:", r.get("ruleId"), json.dumps(r.get("message")), json.dumps(r.get("locations", [])[:1]))
sys.exit(1 if found else 0)
EOF
fi

finish "sarif: all checks passed"
