#!/usr/bin/env python3
"""Builds the shipped glass catalogs (data/GlassCat/<maker>.gls) from the
public-domain refractive-index database.

Every database formula is mapped onto one of the program's own dispersion
formulas without approximation, and each mapping is checked by computing the
index both ways across the glass's wavelength range. Glasses that no program
formula can represent exactly (tabulated data, polynomial terms the program
does not have, ...) are listed on standard output and left out.

Usage: tools/gen_glass_catalogs.py [--db DIR] [--out DIR] [maker ...]
Standard library only; the YAML subset of the database is read by glassyaml.
"""
import argparse
import math
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import glassyaml  # noqa: E402
from realtext import format_real, format_real_exp, round_decimals  # noqa: E402

MAKERS = ["schott", "ohara", "hoya", "sumita", "hikari", "cdgm", "vitron", "ami"]

# The "misc" catalog: crystals and fused silica under the names optical
# design files use for them, each from one measurement of the database.
MISC = [
    ("SILICA", "main/SiO2/Malitson.yml"),
    ("CAF2", "main/CaF2/Malitson.yml"),
    ("BAF2", "main/BaF2/Malitson.yml"),
    ("MGF2", "main/MgF2/Dodge-o.yml"),          # ordinary ray
    ("SAPPHIRE", "main/Al2O3/Malitson-o.yml"),  # ordinary ray
    ("GERMANIUM", "main/Ge/Burnett.yml"),
    ("SILICON", "main/Si/Salzberg.yml"),
    ("ZNSE", "main/ZnSe/Connolly.yml"),
    ("ZNS", "main/ZnS/Amotchkina.yml"),
    ("LIF", "main/LiF/Li.yml"),
]

# Internal transmission is given for this thickness (mm), computed from the
# database's extinction coefficient k: tau = exp(-4 pi k d / lambda).
TRANSMISSION_THICKNESS_MM = 10.0

# Spectral lines of the program's Nd/Vd (micrometres).
LINE_D, LINE_F, LINE_C = 0.58756, 0.48613, 0.65627


class Unmappable(Exception):
    pass


# --- the program's formulas (codes 1..10), for checking the mapping -------

def program_index(code, c, lam):
    l2 = lam * lam
    if code == 1:
        return math.sqrt(c[0] + c[1] * lam ** 2 + c[2] * lam ** -2 + c[3] * lam ** -4
                         + c[4] * lam ** -6 + c[5] * lam ** -8)
    if code == 2:
        return math.sqrt(1 + c[0] * l2 / (l2 - c[1]) + c[2] * l2 / (l2 - c[3])
                         + c[4] * l2 / (l2 - c[5]))
    if code == 3:
        k = 1 / (l2 - 0.028)
        return c[0] + c[1] * k + c[2] * k * k + c[3] * lam ** 2 + c[4] * lam ** 4 + c[5] * lam ** 6
    if code == 5:
        return c[0] + c[1] / lam + c[2] / lam ** 3.5
    if code == 6:
        return math.sqrt(1 + c[0] * l2 / (l2 - c[1]) + c[2] * l2 / (l2 - c[3])
                         + c[4] * l2 / (l2 - c[5]) + c[6] * l2 / (l2 - c[7]))
    if code == 9:
        return math.sqrt(c[0] + c[1] * l2 / (l2 - c[2]) + c[3] * l2 / (l2 - c[4]))
    raise ValueError(code)


# --- the database's formulas ----------------------------------------------

def database_index(kind, c, lam):
    l2 = lam * lam
    if kind in (1, 2):
        n2 = 1 + c[0]
        for b, cc in zip(c[1::2], c[2::2]):
            n2 += b * l2 / (l2 - (cc * cc if kind == 1 else cc))
        return math.sqrt(n2)
    if kind == 3:
        n2 = c[0]
        for a, e in zip(c[1::2], c[2::2]):
            n2 += a * lam ** e
        return math.sqrt(n2)
    if kind == 4:
        c = list(c) + [0.0] * (17 - len(c))
        n2 = c[0]
        for a, e, b, f in ((c[1], c[2], c[3], c[4]), (c[5], c[6], c[7], c[8])):
            n2 += a * lam ** e / (l2 - b ** f)
        for a, e in zip(c[9::2], c[10::2]):
            n2 += a * lam ** e
        return math.sqrt(n2)
    if kind == 5:
        n = c[0]
        for a, e in zip(c[1::2], c[2::2]):
            n += a * lam ** e
        return n
    if kind == 7:
        k = 1 / (l2 - 0.028)
        return c[0] + c[1] * k + c[2] * k * k + c[3] * l2 + c[4] * l2 * l2 + c[5] * l2 ** 3
    raise ValueError(kind)


def map_sellmeier(kind, c):
    """Database Sellmeier (1: C squared, 2: C as is) onto codes 2, 6 or 9."""
    if len(c) % 2 == 0:
        raise Unmappable("Sellmeier coefficients not in B, C pairs")
    c0 = c[0]
    terms = [(b, cc * cc if kind == 1 else cc) for b, cc in zip(c[1::2], c[2::2])]
    if c0 != 0:
        if len(terms) <= 2:
            flat = [1 + c0]
            for b, cc in terms + [(0.0, 0.0)] * (2 - len(terms)):
                flat += [b, cc]
            return 9, flat
        terms.append((c0, 0.0))  # a constant is a pole at zero wavelength
    if len(terms) > 4:
        raise Unmappable("%d Sellmeier terms" % len(terms))
    code = 2 if len(terms) <= 3 else 6
    terms += [(0.0, 0.0)] * ((3 if code == 2 else 4) - len(terms))
    return code, [x for t in terms for x in t]


# Exponents of the program's Schott formula, in coefficient order c2..c6.
SCHOTT_POWERS = [2, -2, -4, -6, -8]


def map_polynomial(c):
    flat = [c[0], 0.0, 0.0, 0.0, 0.0, 0.0]
    seen = set()
    for a, e in zip(c[1::2], c[2::2]):
        if a == 0:
            continue
        if e not in SCHOTT_POWERS or e in seen:
            raise Unmappable("polynomial term lambda^%g" % e)
        seen.add(e)
        flat[1 + SCHOTT_POWERS.index(e)] = a
    return 1, flat


def map_cauchy(c):
    flat = [c[0], 0.0, 0.0]
    for a, e in zip(c[1::2], c[2::2]):
        if a == 0:
            continue
        if e == -1 and flat[1] == 0:
            flat[1] = a
        elif e == -3.5 and flat[2] == 0:
            flat[2] = a
        else:
            raise Unmappable("Cauchy term lambda^%g" % e)
    return 5, flat


def map_formula(kind, c):
    if kind in (1, 2):
        return map_sellmeier(kind, c)
    if kind == 3:
        return map_polynomial(c)
    if kind == 5:
        return map_cauchy(c)
    if kind == 7 and len(c) == 6:
        return 3, list(c)
    raise Unmappable("database formula %d" % kind)


def check_mapping(kind, c, code, flat, wl_min, wl_max):
    """The two formulas must agree to rounding error over the whole range."""
    for i in range(11):
        lam = wl_min + (wl_max - wl_min) * i / 10
        a = database_index(kind, c, lam)
        b = program_index(code, flat, lam)
        if abs(a - b) > 1e-12 * abs(a):
            raise AssertionError("formula %d -> %d differs at %g um: %r vs %r" % (kind, code, lam, a, b))


# --- glass records ---------------------------------------------------------

def number(text):
    """The leading number of a database value such as '2.51 g/cm<sup>3</sup>'."""
    m = re.match(r"\s*([-+]?[0-9.]+(?:[eE][-+]?[0-9]+)?)", str(text))
    if not m:
        raise ValueError(text)
    return float(m.group(1))


def glass_code(nd, vd):
    """The six-digit glass code exactly as the program computes it."""
    if nd == 0 or vd == 0 or not 1 <= nd <= 2:
        return "na"
    s1 = format_real(5, 3, round_decimals(3, nd))
    s2 = format_real(4, 1, round_decimals(1, vd))
    code = s1[2:5] + s2[0:2] + s2[3]
    return code if code.isdigit() else "na"


class Glass:
    def __init__(self, name):
        self.name = name
        self.code = 0
        self.coeff = [0.0] * 8
        self.nd = self.vd = self.dpgf = 0.0
        self.wl_min = self.wl_max = 0.0
        self.p = self.temp = self.tce = 0.0
        self.thermal = [0.0] * 6  # D0 D1 D2 E0 E1 LTK
        self.transmission = []  # (wavelength um, internal transmission)

    def lines(self):
        out = ["GLS  %s %d %s %s %s %s %s %s" % (
            self.name, self.code, glass_code(self.nd, self.vd), format_real(10, 6, self.nd),
            format_real(10, 6, self.vd), format_real(8, 6, self.dpgf), format_real(8, 6, self.wl_min),
            format_real(8, 6, self.wl_max))]
        out.append("COE " + "".join(format_real_exp(x) + " " for x in self.coeff))
        thd = [self.p] + self.thermal[:5] + [self.thermal[5], self.tce, self.temp]
        out.append("THD  " + " ".join(format_real(10, 6, x) for x in thd))
        for i, (lam, tau) in enumerate(self.transmission, 1):
            out.append("TRD %d %s %s %s " % (i, format_real(10, 6, lam), format_real(10, 6, tau),
                                             format_real(10, 6, TRANSMISSION_THICKNESS_MM)))
        return out


NAME_PATTERN = re.compile(r"^[A-Z0-9][A-Z0-9_.+()/-]*$")


def is_number(text):
    try:
        float(text)
        return True
    except ValueError:
        return False


def read_glass(path, name=None):
    doc = glassyaml.load(path)
    name = name or os.path.splitext(os.path.basename(path))[0].upper()
    if not NAME_PATTERN.match(name):
        raise Unmappable("name %r is not a single word" % name)
    if is_number(name):
        raise Unmappable("name %r reads as a model glass number" % name)
    data = doc.get("DATA") or []
    formulas = [d for d in data if str(d.get("type", "")).startswith("formula")]
    if not formulas:
        kinds = sorted({str(d.get("type", "")).strip() for d in data})
        raise Unmappable("no formula (%s)" % ", ".join(kinds))
    entry = formulas[0]
    kind = int(str(entry["type"]).split()[1])
    c = [float(x) for x in str(entry["coefficients"]).split()]
    wl_min, wl_max = (float(x) for x in str(entry["wavelength_range"]).split())
    code, flat = map_formula(kind, c)
    check_mapping(kind, c, code, flat, wl_min, wl_max)

    g = Glass(name)
    g.code = code
    g.coeff[:len(flat)] = flat
    g.wl_min, g.wl_max = wl_min, wl_max
    props = doc.get("SPECS") or {}
    if "nd" in props and "Vd" in props:
        g.nd, g.vd = number(props["nd"]), number(props["Vd"])
    elif wl_min <= LINE_F and LINE_C <= wl_max:  # derived like the glass manager's Nd/Vd
        g.nd = program_index(code, flat, LINE_D)
        g.vd = (g.nd - 1) / (program_index(code, flat, LINE_F) - program_index(code, flat, LINE_C))
    if "dPgF" in props:
        g.dpgf = number(props["dPgF"])
    if "density" in props:
        g.p = number(props["density"])
    if "temperature" in props:
        g.temp = number(props["temperature"])
    for td in props.get("thermal_dispersion") or []:
        if td.get("type") == "Schott formula" and "coefficients" in td:
            g.thermal = [float(x) for x in str(td["coefficients"]).split()][:6]
    expansion = props.get("thermal_expansion") or []
    standard = [e for e in expansion if str(e.get("temperature_range", "")).startswith("-30 70")]
    for e in standard or expansion[:1]:
        if "coefficient" in e:
            g.tce = number(e["coefficient"]) * 1e6  # ppm per kelvin, as glass catalogs give it
    for d in data:
        if str(d.get("type", "")).strip() == "tabulated k":
            for row in str(d.get("data", "")).split("\n"):
                parts = row.split()
                if len(parts) >= 2:
                    lam, k = float(parts[0]), float(parts[1])
                    tau = math.exp(-4 * math.pi * k * TRANSMISSION_THICKNESS_MM * 1000 / lam)
                    g.transmission.append((lam, tau))
    return g


def build_misc_catalog(db_dir):
    glasses, skipped = [], []
    for name, rel in MISC:
        try:
            glasses.append(read_glass(os.path.join(db_dir, rel), name))
        except (Unmappable, OSError) as e:
            skipped.append((rel, str(e)))
    return sorted(glasses, key=lambda g: g.name), skipped


def build_catalog(db_dir, maker):
    if maker == "misc":
        return build_misc_catalog(db_dir)
    root = os.path.join(db_dir, "glass", maker)
    glasses, skipped = {}, []
    for folder, dirs, files in os.walk(root):
        dirs.sort()
        for f in sorted(files):
            if not f.endswith(".yml"):
                continue
            path = os.path.join(folder, f)
            rel = os.path.relpath(path, os.path.join(db_dir, "glass"))
            try:
                g = read_glass(path)
            except Unmappable as e:
                skipped.append((rel, str(e)))
                continue
            if g.name in glasses:
                skipped.append((rel, "name %s already taken by %s" % (g.name, glasses[g.name][0])))
                continue
            glasses[g.name] = (rel, g)
    ordered = [glasses[n][1] for n in sorted(glasses)]
    return ordered, skipped


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    repo = os.path.dirname(here)
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--db", default=os.path.join(repo, "..", "shared", "data", "refractiveindex"))
    ap.add_argument("--out", default=os.path.join(repo, "data", "GlassCat"))
    ap.add_argument("makers", nargs="*", default=MAKERS + ["misc"])
    args = ap.parse_args()
    for maker in args.makers:
        if maker != "misc" and not os.path.isdir(os.path.join(args.db, "glass", maker)):
            sys.exit("no glass data for %s in %s (use --db)" % (maker, args.db))
    os.makedirs(args.out, exist_ok=True)
    total_skipped = 0
    for maker in args.makers:
        glasses, skipped = build_catalog(args.db, maker)
        lines = [line for g in glasses for line in g.lines()]
        with open(os.path.join(args.out, maker + ".gls"), "wb") as f:
            f.write("".join(line + "\r\n" for line in lines).encode("cp1252"))
        print("%s.gls: %d glasses, %d not mapped" % (maker, len(glasses), len(skipped)))
        for rel, why in skipped:
            print("  not mapped: %s (%s)" % (rel, why))
        total_skipped += len(skipped)
    print("%d glasses not mapped in all" % total_skipped)


if __name__ == "__main__":
    main()
