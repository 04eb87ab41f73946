#!/usr/bin/env bash
# A game that cannot start says why in one line on standard error, and exits with status 1.
source "$(dirname "$0")/common.sh"

# refuses REASON COMMAND...
refuses() {
    local status=0
    timeout 60 "${@:2}" >output 2>errors || status=$?
    ((status == 1)) || fail "status $status in place of a refusal for: $1"
    [[ ! -s output && $(wc -l <errors) == 1 && $(<errors) == *"$1"* ]] ||
        fail "expected one line with '$1', not: $(cat output errors)"
}

refuses display env -u DISPLAY "$program"
refuses display env -u DISPLAY SDL_VIDEODRIVER= "$program"

cp "$program" kalombra
for asset in glacial.ttf lock_image.svg game_bgm.ogg sound_game_over.ogg; do
    cp -r "$(dirname "$program")/assets" .
    rm "assets/$asset"
    refuses "$asset" ./kalombra
done
