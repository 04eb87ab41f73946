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

Xvfb -displayfd 3 -screen 0 960x540x24 -noreset 3>display 2>/dev/null &
wait_for "the display" test -s display
DISPLAY=:$(<display)
export DISPLAY
