#!/usr/bin/env bash
# --memory-svg end to end: the memory map of a generated module of 254
# partitions with several placements each is well-formed XML that an SVG
# renderer draws, has exactly one bar per placement of the configuration
# (its data-* compared with the placements worked out here from the same
# numbers), links the shared region, is the same from run to run, is
# written under the name as given and not by a failed run; with
# --check-memory the example's faulty placements carry their rules.
# usage: memory_svg_test.sh CFGXLATE EXAMPLE_XML
. "$(dirname "$0")/lib/test_setup.sh"
bin=$1
example=$2
require_tools xmllint rsvg-convert

# Partition i has its own MiB at base = 0x80000000 + i * 0x100000: a pool
# of 0x10000 at base, a process stack of 0x1000 (0x2000 with its margin,
# page-rounded) at base + 0x10000, a region "code" at base + 0x20000 and
# virtual 0x400000 (0x8000), a requirement "data" at base + 0x30000
# (0x4000) and a virtual-only region "heap" at 0x500000 (0x10000); every
# 50th partition also maps the shared region "bus" at 0x70000000 (0x1000).
# The kernel partition has one process stack at 0x10000000.
make_module() {
  local i base
  echo '<?xml version="1.0" encoding="UTF-8"?>'
  echo '<ARINC_653_Module ModuleName="Many">'
  echo '<Partition PartitionIdentifier="0" PartitionName="Kernel" KernelPartition="true">'
  echo '<Process Name="watchdog" StackSize="0x1000" StackPhysicalAddress="0x10000000"/>'
  echo '</Partition>'
  for i in $(seq 1 254); do
    base=$((0x80000000 + i * 0x100000))
    printf '<Partition PartitionIdentifier="%d" PartitionName="app_%03d" MemoryPoolSize="0x10000" MemoryPoolPhysicalAddress="0x%x">\n' "$i" "$i" "$base"
    printf '<Process Name="main_%d" StackSize="0x1000" StackPhysicalAddress="0x%x"/>\n' "$i" $((base + 0x10000))
    printf '<Memory_Region RegionName="code" PhysicalAddress="0x%x" Size="0x8000" VirtualAddress="0x400000"/>\n' $((base + 0x20000))
    printf '<Memory_Requirements RegionName="data" Type="Data" SizeBytes="0x4000" Access="Read_Write" PhysicalAddress="0x%x"/>\n' $((base + 0x30000))
    echo '<Memory_Region RegionName="heap" VirtualAddress="0x500000" Size="0x10000"/>'
    [ $((i % 50)) -eq 0 ] && echo '<Memory_Region RegionName="bus" PhysicalAddress="0x70000000" Size="0x1000"/>'
    echo '</Partition>'
  done
  echo '<Module_Schedule ScheduleName="Main" ScheduleIdentifier="1" InitialModuleSchedule="true">'
  echo '<Module_Sub_Schedule SubScheduleIdentifier="1" MajorFrameSeconds="0.01">'
  echo '<Partition_Schedule PartitionIdentifier="1" PeriodSeconds="0.01" PeriodDurationSeconds="0.005" Core="0">'
  echo '<Window_Schedule WindowStartSeconds="0" WindowDurationSeconds="0.005"/></Partition_Schedule>'
  echo '</Module_Sub_Schedule>'
  echo '</Module_Schedule>'
  echo '</ARINC_653_Module>'
}

# The same placements as "partition kind space first length" lines.
expected_placements() {
  local i base p
  echo "Kernel stack physical 0x10000000 0x2000"
  for i in $(seq 1 254); do
    base=$((0x80000000 + i * 0x100000))
    p=$(printf 'app_%03d' "$i")
    printf '%s pool physical 0x%x 0x10000\n' "$p" "$base"
    printf '%s stack physical 0x%x 0x2000\n' "$p" $((base + 0x10000))
    printf '%s region physical 0x%x 0x8000\n' "$p" $((base + 0x20000))
    printf '%s region %s 0x400000 0x8000\n' "$p" "$p"
    printf '%s requirement physical 0x%x 0x4000\n' "$p" $((base + 0x30000))
    printf '%s region %s 0x500000 0x10000\n' "$p" "$p"
    [ $((i % 50)) -eq 0 ] && printf '%s region physical 0x70000000 0x1000\n' "$p"
  done
}

bars() {  # the placements of a map as the same lines
  grep -o '<rect class="placement" data-partition="[^"]*" data-kind="[^"]*" data-space="[^"]*" data-first="[^"]*" data-length="[^"]*"' "$1" |
    sed -E 's/.*data-partition="([^"]*)" data-kind="([^"]*)" data-space="([^"]*)" data-first="([^"]*)" data-length="([^"]*)"/\1 \2 \3 \4 \5/'
}

make_module > "$work/many.xml"
mkdir -p "$work/run" "$work/out"
if ! (cd "$work/run" && "$bin" -m -outputdir "$work/out" --memory-svg many.svg "$work/many.xml") > "$work/err" 2>&1; then
  fail "many.xml: translation failed"; cat "$work/err"
fi
[ ! -s "$work/err" ] || { fail "many.xml: messages"; cat "$work/err"; }
map=$work/run/many.svg
[ -s "$map" ] || fail "many.svg not written where named"
[ ! -e "$work/out/many.svg" ] || fail "many.svg written into the output directory"
xmllint --noout "$map" || fail "many.svg: not well-formed XML"
if ! rsvg-convert -o "$work/many.png" "$map" || [ ! -s "$work/many.png" ]; then
  fail "many.svg: rsvg-convert did not render it"
fi
expected_placements | sort > "$work/expected"
bars "$map" | sort > "$work/actual"
cmp -s "$work/expected" "$work/actual" || { fail "many.svg: bars differ from the placements"; diff "$work/expected" "$work/actual" | head; }
count=$(grep -c '<g class="shared-link">' "$map")
[ "$count" -eq 1 ] || fail "many.svg: $count shared-region links, expected 1"
count=$(grep -c '<g class="memory-panel"' "$map")
[ "$count" -eq 2 ] || fail "many.svg: $count panels, expected 2 (physical, and the address spaces in one)"
grep -q 'data-findings' "$map" && fail "many.svg: findings marked without --check-memory"
cp "$map" "$work/first.svg"
(cd "$work/run" && "$bin" -m -outputdir "$work/out" --memory-svg=many.svg "$work/many.xml") > /dev/null 2>&1
cmp -s "$work/first.svg" "$map" || fail "many.svg: a second run gave other bytes"

# The example's findings on the bars they name, rules in table order (the
# stack: 0x2000 + 500 bytes, three pages).
(cd "$work/run" && "$bin" -q0 -m -outputdir "$work/out" --check-memory --memory-svg example.svg "$example") \
  > /dev/null 2>&1 || fail "example: translation failed"
grep -o 'data-partition="[^"]*" data-kind="[^"]*" data-space="physical" data-first="[^"]*" data-length="[^"]*" data-findings="[^"]*"' \
  "$work/run/example.svg" | sed -E 's/data-[a-z]+="([^"]*)"/\1/g' > "$work/marked"
cat > "$work/wanted" <<'WANTED'
Nav stack physical 0x20010800 0x3000 address-alignment
Nav region physical 0x40000000 0x10000 physical-overlap
Nav region physical 0x20020000 0x800 page-shared
Disp region physical 0x3ff00000 0x108000 physical-overlap
Disp region physical 0x20020800 0x800 page-shared address-alignment
WANTED
cmp -s "$work/wanted" "$work/marked" || { fail "example: marked bars differ"; diff "$work/wanted" "$work/marked"; }

# A failed run (the example refuses to translate for multiple cores) leaves no picture.
mkdir -p "$work/failed"
if (cd "$work/failed" && "$bin" -outputdir "$work/failed" --memory-svg failed.svg "$example") > /dev/null 2>&1; then
  fail "the example translated for multiple cores"
fi
[ ! -e "$work/failed/failed.svg" ] || fail "a failed run wrote its map"

finish ok
