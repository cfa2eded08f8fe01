#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for FUZZ_SECONDS seconds on a corpus seeded
# from fuzz/seeds and the game's own generated assets. A crash, a sanitizer report or a hang fails
# the run; the input that caused it is kept under <build>/artifacts/<target>/. JOBS targets run at
# once (default 1).
# Usage: scripts/fuzz.sh ASSET_DIR FUZZ_BUILD_DIR SECONDS [JOBS]
set -euo pipefail

assets=$1
build=$2
seconds=$3
jobs=${4:-1}
root=$(cd "$(dirname "$0")/.." && pwd)

cmake -S "$root/fuzz" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ >/dev/null
ninja -C "$build" >/dev/null

seed() {  # seed TARGET FILE...
  local dir=$build/corpus/$1
  shift
  mkdir -p "$dir"
  cp -f "$@" "$dir"/
}
seed fuzz_settings "$root"/fuzz/seeds/settings/*
seed fuzz_script "$root"/fuzz/seeds/script/*
seed fuzz_particles "$assets"/*.plist
# The skeleton input is the atlas, a NUL byte, then the JSON.
mkdir -p "$build/corpus/fuzz_skeleton"
{ cat "$assets/Girl.atlas"; printf '\0'; cat "$assets/Girl.json"; } >"$build/corpus/fuzz_skeleton/Girl"
mapfile -t small_pngs < <(ls -S "$assets"/*.png | tail -n 8)
seed fuzz_png "${small_pngs[@]}"

targets=(fuzz_settings fuzz_particles fuzz_skeleton fuzz_png fuzz_script)
fuzz() {  # fuzz TARGET: runs it, leaving its exit status in <build>/TARGET.status
  local target=$1 artifacts=$build/artifacts/$1 rc=0
  mkdir -p "$artifacts"
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    "$build/bin/$target" "$build/corpus/$target" -max_total_time="$seconds" -timeout=10 \
    -rss_limit_mb=2048 -max_len=65536 -print_final_stats=1 -artifact_prefix="$artifacts/" >"$build/$target.log" 2>&1 || rc=$?
  echo "$rc" >"$build/$target.status"
}
for target in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
  fuzz "$target" &
done
wait

# The verdicts in a fixed order, whatever order the runs ended in.
status=0
for target in "${targets[@]}"; do
  log=$build/$target.log
  if [ "$(cat "$build/$target.status")" = 0 ]; then
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo '?')
    corpus=$(ls "$build/corpus/$target" | wc -l)
    echo "fuzz: $target clean: $runs runs in ${seconds}s, corpus $corpus inputs"
  else
    echo "fuzz: $target FAILED; see $log and $build/artifacts/$target/" >&2
    tail -n 30 "$log" >&2
    status=1
  fi
done
exit $status
