/*
 * Turns a level's layout into live objects and drives them as one group. create_instances builds
 * the blocks and the finish line, after which update, move and stop pass each call on to all of
 * them. A level that does not exist leaves finish null, so each method tests it first.
 */
#include "play/falling_objects.h"

#include "play/diamond.h"

#include <algorithm>
#include <utility>

namespace kalombra {
namespace {

std::unique_ptr<block> create(const placement& place, const run_state& run, random_source& chance) {
    switch (place.kind) {
    case object_kind::one_hit_block: return std::make_unique<one_hit_block>(place, run, chance);
    case object_kind::two_hit_block: return std::make_unique<two_hit_block>(place, run, chance);
    case object_kind::diamond: return std::make_unique<diamond>(place, run, chance);
    case object_kind::solid_block: break;
    }
    // Solid blocks are made after the switch, so the function returns an object on every path.
    return std::make_unique<solid_block>(place, run, chance);
}

} // namespace

void falling_objects::update(encounter& scene) {
    for (const auto& each : blocks) each->update(scene);
    // Erasing waits until all have been updated, since removing one inside the loop would upset
    // the iteration. What was destroyed is gone before the next draw.
    std::erase_if(blocks, [](const auto& each) { return each->is_destroyed(); });
    if (finish) finish->update(scene.run);
}

void falling_objects::move() {
    for (const auto& each : blocks) each->move();
    if (finish) finish->move();
}

void falling_objects::stop() {
    for (const auto& each : blocks) each->stop();
    if (finish) finish->stop();
}

void falling_objects::draw(canvas& target, const run_state& run) const {
    // The band goes under the blocks and the readout over them, which is why the finish line is
    // drawn in two parts.
    if (finish) finish->draw_band(target, run);
    for (const auto& each : blocks) {
        if (each->is_visible()) each->draw(target);
    }
    if (finish) finish->draw_readout(run);
}

falling_objects create_instances(int level, const game_context& context) {
    falling_objects created;
    // Levels count from 1, so level 1 is at index 0. cmp_greater compares the signed level with
    // the unsigned size by their true values.
    if (level < 1 || std::cmp_greater(level, context.levels.size())) return created;
    const level_layout& layout = context.levels[level - 1];

    std::vector placements(layout.placements.begin(), layout.placements.end());
    // The order of this copy becomes the drawing order. A stable partition keeps the layout's
    // order within each group: solid, diamond, one-hit becomes solid, one-hit, diamond.
    std::stable_partition(placements.begin(), placements.end(), [](const placement& place) {
        return place.kind != object_kind::diamond;
    });
    for (const placement& place : placements) {
        created.blocks.push_back(create(place, context.run, context.host.chance()));
    }
    created.finish =
        std::make_unique<finish_line>(layout.finish_row, context.run, context.host.graphics());
    return created;
}

} // namespace kalombra
