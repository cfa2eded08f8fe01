#!/usr/bin/env bash
# Runs the test passes one after another (each is a make target), with each pass's whole output in
# LOGDIR/PASS.log and one line of summary on the terminal: passed, failed, time. A failed pass
# also shows the names of its failed tests. Exits 1 when any pass failed.
#   MAKE=make JOBS=4 scripts/test_passes.sh LOGDIR PASS...
set -u
logs=$1
shift
mkdir -p "$logs"
make_cmd=${MAKE:-make}
failed_passes=0
started=$SECONDS
for pass in "$@"; do
  log="$logs/$pass.log"
  t0=$SECONDS
  $make_cmd --no-print-directory "$pass" JOBS="${JOBS:-4}" >"$log" 2>&1
  rc=$?
  took=$((SECONDS - t0))
  # ctest's closing line: "98% tests passed, 2 tests failed out of 100".
  counts=$(grep -aE '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" |
           awk '{ total += $NF; bad += $4 } END { if (NR) printf "passed %d, failed %d", total - bad, bad }')
  [ -n "$counts" ] || counts=$([ "$rc" = 0 ] && echo "ran" || echo "stopped before its tests")
  if [ "$rc" = 0 ]; then
    printf '  %-12s ok      %s, %d s\n' "$pass" "$counts" "$took"
  else
    failed_passes=$((failed_passes + 1))
    printf '  %-12s FAILED  %s, %d s  (see %s)\n' "$pass" "$counts" "$took" "$log"
    # The failed tests by name, or the end of the output when the pass stopped before its tests.
    if grep -aq 'The following tests FAILED' "$log"; then
      sed -n '/The following tests FAILED/,$p' "$log" | grep -aE '^\s+[0-9]+ - ' | head -n 20
    else
      tail -n 15 "$log" | sed 's/^/      /'
    fi
  fi
done
total=$((SECONDS - started))
if [ "$failed_passes" = 0 ]; then
  echo "make test: all $# passes passed in $total s; full output in $logs/"
else
  echo "make test: $failed_passes of $# passes FAILED in $total s; full output in $logs/"
  exit 1
fi
