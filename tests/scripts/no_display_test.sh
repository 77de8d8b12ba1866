#!/usr/bin/env bash
# no_display_test.sh GAME: without a display, or without graphics, the game says why in one line and fails.
set -euo pipefail
game=$1
XDG_DATA_HOME=$(mktemp -d)
export XDG_DATA_HOME
trap 'rm -rf "$XDG_DATA_HOME"' EXIT
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER

expect_refusal() {
  local words=$1 status=0 output
  shift
  output=$(env "$@" timeout 30 "$game" 2>&1) || status=$?
  [[ $status == 1 && $output == *"$words"* && $output != *$'\n'* ]] && return
  echo "With [$*], expected status 1 and one line with \"$words\", but got $status and: $output"
  exit 1
}

expect_refusal "No display"
expect_refusal "No display" DISPLAY=:64999
expect_refusal "No usable graphics" SDL_VIDEODRIVER=dummy
