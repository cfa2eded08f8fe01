#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for FUZZ_SECONDS seconds on a corpus seeded
# from fuzz/seeds and the game's own generated assets, with the dictionary from fuzz/dicts that fits
# its input. Before it fuzzes, each target runs once over every input kept under
# fuzz/regressions/<target>/. A crash, a sanitizer report or a hang, in either, fails the run; an
# input that failed while fuzzing is kept under <build>/artifacts/<target>/. JOBS targets run at
# once (default 1). At the end one line a target gives its runs, coverage (libFuzzer's cov and ft)
# and corpus.
# Usage: scripts/fuzz.sh ASSET_DIR FUZZ_BUILD_DIR SECONDS [JOBS]
set -euo pipefail

assets=$1
build=$2
seconds=$3
jobs=${4:-1}
root=$(cd "$(dirname "$0")/.." && pwd)

cmake -S "$root/fuzz" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ >/dev/null
# Quiet when it builds; the tail of the build's output when it does not, so the log says why.
if ! build_output=$(ninja -C "$build" 2>&1); then
  printf '%s\n' "$build_output" | tail -n 40 >&2
  exit 1
fi

seed() {  # seed TARGET FILE...
  local dir=$build/corpus/$1
  shift
  mkdir -p "$dir"
  cp -f "$@" "$dir"/
}
seed fuzz_settings "$root"/fuzz/seeds/settings/*
seed fuzz_script "$root"/fuzz/seeds/script/*
seed fuzz_particles "$assets"/*.plist
seed fuzz_stroke "$root"/fuzz/seeds/stroke/*
# The skeleton input is the atlas, a NUL byte, then the JSON.
seed fuzz_skeleton "$root"/fuzz/seeds/skeleton/*
{ cat "$assets/Girl.atlas"; printf '\0'; cat "$assets/Girl.json"; } >"$build/corpus/fuzz_skeleton/Girl"
mapfile -t small_pngs < <(ls -S "$assets"/*.png | tail -n 8)
seed fuzz_png "${small_pngs[@]}"

targets=(fuzz_settings fuzz_particles fuzz_skeleton fuzz_png fuzz_script fuzz_stroke)
# The dictionary of each target whose input has one.
declare -A dicts=([fuzz_settings]=json [fuzz_skeleton]=json [fuzz_particles]=plist)

# fuzz TARGET: replays its regressions, then fuzzes, leaving in <build>/TARGET.status "ok", "replay"
# (a kept input failed again) or "fuzz" (fuzzing found a failure).
fuzz() {
  local target=$1 artifacts=$build/artifacts/$1 verdict=ok
  local options=(-timeout=10 -rss_limit_mb=2048 -max_len=65536)
  [ -z "${dicts[$target]:-}" ] || options+=(-dict="$root/fuzz/dicts/${dicts[$target]}.dict")
  mkdir -p "$artifacts"
  export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1
  local regressions=()
  mapfile -t regressions < <(find "$root/fuzz/regressions/$target" -maxdepth 1 -type f ! -name '.*' 2>/dev/null | sort)
  echo "${#regressions[@]}" >"$build/$target.replayed"
  # Files given as arguments run once each.
  if [ ${#regressions[@]} -gt 0 ] &&
     ! "$build/bin/$target" "${options[@]}" "${regressions[@]}" >"$build/$target.replay.log" 2>&1; then
    verdict=replay
  elif ! "$build/bin/$target" "$build/corpus/$target" "${options[@]}" -max_total_time="$seconds" \
         -print_final_stats=1 -artifact_prefix="$artifacts/" >"$build/$target.log" 2>&1; then
    verdict=fuzz
  fi
  echo "$verdict" >"$build/$target.status"
}
for target in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
  fuzz "$target" &
done
wait

# The figure after NAME in libFuzzer's last stats line ("#N DONE cov: 430 ft: 1200 corp: 48/5Kb").
final_stat() {  # final_stat LOG NAME
  grep -a 'cov: ' "$1" | tail -n 1 | grep -o "$2: *[0-9]*" | grep -o '[0-9]*$' || echo '?'
}

# The verdicts in a fixed order, whatever order the runs ended in.
status=0
for target in "${targets[@]}"; do
  log=$build/$target.log
  replayed=$(cat "$build/$target.replayed")
  case "$(cat "$build/$target.status")" in
  ok)
    runs=$(grep -ao 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo '?')
    files=$(ls "$build/corpus/$target" | wc -l)
    echo "$target: $runs runs in ${seconds}s, cov $(final_stat "$log" cov), ft $(final_stat "$log" ft)," \
         "corpus $(final_stat "$log" corp) ($files files); $replayed regression inputs replayed"
    ;;
  replay)
    echo "fuzz: $target FAILED on a kept input of fuzz/regressions/$target/; see $build/$target.replay.log" >&2
    # The input it ran last, the report and the top of its stack, each line cut short.
    { grep -a '^Running: ' "$build/$target.replay.log" | tail -n 1
      grep -a -m 1 -A 12 -E 'ERROR|runtime error|^fuzz_[a-z]*: ' "$build/$target.replay.log"; } | cut -c 1-200 >&2
    status=1
    ;;
  *)
    echo "fuzz: $target FAILED; see $log; the input is in $build/artifacts/$target/ (keep it in" \
         "fuzz/regressions/$target/ with the fix)" >&2
    tail -n 30 "$log" | cut -c 1-200 >&2
    status=1
    ;;
  esac
done
exit $status
