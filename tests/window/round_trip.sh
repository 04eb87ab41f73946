#!/usr/bin/env bash
# Once round the real game in a real window: home, level select, a run that ends by a hit, the
# result, and out by the back key.
source "$(dirname "$0")/common.sh"

light=D7E3ED field=66869F margin=48667F

# shows X,Y=RRGGBB...: whether one screenshot has all these pixels.
shows() {
    local format="" expected="" pixel
    for pixel in "$@"; do
        format+="%[hex:p{${pixel%=*}}] "
        expected+="${pixel#*=} "
    done
    [[ $(xwd -root -silent | convert xwd:- -depth 8 -alpha off -format "$format" info:) == "$expected" ]]
}

tap() { xdotool mousemove "$1" "$2" click 1; }
has_exited() { ! kill -0 "$game" 2>/dev/null; }

home=(480,270=$light 345,90=$field)
level_select=(345,90=$light 345,450=$light 100,300=$field)

"$program" >output 2>&1 &
game=$!

wait_for "the home screen" shows "${home[@]}"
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
wait_for "the game quit" has_exited
wait "$game" || fail "the game exited with status $?"
[[ ! -s output ]] || fail "the game printed: $(<output)"
