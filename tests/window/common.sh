# Shared by the tests that run the real program, which they take as their argument. Gives them a
# display and a home folder of their own.
set -euo pipefail

program=$(realpath "$1")
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT
cd "$scratch"

export HOME=$scratch
unset XDG_DATA_HOME XDG_RUNTIME_DIR WAYLAND_DISPLAY SDL_VIDEODRIVER SDL_AUDIODRIVER
export ASAN_OPTIONS=detect_leaks=0 # the display's drivers keep their memory to the end

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# wait_for DESCRIPTION COMMAND...
wait_for() {
    local deadline=$((SECONDS + 60))
    until "${@:2}"; do
        ((SECONDS < deadline)) || fail "never saw $1"
        sleep 0.05
    done
}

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

# start_game [VARIABLE=VALUE...]
start_game() {
    env "$@" "$program" >output 2>&1 &
    game=$!
    wait_for "the home screen" shows "${home[@]}"
}

expect_quiet_exit() {
    wait_for "the game quit" has_exited
    wait "$game" || fail "the game exited with status $?"
    [[ ! -s output ]] || fail "the game printed: $(<output)"
}

Xvfb -displayfd 3 -screen 0 960x540x24 -br -noreset 3>display 2>/dev/null &
wait_for "the display" test -s display
DISPLAY=:$(<display)
export DISPLAY
