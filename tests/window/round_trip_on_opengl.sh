#!/usr/bin/env bash
# The round trip again, drawn by OpenGL as most players will see it.

# Under another name, Mesa's imitated GPU passes for a real one. Like some real ones, it is to be of
# no use through EGL.
export force_gl_renderer=GPU __EGL_VENDOR_LIBRARY_FILENAMES=/nowhere

# Mesa writes the file "fps" as it shows frames, and so tells whether the game gave it any.
export GALLIUM_HUD=fps GALLIUM_HUD_VISIBLE=false GALLIUM_HUD_DUMP_DIR=.

source "$(dirname "$0")/round_trip.sh"
[[ -s fps ]] || fail "the game did not draw by OpenGL"
