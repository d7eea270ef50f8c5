#!/usr/bin/env python3
"""Prints how full each atlas page of a built store is.

page_fill.py DATA_DIR/atlas/STORE  -> one line per page: size, regions, used area
Nothing here is part of the build.
"""

import glob
import os
import struct
import sys
import xml.etree.ElementTree as ET


def png_size(path):
    with open(path, "rb") as fh:
        head = fh.read(24)
    return struct.unpack(">II", head[16:24])


def main():
    folder = sys.argv[1]
    total_used = total_area = 0
    for xml in sorted(glob.glob(os.path.join(folder, "page*.xml"))):
        root = ET.parse(xml).getroot()
        w, h = png_size(os.path.join(folder, root.get("imagePath")))
        regions = root.findall("SubTexture")
        used = sum(int(r.get("width")) * int(r.get("height")) for r in regions)
        total_used += used
        total_area += w * h
        print("%s: %d x %d, %d regions, %.1f%% of the page, %.1f%% of 4096 x 4096" % (
            os.path.basename(xml), w, h, len(regions), 100.0 * used / (w * h), 100.0 * used / 4096 ** 2))
    print("all pages: %.2f Mpx used of %.2f Mpx" % (total_used / 1e6, total_area / 1e6))


if __name__ == "__main__":
    main()
