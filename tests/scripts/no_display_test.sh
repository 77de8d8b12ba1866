#!/usr/bin/env bash
# no_display_test.sh [EMULATOR...] GAME: without a display, or without graphics, the game says why in one line and
# fails.
set -euo pipefail
game=("$@")
XDG_DATA_HOME=$(mktemp -d)
export XDG_DATA_HOME
server=
trap '[ -z "$server" ] || kill "$server"; rm -rf "$XDG_DATA_HOME"' EXIT
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER

expect_refusal() {
  local words=$1 status=0 output
  shift
  output=$(env "$@" timeout 30 "${game[@]}" 2>&1) || status=$?
  [[ $status == 1 && $output == *"$words"* && $output != *$'\n'* ]] && return
  echo "With [$*], expected status 1 and one line with \"$words\", but got $status and: $output"
  exit 1
}

expect_refusal "No display"
expect_refusal "No display" DISPLAY=:64999
expect_refusal "No usable graphics" SDL_VIDEODRIVER=dummy

# A desktop whose graphics driver cannot be loaded, or gives too old a version.
exec {numbers}< <(Xvfb -displayfd 1 -nolisten tcp -screen 0 640x480x24 2>/dev/null & echo "$!")
read -r server <&"$numbers"
read -r -t 30 display <&"$numbers"
expect_refusal "No usable graphics" DISPLAY=":$display" LIBGL_DRIVERS_PATH=/nonexistent
expect_refusal "No usable graphics" DISPLAY=":$display" MESA_GLES_VERSION_OVERRIDE=2.0
