#!/usr/bin/python3
"""The game's font for the page: cut down to the letters a Western European text uses, as WOFF2.

Browsers refuse a font whose CFF name is not a valid PostScript name (the shipped font's holds a
space), so that name and the PostScript name entry lose their spaces; the font's licence sets
no reserved name.

    app/web/web_font.py FONT OUT.woff2
"""
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

LETTERS = "U+0020-007E,U+00A0-00FF,U+2013-2014,U+2018-201D,U+2022,U+2026"


def main(source, target):
    font = TTFont(source)
    options = subset.Options()
    options.flavor = "woff2"
    options.layout_features = ["kern", "liga"]
    options.drop_tables += ["FFTM"]
    cutter = subset.Subsetter(options)
    cutter.populate(unicodes=subset.parse_unicodes(LETTERS))
    cutter.subset(font)
    if "CFF " in font:
        cff = font["CFF "].cff
        cff.fontNames = [name.replace(" ", "") for name in cff.fontNames]
    for record in font["name"].names:
        if record.nameID == 6:
            record.string = record.toUnicode().replace(" ", "")
    font.flavor = "woff2"
    font.save(target)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("usage: app/web/web_font.py FONT OUT.woff2")
    main(sys.argv[1], sys.argv[2])
