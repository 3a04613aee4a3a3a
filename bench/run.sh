#!/usr/bin/env bash
# The benchmark (not a timed test). On a generated module of the realistic
# mix (every element kind, partitions in included files) it prints the
# translator's time next to what reading and writing the same bytes costs:
# `xmllint --stream --noout` on the input files and `cat` of the produced
# outputs into one new file; the ratio translator / (xmllint + cat); peak
# memory as a multiple of the input size; and the time for twice the
# objects. The simple mix (five kinds of element in one file) follows on a
# line of its own, for comparison with earlier figures.
# usage: bash bench/run.sh [partitions] [objects] [build-directory]
set -euo pipefail
partitions=${1:-254}
objects=${2:-1000}
build=${3:-build-bench}
cd "$(dirname "$0")/.."
command -v xmllint >/dev/null || { echo "bench: xmllint is needed (apt-get install libxml2-utils)"; exit 1; }
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DCFGXLATE_TESTS=OFF >/dev/null
cmake --build "$build" -j2 --target cfgxlate cfgxlate_bench_gen >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

now() { date +%s.%N; }
median3() { printf '%s\n' "$@" | sort -g | sed -n 2p; }

# Seconds of one run of a command; its status must be 0. Earlier runs'
# files are flushed first, so that their writing out does not land in the
# time of this one.
timed() {
  local start end
  sync
  start=$(now)
  if ! "$@" > "$work/out.log" 2> "$work/err.log"; then
    echo "bench: failed: $*"; head -5 "$work/err.log"; exit 1
  fi
  end=$(now)
  echo "$end - $start" | bc -l
}

# Each run writes into an empty directory, as cat writes a new file: a file
# system may spend extra time on a rename that replaces an older file (ext4
# starts writing the new file out at once), which is not the translator's
# work. `replace` measures that case too.
# The translator runs inside the input's directory: include names are taken
# from the working directory.
translate() {  # input [replace] -> seconds (median of 3); peak KB in $work/peak
  local input=$1 replace=${2:-} runs=()
  for i in 1 2 3; do
    if [ -z "$replace" ] || [ ! -d "$work/out" ]; then rm -rf "$work/out" && mkdir "$work/out"; fi
    runs+=("$(timed /usr/bin/time -f '%M' -o "$work/peak" env -C "$(dirname "$input")" \
      "$(realpath "$build/cfgxlate")" -outputdir "$work/out" "$(basename "$input")")")
    # A generated module translates without a message.
    if [ -s "$work/err.log" ]; then echo "bench: messages from the translator:" >&2; head -3 "$work/err.log" >&2; exit 1; fi
  done
  median3 "${runs[@]}"
}

# xmllint and cat, each the median of 3: "xmllint_s cat_s" for the inputs
# given, against the outputs now in $work/out.
read_and_copy() {
  local xml=() copy=()
  for i in 1 2 3; do
    xml+=("$(timed xmllint --stream --noout "$@")")
    rm -f "$work/copy"
    copy+=("$(timed sh -c "cat '$work/out'/* > '$work/copy'")")
  done
  echo "$(median3 "${xml[@]}") $(median3 "${copy[@]}")"
}

mb() { echo "$1 / 1000000" | bc -l; }
bytes() { cat "$@" | wc -c; }

gen=$build/bench/cfgxlate_bench_gen
mkdir "$work/real" "$work/real2"
"$gen" "$partitions" "$objects" realistic "$work/real"
"$gen" "$partitions" $((objects * 2)) realistic "$work/real2"
"$gen" "$partitions" "$objects" > "$work/simple.xml"
"$gen" "$partitions" $((objects * 2)) > "$work/simple2.xml"

# The realistic mix.
input_bytes=$(bytes "$work/real"/*.xml)
input2_bytes=$(bytes "$work/real2"/*.xml)
translator=$(translate "$work/real/module.xml")
peak_kb=$(cat "$work/peak")
output_bytes=$(bytes "$work/out"/*)
read -r xmllint_s cat_s <<< "$(read_and_copy "$work/real"/*.xml)"
translator_replacing=$(translate "$work/real/module.xml" replace)
translator2=$(translate "$work/real2/module.xml")

# The simple mix.
simple_bytes=$(bytes "$work/simple.xml")
simple=$(translate "$work/simple.xml")
simple_peak_kb=$(cat "$work/peak")
simple_output_bytes=$(bytes "$work/out"/*)
read -r simple_xmllint_s simple_cat_s <<< "$(read_and_copy "$work/simple.xml")"
simple2=$(translate "$work/simple2.xml")

printf 'machine: %s, %s cores\n' "$(uname -m)" "$(nproc)"
printf 'realistic mix: %d partitions x %d objects, %d input files, %.1f MB; outputs %.1f MB\n' "$partitions" \
  "$objects" "$(ls "$work/real" | wc -l)" "$(mb "$input_bytes")" "$(mb "$output_bytes")"
printf '%-34s %8.3f s\n' "translator (median of 3)" "$translator"
printf '%-34s %8.3f s\n' "translator replacing its outputs" "$translator_replacing"
printf '%-34s %8.3f s\n' "xmllint --stream --noout (median)" "$xmllint_s"
printf '%-34s %8.3f s\n' "cat of the outputs (median)" "$cat_s"
printf '%-34s %8.2f\n' "ratio translator/(xmllint+cat)" "$(echo "$translator / ($xmllint_s + $cat_s)" | bc -l)"
printf '%-34s %8.2f (%d KiB)\n' "peak RSS / input size" "$(echo "$peak_kb * 1024 / $input_bytes" | bc -l)" "$peak_kb"
printf '%-34s %8.3f s (%.1f MB)\n' "translator on twice the objects" "$translator2" "$(mb "$input2_bytes")"
printf '%-34s %8.2f\n' "time ratio 2x / 1x" "$(echo "$translator2 / $translator" | bc -l)"
printf 'simple mix: %.1f MB in, %.1f MB out: translator %.3f s, xmllint %.3f s, cat %.3f s, ratio %.2f,' \
  "$(mb "$simple_bytes")" "$(mb "$simple_output_bytes")" "$simple" "$simple_xmllint_s" "$simple_cat_s" \
  "$(echo "$simple / ($simple_xmllint_s + $simple_cat_s)" | bc -l)"
printf ' peak RSS %.2fx input, twice the objects %.3f s (%.2fx)\n' \
  "$(echo "$simple_peak_kb * 1024 / $simple_bytes" | bc -l)" "$simple2" "$(echo "$simple2 / $simple" | bc -l)"

