#!/bin/sh
# Seeds from the laid-out demo machine: each disk's ATA blocks in a row (IDENTIFY, data,
# thresholds) and the first MiB of each disk image.
# Usage: make-seeds.sh <demo machine folder> <seed folder>
set -eu
demo=$1
seeds=$2
mkdir -p "$seeds/ata" "$seeds/partition"
for identify in "$demo"/blocks/*-identify.bin; do
    disk=$(basename "$identify" -identify.bin)
    cat "$identify" "$demo/blocks/$disk-smart-data.bin" "$demo/blocks/$disk-smart-thresholds.bin" > "$seeds/ata/$disk.bin"
done
for image in "$demo"/*.img; do
    head -c 1048576 "$image" > "$seeds/partition/$(basename "$image" .img).bin"
done
