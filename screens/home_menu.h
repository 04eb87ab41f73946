#pragma once

#include "play/game_context.h"
#include "play/screen.h"
#include "screens/button_play.h"
#include "screens/sound_toggle.h"
#include "screens/title_text.h"

namespace kalombra {

/// The screen on which the game starts and from which it is left.
class home_menu final : public screen {
public:
    explicit home_menu(game_context& context);

    screen_id step(const frame_input& input) override;
    void draw(canvas& target) const override;

private:
    button_play play_button;
    title_text title;
    sound_toggle sound_switch;
};

} // namespace kalombra
