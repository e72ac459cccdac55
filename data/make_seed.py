#!/usr/bin/env python3
"""Writes data/bullets.sql, the bullet rows of the shipped database, from the makers' figures in
data/ammolytics-projectiles/projectiles.csv. Run once by hand when the CSV changes; the build only
reads the SQL it writes. Rows that cannot give a sound coefficient or weight are left out and
listed in data/README.md."""
import csv
import json
import pathlib
import re
import sys

HERE = pathlib.Path(__file__).resolve().parent
CSV = HERE / "ammolytics-projectiles" / "projectiles.csv"
OUT = HERE / "bullets.sql"
SOURCE = "ammolytics/projectiles 5b51ab2 (makers' pages, 2018)"

# (company, sku): why the row is left out, beyond the rules in sound_row().
SKIPPED = {
    ("Barnes", "30334"): "G1 0.184 beside the same bullet's 0.369 (30347): a slip in the source",
}

# Sierra's bands, read one by one so the few rows that are not valid JSON (a stray 0 before a key,
# the same coefficient in two bands) still read.
BAND = re.compile(r'"([0-9.]+)"\s*:\s*\[\s*(\d+)\s*,\s*(\d+|null)\s*\]')


def sierra_bands(text):
    bands = []
    for bc, low, high in BAND.findall(text):
        low = int(low)
        high = None if high == "null" else int(high)
        if high is not None and high < low:  # a few rows give the pair the wrong way round
            low, high = high, low
        bands.append((float(bc), low, high))
    return bands


def top_band(bands):
    """The band that holds typical muzzle velocities: open above, highest lower edge."""
    open_above = [b for b in bands if b[2] is None]
    if not open_above:
        return None
    return max(open_above, key=lambda b: b[1])


def number(text):
    try:
        return float(text)
    except ValueError:
        return None


def caliber_text(diameter):
    """0.308 -> ".308", 0.4 -> ".400", 0.4515 -> ".4515"."""
    digits = f"{diameter:.4f}".rstrip("0")
    whole, frac = digits.split(".")
    frac = frac.ljust(3, "0")
    return ("" if whole == "0" else whole) + "." + frac


def plain(text):
    return re.sub(r"\s+", " ", text.replace("\u2122", "").replace("\u00ae", "")).strip()


def sql_text(value):
    if value is None or value == "":
        return "NULL"
    return "'" + str(value).replace("'", "''") + "'"


def sql_number(value):
    if value is None:
        return "NULL"
    return repr(float(value)).removesuffix(".0") if float(value).is_integer() else repr(float(value))


def sound_row(row):
    """(values, None) for a row to keep, (None, reason) for one to leave out."""
    key = (row["company"], row["sku"])
    if key in SKIPPED:
        return None, SKIPPED[key]
    weight = number(row["weight_gr"])
    if weight is None or weight <= 0:
        return None, "no weight"
    diameter = number(row["diameter_in"])
    if diameter is None or diameter <= 0:
        return None, "no diameter"
    bands = None
    bc = number(row["bc_g1"])
    if row["bc_fn"]:
        found = sierra_bands(row["bc_fn"])
        top = top_band(found)
        if top is None:
            return None, "velocity bands without an open top band: " + row["bc_fn"]
        bc = top[0]
        bands = json.dumps([[b[0], b[1], b[2]] for b in found])
    if bc is None or not 0 < bc < 2:
        return None, "no G1 coefficient (bc_g1 '%s')" % row["bc_g1"]
    g7 = number(row["bc_g7"])
    return {
        "Brand": row["company"],
        "Name": plain(row["product_name"]),
        "Caliber": caliber_text(diameter),
        "Diameter": diameter,
        "Weight": weight,
        "Bal Coef": bc,
        "G7 Coef": g7,
        "BC Bands": bands,
        "Product Number": row["sku"],
        "Description": plain(row["name"]) or None,
        "Kind": row["type"],
    }, None


def main():
    with CSV.open(newline="", encoding="utf-8") as f:
        rows = list(csv.DictReader(f))
    kept, left_out = [], []
    for row in rows:
        values, reason = sound_row(row)
        if values is None:
            left_out.append((row["company"], row["sku"], row["description"], reason))
        else:
            kept.append(values)
    kept.sort(key=lambda v: (v["Diameter"], v["Brand"], v["Weight"], v["Product Number"]))
    lines = [
        "-- Bullet rows of the shipped bullets.mdb, written by data/make_seed.py from",
        "-- data/ammolytics-projectiles/projectiles.csv (MIT, see the LICENSE beside it).",
        f"-- {len(kept)} of {len(rows)} rows; the {len(left_out)} left out are listed in data/README.md.",
        "BEGIN;",
    ]
    for v in kept:
        lines.append(
            'INSERT INTO bullets (Brand, Name, Caliber, Diameter, Weight, "Bal Coef", "G7 Coef", "BC Bands", '
            '"Product Number", Description, Kind, Source) VALUES ('
            + ", ".join([
                sql_text(v["Brand"]), sql_text(v["Name"]), sql_text(v["Caliber"]), sql_number(v["Diameter"]),
                sql_number(v["Weight"]), sql_number(v["Bal Coef"]), sql_number(v["G7 Coef"]),
                sql_text(v["BC Bands"]), sql_text(v["Product Number"]), sql_text(v["Description"]),
                sql_text(v["Kind"]), sql_text(SOURCE),
            ])
            + ");"
        )
    lines.append("COMMIT;")
    OUT.write_text("\n".join(lines) + "\n", encoding="utf-8")
    print(f"{OUT.name}: {len(kept)} bullets kept, {len(left_out)} left out", file=sys.stderr)
    for company, sku, description, reason in left_out:
        print(f"  {company} {sku} ({description}): {reason}", file=sys.stderr)


if __name__ == "__main__":
    main()
