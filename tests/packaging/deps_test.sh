#!/usr/bin/env bash
# scripts/deps.sh on a system without dpkg and apt (Fedora, Arch): it asks pkg-config and the PATH,
# passes when the game's libraries are there, names what is missing in the distribution's words
# where it can, and SKIP_DEPS=1 skips it.
set -u
deps=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# A PATH of everything on this one but dpkg and apt.
mkdir "$work/bin"
IFS=: read -ra dirs <<<"$PATH"
for dir in "${dirs[@]}"; do
  for program in "$dir"/*; do
    name=${program##*/}
    case "$name" in dpkg* | apt*) continue ;; esac
    [ -x "$program" ] && [ ! -e "$work/bin/$name" ] && ln -s "$program" "$work/bin/$name"
  done
done
# A pkg-config that knows every library but SDL, and a dnf that is only there to be seen.
real=$(command -v pkg-config)
mkdir "$work/nosdl" "$work/dnf"
printf '#!/bin/sh\nfor a; do [ "$a" = sdl2 ] && exit 1; done\nexec %s "$@"\n' "$real" >"$work/nosdl/pkg-config"
printf '#!/bin/sh\nexit 0\n' >"$work/dnf/dnf"
chmod +x "$work/nosdl/pkg-config" "$work/dnf/dnf"

# name | PATH in front of the one without dpkg | SKIP_DEPS | exit status | what stderr holds ('' nothing)
cases=(
  "libraries there||0|0|"
  "SDL missing|$work/nosdl|0|1|Missing libraries (pkg-config modules): sdl2"
  "SDL missing, dnf there|$work/nosdl:$work/dnf|0|1|sudo dnf install 'pkgconfig(sdl2)'"
  "SDL missing, skipped|$work/nosdl|1|0|"
)
for c in "${cases[@]}"; do
  IFS='|' read -r name front skip want said <<<"$c"
  PATH="${front:+$front:}$work/bin" SKIP_DEPS=$skip bash "$deps" play >"$work/out.txt" 2>"$work/err.txt"; rc=$?
  [ "$rc" = "$want" ] || fail "$name: deps.sh exited $rc, not $want: $(cat "$work/err.txt")"
  if [ -z "$said" ]; then
    [ ! -s "$work/err.txt" ] || fail "$name: deps.sh said: $(cat "$work/err.txt")"
  else
    grep -qF -- "$said" "$work/err.txt" || fail "$name: deps.sh did not say \"$said\": $(cat "$work/err.txt")"
  fi
  ! grep -q apt "$work/out.txt" "$work/err.txt" || fail "$name: deps.sh spoke of apt without it"
done
echo "deps test passed"
