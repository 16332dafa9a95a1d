#!/usr/bin/env python3
"""variant.py SOURCE [--scale T=F ...] [--add T=ROW:D ...] [--tempo W0,...,W7] [--thresholds A,B,C]

Writes a variant of a parameter source (data/parameters/defaut_dam.txt's layout) to standard
output, comments kept: --scale multiplies every number of table T by F (rounded); --add adds D to
every square of row ROW (1 = squares 1-5 ... 10 = squares 46-50) of table T; --tempo and
--thresholds replace those lines. Tables may be given as a list, e.g. --scale 0,1,4,5,6,7=0.5.

As a module: read_source() gives the tables, tempo weights and thresholds of a source and
write_source() lays new values out in it, comments kept (spsa.py writes its candidates so).
"""
import sys


def _is_row(words):
    return len(words) == 5 and all(w.lstrip("-").isdigit() for w in words)


def read_source(lines):
    """The values of a source given as its lines: (tables, tempo, thresholds), tables[t] a list
    of 50 numbers, entry s-1 the worth of a white man on square s."""
    tables, tempo, thresholds, table = {}, None, None, None
    for line in lines:
        words = line.split("#")[0].split()
        if words[:1] == ["table"]:
            table = int(words[1])
            tables[table] = []
        elif table is not None and _is_row(words):
            tables[table] += [int(w) for w in words]
            if len(tables[table]) == 50:
                table = None
        elif words[:1] == ["tempo"]:
            tempo = [int(w) for w in words[1:]]
        elif words[:1] == ["thresholds"]:
            thresholds = [int(w) for w in words[1:]]
    return tables, tempo, thresholds


def write_source(lines, tables=None, tempo=None, thresholds=None):
    """The source's lines with the given tables (as read_source gives them, any subset), tempo
    weights and thresholds put in; every other line, comments included, as it was."""
    tables = tables or {}
    out, table, row = [], None, 0
    for line in lines:
        words = line.split("#")[0].split()
        if words[:1] == ["table"]:
            table, row = int(words[1]), 0
            out.append(line)
            continue
        if table is not None and _is_row(words):
            values = [int(w) for w in words]
            if table in tables:
                values = tables[table][5 * row:5 * row + 5]
            row += 1
            indent = "  " if row % 2 == 1 else ""
            out.append(indent + "%2d" % values[0] + "".join("%4d" % v for v in values[1:]))
            if row == 10:
                table = None
            continue
        if words[:1] == ["tempo"] and tempo is not None:
            line = "tempo " + " ".join(str(w) for w in tempo)
        if words[:1] == ["thresholds"] and thresholds is not None:
            line = "thresholds " + " ".join(str(t) for t in thresholds)
        out.append(line)
    return out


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
            tempo = value.split(",")
        elif opt == "--thresholds":
            thresholds = value.split(",")
        else:
            sys.exit("variant.py: unknown option " + opt)
    tables = read_source(lines)[0]
    for t, values in tables.items():
        f = scale.get(t, 1.0)
        for i in range(5, 50):  # squares 1-5 never hold a white man
            d = add.get(t, {}).get(i // 5 + 1, 0)
            values[i] = max(0, min(255, int(round(values[i] * f)) + d))
    sys.stdout.write("\n".join(write_source(lines, tables, tempo, thresholds)))


if __name__ == "__main__":
    main(sys.argv)
