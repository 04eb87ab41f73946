#!/usr/bin/env bash
# The game runs where there is no working OpenGL, no sound device or no place for its save file.
source "$(dirname "$0")/common.sh"

for lack in LIBGL_DRIVERS_PATH=/nowhere SDL_AUDIODRIVER=none XDG_DATA_HOME=/dev/null/nowhere; do
    echo "With $lack"
    start_game "$lack"
    kill -TERM "$game" # which SDL reports as it does the closing of the window
    expect_quiet_exit
    wait_for "the window close" shows 480,270=000000
done
