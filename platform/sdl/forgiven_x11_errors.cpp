/*
 * Swaps Xlib's process-wide error handler for one that ignores errors, and puts the old one back
 * at the end.
 */
#include "platform/sdl/forgiven_x11_errors.h"

namespace kalombra {
namespace {

int carry_on(void* /*display*/, void* /*error*/) {
    return 0;
}

} // namespace

forgiven_x11_errors::forgiven_x11_errors() : original{install(carry_on)} {}

forgiven_x11_errors::~forgiven_x11_errors() {
    // Runs before the members are destroyed, so the library is still loaded for this call.
    install(original);
}

forgiven_x11_errors::error_handler forgiven_x11_errors::install(error_handler handler) const {
    if (!xlib) return nullptr;
    auto* const set = reinterpret_cast<error_handler (*)(error_handler)>(
        SDL_LoadFunction(xlib.get(), "XSetErrorHandler"));
    return set ? set(handler) : nullptr;
}

} // namespace kalombra
