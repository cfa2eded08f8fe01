#!/usr/bin/env bash
# Debian packages the build needs, one a line.
PACKAGES=(
  libcairo2-dev
  libmp3lame-dev
  sox
  fonts-comfortaa
  fonts-liberation
)
