#!/bin/sh
# screen.sh NAME SOURCE [selfplay options...]
# A sequential match: writes SOURCE (a parameter source or a .par file) to $LOGS/NAME.par and plays
# it against $BASE in chunks of $CHUNK games, up to $GAMES, stopping early once the candidate is
# clearly below even (its score more than $STOPZ standard errors under 50 % after a chunk). Each
# chunk's result and the running total go to $LOGS/screens.log; the last line printed is the
# total. Defaults: BASE the built default, LOGS tune-logs, BUILD build, GAMES 300, CHUNK 100,
# STOPZ 1.28, and the options --time 0.03 --jobs 4 with the three-move openings when none are given.
# FIRST (default 0) starts with that game, to extend an earlier screen over later openings.
# A file $LOGS/stopz, read after every chunk, overrides STOPZ (0 stops whatever scores below 50 %,
# 99 never stops).
set -e
[ $# -ge 2 ] || { echo "usage: screen.sh NAME SOURCE [selfplay options...]" >&2; exit 2; }
name=$1 source=$2
shift 2
. "$(dirname "$0")/setup.sh"
GAMES=${GAMES:-300}
CHUNK=${CHUNK:-100}
STOPZ=${STOPZ:-1.28}
if [ $# -eq 0 ]; then
  set -- --time 0.03 --jobs 4 --openings "$openings3"
fi
w=0 d=0 l=0 first=${FIRST:-0}
end=$((first + GAMES))
: >"$LOGS/$name.games"
while [ "$first" -lt "$end" ]; do
  n=$CHUNK
  [ $((first + n)) -le "$end" ] || n=$((end - first))
  line=$("$BUILD/tools/selfplay/selfplay" --a "$LOGS/$name.par" --b "$BASE" "$@" --first "$first" --games "$n" \
    2>>"$LOGS/$name.games")
  cw=$(echo "$line" | sed -n 's/.*: \([0-9]*\) wins, \([0-9]*\) draws, \([0-9]*\) losses.*/\1/p')
  cd=$(echo "$line" | sed -n 's/.*: \([0-9]*\) wins, \([0-9]*\) draws, \([0-9]*\) losses.*/\2/p')
  cl=$(echo "$line" | sed -n 's/.*: \([0-9]*\) wins, \([0-9]*\) draws, \([0-9]*\) losses.*/\3/p')
  [ -n "$cw" ] || { echo "screen.sh: selfplay gave no result: $line" >&2; exit 1; }
  w=$((w + cw)) d=$((d + cd)) l=$((l + cl)) first=$((first + n))
  [ -f "$LOGS/stopz" ] && STOPZ=$(cat "$LOGS/stopz")
  # Score, 95 % bounds and the stop test, the same normal approximation as selfplay's.
  total=$(awk -v w="$w" -v d="$d" -v l="$l" -v z="$STOPZ" 'BEGIN {
    n = w + d + l; s = (w + 0.5 * d) / n
    v = (w * (1 - s) ^ 2 + d * (0.5 - s) ^ 2 + l * s ^ 2) / n; e = sqrt(v / n)
    lo = s - 1.96 * e; hi = s + 1.96 * e; if (lo < 0) lo = 0; if (hi > 1) hi = 1
    printf "%d games: %d / %d / %d, score %.1f%% (95%% bounds %.1f%%-%.1f%%)%s", n, w, d, l, 100 * s,
      100 * lo, 100 * hi, (s + z * e < 0.5) ? " stopped" : "" }')
  echo "$name [$*] games $((first - n))-$((first - 1)): $cw / $cd / $cl; total $total" >>"$LOGS/screens.log"
  case $total in *stopped) break ;; esac
done
echo "$name [$*]: $total"
