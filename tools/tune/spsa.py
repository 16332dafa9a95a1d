#!/usr/bin/env python3
"""spsa.py [options]: tunes a parameter source by self-play at equal time (SPSA).

The source (data/parameters/defaut_dam.txt by default) is described by a few numbers, theta:
for each group of man tables (0/1 opening and middle game, 2 pre-ending, 3 ending, 4/5 classical
centre, 6/7 flank formation) a level scale of the group's values, a slope added per row of
advance, a centre bonus, an edge penalty and a back-row guard; the eight tempo weights; the three
phase thresholds. theta = (1, 0, 0, 0, 0, ..., the source's tempo weights and thresholds) gives
the source back unchanged.

Each iteration draws a random sign for every number, writes theta + c*sign and theta - c*sign as
parameter files (through pargen), plays them against each other from random start positions of
the three-move openings, each with both colours, at --time seconds a move, and moves theta along
sign by r * c * (wins - losses of the plus side). Games run in --workers processes at once; the
next iteration starts while the last games of the one before are still running.

Every --check-every minutes the mean of theta over the second half of the iterations so far is
played against --against (by default the built default file, as match.sh's BASE) in a match of its
own (--check-games, --check-time, --check-jobs; the tuning gives up that many processes while it
runs).

Written to --out (tune-logs/spsa by default): theta.log (a JSON line per iteration: iteration,
result, theta), checks.log (the check matches), current.txt and mean.txt (the sources of the
last theta and of the mean). --resume carries on from theta.log. Stops at --until HH:MM (UTC),
after --iterations, or when the file STOP appears in --out; the games under way are finished.
"""
import argparse
import collections
import datetime
import json
import os
import random
import re
import signal
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from variant import read_source, write_source  # noqa: E402

GROUPS = [("open", [0, 1]), ("pre", [2]), ("end", [3]), ("classic", [4, 5]), ("flank", [6, 7])]
# Perturbation sizes by group, in table points (scale: a fraction of the values): about one
# point on a typical square, so that plus and minus play differently.
GROUP_STEPS = {
    "open": dict(scale=0.25, slope=0.3, centre=1.0, edge=1.0, back=1.0),
    "pre": dict(scale=0.15, slope=0.5, centre=1.5, edge=1.5, back=1.5),
    "end": dict(scale=0.12, slope=0.6, centre=1.5, edge=1.5, back=1.5),
    "classic": dict(scale=0.25, slope=0.3, centre=1.0, edge=1.0, back=1.0),
    "flank": dict(scale=0.25, slope=0.3, centre=1.0, edge=1.0, back=1.0),
}
TERM_BOUNDS = dict(scale=(0.0, 3.0), slope=(-3.0, 5.0), centre=(-10.0, 10.0), edge=(-10.0, 10.0),
                   back=(-10.0, 10.0))
TERM_START = dict(scale=1.0, slope=0.0, centre=0.0, edge=0.0, back=0.0)
THRESHOLD_BOUNDS = [(22, 39), (12, 30), (2, 20)]

# Squares by their place on the board (White's view, square 1 top right of the top line).
CENTRE = {17, 18, 19, 22, 23, 24, 27, 28, 29, 32, 33, 34}
EDGE = {6, 16, 26, 36, 46, 15, 25, 35, 45}
BACK_ROW = set(range(46, 51))

RESULT = re.compile(r"(\d+) wins, (\d+) draws, (\d+) losses, score ([0-9.]+)%"
                    r" \(95% bounds ([0-9.]+)%-([0-9.]+)%\)")


class Parameters:
    """The names, starting values, perturbation sizes and bounds of theta for one source."""

    def __init__(self, lines):
        self.lines = lines
        self.tables, tempo, thresholds = read_source(lines)
        self.names, self.start, self.steps, self.bounds = [], [], [], []
        for group, _ in GROUPS:
            for term in ("scale", "slope", "centre", "edge", "back"):
                self.add(group + "." + term, TERM_START[term], GROUP_STEPS[group][term], TERM_BOUNDS[term])
        for i, w in enumerate(tempo):
            self.add("tempo%d" % i, w, 1.0, (-10.0, 12.0))
        for i, t in enumerate(thresholds):
            self.add("threshold%d" % i, t, 1.0, THRESHOLD_BOUNDS[i])

    def add(self, name, start, step, bounds):
        self.names.append(name)
        self.start.append(float(start))
        self.steps.append(step)
        self.bounds.append(bounds)

    def clip(self, theta):
        return [min(hi, max(lo, v)) for v, (lo, hi) in zip(theta, self.bounds)]

    def source(self, theta):
        """The source's lines with theta's values put in."""
        value = dict(zip(self.names, theta))
        tables = {}
        for group, members in GROUPS:
            base = self.tables[members[0]]
            t = {term: value[group + "." + term] for term in TERM_START}
            new = [0] * 5
            for s in range(6, 51):
                advance = 9 - (s - 1) // 5  # 0 on the back row, 8 just before the king row
                v = t["scale"] * base[s - 1] + t["slope"] * (advance - 4)
                v += t["centre"] * (s in CENTRE) - t["edge"] * (s in EDGE) + t["back"] * (s in BACK_ROW)
                new.append(max(0, min(255, int(round(v)))))
            for m in members:
                tables[m] = new
        tempo = [max(-128, min(127, int(round(value["tempo%d" % i])))) for i in range(8)]
        t0, t1, t2 = (int(round(value["threshold%d" % i])) for i in range(3))
        t1 = min(t1, t0 - 1)  # the phases keep their order
        t2 = min(t2, t1 - 1)
        return write_source(self.lines, tables, tempo, [t0, t1, t2])


class Tuner:
    def __init__(self, args):
        self.args = args
        self.params = Parameters(open(args.source).read().split("\n"))
        self.theta = list(self.params.start)
        self.history = []  # theta after each iteration
        self.iteration = 0
        os.makedirs(os.path.join(args.out, "work"), exist_ok=True)
        self.log_path = os.path.join(args.out, "theta.log")
        if args.resume and os.path.exists(self.log_path):
            for line in open(self.log_path):
                entry = json.loads(line)
                if "theta" in entry:
                    self.history.append(entry["theta"])
                    self.iteration = entry["iteration"] + 1
            if self.history:
                self.theta = list(self.history[-1])
        elif not args.resume:
            with open(self.log_path, "w") as log:
                log.write(json.dumps({"names": self.params.names, "start": self.theta}) + "\n")
        self.openings = sum(1 for line in open(args.openings) if line.strip())
        self.random = random.Random(args.seed)

    def write_par(self, theta, stem):
        """Writes theta as STEM.txt and STEM.par; the .par's path."""
        with open(stem + ".txt", "w") as f:
            f.write("\n".join(self.params.source(theta)))
        subprocess.run([os.path.join(self.args.build, "tools/pargen/pargen"), stem + ".txt", stem + ".par"],
                       check=True)
        return stem + ".par"

    def mean(self):
        half = self.history[len(self.history) // 2:]
        if not half:
            return list(self.theta)
        return [sum(col) / len(half) for col in zip(*half)]

    def selfplay(self, a, b, seconds, first, games, jobs, output):
        return subprocess.Popen(
            [os.path.join(self.args.build, "tools/selfplay/selfplay"), "--a", a, "--b", b, "--time", str(seconds),
             "--first", str(first), "--games", str(games), "--jobs", str(jobs), "--openings", self.args.openings],
            stdout=output, stderr=subprocess.DEVNULL, text=True, start_new_session=True)

    def new_iteration(self):
        k = self.iteration
        self.iteration += 1
        a = self.args
        gamma = (k + 1) ** 0.101
        sign = [self.random.choice((-1, 1)) for _ in self.theta]
        step = [c * a.c_scale / gamma for c in self.params.steps]
        stem = os.path.join(a.out, "work", "%d" % k)
        plus = self.params.clip([t + s * d for t, s, d in zip(self.theta, step, sign)])
        minus = self.params.clip([t - s * d for t, s, d in zip(self.theta, step, sign)])
        files = (self.write_par(plus, stem + "-plus"), self.write_par(minus, stem + "-minus"))
        games = []
        for p in self.random.sample(range(self.openings), a.pairs):
            games += [2 * p, 2 * p + 1]
        return dict(k=k, sign=sign, step=step, files=files, games=games, left=len(games), result=0, stem=stem)

    def finish_iteration(self, it):
        a = self.args
        gain = a.r * ((a.A + 1) / (a.A + it["k"] + 1)) ** 0.602
        self.theta = self.params.clip(
            [t + gain * s * it["result"] * d for t, s, d in zip(self.theta, it["step"], it["sign"])])
        self.history.append(list(self.theta))
        with open(self.log_path, "a") as log:
            log.write(json.dumps({"iteration": it["k"], "time": time.strftime("%H:%M:%S", time.gmtime()),
                                  "result": it["result"], "theta": [round(v, 4) for v in self.theta]}) + "\n")
        for suffix in ("-plus.txt", "-plus.par", "-minus.txt", "-minus.par"):
            os.remove(it["stem"] + suffix)
        with open(os.path.join(a.out, "current.txt"), "w") as f:
            f.write("\n".join(self.params.source(self.theta)))

    def start_check(self):
        a = self.args
        n = len(self.history)
        theta = self.mean()
        stem = os.path.join(a.out, "check-%d" % n)
        par = self.write_par(theta, stem)
        output = open(stem + ".result", "w")
        proc = self.selfplay(par, a.against, a.check_time, 0, a.check_games, a.check_jobs, output)
        return dict(proc=proc, stem=stem, iterations=n, output=output, started=time.time())

    def finish_check(self, check):
        check["output"].close()
        text = open(check["stem"] + ".result").read().strip()
        line = "%s after %d iterations (mean of the second half), %d games at --time %s against %s: %s" % (
            time.strftime("%H:%M", time.gmtime()), check["iterations"], self.args.check_games,
            self.args.check_time, self.args.against, text)
        with open(os.path.join(self.args.out, "checks.log"), "a") as log:
            log.write(line + "\n")
        print(line, flush=True)

    def stopping(self):
        a = self.args
        if os.path.exists(os.path.join(a.out, "STOP")):
            return True
        if a.iterations is not None and self.iteration >= a.iterations:
            return True
        if a.until:
            now = datetime.datetime.now(datetime.timezone.utc).strftime("%H:%M")
            return now >= a.until
        return False

    def run(self):
        a = self.args
        queue = collections.deque()  # (iteration, game index)
        running = []  # (process, iteration, output file)
        check, last_check = None, time.time()
        while True:
            stop = self.stopping()
            if check is None and not stop and a.check_every > 0 and time.time() - last_check >= 60 * a.check_every:
                check = self.start_check()
            allowed = a.workers - (a.check_jobs if check else 0)
            while len(running) < allowed and (queue or not stop):
                if not queue:
                    it = self.new_iteration()
                    queue.extend((it, g) for g in it["games"])
                it, g = queue.popleft()
                out = open(it["stem"] + "-%d.out" % g, "w+")
                plus, minus = it["files"]
                running.append((self.selfplay(plus, minus, a.time, g, 1, 1, out), it, out))
            still = []
            for proc, it, out in running:
                if proc.poll() is None:
                    still.append((proc, it, out))
                    continue
                out.seek(0)
                m = RESULT.search(out.read())
                out.close()
                os.remove(out.name)
                if m:
                    it["result"] += int(m.group(1)) - int(m.group(3))
                it["left"] -= 1
                if it["left"] == 0:
                    self.finish_iteration(it)
            running = still
            if check and check["proc"].poll() is not None:
                self.finish_check(check)
                check, last_check = None, time.time()
            if stop and not running:
                if check and not a.wait_check:
                    os.killpg(check["proc"].pid, signal.SIGTERM)
                    check["proc"].wait()
                    check["output"].close()
                    check = None
                if check is None:
                    break
            time.sleep(0.05)
        with open(os.path.join(a.out, "mean.txt"), "w") as f:
            f.write("\n".join(self.params.source(self.mean())))
        print("%d iterations; current theta in %s/current.txt, mean of the second half in %s/mean.txt"
              % (len(self.history), a.out, a.out))


def find_openings(root):
    """The three-move openings, found above the project root as selfplay finds its default."""
    folder = root
    while os.path.dirname(folder) != folder:
        folder = os.path.dirname(folder)
        candidate = os.path.join(folder, "shared/data/openings-3move.fen")
        if os.path.isfile(candidate):
            return candidate
    return os.path.join(os.path.dirname(root), "shared/data/openings-3move.fen")


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--source", default=os.path.join(root, "data/parameters/defaut_dam.txt"))
    parser.add_argument("--build", default=os.path.join(root, "build"))
    parser.add_argument("--out", default="tune-logs/spsa")
    parser.add_argument("--openings", default=find_openings(root))
    parser.add_argument("--time", type=float, default=0.02, help="seconds a move in the tuning games")
    parser.add_argument("--pairs", type=int, default=3, help="start positions (two games each) an iteration")
    parser.add_argument("--workers", type=int, default=6, help="game processes at once")
    parser.add_argument("--r", type=float, default=0.02, help="step, in perturbations, per game won")
    parser.add_argument("--A", type=float, default=800, help="iterations before the step starts to shrink")
    parser.add_argument("--c-scale", type=float, default=1.0, help="multiplies every perturbation size")
    parser.add_argument("--iterations", type=int)
    parser.add_argument("--until", help="HH:MM UTC to stop at")
    parser.add_argument("--seed", type=int)
    parser.add_argument("--resume", action="store_true")
    parser.add_argument("--check-every", type=float, default=30, help="minutes; 0: no check matches")
    parser.add_argument("--check-games", type=int, default=200)
    parser.add_argument("--check-time", type=float, default=0.03)
    parser.add_argument("--check-jobs", type=int, default=3)
    parser.add_argument("--wait-check", action="store_true", help="at the stop, let a check match finish")
    parser.add_argument("--against", help="the file of the check matches (default: the built default)")
    args = parser.parse_args()
    if args.against is None:
        args.against = os.path.join(args.build, "Solvagen/Parametres/defaut_dam.par")
    Tuner(args).run()


main()
