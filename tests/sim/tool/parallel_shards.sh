#!/usr/bin/env bash
# The GNU parallel recipe on this machine: four shards played side by side
# and merged give the very bytes of the unsharded report, text and JSON.
# Usage: parallel_shards.sh SAIKORO_SIM SIM_PARALLEL_SCRIPT
set -euo pipefail
export SIM="$1"
recipe="$2"
dir="$(mktemp -d "${TMPDIR:-/tmp}/parallel-shards.XXXXXX")"
trap 'rm -rf "$dir"' EXIT
printf '{"enemies": {"boss2": {"hp": 40}}, "rewards": {"enemyGold": 15}}' >"$dir/data.json"
printf '{"items.healPack.price": [4, 8]}' >"$dir/grid.json"
args=(--runs 150 --seed 11 --data "$dir/data.json")

"$SIM" "${args[@]}" >"$dir/whole.txt"
"$recipe" 4 "${args[@]}" >"$dir/merged.txt"
cmp "$dir/whole.txt" "$dir/merged.txt"

"$SIM" "${args[@]}" --json >"$dir/whole.json"
"$recipe" --json 4 -- "${args[@]}" >"$dir/merged.json"
cmp "$dir/whole.json" "$dir/merged.json"

"$SIM" sweep --data-grid "$dir/grid.json" "${args[@]}" --preset normal >"$dir/sweep.txt"
"$recipe" 4 sweep --data-grid "$dir/grid.json" "${args[@]}" --preset normal >"$dir/merged-sweep.txt"
cmp "$dir/sweep.txt" "$dir/merged-sweep.txt"
grep -q '^data changed: enemies.boss2.hp = 40, rewards.enemyGold = 15$' "$dir/merged.txt"
