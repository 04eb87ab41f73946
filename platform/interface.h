#pragma once

namespace kalombra {

/// The base of whatever is used through virtual functions: safe to delete, impossible to slice.
class interface {
public:
    interface() = default;
    interface(const interface&) = delete;
    interface& operator=(const interface&) = delete;
    virtual ~interface() = default;
};

} // namespace kalombra
