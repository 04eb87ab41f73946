#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace kalombra {

template <auto release>
struct released_by {
    void operator()(auto* resource) const { release(resource); }
};

/// Owns something that SDL made.
template <typename resource, auto release>
using sdl_handle = std::unique_ptr<resource, released_by<release>>;

using surface_handle = sdl_handle<SDL_Surface, SDL_FreeSurface>;
using texture_handle = sdl_handle<SDL_Texture, SDL_DestroyTexture>;
using renderer_handle = sdl_handle<SDL_Renderer, SDL_DestroyRenderer>;

/// Throws an error that says what could not be done, and SDL's reason.
inline void require(bool succeeded, const std::string& attempt) {
    if (!succeeded) throw std::runtime_error{"cannot " + attempt + ": " + SDL_GetError()};
}

template <typename resource>
resource* required(resource* made, const std::string& attempt) {
    require(made != nullptr, attempt);
    return made;
}

/// Keeps one of SDL's libraries running. Made from the status that its start-up call returned.
template <auto quit>
class sdl_library {
public:
    sdl_library(int status, const std::string& attempt) { require(status == 0, attempt); }
    sdl_library(const sdl_library&) = delete;
    sdl_library& operator=(const sdl_library&) = delete;
    ~sdl_library() { quit(); }
};

} // namespace kalombra
