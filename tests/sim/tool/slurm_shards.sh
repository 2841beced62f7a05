#!/usr/bin/env bash
# The Slurm recipe on a single-node Slurm (run inside scripts/slurm-local):
# an array job of three shards and its dependent merge give the very bytes
# of the unsharded report.
# Usage: slurm_shards.sh SAIKORO_SIM SIM_SLURM_SCRIPT
set -euo pipefail
export SIM="$1"
recipe="$2"
dir="$(mktemp -d "${TMPDIR:-/tmp}/slurm-shards.XXXXXX")"
trap 'rm -rf "$dir"' EXIT
printf '{"presets": {"stable": {"faces": [1, 3, 4, 4, 5, 6]}}}' >"$dir/data.json"
args=(--runs 120 --seed 13 --data "$dir/data.json")

"$SIM" "${args[@]}" >"$dir/whole.txt"
merge="$("$recipe" 3 "$dir/out" "${args[@]}")"
for _ in $(seq 1 600); do
  [ -z "$(squeue -h -j "$merge" 2>/dev/null)" ] && break
  sleep 0.5
done
if ! cmp "$dir/whole.txt" "$dir/out/report.txt"; then
  cat "$dir"/out/*.err >&2
  exit 1
fi
