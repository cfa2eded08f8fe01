#!/usr/bin/env bash
# The manual page's synopsis of each program names exactly the options its --help names, and the
# page explains every one of them.
set -u
page=$1 bride=$2 sim=$3
fail() { echo "FAIL: $*"; exit 1; }
# The --options of roff text, one a line, sorted: \fB\-\-icon\-ad\fR is --icon-ad.
roffFlags() { grep -oE '\\fB\\-\\-[a-z]+(\\-[a-z]+)*' | sed 's/^\\fB//; s/\\-/-/g' | sort -u; }
helpFlags() { "$1" --help | head -n1 | grep -o -- '--[a-z-]*' | sort -u; }
synopsis=$(sed -n '/^\.SH SYNOPSIS/,/^\.SH /p' "$page")
options=$(sed -n '/^\.SH OPTIONS/,/^\.SH /p' "$page")

for program in bride bride-sim; do
  binary=$bride
  [ "$program" = bride-sim ] && binary=$sim
  # The program's own part of the synopsis: from its .B line to the next program's or the end.
  part=$(awk -v p=".B $program" '$0 == p { on = 1; next } /^\.B / { on = 0 } on' <<<"$synopsis")
  [ -n "$part" ] || fail "the synopsis has no $program"
  diff <(roffFlags <<<"$part") <(helpFlags "$binary") || fail "the synopsis of $program (<) and its --help (>) differ"
  for flag in $(helpFlags "$binary"); do
    roff=$(sed 's/-/\\\\-/g' <<<"$flag")
    grep -qE "^\.BI? $roff( |\$)" <<<"$options" || fail "the manual does not explain $flag"
  done
done
echo "manual test passed"
