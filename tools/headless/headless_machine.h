#pragma once

#include "platform/machine.h"
#include "tools/headless/recording_canvas.h"
#include "tools/headless/temporary_folder.h"

#include <set>
#include <vector>

namespace kalombra {

/// A speaker that makes a list instead of a noise. An effect goes on until it is told to end.
class recording_speaker final : public speaker {
public:
    void start_music() override { music_is_playing = true; }
    void stop_music() override { music_is_playing = false; }
    void play(sound_effect effect) override {
        played.push_back(effect);
        playing.insert(effect);
    }
    bool is_playing(sound_effect effect) const override { return playing.contains(effect); }

    bool music_is_playing = false;
    std::vector<sound_effect> played;
    std::set<sound_effect> playing;
};

/// A machine with no window and no sound card, on which tools and tests run the real game. It
/// starts with no saved progress.
class headless_machine final : public machine {
public:
    explicit headless_machine(extent size) : window{size}, display{size} {}

    extent window_size() const override { return window; }
    extent display_size() const override { return display; }
    std::filesystem::path data_folder() const override { return folder.path; }
    recording_canvas& graphics() override { return drawing; }
    recording_speaker& audio() override { return sounds; }
    random_source& chance() override { return dice; }

    extent window;
    extent display;

private:
    temporary_folder folder;
    recording_canvas drawing;
    recording_speaker sounds;
    random_source dice{1};
};

} // namespace kalombra
