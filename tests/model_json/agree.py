#!/usr/bin/env python3
"""Checks a --model-json document against the other outputs of the same run.

usage: agree.py RUN_DIR MODEL VERBOSE SVG MEMORY_SVG

SVG is the run's --schedule-svg picture, MEMORY_SVG its --memory-svg map.
Every object number in the model equals the one the verbose dump (-e) lists
and opens an object in its partition's block of the integrate file; every
kernel object number opens an object in the integrate file's kernel block,
the one the partition's object links or maps to; every window equals a bar
of the schedule picture (data-*) and the marks of period starts agree;
every placement of the memory section equals a bar of the memory map, one
for one (space, first address, length, kind, partition, and the name and
file:line its hover text gives); every size and SHA-256 equals that of the
file on disk. Prints each disagreement and exits 1 if there was one.
"""
import collections
import hashlib
import html
import json
import os
import re
import sys

if len(sys.argv) != 6:
    sys.exit(__doc__)
run_dir, model_path, verbose_path, svg_path, memory_svg_path = sys.argv[1:6]
model = json.load(open(model_path, encoding="utf-8"))
faults = []


def fault(text):
    faults.append(text)


# Files: as named in the run's directory, size and digest of the bytes on disk.
for member in ("inputs", "outputs"):
    for entry in model[member]:
        data = open(os.path.join(run_dir, entry["file"]), "rb").read()
        if entry["size"] != len(data) or entry["sha256"] != hashlib.sha256(data).hexdigest():
            fault(f"{member}: {entry['file']}: size or SHA-256 differs from the file on disk")
named = [os.path.basename(e["file"]) for e in model["outputs"]]
if os.path.basename(model_path) in named:
    fault("outputs: the model lists itself")

# The verbose dump: under "Partition: NAME" (or "Kernel Partition: NAME") a
# heading per kind, then "name, ObjectIndex=N".
VERBOSE_KINDS = {"Processes:": "processes", "Tasks:": "tasks", "Semaphores:": "semaphores",
                 "IO Devices:": "io_devices", "Clocks:": "clocks", "Links:": "links",
                 "Sampling Ports:": "sampling_ports", "Queuing Ports:": "queuing_ports",
                 "Connections:": "connections", "Memory Regions:": "memory_regions",
                 "Partition HM Links:": "hm_links"}
dumped = collections.defaultdict(list)
partition = kind = None
for line in open(verbose_path, encoding="utf-8", errors="replace"):
    m = re.match(r"^(?:Kernel )?Partition: (\S+) =>", line)
    if m:
        partition, kind = m.group(1), None
        continue
    stripped = line.strip()
    if line.startswith("\t\t") and not line.startswith("\t\t\t"):
        kind = VERBOSE_KINDS.get(stripped)
        continue
    m = re.match(r"^\t\t\t([^,]+), ObjectIndex=(\d+)", line)
    if m and partition is not None and kind is not None:
        dumped[(partition, kind, m.group(1))].append(int(m.group(2)))

# The integrate file: the kernel block and one block per address space, each
# object's lines by its number.
integrate_name = next((e["file"] for e in model["outputs"] if e["file"].endswith(".int")), None)
blocks = collections.defaultdict(dict)
if integrate_name is None:
    fault("outputs: no integrate file listed")
else:
    block = number = None
    for line in open(os.path.join(run_dir, integrate_name), encoding="utf-8", errors="replace"):
        line = line.rstrip("\n")
        if line == "Kernel":
            block = "Kernel"
        elif line.startswith("AddressSpace\t"):
            block = line.split("\t")[-1]
        m = re.match(r"^\tObject\t(\d+)$", line)
        if m:
            number = int(m.group(1))
            blocks[block][number] = []
        elif line == "\tEndObject":
            number = None
        elif number is not None:
            blocks[block][number].append(line.strip().split())
kernel = blocks.get("Kernel", {})
kernel_by_region = {}
for number, lines in kernel.items():
    for words in lines:
        if len(words) == 2 and words[0] in ("MemoryRegion", "Name"):
            kernel_by_region[words[1]] = number

LISTS = ("processes", "tasks", "semaphores", "io_devices", "clocks", "links", "sampling_ports",
         "queuing_ports", "connections", "memory_regions", "hm_links")
NO_OBJECT = 65535
checked = 0
modelled = set()
for p in model["partitions"]:
    space = "Kernel" if p["KernelPartition"] else p["name"]
    for kind in LISTS:
        for o in p[kind]:
            where = f"{p['name']}: {kind}: {o['name']}"
            number = o["object_number"]
            modelled.add((p["name"], kind, o["name"]))
            listed = dumped.get((p["name"], kind, o["name"]))
            if listed is not None and number not in listed:
                fault(f"{where}: object number {number}, the verbose dump says {listed}")
            if number != NO_OBJECT and listed is not None and number not in blocks.get(space, {}):
                fault(f"{where}: object number {number} opens no object in block {space}")
            k = o.get("kernel_object_number")
            if k is not None:
                if k not in kernel:
                    fault(f"{where}: kernel object number {k} opens no kernel object")
                for words in blocks.get(space, {}).get(number, []):
                    if words[0] == "OtherObjectNumber" and int(words[1]) != k:
                        fault(f"{where}: kernel object {k}, its object links to {words[1]}")
                    if words[0] == "MapTo" and kernel_by_region.get(words[1]) != k:
                        fault(f"{where}: kernel object {k}, its object maps to {words[1]}")
            checked += 1
    for member in ("memory_region_object", "memory_pool_object", "release_semaphore_object", "port_task_object"):
        k = p[member]
        target = kernel if member != "port_task_object" else blocks.get(space, {})
        if k is not None and k not in target:
            fault(f"{p['name']}: {member} {k} opens no object")
    if p["memory_region_object"] is not None and kernel_by_region.get("MR_" + p["name"]) != p["memory_region_object"]:
        fault(f"{p['name']}: memory_region_object is not MR_{p['name']}")
for key, numbers in dumped.items():
    if key not in modelled:
        fault(f"{key[0]}: {key[1]}: {key[2]}: in the verbose dump (ObjectIndex={numbers}), not in the model")

# Windows against the picture's bars: schedule identifier, sub-schedule
# identifier (0 without multiple-core support), core, partition, start and
# duration in nanoseconds; and the period-start marks, one per bar of a
# window that starts a period.
bars = collections.Counter()
svg = open(svg_path, encoding="utf-8").read()
for m in re.finditer(r'<rect class="window"([^>]*)>', svg):
    a = dict(re.findall(r'data-([a-z-]+)="([^"]*)"', m.group(1)))
    bars[(a.get("schedule"), a.get("sub-schedule"), a["core"], a["partition"], a["start-ns"], a["duration-ns"])] += 1
windows = collections.Counter()
period_starts = 0


def add_windows(schedule, sub, record):
    global period_starts
    for w in record["windows"]:
        if w["start_ns"] is None:
            continue
        for core in w["cores"]:
            windows[(str(schedule), sub, str(core), w["partition"], str(w["start_ns"]), str(w["duration_ns"]))] += 1
            period_starts += 1 if w["PartitionPeriodStart"] else 0


for s in model["schedules"]:
    add_windows(s["identifier"], "0", s)
    for sub in s["sub_schedules"]:
        add_windows(s["identifier"], str(sub["identifier"]), sub)
unmatched = (windows - bars) + (bars - windows)
for key in sorted(unmatched, key=str):
    fault(f"window {key}: {windows[key]} in the model, {bars[key]} bars in the picture")
# The legend's mark is followed by its text.
marks = len(re.findall(r'class="period-start"[^>]*/>(?!<text)', svg))
if marks != period_starts:
    fault(f"period starts: {period_starts} in the model, {marks} marks in the picture")

# Placements against the memory map's bars. The map names a partition as
# the configuration does: the kernel partition by its KernelUserName.
lookup = {p["name"]: p["KernelUserName"] if p["KernelPartition"] else p["name"] for p in model["partitions"]}
placements = collections.Counter()
for space in ("physical", "virtual"):
    for e in model["memory"][space]:
        partition = lookup.get(e["partition"], e["partition"])
        if e["kind"] == "pool":
            name = f"memory pool of {partition}"
        elif e["kind"] == "stack":
            name = f"stack of * {e['name']} of {partition}"
        else:
            name = f"{e['kind']} {e['name']} of {partition}"
        placements[(partition if space == "virtual" else space, int(e["first"], 16), int(e["length"], 16), e["kind"],
                    partition, name, f"{e['file']}:{e['line']}")] += 1
placed = collections.Counter()
memory_svg = open(memory_svg_path, encoding="utf-8").read()
for m in re.finditer(r'<g><title>([^<]*)</title><rect class="placement"([^>]*)>', memory_svg):
    a = dict(re.findall(r'data-([a-z-]+)="([^"]*)"', m.group(2)))
    # Name, kind and partition, range, size, file:line, then any findings.
    tip = html.unescape(m.group(1)).split("\n")
    name = re.sub(r"^stack of (?:process|task) ", "stack of * ", tip[0])
    placed[(html.unescape(a["space"]), int(a["first"], 16), int(a["length"], 16), a["kind"],
            html.unescape(a["partition"]), name, tip[4] if len(tip) > 4 else None)] += 1
unmatched = (placements - placed) + (placed - placements)
for key in sorted(unmatched, key=str):
    fault(f"placement {key}: {placements[key]} in the model, {placed[key]} bars in the memory map")

for text in faults:
    print(f"FAIL: {model_path}: {text}")
if not faults:
    print(f"{model_path}: {checked} objects, {sum(windows.values())} window bars, "
          f"{sum(placements.values())} placements agree")
sys.exit(1 if faults else 0)
