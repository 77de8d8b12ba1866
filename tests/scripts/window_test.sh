#!/usr/bin/env bash
# window_test.sh GAME: plays the real program in a real window, with a real mouse and keyboard, and judges by the pixels.
set -euo pipefail
game=$1
folder=$(mktemp -d)
game_pid='' server_pid=''
trap 'kill -KILL $game_pid 2>/dev/null || true; kill $server_pid; wait; rm -rf "$folder"' EXIT

readonly width=1280 height=720 patience=90

fail() {
  echo "FAILED: $*"
  cat "$folder/output"
  exit 1
}

# eventually WHAT COMMAND...: repeats the command until it succeeds.
eventually() {
  local what=$1 deadline=$((SECONDS + patience))
  shift
  until "$@"; do
    [ -z "$game_pid" ] || kill -0 "$game_pid" 2>/dev/null || fail "the game ended before $what"
    ((SECONDS < deadline)) || fail "waited in vain until $what"
    sleep 0.2
  done
  echo "ok: $what"
}

# The server keeps its screen in a file, at four bytes a pixel.
remember_picture() { cp "$folder/Xvfb_screen0" "$folder/before"; }
percent_changed() {
  local bytes
  bytes=$({ cmp -l "$folder/before" "$folder/Xvfb_screen0" || true; } | wc -l)
  echo $((bytes * 100 / (width * height * 3)))
}
picture_changed() { (($(percent_changed) >= 25)); }
picture_rests() {
  remember_picture
  sleep 1
  (($(percent_changed) < 8))
}

# moves_the_view WHAT COMMAND...: from a picture at rest, the command brings about another one.
moves_the_view() {
  eventually "the picture rests" picture_rests
  eventually "$1" changes_picture "${@:2}"
}
changes_picture() { "$@" && picture_changed; }

walk() { xdotool keydown s sleep 0.7 keyup s; }
swipe() {
  xdotool mousemove 800 300 mousedown 1
  for _ in {1..8}; do xdotool sleep 0.05 mousemove_relative 30 0; done
  xdotool mouseup 1
}
look_with_right_button() {
  xdotool mousemove 400 300 mousedown 3 sleep 0.3
  for _ in {1..8}; do xdotool sleep 0.05 mousemove_relative -- -30 0; done
  xdotool mouseup 3
}

start_server() {
  touch "$folder/output"
  Xvfb -displayfd 3 -screen 0 "${width}x${height}x24" -fbdir "$folder" -nolisten tcp -noreset \
    3>"$folder/display" 2>/dev/null &
  server_pid=$!
  eventually "the display is up" test -s "$folder/display"
  DISPLAY=:$(<"$folder/display")
  export DISPLAY
}

find_window() { window=$(xdotool search --onlyvisible --name '^Aisle One$'); }
start_game() {
  remember_picture
  env -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY XDG_DATA_HOME="$folder" "$game" >"$folder/output" 2>&1 &
  game_pid=$!
  eventually "the window opens" find_window
  xdotool windowfocus "$window"
  eventually "the window shows a picture" picture_changed
}

expect_clean_end() {
  timeout "$patience" tail --pid="$game_pid" -f /dev/null || fail "the game does not end"
  wait "$game_pid" || fail "the game ended with status $?"
  game_pid=''
  ! grep '^error: ' "$folder/output" | grep -v 'Data saved to Cache' || fail "the game logged an error"
  echo "ok: the game ends with status 0"
}

start_server
start_game
moves_the_view "a key walks" walk
moves_the_view "a swipe of the mouse looks about" swipe
moves_the_view "the right button looks about" look_with_right_button
kill -TERM "$game_pid"
expect_clean_end
