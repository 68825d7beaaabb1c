#!/usr/bin/env python3
"""Builds the lens calculator's seven glass tables (src/catalogs/LensGlassData.cpp)
from the public-domain refractive-index database.

Each table row names a glass and holds its indices at the F, e and C lines
(486.13, 546.07 and 656.27 nm), relative to air, rounded to five decimals.
The rows and their order are fixed (ROWS); a few rows carry fixed values
(GIVEN); every other row is computed from the database file found for its
name (see find_source). A name without data covering the three lines is
left out of the program's table, keeps its row number free, and is listed
on standard output; no index is ever made up.

Usage: tools/gen_lens_glasses.py [--db DIR] [--out FILE]
Standard library only.
"""
import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import glassyaml  # noqa: E402
from gen_glass_catalogs import database_index  # noqa: E402
from realtext import format_real  # noqa: E402

LINES_UM = (0.48613, 0.54607, 0.65627)  # F, e, C
LINE_D_UM = 0.58756

# The tables in the order of the calculator's "Glass Catalog" list: the
# list item (blanks included), the database folder of the maker (None: every
# row has its own source in MATERIALS) and the rows in table order.
ROWS = [
    ("Hoya ", "hoya", [
        "ADC1", "ADF10", "ADF50", "BAC4", "BACD2", "BACD4", "BACD5", "BACD10", "BACD11", "BACD12",
        "BACD14", "BACD15", "BACD16", "BACD18", "BACED5", "BACED20", "BAF8", "BAF10", "BAF11",
        "BAF12", "BAFD7", "BAFD8", "BAFD15", "BSC7", "C3", "CF6", "F1", "F2", "F3", "F5", "F8",
        "FC5", "FCD1", "FCD10", "FD1", "FD2", "FD4", "FD5", "FD6", "FD7", "FD8", "FD10", "FD11",
        "FD13", "FD14", "FD15", "FD19", "FD60", "FD110", "FD140", "FDS1", "FDS9", "FDS30", "FDS90",
        "FEL1", "FEL2", "FEL6", "FF5", "FL5", "FL6", "LAC7", "LAC8", "LAC9", "LAC10", "LAC12",
        "LAC13", "LAC14", "LACL2", "LACL5", "LACL6", "LACL9", "LAF2", "LAF3", "LAF7", "LAFL2",
        "NBF1", "NBF2", "NBFD3", "NBFD10", "NBFD11", "NBFD12", "NBFD13", "NBFD15", "PCD4", "SBF1",
        "TAC4", "TAC6", "TAC8", "TAF1", "TAF3", "TAF4", "TAF5", "TAFD5", "TAFD10", "TAFD30",
        "TAFD43",
    ]),
    ("Ohara", "ohara", [
        "BAH10", "BAH11", "BAH13", "BAH22", "BAH26", "BAH27", "BAH28", "BAH30", "BAH32", "BAH71",
        "BAH77", "BAH78", "BAL2", "BAL3", "BAL5", "BAL7", "BAL11", "BAL12", "BAL14", "BAL15",
        "BAL22", "BAL35", "BAL41", "BAM3", "BAM4", "BAM5", "BAM8", "BAM9", "BAM12", "BAM21",
        "BAM23", "BAM25", "BPH5", "BPH35", "BPH40", "BPH45", "BPH50", "BPM4", "BPM51", "BSL1",
        "BSL3", "BSL21", "BSL22", "BSM2", "BSM4", "BSM6", "BSM7", "BSM9", "BSM10", "BSM14",
        "BSM15", "BSM16C", "BSM16", "BSM21", "BSM22", "BSM23", "BSM24", "BSM25", "BSM28", "FSL3",
        "FTL8", "FTL10", "LAH71", "LAH78", "LAL58", "LAM7", "LAM51", "LAM52", "LAM58", "LAM59",
        "LAM61", "NSL2", "NSL3", "NSL5", "NSL7", "NSL33", "NSL36", "PBH1", "PBH3", "PBH3W",
        "PBH4W", "PBH4", "PBH6W", "PBH6", "PBH10", "PBH11W", "PBH11", "PBH13W", "PBH13", "PBH14",
        "PBH14W", "PBH21", "PBH23W", "PBH23", "PBH25", "PBH25W", "PBH53W", "PBH53", "PBH71",
        "PBH72", "PBL1", "PBL2", "PBL6", "PBL21", "PBL22", "PBL25", "PBL26", "PBL27", "PBM1",
        "PBM2", "PBM3", "PBM4", "PBM5", "PBM6", "PBM8", "PBM9", "PBM22", "PBM25", "PBM27",
        "PBM28W", "PBM28", "PBM35", "PBM39", "S-APL", "S-BAH10", "S-BAH11", "S-BAH27", "S-BAH28",
        "S-BAH54", "S-BAL2", "S-BAL3", "S-BAL11", "S-BAL12", "S-BAL14", "S-BAL22", "S-BAL35",
        "S-BAL41", "S-BAL42", "S-BAL50", "S-BAM3", "S-BAM4", "S-BAM12", "S-BSL7", "S-BSM2",
        "S-BSM4", "S-BSM9", "S-BSM10", "S-BSM14", "S-BSM15", "S-BSM16", "S-BSM18", "S-BSM22",
        "S-BSM25", "S-BSM28", "S-BSM36", "S-BSM71", "S-BSM81", "S-BSM93", "S-FPL51", "S-FPL52",
        "S-FPL53", "S-FSL5", "S-FTM16", "S-LAH51", "S-LAH52", "S-LAH53", "S-LAH54", "S-LAH55",
        "S-LAH58", "S-LAH59", "S-LAH60", "S-LAH63", "S-LAH64", "S-LAH65", "S-LAH66", "S-LAH67",
        "S-LAH75", "S-LAH79", "S-LAL7", "S-LAL8", "S-LAL9", "S-LAL10", "S-LAL11", "S-LAL12",
        "S-LAL13", "S-LAL14", "S-LAL18", "S-LAL52", "S-LAL54", "S-LAL56", "S-LAL58", "S-LAL59",
        "S-LAL60", "S-LAL61", "S-LAM2", "S-LAM3", "S-LAM7", "NM S-LAM51", "NM S-LAM52", "S-LAM54",
        "S-LAM55", "S-LAM59", "S-LAM60", "S-LAM66", "S-NPH1", "S-NPH2", "S-NSL3", "S-NSL5",
        "S-NSL36", "S-PHM51", "S-PHM52", "S-PHM53", "S-TIH1", "S-TIH3", "S-TIH4", "S-TIH6",
        "S-TIH10", "S-TIH11", "S-TIH13", "S-TIH14", "S-TIH18", "S-TIH23", "S-TIH53", "S-TIL1",
        "S-TIL2", "S-TIL6", "S-TIL25", "S-TIL26", "S-TIL27", "S-TIM1", "S-TIM2", "S-TIM3",
        "S-TIM5", "S-TIM8", "S-TIM22", "S-TIM25", "S-TIM27", "S-TIM28", "S-TIM35", "S-TIM39",
        "S-YGH51", "S-YGH52", "SSL2", "SSL5", "TIH53", "TIM11", "TPH55",
    ]),
    ("Schott", "schott", [
        "B270", "BAF3", "BAF4", "BAF50", "BAF51", "BAF52", "BAFN10", "BAK1", "BAK2", "BAK4",
        "BAK50", "BALF4", "BALF5", "BALKN3", "BASF2", "BASF51", "BASF64A", "BK7", "BK10", "F1",
        "F2", "F4", "F5", "F6", "F7", "FK3", "FK5", "FK51", "FN11", "K5", "K7", "K10", "KF9",
        "KZFN1", "KZFN2", "KZFSN2", "KZFSN4", "KZFSN5", "LAF2", "LAF3", "LAF22A", "LAFN7",
        "LAFN21", "LAFN23", "LAFN28", "LAK8", "LAK9", "LAK10", "LAK16A", "LAK21", "LAK31",
        "LAKL12", "LAKN7", "LAKN12", "LAKN13", "LAKN14", "LAKN22", "LASF3", "LASF14A", "LASF32",
        "LASF36A", "LASFN9", "LASFN30", "LASFN31", "LF5", "LF7", "LLF1", "LLF6", "PK2", "PK50",
        "PK51A", "PSK2", "PSK3", "PSK53A", "PSK54", "SF1", "SF2", "SF3", "SF4", "SF5", "SF6",
        "SF8", "SF10", "SF11", "SF12", "SF13", "SF14", "SF15", "SF18", "SF53", "SF55", "SF56A",
        "SF57", "SF59", "SF64A", "SFL4", "SFL6", "SFL56", "SFL57", "SK2", "SK3", "SK4", "SK5",
        "SK7", "SK10", "SK11", "SK14", "SK15", "SK16", "SK18A", "SK51", "SK55", "SSK2", "SSK51",
        "SSKN5", "SSKN8", "UBK7", "ZKN7",
    ]),
    ("Sumita  ", "sumita", [
        "BAF1", "BAF10", "BAF11", "BAF12", "BAF13", "BAF3", "BAF4", "BAF5", "BAF8", "BAF9",
        "BAFN1", "BAFN3", "BAK1", "BAK2", "BAK4", "BALF3", "BALF5", "BALF6", "BALK3", "BASF1",
        "BASF10", "BASF12", "BASF2", "BASF3", "BASF4", "BASF5", "BASF6", "BASF7", "BASF8", "BK1",
        "BK10", "BK3", "BK4", "BK7", "BPG2", "CAFK95", "CD120", "CD45", "CSK12", "CSK120", "F1",
        "F2", "F3", "F4", "F5", "F6", "F8", "F9", "FK5", "GFK68", "GFK70", "K11", "K3", "K5", "K7",
        "KF2", "KF3", "KF4", "KF5", "KF6", "KF8", "KN1", "KZF2", "KZFS4", "KZFS50", "LAF2", "LAF3",
        "LAF70", "LAFK55", "LAFK60", "LAFN1", "LAFN10", "LAFN11", "LAFN12", "LAFN2", "LAFN3",
        "LAFN4", "LAFN5", "LAFN7", "LAFN8", "LAFN9", "LAK10", "LAK11", "LAK12", "LAK13", "LAK14",
        "LAK18", "LAK6", "LAK7", "LAK8", "LAK9", "LAKN10", "LAKN11", "LAKN12", "LAKN13", "LAKN14",
        "LAKN2", "LAKN4", "LAKN5", "LAKN7", "LAKN8", "LAKN9", "LASFN1", "LASFN10", "LASFN13",
        "LASFN14", "LASFN16", "LASFN17", "LASFN19", "LASFN2", "LASFN21", "LASFN22", "LASFN3",
        "LASFN4", "LASFN6", "LASFN7", "LASFN8", "LASFN9", "LASKN1", "LASKN3", "LF1", "LF2", "LF3",
        "LF4", "LF5", "LF6", "LF7", "LLF1", "LLF2", "LLF4", "LLF6", "LLF7", "LLF8", "P-BK40",
        "PFK80", "PFK85", "P-SK100", "P-SK11", "PSK2", "P-SK50", "P-SK60", "PSKN2", "SF1", "SF10",
        "SF10W", "SF11", "SF11W", "SF12", "SF13", "SF14", "SF15", "SF18", "SF19", "SF2", "SF3",
        "SF4", "SF4W", "SF5", "SF6", "SF6W", "SF7", "SF8", "SF9", "SFLD11", "SFLD20", "SFLD6",
        "SFLD60", "SFLD66", "SFLDN3", "SFN1", "SFN3", "SFN4", "SFS3", "SK1", "SK10", "SK11",
        "SK12", "SK14", "SK15", "SK16", "SK16RH", "SK18", "SK18RH", "SK2", "SK20", "SK3", "SK4",
        "SK5", "SK7", "SK9", "SSK1", "SSK2", "SSK3", "SSK4", "SSK5", "SSK9", "SSKN1", "VC78",
        "VC79", "VC81", "ZNSF8",
    ]),
    ("Corning      ", "corning", [
        "A63-65", "A86-82", "A87-70", "A87-84", "A88-66", "B10-63", "B11-60", "B16-64", "B18-60",
        "B19-61", "B23-59", "B29-77", "B42-73", "B52-67", "B58-72", "B58-53", "B64-61", "B69-56",
        "B72-57", "B81-41", "B89-61", "B96-67", "C04-38", "C04-64", "C06-44", "C07-57", "C09-59",
        "C13-56", "C13-44", "C13-58", "C17-55", "C20-60", "C23-58", "C26-36", "C38-42", "C39-56",
        "C41-60", "C42-58", "C48-34", "C48-46", "C51-56", "C52-58", "C55-40", "C58-51", "C67-33",
        "C67-48", "C70-47", "C72-32", "C78-56", "C89-31", "C90-55", "C90-50", "C97-56", "C97-55",
        "C97-36", "C99-30", "C0550", "C05-50", "D13-54", "D17-48", "D17-29", "D20-50", "D23-38",
        "D28-28", "D34-51", "D34-26", "D40-28", "D44-45", "D56-27", "D62-27", "D85-26", "D85-25",
        "D88-47", "D96-43", "E00-46", "E03-47", "E05-25", "E37-30", "E65-40", "E78-38",
    ]),
    ("Special      ", None, [
        "VACUUM", "WATER", "SEAWATER", "ACRYLIC", "POLYCARB", "POLYSTYR", "SILICA", "QUARTZ",
        "QUARTZ-E",
    ]),
    ("Infrared", None, [
        "AGCL", "ALN", "ALON", "AMTIR1", "BAF2", "BEO", "CAF2", "CALCITE", "COESE", "COETE",
        "CLEARTRAN", "CLEARTRAN_OLD", "CSBR", "F_SILICA", "GAAS", "GEO2", "GERMANIUM", "IRG2",
        "IRG3", "IRG7", "IRG9", "IRG11", "IRG15", "IRG100", "IRGN6", "KRS5", "LIF", "MGF2", "MGO",
        "NACL", "PBF2", "SAPPHIRE", "SILICON", "SPINEL", "SRF2", "SRTIO3", "ZBLA", "ZBLAN", "ZNSE",
        "ZNS_BROAD", "ZNS_IR", "ZNS_VIS",
    ]),
]

# Rows whose values are fixed, as the program has always carried them (NF,
# Ne, NC). Vacuum is below 1 because the indices are relative to air.
GIVEN = {
    ("Hoya ", "ADC1"): (1.62695, 1.62238, 1.61698),
    ("Schott", "BK7"): (1.52238, 1.51872, 1.51432),
    ("Special      ", "VACUUM"): (0.99973, 0.99973, 0.99973),
    ("Special      ", "WATER"): (1.33628, 1.33335, 1.33182),
    ("Special      ", "SILICA"): (1.46313, 1.46008, 1.45637),
    ("Infrared", "COESE"): (7.00306, 3.41019, 2.82174),
    ("Infrared", "F_SILICA"): (1.46313, 1.46008, 1.45637),
    ("Infrared", "GERMANIUM"): (11.74028, 8.90549, 6.50205),
    ("Infrared", "IRG100"): (12.33796, 7.76724, 4.20810),
}

# A maker's glass under its current name: the same glass type re-made
# without lead and arsenic (Schott "N-", Hoya "E-"), or the maker's prefix
# on every glass (Sumita "K-"). Tried after the name itself.
CURRENT_FORMS = {"schott": ["N-"], "hoya": ["E-"], "sumita": ["K-"], "ohara": [], "corning": []}

# Names that spell the database's name with a mark of their own.
ALIASES = {"NM S-LAM51": "S-LAM51", "NM S-LAM52": "S-LAM52"}

# Materials of the Special and Infrared tables: the measurements to use, in
# order of preference (the first that covers the three lines). Crystals
# that split light in two take the ordinary ray; "-E" names the extraordinary
# one. A name without an entry has no data in the database.
MATERIALS = {
    "ACRYLIC": ["organic/(C5H8O2)n - poly(methyl methacrylate)/Sultanova.yml"],
    "POLYCARB": ["organic/(C16H14O3)n - polycarbonate/Sultanova.yml"],
    "POLYSTYR": ["organic/(C8H8)n - polystyren/Sultanova.yml"],
    "QUARTZ": ["main/SiO2/Ghosh-o.yml"],
    "QUARTZ-E": ["main/SiO2/Ghosh-e.yml"],
    "AGCL": ["main/AgCl/Tilton.yml"],
    "ALN": ["main/AlN/Pastrnak-o.yml"],
    "AMTIR1": ["glass/ami/AMTIR-1.yml"],
    "BAF2": ["main/BaF2/Malitson.yml"],
    "BEO": ["main/BeO/Edwards-o.yml"],
    "CAF2": ["main/CaF2/Malitson.yml"],
    "CALCITE": ["main/CaCO3/Ghosh-o.yml"],
    "CSBR": ["main/CsBr/Li.yml"],
    "GAAS": ["main/GaAs/Skauli.yml"],
    "GEO2": ["main/GeO2/Fleming.yml"],
    "KRS5": ["other/TlBr-TlI/Rodney.yml"],
    "LIF": ["main/LiF/Li.yml"],
    "MGF2": ["main/MgF2/Dodge-o.yml"],
    "MGO": ["main/MgO/Stephens.yml"],
    "NACL": ["main/NaCl/Li.yml"],
    "PBF2": ["main/PbF2/Malitson.yml"],
    "SAPPHIRE": ["main/Al2O3/Malitson-o.yml"],
    "SILICON": ["main/Si/Salzberg.yml"],
    "SPINEL": ["main/MgAl2O4/Tropf.yml"],
    "SRF2": ["main/SrF2/Li.yml"],
    "SRTIO3": ["main/SrTiO3/Dodge.yml"],
    "ZBLAN": ["glass/misc/ZBLAN/Gan.yml"],
    "ZNSE": ["main/ZnSe/Connolly.yml", "main/ZnSe/Amotchkina.yml"],
}


class NoData(Exception):
    pass


def maker_files(db_dir, folder):
    """Upper-cased file name (without .yml) -> path of every file of a maker."""
    out = {}
    root = os.path.join(db_dir, "glass", folder)
    for base, dirs, files in os.walk(root):
        dirs.sort()
        for f in sorted(files):
            if f.endswith(".yml"):
                out.setdefault(f[:-4].upper(), os.path.join(base, f))
    return out


def candidates(db_dir, folder, files, name):
    if folder is None:
        return [os.path.join(db_dir, rel) for rel in MATERIALS.get(name, [])]
    name = ALIASES.get(name, name)
    keys = [name] + [prefix + name for prefix in CURRENT_FORMS[folder]]
    return [files[k] for k in keys if k in files]


def line_indices(path):
    """n at the three lines from a formula or from a table that lists them."""
    doc = glassyaml.load(path)
    specs = doc.get("SPECS") or {}
    if str(specs.get("n_is_absolute", "false")).strip() == "true" or \
            str(specs.get("wavelength_is_vacuum", "false")).strip() == "true":
        raise NoData("index relative to vacuum")
    reasons = []
    for entry in doc.get("DATA") or []:
        kind = str(entry.get("type", "")).strip()
        if kind.startswith("formula"):
            lo, hi = (float(x) for x in str(entry["wavelength_range"]).split())
            if not (lo <= LINES_UM[0] and LINES_UM[-1] <= hi):
                reasons.append("formula for %g to %g um" % (lo, hi))
                continue
            c = [float(x) for x in str(entry["coefficients"]).split()]
            return [database_index(int(kind.split()[1]), c, lam) for lam in LINES_UM], doc
        if kind in ("tabulated n", "tabulated nk"):
            table = {}
            for row in str(entry.get("data", "")).split("\n"):
                parts = row.split()
                if len(parts) >= 2:
                    table[round(float(parts[0]), 5)] = float(parts[1])
            if all(lam in table for lam in LINES_UM):
                return [table[lam] for lam in LINES_UM], doc
            reasons.append("table without the three lines")
    raise NoData("; ".join(reasons) or "no index data")


def cornu_nd(nf, ne, nc):
    """The calculator's three-line fit, evaluated at the d line."""
    l1, l2, l3 = 486.13, 546.07, 656.27
    a = (ne - nf) * (l3 - l1) / ((nc - nf) * (l2 - l1))
    l0 = (l3 - a * l2) / (1 - a)
    m = 1 / (l3 - l0) - 1 / (l1 - l0)
    n0 = (nf / (l3 - l0) - nc / (l1 - l0)) / m
    k = (nc - nf) / m
    return n0 + k / (LINE_D_UM * 1000 - l0)


def build(db_dir):
    """[(list item, row count, [(row, name, (nf, ne, nc))])], left out, fit checks."""
    tables, left_out, checks = [], [], []
    for item, folder, names in ROWS:
        files = maker_files(db_dir, folder) if folder else {}
        rows = []
        for row, name in enumerate(names):
            if (item, name) in GIVEN:
                rows.append((row, name, GIVEN[(item, name)]))
                continue
            reasons = []
            for path in candidates(db_dir, folder, files, name):
                try:
                    values, doc = line_indices(path)
                except NoData as e:
                    reasons.append("%s: %s" % (os.path.relpath(path, db_dir), e))
                    continue
                values = tuple(float(format_real(0, 5, v)) for v in values)
                rows.append((row, name, values))
                nd = (doc.get("SPECS") or {}).get("nd")
                if nd is not None:
                    checks.append((item.strip(), name, float(nd), cornu_nd(*values)))
                break
            else:
                left_out.append((item.strip(), row, name, "; ".join(reasons) or "not in the database"))
        tables.append((item, len(names), rows))
    return tables, left_out, checks


def cpp_float(x):
    return format_real(0, 5, x) + "f"


def write_source(path, tables):
    out = ["// Generated by tools/gen_lens_glasses.py from the refractive-index database;",
           "// do not edit. Rows: row number in the table, name, n at 486.13, 546.07 and",
           "// 656.27 nm (relative to air).",
           '#include "catalogs/LensGlasses.h"', "", "namespace {", ""]
    for number, (item, count, rows) in enumerate(tables):
        if not rows:
            continue  # C++ has no empty arrays; its span stays empty
        out.append("const TGlassRow Table%d[] = {" % number)
        for row, name, (nf, ne, nc) in rows:
            out.append('    {%d, "%s", %s, %s, %s},' % (row, name, cpp_float(nf), cpp_float(ne), cpp_float(nc)))
        out += ["};", ""]
    out.append("const TGlassTable Tables[] = {")
    for number, (item, count, rows) in enumerate(tables):
        out.append('    {"%s", %d, %s},' % (item, count, "Table%d" % number if rows else "{}"))
    out += ["};", "", "}  // namespace", "",
            "std::span<const TGlassTable> GlassTables() { return Tables; }", ""]
    with open(path, "w", newline="\n") as f:
        f.write("\n".join(out))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    repo = os.path.dirname(here)
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--db", default=os.path.join(repo, "..", "shared", "data", "refractiveindex"))
    ap.add_argument("--out", default=os.path.join(repo, "src", "catalogs", "LensGlassData.cpp"))
    args = ap.parse_args()
    if not os.path.isdir(os.path.join(args.db, "glass")):
        sys.exit("no refractive-index database in %s (use --db)" % args.db)
    tables, left_out, checks = build(args.db)
    write_source(args.out, tables)
    for item, count, rows in tables:
        print("%-9s %3d of %3d rows" % (item.strip(), len(rows), count))
    print("%d rows left out (no data covering 486.13 to 656.27 nm):" % len(left_out))
    for item, row, name, why in left_out:
        print("  %s row %d %s (%s)" % (item, row, name, why))
    worst = sorted(checks, key=lambda c: -abs(c[3] - c[2]))
    print("three-line fit at 587.56 nm against the database's nd, %d glasses; largest differences:" % len(checks))
    for item, name, nd, fit in worst[:5]:
        print("  %s %s: nd %.6f, fit %.6f (%+.1e)" % (item, name, nd, fit, fit - nd))


if __name__ == "__main__":
    main()
