/*
 * Points standard error at the null device, keeping a duplicate to restore it from.
 */
#include "platform/sdl/muted_stderr.h"

#include <fcntl.h>
#include <unistd.h>

namespace kalombra {
namespace {

void redirect_stderr_to(int descriptor) {
    if (descriptor < 0) return;
    dup2(descriptor, STDERR_FILENO);
    close(descriptor);
}

} // namespace

muted_stderr::muted_stderr() : original{dup(STDERR_FILENO)} {
    // Without a duplicate there would be no way back, so the stream stays as it is.
    if (original >= 0) redirect_stderr_to(open("/dev/null", O_WRONLY));
}

muted_stderr::~muted_stderr() {
    redirect_stderr_to(original);
}

} // namespace kalombra
