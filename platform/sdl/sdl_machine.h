#pragma once

#include "platform/input_queue.h"
#include "platform/machine.h"
#include "platform/sdl/sdl_canvas.h"
#include "platform/sdl/sdl_handle.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sdl/sdl_speaker.h"

namespace kalombra {

/// The real machine: a full-screen window, the sound device and the user's data folder.
class sdl_machine final : public machine {
public:
    /// Throws an error of one line if the game cannot run here.
    static std::unique_ptr<sdl_machine> open();

    extent window_size() const override { return drawing.output_size(); }
    extent display_size() const override;
    std::filesystem::path data_folder() const override { return user_folder; }
    canvas& graphics() override { return drawing; }
    speaker& audio() override { return sounds; }
    random_source& chance() override { return dice; }

    /// The input of the next frame, or none once the window has been closed.
    std::optional<frame_input> next_input();

    /// Shows what has been drawn.
    void present() { SDL_RenderPresent(renderer.get()); }

private:
    sdl_machine();

    window_measures measures() const;

    sdl_library<SDL_Quit> video;
    std::filesystem::path user_folder;
    sdl_handle<SDL_Window, SDL_DestroyWindow> window;
    renderer_handle renderer;
    sdl_canvas drawing;
    sdl_speaker sounds;
    random_source dice{std::random_device{}()};
    input_queue input;
};

} // namespace kalombra
