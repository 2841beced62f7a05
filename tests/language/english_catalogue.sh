#!/bin/sh
# The English catalogue is complete: lupdate finds the texts the sources
# mark now, and each must have its English, placeholders and emoji kept.
# Usage: english_catalogue.sh CATALOGUE SCRATCH_DIR LUPDATE [LUPDATE_ARGUMENT…]
set -eu
catalogue="$1" scratch="$2" lupdate="$3"
shift 3
mkdir -p "$scratch"
rm -f "$scratch/found.ts"
"$lupdate" -silent "$@" -ts "$scratch/found.ts"
exec python3 "$(dirname "$0")/check_catalogue.py" "$catalogue" "$scratch/found.ts"
