#include "platform/sdl/sdl_machine.h"

#include "platform/sdl/forgiven_x11_errors.h"
#include "platform/sdl/muted_stderr.h"
#include "platform/sdl/sdl_renderer.h"

#include <string_view>

namespace kalombra {
namespace {

using sdl_string = sdl_handle<char, SDL_free>;

int start_video() {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1"); // the tap that wakes the window counts too
    return SDL_Init(SDL_INIT_VIDEO);
}

// With no display at all, SDL falls back on a driver that draws where nobody can see it.
void require_a_real_display() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* const wish = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    const bool was_asked_for = wish != nullptr && driver == wish;
    if (!was_asked_for && (driver == "offscreen" || driver == "dummy" || driver == "evdev")) {
        throw std::runtime_error{"cannot open a display"};
    }
}

SDL_DisplayMode desktop_of(int display) {
    SDL_DisplayMode mode{};
    require(SDL_GetDesktopDisplayMode(display, &mode) == 0, "measure the display");
    return mode;
}

SDL_Window* open_window() {
    require_a_real_display();
    const SDL_DisplayMode desktop = desktop_of(0);
    return required(SDL_CreateWindow("Kalombra Vex Dunippo", SDL_WINDOWPOS_UNDEFINED,
                                     SDL_WINDOWPOS_UNDEFINED, desktop.w, desktop.h,
                                     SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_ALLOW_HIGHDPI),
                    "open a window");
}

// In a read-only home the folder cannot be made. The game then plays on with a path under which
// every read and write fails.
std::filesystem::path find_user_folder() {
    const sdl_string folder{SDL_GetPrefPath("", "kalombra")};
    return folder ? folder.get() : "/dev/null";
}

// The build puts them beside the program; an installation has them under share/.
std::filesystem::path find_assets() {
    const std::filesystem::path program_folder =
        sdl_string{required(SDL_GetBasePath(), "find the program's folder")}.get();
    const std::filesystem::path beside = program_folder / "assets";
    const std::filesystem::path installed = program_folder / ASSETS_FROM_PROGRAM;
    return !exists(beside) && exists(installed) ? installed : beside;
}

} // namespace

std::unique_ptr<sdl_machine> sdl_machine::open() {
    const muted_stderr while_drivers_are_tried;
    const forgiven_x11_errors while_opengl_is_tried;
    return std::unique_ptr<sdl_machine>{new sdl_machine};
}

sdl_machine::sdl_machine()
    : video{start_video(), "open a display"},
      user_folder{find_user_folder()},
      window{open_window()},
      renderer{open_renderer(*window)},
      drawing{*renderer, find_assets()},
      sounds{find_assets()} {
    SDL_StopTextInput(); // or an input method could swallow the back key
}

extent sdl_machine::display_size() const {
    const SDL_DisplayMode desktop =
        desktop_of(std::max(SDL_GetWindowDisplayIndex(window.get()), 0));
    const auto [units, pixels] = measures();
    const double density = pixels.height / units.height;
    return {desktop.w * density, desktop.h * density};
}

std::optional<frame_input> sdl_machine::next_input() {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (event.type == SDL_QUIT) return std::nullopt;
        queue_event(event, measures(), input);
    }
    return input.next_frame();
}

window_measures sdl_machine::measures() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window.get(), &width, &height);
    return {.units = {std::max<double>(width, 1), std::max<double>(height, 1)},
            .pixels = window_size()};
}

} // namespace kalombra
