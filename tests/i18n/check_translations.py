#!/usr/bin/env python3
"""Holds every language Korvane ships to a finished translation of every marked text.

Runs lupdate over the window sources into copies of the .ts files, so a text marked since the
files were last brought up to date counts as untranslated, then fails on each text of a complete
language that has no finished translation, whose translation loses or adds a %1, %L1 or %n, or
whose access key (&X) is lost or added. Prints one line per fault, naming language, context and
text.

usage: check_translations.py LUPDATE SOURCES_FILE TS_FILE...
"""
import collections
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

# The plural forms lrelease expects per language (Qt's numerus rules).
PLURAL_FORMS = {"de": 2, "fr": 2, "ru": 3}

PLACEHOLDER = re.compile(r"%L?\d+|%n")
ACCESS_KEY = re.compile(r"&(?!&)(?=\S)")


def placeholders(text):
    return collections.Counter(PLACEHOLDER.findall(text or ""))


def access_keys(text):
    return len(ACCESS_KEY.findall((text or "").replace("&&", "")))


def messages(path):
    root = ET.parse(path).getroot()
    language = root.get("language", "").split("_")[0]
    found = []
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            found.append((name, message))
    return language, found


def faults_of(path):
    language, found = messages(path)
    faults = []
    for context, message in found:
        source = message.findtext("source")
        translation = message.find("translation")
        where = f"{language}: {context}: {source!r}"
        kind = translation.get("type") if translation is not None else "missing"
        if kind in ("unfinished", "missing"):
            faults.append(f"{where} has no finished translation")
            continue
        if kind in ("obsolete", "vanished"):
            continue
        if message.get("numerus") == "yes":
            forms = [f.text or "" for f in translation.findall("numerusform")]
            if len(forms) != PLURAL_FORMS.get(language, len(forms)):
                faults.append(f"{where} has {len(forms)} plural forms, not {PLURAL_FORMS[language]}")
        else:
            forms = [translation.text or ""]
        for form in forms:
            if not form.strip() and source.strip():
                faults.append(f"{where} is translated as an empty text")
            if placeholders(form) != placeholders(source):
                faults.append(f"{where} is translated as {form!r}, which changes its placeholders")
            if access_keys(form) != access_keys(source):
                faults.append(f"{where} is translated as {form!r}, which changes its access keys")
    return faults


def main(argv):
    lupdate, sources_file = argv[1], argv[2]
    ts_files = argv[3:]
    with open(sources_file, encoding="utf-8") as f:
        sources = [line.strip() for line in f if line.strip()]
    faults = []
    with tempfile.TemporaryDirectory() as work:
        copies = []
        for ts in ts_files:
            copy = os.path.join(work, os.path.basename(ts))
            shutil.copyfile(ts, copy)
            copies.append(copy)
        listed = os.path.join(work, "sources.lst")
        with open(listed, "w", encoding="utf-8") as f:
            f.write("\n".join(sources) + "\n")
        run = subprocess.run([lupdate, "-silent", "-no-obsolete", "-locations", "none", "@" + listed, "-ts"]
                             + copies, capture_output=True, text=True)
        if run.returncode != 0:
            print(run.stdout + run.stderr)
            return 1
        for ts, copy in zip(ts_files, copies):
            faults += faults_of(copy)
            kept = {(c, m.findtext("source")) for c, m in messages(ts)[1]}
            marked = {(c, m.findtext("source")) for c, m in messages(copy)[1]}
            for context, source in sorted(kept - marked):
                faults.append(f"{os.path.basename(ts)}: {context}: {source!r} is no longer marked in the sources "
                              "(cmake --build --preset dev --target update_translations)")
    for fault in faults:
        print(fault)
    print(f"{len(faults)} faults in {len(ts_files)} translations")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
