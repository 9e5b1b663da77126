#!/usr/bin/env bash
# The same seed and start time give the same game: the bot and the monkey, each played twice, end with the same
# checksum of the records. The monkey keeps its save on disk, where nothing of the machine may leak in either.
set -euo pipefail
bistro_dev=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

checksum() {
    rm -rf "${data:?}"/*
    "$bistro_dev" --seed 11 --now 2026-03-01T10:00:00Z "$@" | grep -o 'checksum [0-9a-f]*'
}

twice() {
    local first second
    first=$(checksum "$@")
    second=$(checksum "$@")
    echo "$* : $first, $second"
    [[ -n $first && $first == "$second" ]]
}

twice play --until Zone0_3
twice --data-dir "$data" monkey --actions 400
twice --data-dir "$data" monkey --from Zone1_5 --late --actions 400
