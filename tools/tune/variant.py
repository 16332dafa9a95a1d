#!/usr/bin/env python3
"""variant.py SOURCE [--scale T=F ...] [--add T=ROW:D ...] [--tempo W0,...,W7] [--thresholds A,B,C]

Writes a variant of a parameter source (data/parameters/defaut_dam.txt's layout) to standard
output, comments kept: --scale multiplies every number of table T by F (rounded); --add adds D to
every square of row ROW (1 = squares 1-5 ... 10 = squares 46-50) of table T; --tempo and
--thresholds replace those lines. Tables may be given as a list, e.g. --scale 0,1,4,5,6,7=0.5.
"""
import sys


def tables_of(spec):
    return [int(t) for t in spec.split(",")]


def main(argv):
    if len(argv) < 2:
        sys.exit(__doc__)
    lines = open(argv[1]).read().split("\n")
    scale, add, tempo, thresholds = {}, {}, None, None
    args = argv[2:]
    while args:
        opt, value = args[0], args[1]
        args = args[2:]
        if opt == "--scale":
            ts, f = value.split("=")
            for t in tables_of(ts):
                scale[t] = float(f)
        elif opt == "--add":
            ts, rest = value.split("=")
            row, d = rest.split(":")
            for t in tables_of(ts):
                add.setdefault(t, {})[int(row)] = int(d)
        elif opt == "--tempo":
            tempo = value.replace(",", " ")
        elif opt == "--thresholds":
            thresholds = value.replace(",", " ")
        else:
            sys.exit("variant.py: unknown option " + opt)
    out, table, row = [], None, 0
    for line in lines:
        words = line.split("#")[0].split()
        if words[:1] == ["table"]:
            table, row = int(words[1]), 0
            out.append(line)
            continue
        if table is not None and words and all(w.lstrip("-").isdigit() for w in words) and len(words) == 5:
            row += 1
            f = scale.get(table, 1.0)
            d = add.get(table, {}).get(row, 0)
            values = [int(w) for w in words]
            if row > 1:  # squares 1-5 never hold a white man
                values = [max(0, min(255, int(round(v * f)) + d)) for v in values]
            indent = "  " if row % 2 == 1 else ""
            out.append(indent + "%2d" % values[0] + "".join("%4d" % v for v in values[1:]))
            if row == 10:
                table = None
            continue
        if words[:1] == ["tempo"] and tempo is not None:
            line = "tempo " + tempo
        if words[:1] == ["thresholds"] and thresholds is not None:
            line = "thresholds " + thresholds
        out.append(line)
    sys.stdout.write("\n".join(out))


main(sys.argv)
