#pragma once

#include "platform/canvas.h"
#include "platform/interface.h"
#include "platform/random_source.h"
#include "play/bullet.h"
#include "play/player.h"
#include "play/run_state.h"

#include <vector>

namespace kalombra {

/// What the blocks meet in one frame.
struct encounter {
    run_state& run;
    const player& ship;
    std::vector<bullet>& bullets;
    bool player_was_hit = false;
};

/// A square, one lane wide, that falls down its lane at the level's speed.
class block : public interface {
public:
    block(const placement& place, const run_state& run, random_source& chance);

    virtual void update(encounter& scene);
    virtual void draw(canvas& target) const = 0;
    void move() { position.y += speed; }
    void stop() { speed = 0; }

    bool is_visible() const { return visible; }
    bool is_destroyed() const { return destroyed; }

protected:
    /// Beyond this many pixels outside the screen, bullets and pick-ups are not looked for.
    static constexpr double off_screen_reach = 100;

    void renew_bounds() { bounds = box::square_around(position, block_length); }
    bool catch_bullet(encounter& scene) const;

    point position;
    double block_length;
    box bounds; // as of the latest update, so a frame draws what it tested
    bool visible = false;
    bool destroyed = false;

private:
    double speed;
    int transition_speed; // of the drop off the screen once the run is over
};

/// Swallows every shot.
class solid_block final : public block {
public:
    using block::block;
    void update(encounter& scene) override;
    void draw(canvas& target) const override;
};

/// Breaks at the first shot.
class one_hit_block final : public block {
public:
    using block::block;
    void update(encounter& scene) override;
    void draw(canvas& target) const override;
};

/// Loses its frame at the first shot and breaks at the second.
class two_hit_block final : public block {
public:
    using block::block;
    void update(encounter& scene) override;
    void draw(canvas& target) const override;

private:
    static constexpr int full_lifes = 2;

    int lifes = full_lifes;
    double frame_width = 0.8 * block_length; // from each edge to the core's far side
};

} // namespace kalombra
