#!/bin/sh
# match.sh NAME SOURCE [selfplay options...]
# Writes SOURCE (a parameter source as data/parameters/defaut_dam.txt lays it out, or a .par file)
# to $LOGS/NAME.par and plays it against $BASE with selfplay; the result line is appended to
# $LOGS/rounds.log. Defaults: BASE the program folder's defaut_dam.par as built, LOGS tune-logs,
# BUILD build, and the options --depth 6 --jobs 5 with the three-move openings when none are given.
set -e
[ $# -ge 2 ] || { echo "usage: match.sh NAME SOURCE [selfplay options...]" >&2; exit 2; }
name=$1 source=$2
shift 2
. "$(dirname "$0")/setup.sh"
if [ $# -eq 0 ]; then
  set -- --depth 6 --jobs 5 --games 662 --openings "$openings3"
fi
result=$("$BUILD/tools/selfplay/selfplay" --a "$LOGS/$name.par" --b "$BASE" "$@" 2>"$LOGS/$name.games")
echo "$name [$*]: $result" | tee -a "$LOGS/rounds.log"
