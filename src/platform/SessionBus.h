#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace platform {

/// SDL asks libdbus for the session bus as it starts, though the game wants nothing of it: it lets the screensaver run
/// and takes no typed text. Where no bus can be found, libdbus forks to start one for the display, with the start's
/// workers already running (under the address sanitizer the child can hang on a lock that one of them held), and the
/// bus that it starts outlives the game. So where there is none, it is told so, and so are the programs that open its
/// links. Threads read the environment: a program calls this before the first of them starts.
///
/// Header only, so that a probe that links nothing but SDL starts as the game does.
inline void sayThatThereIsNoSessionBus() {
    if (std::getenv("DBUS_SESSION_BUS_ADDRESS")) return;
    // Where libdbus looks before it starts a bus, and what it takes for one: a socket of this user's.
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
        struct stat status {};
        if (::stat((std::string(runtime) + "/bus").c_str(), &status) == 0 && S_ISSOCK(status.st_mode) &&
            status.st_uid == ::getuid()) {
            return;
        }
    }
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
}

}  // namespace platform
