#!/usr/bin/env python3
"""Makes a configuration file that the translator reads but that is not
well-formed XML into well-formed copies, without moving any line, so that a
schema validator reports the lines of the original:

  - a bare "&" becomes "&amp;";
  - an attribute written twice in one tag keeps its first value (the later
    ones are blanked out);
  - an end tag spelled differently from its start tag is respelled;
  - the xi prefix is declared where an include block uses it undeclared;
  - a fragment with several top-level elements gives one copy per element,
    every other line's text blanked out.

usage: schema_repair.py FILE OUTDIR   (prints the path of each copy)
"""
import os
import re
import sys

TAG = re.compile(r"<!--.*?-->|<\?.*?\?>|<[^>]*>", re.S)
ATTRIBUTE = re.compile(r'(\s+)([^\s=/>]+)(\s*=\s*"[^"]*")')
XINCLUDE = 'xmlns:xi="http://www.w3.org/2001/XInclude"'


def blank(text):
    """The line ends of `text` only."""
    return "".join(c for c in text if c == "\n")


def repair_start_tag(tag):
    seen = set()

    def keep_first(match):
        name = match.group(2)
        if name in seen:
            return " " * len(match.group(0)) if "\n" not in match.group(0) else blank(match.group(0))
        seen.add(name)
        return match.group(0)

    tag = ATTRIBUTE.sub(keep_first, tag)
    if re.match(r"<Included(Partitions|XML)\b", tag) and "xmlns:xi" not in tag:
        tag = tag[:-1].rstrip("/") + " " + XINCLUDE + ("/>" if tag.endswith("/>") else ">")
    return tag


def main():
    path, outdir = sys.argv[1], sys.argv[2]
    with open(path, encoding="utf-8", errors="surrogateescape") as f:
        text = f.read()
    text = re.sub(r"&(?!#?\w+;)", "&amp;", text)

    out = []
    stack = []
    roots = []  # [start, end) of each top-level element in the repaired text
    position = 0
    length = 0
    for match in TAG.finditer(text):
        out.append(text[position : match.start()])
        length += match.start() - position
        tag = match.group(0)
        name = re.match(r"</?([^\s/>]*)", tag).group(1) if not tag.startswith(("<!", "<?")) else ""
        start = length
        if tag.startswith("</"):
            if stack:
                tag = "</" + stack.pop() + tag[2 + len(name) :]
            if not stack and roots:
                roots[-1][1] = start + len(tag)
        elif name:
            tag = repair_start_tag(tag)
            if not stack:
                roots.append([start, start + len(tag)])
            if not tag.endswith("/>"):
                stack.append(name)
        out.append(tag)
        length += len(tag)
        position = match.end()
    out.append(text[position:])
    repaired = "".join(out)

    base = os.path.join(outdir, os.path.basename(path))
    if len(roots) <= 1:
        copies = [repaired]
    else:
        # The declaration, when there is one, stays at the top of each copy.
        head = re.match(r"\s*<\?xml.*?\?>", repaired, re.S)
        keep_head = head.end() if head else 0
        copies = []
        for start, end in roots:
            copies.append(
                repaired[:keep_head]
                + blank(repaired[keep_head:start])
                + repaired[start:end]
                + blank(repaired[end:])
            )
    for i, copy in enumerate(copies):
        name = base if len(copies) == 1 else "%s.%d.xml" % (base, i + 1)
        with open(name, "w", encoding="utf-8", errors="surrogateescape") as f:
            f.write(copy)
        print(name)


if __name__ == "__main__":
    main()
