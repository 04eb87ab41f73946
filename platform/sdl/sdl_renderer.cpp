#include "platform/sdl/sdl_renderer.h"

#include <SDL_opengl.h>

#include <string_view>

namespace kalombra {
namespace {

constexpr int first_that_works = -1;

// Without a GPU, Mesa still offers OpenGL, by imitating one. For flat shapes that takes several
// times the processor time of SDL's own renderer, and keeps a shader compiler in memory.
bool is_imitated_gpu() {
    if (SDL_GL_GetCurrentContext() == nullptr) return false;
    auto* const ask =
        reinterpret_cast<decltype(&glGetString)>(SDL_GL_GetProcAddress("glGetString"));
    const auto* name = ask ? reinterpret_cast<const char*>(ask(GL_RENDERER)) : nullptr;
    return name != nullptr && std::string_view{name}.starts_with("llvmpipe");
}

// Other window systems may show even SDL's own pixels only by way of OpenGL.
bool can_show_plain_pixels() {
    return std::string_view{SDL_GetCurrentVideoDriver()} == "x11";
}

} // namespace

renderer_handle open_renderer(SDL_Window& window) {
    const auto create = [&](Uint32 flags) {
        return required(SDL_CreateRenderer(&window, first_that_works, flags), "draw in the window");
    };

    renderer_handle renderer{create(0)};
    if (can_show_plain_pixels() && is_imitated_gpu()) {
        renderer.reset();
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer.reset(create(SDL_RENDERER_SOFTWARE));
    }
    return renderer;
}

} // namespace kalombra
