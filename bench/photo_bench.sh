#!/usr/bin/env bash
# Photo card set benchmark: 100 different 12-megapixel JPEGs made into a card set by
# `pairlo-card-install --make-set`, against libvips' own `vipsthumbnail --smartcrop attention`
# writing the same 452 x 324 GIFs, in the same run. Reports the time ratio, the installer's peak
# memory and the median PSNR of its GIFs against the scaled photos.
#   bench/photo_bench.sh INSTALLER RUNS WORK_FOLDER
set -euo pipefail

installer=$1
runs=${2:-3}
work=$3
photos=$work/photos
count=${PHOTO_BENCH_COUNT:-100}
mkdir -p "$photos"
command -v vipsthumbnail >/dev/null || { echo "vipsthumbnail missing (libvips-tools)" >&2; exit 2; }
command -v vips >/dev/null || { echo "vips missing (libvips-tools)" >&2; exit 2; }

# One photo: colour clouds (noise at 64 x 48 scaled up smoothly) with fine grain on top, both
# from the photo's own seeds, so every photo differs and compresses about as a camera's does.
make_photo() {
  local i=$1 tmp
  [ -s "$photos/photo$(printf %03d "$i").jpg" ] && return
  tmp=$(mktemp -d "$photos/.make.XXXXXX")
  for band in 0 1 2; do
    vips gaussnoise "$tmp/low$band.v" 64 48 --sigma 55 --mean 128 --seed $((i * 3 + band))
  done
  vips bandjoin "$tmp/low0.v $tmp/low1.v $tmp/low2.v" "$tmp/low.v"
  vips resize "$tmp/low.v" "$tmp/clouds.v" 62.5 --kernel cubic
  vips gaussnoise "$tmp/grain.v" 4000 3000 --sigma 9 --mean 0 --seed $((i + 100000))
  vips add "$tmp/clouds.v" "$tmp/grain.v" "$tmp/sum.v"
  vips cast "$tmp/sum.v" "$tmp/photo.v" uchar
  # Renamed into place whole, so that a run stopped half-way leaves no broken photo behind.
  vips copy "$tmp/photo.v" "$tmp/photo.jpg[Q=90]"
  mv "$tmp/photo.jpg" "$photos/photo$(printf %03d "$i").jpg"
  rm -rf "$tmp"
}
export -f make_photo
export photos

if [ "$(find "$photos" -maxdepth 1 -name 'photo*.jpg' | wc -l)" -ne "$count" ]; then
  echo "Making $count photos of 4000 x 3000 (a few minutes)..."
  find "$photos" -name '.make.*' -exec rm -rf {} +
  seq "$count" | xargs -P "$(nproc)" -I{} bash -c 'make_photo {}'
fi

# Seconds and peak resident kilobytes of a command, from GNU time.
measure() {
  /usr/bin/time -f '%e %M' -o "$work/time.txt" "$@" >"$work/out.txt" 2>"$work/err.txt" || {
    echo "failed: $*" >&2
    tail -5 "$work/err.txt" >&2
    return 1
  }
  cat "$work/time.txt"
}

ours=()
theirs=()
peaks=()
psnr=
for run in $(seq "$runs"); do
  rm -rf "$work/sets" "$work/thumbs"
  mkdir -p "$work/thumbs"
  read -r seconds peak < <(measure "$installer" --make-set "Bench $run" --from "$photos" \
    --to "$work/sets")
  ours+=("$seconds")
  peaks+=("$peak")
  psnr=$(sed -n 's/^median PSNR.*: \([0-9.]*\) dB$/\1/p' "$work/out.txt")
  made=$(find "$work/sets" -name '*.gif' | wc -l)
  [ "$made" -eq "$count" ] || { echo "the set holds $made pictures, not $count" >&2; exit 1; }
  read -r seconds _ < <(measure vipsthumbnail "$photos"/*.jpg --size 452x324 \
    --smartcrop attention -o "$work/thumbs/%s.gif")
  theirs+=("$seconds")
done

median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
ours_median=$(median "${ours[@]}")
theirs_median=$(median "${theirs[@]}")
peak_mb=$(( $(printf '%s\n' "${peaks[@]}" | sort -n | tail -1) / 1024 ))
ratio=$(awk -v a="$ours_median" -v b="$theirs_median" 'BEGIN { printf "%.2f", a / b }')
verdict() { awk -v v="$1" -v limit="$2" 'BEGIN { print (v <= limit) ? "PASS" : "MISS" }'; }

echo
echo "== Card set from $count photos of 12 megapixels (medians of $runs runs) =="
printf '%-38s | %8s | %8s | %s\n' "what" "seconds" "peak MB" "target"
printf -- '-%.0s' {1..78}; echo
printf '%-38s | %8s | %8s | %s\n' "vipsthumbnail --smartcrop attention" "$theirs_median" "-" "baseline"
printf '%-38s | %8s | %8s | %s\n' "pairlo-card-install --make-set" "$ours_median" "$peak_mb" \
  "time <= 0.80 x baseline: $ratio $(verdict "$ratio" 0.80); peak <= 150 MB: $(verdict "$peak_mb" 150)"
echo "  Median PSNR of the GIF pictures against the scaled photos: $psnr dB."
echo "  Peak memory is the largest resident size of any run (GNU time)."
[ "$(verdict "$ratio" 0.80)" = PASS ] && [ "$(verdict "$peak_mb" 150)" = PASS ]
