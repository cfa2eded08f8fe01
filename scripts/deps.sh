#!/usr/bin/env bash
# Debian packages the build needs, one a line.
PACKAGES=(
  openjdk-17-jdk-headless
)
