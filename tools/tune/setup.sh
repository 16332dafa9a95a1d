# Sourced by match.sh and screen.sh with name and source set: the common defaults (BUILD build,
# LOGS tune-logs, BASE the program folder's defaut_dam.par as built), SOURCE written to
# $LOGS/$name.par, and openings3, the three-move openings found above the project root as
# selfplay finds its default.
BUILD=${BUILD:-build}
LOGS=${LOGS:-tune-logs}
BASE=${BASE:-$BUILD/Solvagen/Parametres/defaut_dam.par}
mkdir -p "$LOGS"
case $source in
  *.par) cp "$source" "$LOGS/$name.par" ;;
  *) "$BUILD/tools/pargen/pargen" "$source" "$LOGS/$name.par" ;;
esac
dir=$(cd "$(dirname "$0")/../.." && pwd)
while [ "$dir" != / ] && [ ! -f "$dir/shared/data/openings-3move.fen" ]; do dir=$(dirname "$dir"); done
openings3=$dir/shared/data/openings-3move.fen
