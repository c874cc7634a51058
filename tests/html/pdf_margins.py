"""Reads the page images of a printed package (PGM files from pdftoppm
-gray) and says which pages have ink in their left or right margin, where
nothing of the document may stand: something there was wider than the
printable width and is cut at the sheet's edge.

usage: pdf_margins.py MARGIN_MM DPI PAGE.pgm...
Prints one line per page with ink in a margin; exits 1 when there is any.
"""
import sys


def read_pgm(path):
    with open(path, "rb") as f:
        data = f.read()
    fields = []
    at = 0
    while len(fields) < 4:
        while data[at:at + 1].isspace():
            at += 1
        if data[at:at + 1] == b"#":
            at = data.index(b"\n", at) + 1
            continue
        end = at
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[at:end])
        at = end
    if fields[0] != b"P5":
        raise ValueError(path + ": not a binary PGM")
    width, height = int(fields[1]), int(fields[2])
    return width, height, data[at + 1:at + 1 + width * height]


def main():
    margin_mm, dpi = float(sys.argv[1]), float(sys.argv[2])
    # A pixel of slack inside the margin for the antialiasing of an edge.
    strip = int(margin_mm / 25.4 * dpi) - 1
    bad = False
    for path in sys.argv[3:]:
        width, height, pixels = read_pgm(path)
        for y in range(height):
            line = pixels[y * width:(y + 1) * width]
            if min(line[:strip]) < 250 or min(line[width - strip:]) < 250:
                print(f"{path}: ink in a side margin at {y / dpi * 25.4:.0f} mm from the top")
                bad = True
                break
    sys.exit(1 if bad else 0)


main()
