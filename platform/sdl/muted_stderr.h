#pragma once

namespace kalombra {

/// Discards standard error while it lives. SDL tries one driver after another, and the system's
/// libraries behind those that do not fit complain at length about what is no fault at all.
class muted_stderr {
public:
    muted_stderr();
    muted_stderr(const muted_stderr&) = delete;
    muted_stderr& operator=(const muted_stderr&) = delete;
    ~muted_stderr();

private:
    int original;
};

} // namespace kalombra
