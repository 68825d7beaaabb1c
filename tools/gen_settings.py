#!/usr/bin/env python3
"""Generates the settings struct and the one key table of VIRON.INI.

Reads the configuration-key reference of the developer data (markdown key
tables: general options, per-window plot options, colours, folders and tool
values) and writes

    src/core/Settings.h          struct TConfig, one member per key
    src/config/SettingsTable.cpp the descriptor table and `Cfg`

Both outputs are checked in, so the build never needs the developer data.
Run from the repository root:

    python3 tools/gen_settings.py [path/to/reference.md]

without an argument it reads the markdown file of $VIRON_SHARED_DIR (else of
the folder "shared" beside the repository) that holds the key tables.

The script stops with an error when the tables do not give the expected
number of keys, when a key appears twice (compared without regard to case)
or when a cell cannot be understood, so a changed reference cannot slip in
unnoticed.
"""
import os
import re
import sys

# The developer data sits beside the repository (or where VIRON_SHARED_DIR says).
SHARED_DIR = os.environ.get("VIRON_SHARED_DIR",
                            os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "shared"))


def find_reference(marker="General option keys"):
    """The markdown file of the developer data whose text holds marker."""
    for folder, _, files in sorted(os.walk(SHARED_DIR)):
        for name in sorted(files):
            path = os.path.join(folder, name)
            if name.endswith(".md"):
                with open(path, encoding="utf-8") as f:
                    if marker in f.read():
                        return path
    sys.exit("no key tables found under " + SHARED_DIR)


EXPECTED_KEYS = 588          # all keys of the four tables
EXPECTED_WINDOW_KEYS = 285   # the per-window keys, as their own list counts them

SECTIONS = [  # (title of the section, group comment in the struct)
    ("Configuration file", None),
    ("General option keys", "General options"),
    ("Per-window plot option keys", "Per-window plot options"),
    ("Colour keys", "Colours"),
    ("Folder, outside-program and tool value keys", "Folders, outside programs and tool values"),
]

CPP_TYPES = {"Boolean": "bool", "Byte": "uint8_t", "Integer": "int32_t",
             "Single": "float", "Colour": "uint32_t", "String": "std::string"}

# Folder names of the folder keys, as the core constants of core/Def.h name them.
FOLDER_CONSTANTS = {"MirrTest": "MirrTestDir", "Examples": "ExamplesDir", "GlassCat": "GlassCatDir",
                    "LensCat": "LensCatDir", "LensCalc": "LensCalcDir", "Config": "ConfigDir",
                    "Report": "ReportDir", "Import": "ImportDir", "Export": "ExportDir",
                    "Layout": "LayoutDir", "Images": "ImagesDir", "Data": "DataDir",
                    "Temp": "TempDir", "Macros": "MacrosDir"}

# Keys that describe how the current design is analysed: File > New puts
# only these back to their defaults (folders, program paths, colours and
# window options stay as the user set them).
DESIGN_TABLES = {"Ray sampling, sweeps and analysis values",
                 "Optimization, tolerancing and telescope designs"}
DESIGN_SWITCHES = {"Vignetting", "AnalysedField", "RayPattern", "AutoFocus", "AutoInit", "UpdateBFL",
                   "RayTraceType", "ObjectLocation", "WLp", "FieldType", "LengthUnit"}
DESIGN_WINDOW_OPTIONS = {"Scale", "ddmax", "ScaleUnit", "Unit"}
MIRROR_PROFILE_CODES = {"MLGA", "MMRP", "SMRP", "TMRP"}  # mirror tests, not the design

# Settings whose member is not named after the key: StampDateTime is stored
# under "PickDate". The reference has that key written only; it is read back
# as well, so the date stamp of the reports survives a restart.
MEMBER_OF_KEY = {"PickDate": "StampDateTime"}


class Key:
    def __init__(self, name, type_, default, fallback=None, section=None, flags=()):
        self.name = name
        self.member = MEMBER_OF_KEY.get(name, name)
        self.type = type_
        self.default = default
        self.fallback = default if fallback is None else fallback
        self.section = section
        self.flags = set(flags)
        self.comment = ""
        self.symbol = None  # a core constant that names the default
        self.caption = ""


def fail(msg):
    sys.exit("gen_settings: " + msg)


def split_sections(text):
    """Returns {title: body} for the top-level sections of the reference."""
    out = {}
    for m in re.finditer(r"^# [^\n]*?: ([^\n]+)\n(.*?)(?=^# |\Z)", text, re.S | re.M):
        out[m.group(1).strip()] = m.group(2)
    return out


def cells(line):
    return [c.strip() for c in line.strip().strip("|").split("|")]


def tables(body):
    """Yields (caption, header, rows) for every table; the caption is the
    paragraph before the table."""
    caption, lines = "", body.split("\n")
    i = 0
    while i < len(lines):
        line = lines[i]
        if line.startswith("|") and i + 1 < len(lines) and re.match(r"^\|[-| ]+\|$", lines[i + 1]):
            header = cells(line)
            rows = []
            i += 2
            while i < len(lines) and lines[i].startswith("|"):
                rows.append(cells(lines[i]))
                i += 1
            yield caption, header, rows
            continue
        if line.strip():
            caption = line.strip().rstrip(":")
        i += 1


def names(cell):
    return [n.strip().strip("`") for n in cell.split(",") if n.strip()]


class ColourNames:
    def __init__(self, body):
        m = re.search(r"Colour names \(value in hexadecimal.*?\): (.*?)\. A system colour", body, re.S)
        if not m:
            fail("colour-name paragraph not found")
        text = m.group(1)
        self.by_name = {}
        for name, value in re.findall(r'"(cl\w+)" ([0-9A-F]{6,8})', text):
            self.by_name[name.lower()] = (name, int(value, 16))
        sys_part = text[text.index("the system colours"):]
        for nn, name in re.findall(r'(\d+) "(cl\w+)"', sys_part):
            self.by_name[name.lower()] = (name, 0xFF000000 | int(nn))
        if len(self.by_name) != 52:
            fail(f"expected 52 colour names, found {len(self.by_name)}")

    def value(self, text):
        text = text.strip()
        m = re.fullmatch(r'"(cl\w+)"', text)
        if m:
            return self.by_name[m.group(1).lower()][1]
        m = re.fullmatch(r"0x([0-9A-Fa-f]{8})", text)
        if m:
            return int(m.group(1), 16)
        fail(f"colour value {text!r} not understood")

    def name_of(self, value):
        for name, v in self.by_name.values():
            if v == value:
                return name
        return None


def literal(type_, text):
    """Converts a default or fallback cell of a typed table."""
    text = text.strip()
    if type_ == "String":
        m = re.fullmatch(r'"(.*)"', text)
        if not m:
            fail(f"string value {text!r} not understood")
        return m.group(1)
    if type_ == "Single":
        if not re.fullmatch(r"-?\d+(\.\d+)?", text):
            fail(f"real value {text!r} not understood")
        return text
    if not re.fullmatch(r"-?\d+", text):
        fail(f"{type_} value {text!r} not understood")
    return int(text)


def typed_rows(caption, header, rows, section):
    """Tables with the columns key, type, default[, fallback]."""
    col = {h: i for i, h in enumerate(header)}
    out = []
    for row in rows:
        keys = names(row[col["key"]])
        type_ = row[col["type"]]
        default_cell = row[col["default"]]
        fallback_cell = row[col["fallback"]] if "fallback" in col else ""
        flags = set()
        m = re.fullmatch(r"\(the setting `(\w+)`, default (\S+)\)", default_cell)
        if m:  # a key that carries another setting
            if [MEMBER_OF_KEY.get(k) for k in keys] != [m.group(1)]:
                fail(f"row {row}: setting {m.group(1)} has no member mapping")
            default_cell = m.group(2)
        symbol = None
        m = re.fullmatch(r"`(\w+)` \((\d+)\)", default_cell)
        if m:  # a named constant with its value
            symbol, default_cell = m.group(1), m.group(2)
        if default_cell == "not reset":
            flags.add("NotReset")
            default_cell = fallback_cell
            fallback_cell = ""
        defaults = [d for d in default_cell.split(", ")] if len(keys) > 1 and ", " in default_cell else [default_cell] * len(keys)
        if len(defaults) != len(keys):
            fail(f"row {row} has {len(keys)} keys but {len(defaults)} defaults")
        for k, d in zip(keys, defaults):
            dv = literal(type_, d)
            fv = literal(type_, fallback_cell) if fallback_cell else None
            key = Key(k, type_, dv, fv, section, flags)
            key.symbol = symbol
            if caption in DESIGN_TABLES or k in DESIGN_SWITCHES:
                key.flags.add("Design")
            out.append(key)
    return out


def colour_rows(header, rows, section, colours):
    """Colour tables: key, default, fallback (possibly twice per row)."""
    out = []
    for j in range(0, len(header), 3):  # column groups: all keys of the first, then the second
        for row in rows:
            if header[j] != "key" or not row[j]:
                continue
            for k in names(row[j]):
                d = row[j + 1]
                f = row[j + 2]
                flags = set()
                if d == "not reset":
                    flags.add("NotReset")
                    d, f = f, ""
                out.append(Key(k, "Colour", colours.value(d), colours.value(f) if f else None, section, flags))
    return out


def area_rows(header, rows, section, colours):
    out = []
    for row in rows:
        for j in range(1, len(header)):
            m = re.fullmatch(r'(.+?)(?: \(fallback (.+)\))?', row[j])
            out.append(Key(row[0] + header[j], "Colour", colours.value(m.group(1)),
                           colours.value(m.group(2)) if m.group(2) else None, section))
    return out


def window_rows(header, rows, section, option_types):
    """Per-window tables: a code column, a window column, then one column per option."""
    out = []
    for row in rows:
        code = row[0]
        for j in range(2, len(header)):
            cell = row[j]
            if not cell:
                continue
            option = header[j]
            type_ = option_types(code, option)
            # The four source-type keys are marked read only in the reference;
            # they are written as well, so the choice made in the mirror-profile
            # dialogs survives a restart.
            m = re.fullmatch(r"(\S+)(?: / (\S+))?( \(read only\))?", cell)
            if not m:
                fail(f"cell {cell!r} of {code}{option} not understood")
            key = Key(code + option, type_, literal(type_, m.group(1)),
                      literal(type_, m.group(2)) if m.group(2) else None, section)
            if option in DESIGN_WINDOW_OPTIONS and code not in MIRROR_PROFILE_CODES:
                key.flags.add("Design")
            out.append(key)
    return out


def window_option_types(body):
    """The option-type table of the per-window keys."""
    types = {}
    integer_scale = set()
    for caption, header, rows in tables(body):
        if header[:2] != ["option", "type"]:
            continue
        for row in rows:
            for j in range(0, len(row), 2):
                if not row[j]:
                    continue
                opts = names(re.sub(r"\(.*?\)", "", row[j]))
                type_cell = row[j + 1]
                m = re.fullmatch(r"(\w+); (\w+) for (.*)", type_cell)
                if m:
                    integer_scale = set(n.strip() for n in m.group(3).replace(" and ", ", ").split(","))
                    type_cell = m.group(1)
                for o in opts:
                    types[o] = type_cell
    if not types:
        fail("option types of the per-window keys not found")

    def option_type(code, option):
        if option == "Scale" and code in integer_scale:
            return "Integer"
        return types[option]
    return option_type


def single_window_keys(body, section):
    m = re.search(r"Single keys of the same kind: (.*)", body)
    if not m:
        fail("single per-window keys not found")
    out = []
    for name, type_, value in re.findall(r"`(\w+)` \((\w+), (\S+?)\)", m.group(1)):
        out.append(Key(name, type_, literal(type_, value), None, section))
    return out


def listed_window_keys(body):
    m = re.search(r"All keys of this \w+ \((\d+)\), by option: (.*)", body)
    if not m:
        fail("list of all per-window keys not found")
    listed = re.findall(r"`(\w+)`", m.group(2))
    if int(m.group(1)) != len(listed):
        fail(f"the per-window key list says {m.group(1)} but names {len(listed)}")
    return listed


def parse(text):
    sections = split_sections(text)
    for title, _ in SECTIONS:
        if title not in sections:
            fail(f"section {title!r} not found")
    colours = ColourNames(sections["Configuration file"])
    keys = []
    for title, group in SECTIONS[1:]:
        body = sections[title]
        option_types = window_option_types(body) if title == "Per-window plot option keys" else None
        part_keys = []
        for caption, header, rows in tables(body):
            first = len(part_keys)
            if header[0] == "key" and "type" in header:
                part_keys += typed_rows(caption, header, rows, group)
            elif header[0] == "key" and header[1] == "fixed name":
                for row in rows:
                    folder = re.fullmatch(r'"(\w+)\\"', row[1]).group(1)
                    k = Key(row[0], "String", FOLDER_CONSTANTS[folder], None, group, {"ProgramFolder"})
                    part_keys.append(k)
            elif header[0] == "key" and header[1] == "program":
                part_keys += [Key(n, "String", "", None, group) for row in rows for n in names(row[0])]
            elif header[0] == "key" and header[1] == "default":
                part_keys += colour_rows(header, rows, group, colours)
            elif header[0] == "area":
                part_keys += area_rows(header, rows, group, colours)
            elif header[:2] == ["code", "window"] and option_types and len(header) > 4:
                part_keys += window_rows(header, rows, group, option_types)
            for k in part_keys[first:]:
                k.caption = short_caption(caption)
        if option_types:
            singles = single_window_keys(body, group)
            for k in singles:
                k.caption = "single keys of individual windows"
            part_keys += singles
            listed = listed_window_keys(body)
            got = [k.name for k in part_keys]
            if sorted(got) != sorted(listed) or len(listed) != EXPECTED_WINDOW_KEYS:
                fail("per-window keys differ from their list: "
                     f"missing {sorted(set(listed) - set(got))}, extra {sorted(set(got) - set(listed))}")
        keys += part_keys
    seen = {}
    for k in keys:
        low = k.name.lower()
        if low in seen:
            fail(f"key {k.name} appears twice")
        seen[low] = k
    if len(keys) != EXPECTED_KEYS:
        fail(f"expected {EXPECTED_KEYS} keys, parsed {len(keys)}")
    for k in keys:
        if k.type == "Colour":
            k.comment = colours.name_of(k.default) or ""
    return keys


def short_caption(caption):
    """The caption of a table, cut to its first clause, for the struct's comments."""
    text = re.split(r" \(|: |\. ", caption)[0]
    return text[0].lower() + text[1:] if text else text


def cpp_value(k, v):
    if k.type == "Boolean":
        return "true" if v else "false"
    if k.type == "Single":
        return v + ("f" if "." in v else ".0f")
    if k.type == "Colour":
        return f"0x{v:08X}"
    if k.type == "String":
        if "ProgramFolder" in k.flags:
            return v
        return '"' + v.replace("\\", "\\\\").replace('"', '\\"') + '"'
    return str(v)


def table_value(k, v):
    """A default or fallback as a TSettingValue initializer."""
    if k.type == "String":
        return "{0, " + cpp_value(k, v) + "}"
    if k.type == "Boolean":
        return "{" + ("1" if v else "0") + "}"
    return "{" + cpp_value(k, v) + "}"


HEADER = """\
// Generated by tools/gen_settings.py from the configuration-key reference;
// do not edit by hand: change the generator or the reference and run it again.
"""


def write_struct(keys, path):
    out = [HEADER, "#pragma once\n",
           "// Every user setting of the program, one member per key of VIRON.INI\n"
           "// (section \"Configuration\"), named after its key. The initial values are\n"
           "// the values at program load, before the file is read; the key table in\n"
           "// config/SettingsTable.h gives each key's default and fallback.\n",
           "#include <cstdint>\n#include <string>\n\n#include \"core/Def.h\"\n\n",
           "struct TConfig {\n"]
    group = None
    for k in keys:
        if (k.section, k.caption) != group:
            if group is not None:
                out.append("\n")
            out.append(f"    // {k.section}: {k.caption}\n")
            group = (k.section, k.caption)
        init = k.symbol or cpp_value(k, k.default)
        if "ProgramFolder" in k.flags:
            init = '""'  # the program folder is known only at run time
        comment = f"  // {k.comment}" if k.comment else ""
        if "ProgramFolder" in k.flags:
            comment = "  // set by LoadConfig / SetConfigDefaults"
        if k.member != k.name:
            comment = f'  // key "{k.name}"'
        out.append(f"    {CPP_TYPES[k.type]} {k.member} = {init};{comment}\n")
    out.append("};\n\nextern TConfig Cfg;\n")
    with open(path, "w", newline="\n") as f:
        f.write("".join(out))


def write_table(keys, path):
    flag_names = {"NotReset": "sfNotReset", "ProgramFolder": "sfProgramFolder", "Design": "sfDesign"}
    out = [HEADER, '#include "config/SettingsTable.h"\n\n#include "core/Settings.h"\n\n',
           "TConfig Cfg;\n\n",
           "namespace {\n\n",
           "constexpr TSettingKey KeyTable[] = {\n"]
    for k in keys:
        flags = " | ".join(flag_names[f] for f in sorted(k.flags) if f in flag_names) or "0"
        default = "{" + k.symbol + "}" if k.symbol else table_value(k, k.default)
        out.append(f'    {{"{k.name}", &TConfig::{k.member}, {default}, '
                   f"{table_value(k, k.fallback)}, {flags}}},\n")
    out.append("};\n\n}  // namespace\n\n"
               "std::span<const TSettingKey> SettingKeys() { return KeyTable; }\n")
    with open(path, "w", newline="\n") as f:
        f.write("".join(out))


def main():
    reference = sys.argv[1] if len(sys.argv) > 1 else find_reference()
    with open(reference, encoding="utf-8") as f:
        keys = parse(f.read())
    root = os.path.join(os.path.dirname(__file__), "..")
    write_struct(keys, os.path.join(root, "src", "core", "Settings.h"))
    write_table(keys, os.path.join(root, "src", "config", "SettingsTable.cpp"))
    print(f"gen_settings: {len(keys)} keys")


if __name__ == "__main__":
    main()
