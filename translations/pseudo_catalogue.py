#!/usr/bin/env python3
"""Writes the pseudo-language catalogue: every source text of a catalogue
wrapped in « » and lengthened by 40% with "~", its placeholders kept. The
screens shown in it prove that each text went through the catalogue (a text
without the markers escaped it) and that a longer language still fits.

Usage: pseudo_catalogue.py SOURCE.ts PSEUDO.ts
"""
import math
import re
import sys
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%\d+|\{\d*\}|\{[A-Za-z_][A-Za-z0-9_]*\}")


def pseudo(source: str) -> str:
    letters = len(PLACEHOLDER.sub("", source))
    return "«" + source + "~" * math.ceil(letters * 0.4) + "»"


def main(source_path: str, pseudo_path: str) -> None:
    tree = ET.parse(source_path)
    root = tree.getroot()
    root.set("language", "en_ZZ")
    for message in root.iter("message"):
        translation = message.find("translation")
        if translation is None:
            translation = ET.SubElement(message, "translation")
        translation.attrib.clear()
        translation.text = pseudo(message.findtext("source", ""))
    tree.write(pseudo_path, encoding="utf-8", xml_declaration=True)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
