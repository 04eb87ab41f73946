#!/usr/bin/env bash
# Once round the real game in a real window: home, level select, a run that ends by a hit, the
# result, and out by the back key.
source "$(dirname "$0")/common.sh"

level_select=(345,90=$light 345,450=$light 100,300=$field)

start_game
tap 480 270
wait_for "the level select" shows "${level_select[@]}"
tap 345 270
wait_for "the player in the middle lane" shows 100,300=$margin 480,425=$light

# Left alone there, the player meets the bar in row 20 of level 1: 26.5 of the 114 rows to fall.
wait_for "the F of FAIL" shows 100,300=$field 282,300=$light 480,425=$field
saved=$(<.local/share/kalombra/save_file.ini)
[[ $saved == $'[percentage]\n1=23' ]] || fail "the save file holds: $saved"

tap 5 5
wait_for "the level select again" shows "${level_select[@]}"
xdotool key BackSpace
wait_for "the home screen again" shows "${home[@]}"
xdotool key BackSpace
expect_quiet_exit
