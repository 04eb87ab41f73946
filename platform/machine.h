#pragma once

#include "platform/canvas.h"
#include "platform/geometry.h"
#include "platform/interface.h"
#include "platform/random_source.h"
#include "platform/speaker.h"

#include <filesystem>

namespace kalombra {

/// Everything that the game asks of the computer it runs on. Input is not asked for: it is handed
/// to each frame as data.
class machine : public interface {
public:
    virtual extent window_size() const = 0;
    virtual extent display_size() const = 0;

    /// Where this player's files are kept.
    virtual std::filesystem::path data_folder() const = 0;

    virtual canvas& graphics() = 0;
    virtual speaker& audio() = 0;
    virtual random_source& chance() = 0;
};

} // namespace kalombra
