#!/usr/bin/env python3
"""Checks a translated catalogue against the sources: every text the sources
mark (as lupdate finds them now) has a finished translation; each
translation keeps its source's placeholders (%1, {}, {0}, {gold} …) and emoji, and
holds no Japanese.

Usage: check_catalogue.py CATALOGUE.ts FOUND.ts
(FOUND.ts: the texts lupdate finds in the sources, freshly extracted.)
"""
import collections
import re
import sys
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%\d+|\{\d*\}|\{[A-Za-z_][A-Za-z0-9_]*\}")
JAPANESE = re.compile("[\u3040-\u30ff\u3400-\u4dbf\u4e00-\u9fff\uff01-\uff60\u3000-\u303f]")
# Pictographs and the symbols the game's texts use as emoji.
EMOJI = re.compile("[\U0001F000-\U0001FAFF\u2600-\u27BF\u2B00-\u2BFF]")


def messages(path):
    """(context, source) -> (translation, type) of every live message."""
    found = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name", "")
        for message in context.iter("message"):
            translation = message.find("translation")
            kind = translation.get("type", "") if translation is not None else "missing"
            if kind in ("obsolete", "vanished"):
                continue
            text = translation.text or "" if translation is not None else ""
            found[(name, message.findtext("source", ""))] = (text, kind)
    return found


def problems(catalogue, found):
    for key in sorted(found):
        context, source = key
        where = f"{context}: {source!r}"
        if key not in catalogue:
            yield f"{where} is not in the catalogue (run the saikoro_lupdate target)"
            continue
        text, kind = catalogue[key]
        if kind == "unfinished" or not text:
            yield f"{where} is not translated"
            continue
        wanted = collections.Counter(PLACEHOLDER.findall(source))
        if collections.Counter(PLACEHOLDER.findall(text)) != wanted:
            yield f"{where}: {text!r} does not keep the placeholders {sorted(wanted.elements())}"
        lost = set(EMOJI.findall(source)) - set(EMOJI.findall(text))
        if lost:
            yield f"{where}: {text!r} loses {''.join(sorted(lost))}"
        if JAPANESE.search(text):
            yield f"{where}: {text!r} is still Japanese"


def main(catalogue_path, found_path):
    found = messages(found_path)
    if not found:
        sys.exit(f"no texts found in {found_path}")
    reported = list(problems(messages(catalogue_path), found))
    for line in reported:
        print(line)
    if reported:
        sys.exit(f"{len(reported)} of {len(found)} texts need work in {catalogue_path}")
    print(f"all {len(found)} texts translated")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
