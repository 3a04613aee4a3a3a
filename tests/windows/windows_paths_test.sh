#!/usr/bin/env bash
# The Windows command under Wine with Windows path forms: "\" in the XML
# file name, -o, -outputdir and include names; a drive letter written in
# lower case and printed in upper case; the depfile's drive-letter names;
# the program started by a full path; a second run over read-only outputs;
# and failed runs that leave no temporary and remove the integrate file even
# when it is read-only. The module is the single-core one of the end-to-end
# cases (its partitions in an include saved with "\r\n" line ends), so every
# output must be that case's expected file, byte for byte.
# usage: windows_paths_test.sh CFGXLATE_EXE EXPECTED_DIR   (WINEPREFIX set)
. "$(dirname "$0")/../lib/test_setup.sh"
exe=$1
expected=$2
here=$(cd "$(dirname "$0")" && pwd)
drive_c=${WINEPREFIX:?}/drive_c
# Folders on drive C: of this run only.
tag=cfgxlate-test-$$
trap 'rm -rf "$work" "$drive_c/$tag"' EXIT

# The working directory has a blank and a "#", which the depfile escapes.
run_dir="$work/my build#1"
mkdir -p "$run_dir" "$drive_c/$tag"
cp -R "$here/input/." "$run_dir/"
cd "$run_dir"

translate() {  # arguments...
  "${WINE:-wine}" "$exe" "$@" > "$work/stdout" 2> "$work/stderr"
  echo $? > "$work/status"
}
expect_run() {  # status stderr-text what
  [ "$(cat "$work/status")" = "$1" ] || fail "$3: status $(cat "$work/status"), not $1"
  printf '%s' "$2" | cmp -s - "$work/stderr" || { fail "$3: standard error"; cat "$work/stderr"; }
  [ -s "$work/stdout" ] && fail "$3: standard output not empty"
}
same() {  # expected-file actual-file what
  cmp -s "$1" "$2" || fail "$3: $2 differs from $1"
}
tables_in() {  # directory what: the three tables, as the end-to-end case has them
  for f in object_table.s module_hm_table.s kernel_additions.ld; do same "$expected/$f" "$1/$f" "$2"; done
}
no_temporaries() {  # what
  local left
  left=$(find "$run_dir" "$drive_c/$tag" -name '*.tmp[0-9]*')
  [ -z "$left" ] || fail "$1: temporaries left: $left"
}
files_in() {  # directory: the regular files below it, sorted
  (cd "$1" && find . -type f | sort | tr '\n' ' ')
}

# The XML file as cfg\module.xml: the integrate file is cfg\module.int, the
# tables go to the working directory.
translate -q0 'cfg\module.xml'
expect_run 0 "" "cfg\\module.xml"
same "$expected/module.int" cfg/module.int "cfg\\module.xml"
tables_in . "cfg\\module.xml"

# Again over the same outputs, now read-only: each is replaced.
chmod a-w cfg/module.int object_table.s module_hm_table.s kernel_additions.ld
translate -q0 'cfg\module.xml'
expect_run 0 "" "second run over read-only outputs"
same "$expected/module.int" cfg/module.int "second run"
tables_in . "second run"
no_temporaries "second run"
for f in cfg/module.int object_table.s; do
  [ $(( 0$(stat -c %a "$f") & 0200 )) -ne 0 ] || fail "second run: $f is still the read-only one"
done
[ "$(files_in cfg)" = "./module.int ./module.xml ./parts/units.xml " ] || fail "second run: cfg holds $(files_in cfg)"

# -o gen\module.int: that name as given.
mkdir gen
translate -q0 -o 'gen\module.int' 'cfg\module.xml'
expect_run 0 "" "-o gen\\module.int"
same "$expected/module.int" gen/module.int "-o gen\\module.int"

# -outputdir out\sub with -o gen\module.int: every file in out\sub, the
# integrate file under the base name of the -o name.
mkdir -p out/sub
translate -q0 -outputdir 'out\sub' -o 'gen\module.int' 'cfg\module.xml'
expect_run 0 "" "-outputdir out\\sub"
same "$expected/module.int" out/sub/module.int "-outputdir out\\sub"
tables_in out/sub "-outputdir out\\sub"
[ "$(files_in out)" = "./sub/kernel_additions.ld ./sub/module.int ./sub/module_hm_table.s ./sub/object_table.s " ] ||
  fail "-outputdir out\\sub: out holds $(files_in out)"

# -outputdir with a lower-case drive letter, and a depfile: its names start
# with the upper-case drive letter and use "/"; the inputs lie on Wine's
# drive Z:, the root of the Linux file system.
mkdir -p "$drive_c/$tag/gen"
translate -q0 -outputdir "c:\\$tag\\gen" --depfile "c:\\$tag\\gen\\module.d" 'cfg\module.xml'
expect_run 0 "" "-outputdir c:\\...\\gen"
same "$expected/module.int" "$drive_c/$tag/gen/module.int" "-outputdir c:\\...\\gen"
tables_in "$drive_c/$tag/gen" "-outputdir c:\\...\\gen"
dir="Z:${run_dir// /\\ }"
dir=${dir//#/\\#}
printf '%s\n' "C:/$tag/gen/module.int: \\" " $dir/cfg/module.xml \\" " $dir/cfg/parts/units.xml" "" \
  "$dir/cfg/module.xml:" "" "$dir/cfg/parts/units.xml:" > "$work/module.d"
same "$work/module.d" "$drive_c/$tag/gen/module.d" "depfile"

# An output that cannot be written is named with the upper-case drive
# letter. The XML file has 44 lines: messages after it was read name line 45.
mkdir -p "$drive_c/$tag/bad/object_table.s"
translate -q0 -outputdir "c:\\$tag\\bad" 'cfg\module.xml'
expect_run 1 "cfgxlate: error: Line 45 - Unable to open file:
cfgxlate: error: C:/$tag/bad/object_table.s
" "unwritable object_table.s"
[ "$(files_in "$drive_c/$tag/bad")" = "" ] || fail "unwritable object_table.s: left $(files_in "$drive_c/$tag/bad")"

# A failure while the integrate file is written: the tables stay, the
# earlier integrate file goes although it is read-only, no temporary stays.
sed 's/RegionName="buffer"/RegionName="buffer" PhysicalAddress="0x90000000"/' cfg/parts/units.xml > cfg/parts/bad.xml
sed 's/units\.xml/bad.xml/' cfg/module.xml > cfg/bad.xml
echo earlier > cfg/bad.int
chmod a-w cfg/bad.int
translate -q0 'cfg\bad.xml'
expect_run 1 "cfgxlate: error: Line 45 - MemoryRegions have same physical address, but different sizes:
cfgxlate: error: buffer
cfgxlate: error: Screen
" "failure in the integrate file"
[ -e cfg/bad.int ] && fail "failure in the integrate file: the read-only cfg\\bad.int stayed"
[ -s kernel_additions.ld ] || fail "failure in the integrate file: the tables went"
no_temporaries "failure in the integrate file"

# Started by a full path or as cfgxlate.exe: messages say cfgxlate.
mkdir -p "$drive_c/$tag/tools"
cp "$exe" "$drive_c/$tag/tools/cfgxlate.exe"
exe="C:\\$tag\\tools\\cfgxlate.exe"
translate
[ "$(sed -n 2p "$work/stderr")" = "usage: cfgxlate [options] xml_file [-o int_file]" ] ||
  fail "usage text: $(sed -n 2p "$work/stderr")"
translate -b 4 'cfg\module.xml'
expect_run 1 "cfgxlate: error: Line 1 - BackgroundMaxPriority must be positive and odd
" "started as C:\\...\\cfgxlate.exe"
cd "$drive_c/$tag/tools"
exe=cfgxlate.exe
translate -b 4 module.xml
expect_run 1 "cfgxlate: error: Line 1 - BackgroundMaxPriority must be positive and odd
" "started as cfgxlate.exe"
finish
