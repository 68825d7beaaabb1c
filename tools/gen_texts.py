#!/usr/bin/env python3
"""Builds the language table of the program from its text (standard library only).

The text (src/app/texts/STRINGS.txt) gives, per language section, one id and
its text per line; the table (STRINGS.bin beside it) is the block the program
carries as its resource "STRINGS":

    0 .. 0x3FFFF   65,536 little-endian int32 offsets, one per id; -1: no text
    from 0x40000   the records: uint16 length, then that many Windows-1252
                   bytes; an id's record starts at 0x40000 + its offset

English texts have their own id (1 .. 9999), the text of language L the
id + 10000 x L. Equal texts share one record. The records follow in the
order of their first id, so the same text always gives the same bytes.

Run from anywhere: python3 tools/gen_texts.py [--source FILE] [--out FILE]
"""
import argparse
import os
import re
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_SOURCE = os.path.join(HERE, "..", "src", "app", "texts", "STRINGS.txt")

LANGUAGES = ["English", "German", "French", "Spanish", "Italian", "Russian"]
LANGUAGE_STEP = 10000
ID_COUNT = 65536
MAX_BASE_ID = LANGUAGE_STEP - 1
RECORDS_START = 0x40000
LINE = re.compile(r'^(\d+)\s+"(.*)"\s*$')
SECTION = re.compile(r"^\[(\w+)\]\s*$")


class SourceError(Exception):
    pass


def read_source(path):
    """{stored id: text} of the source file; raises SourceError with file and line."""
    texts = {}
    language = None
    seen_sections = set()
    with open(path, encoding="utf-8") as f:
        lines = f.read().splitlines()
    for number, line in enumerate(lines, 1):
        where = "%s:%d: " % (os.path.normpath(path), number)
        stripped = line.strip()
        if not stripped or stripped.startswith("#"):
            continue
        section = SECTION.match(stripped)
        if section:
            name = section.group(1)
            if name not in LANGUAGES:
                raise SourceError(where + "unknown language [%s]; the languages are %s"
                                  % (name, ", ".join(LANGUAGES)))
            if name in seen_sections:
                raise SourceError(where + "the section [%s] comes twice" % name)
            seen_sections.add(name)
            language = LANGUAGES.index(name)
            continue
        entry = LINE.match(line)
        if not entry:
            raise SourceError(where + 'a line is <id> "<text>", a [Language] or a # comment')
        if language is None:
            raise SourceError(where + "the text comes before the first [Language] section")
        base, text = int(entry.group(1)), entry.group(2)
        if not 1 <= base <= MAX_BASE_ID:
            raise SourceError(where + "the id %d is not between 1 and %d" % (base, MAX_BASE_ID))
        if language and base not in texts:
            raise SourceError(where + "the id %d has no English text" % base)
        stored = base + LANGUAGE_STEP * language
        if stored in texts:
            raise SourceError(where + "the id %d comes twice" % base)
        if not text:
            raise SourceError(where + 'an empty text is written "#emptystring#"')
        try:
            data = text.encode("cp1252")
        except UnicodeEncodeError as e:
            raise SourceError(where + "the text has a character that Windows-1252 lacks: %r"
                              % text[e.start:e.end])
        if len(data) > 0xFFFF:
            raise SourceError(where + "the text is longer than 65,535 bytes")
        texts[stored] = data
    return texts


def build_table(texts):
    """The table's bytes for {stored id: Windows-1252 text}."""
    offsets = [-1] * ID_COUNT
    records = bytearray()
    shared = {}
    for stored in sorted(texts):
        data = texts[stored]
        if data not in shared:
            shared[data] = len(records)
            records += struct.pack("<H", len(data)) + data
        offsets[stored] = shared[data]
    head = struct.pack("<%di" % ID_COUNT, *offsets)
    assert len(head) == RECORDS_START
    return head + bytes(records)


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--source", default=DEFAULT_SOURCE, help="the text of the table")
    parser.add_argument("--out", help="the table to write (default: STRINGS.bin beside the source)")
    args = parser.parse_args(argv)
    out = args.out or os.path.join(os.path.dirname(args.source), "STRINGS.bin")
    try:
        texts = read_source(args.source)
    except (OSError, UnicodeDecodeError, SourceError) as e:
        print("gen_texts: %s" % e, file=sys.stderr)
        return 1
    table = build_table(texts)
    with open(out, "wb") as f:
        f.write(table)
    print("wrote %s: %d texts, %d bytes" % (os.path.normpath(out), len(texts), len(table)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
