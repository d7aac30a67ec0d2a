/*
 * Opens links by running xdg-open as a child process. openLink starts it and then adds a node to
 * the scene that looks every 0.2 seconds whether the child has ended, so the frame loop need not
 * wait for it. A failed start and a non-zero exit status both lead to `onFailure`.
 */
#include "host/desktop/Links.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>

#include "core/Common.h"

namespace petaloom::desktop {
namespace {

std::string percentEncoded(const std::string& text) {
    constexpr std::string_view kUnreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string encoded;
    for (const char letter : text) {
        const bool plain = kUnreserved.find(letter) != kUnreserved.npos;
        // Works byte by byte: a space becomes %20, and a two-byte é becomes %C3%A9. Without the
        // cast, a byte above 127 could be negative and print too many digits.
        encoded += plain ? std::string{letter} : formatted("%%%02X", static_cast<unsigned char>(letter));
    }
    return encoded;
}

/// The process id, or 0. It gets a process group of its own, so that Ctrl-C on the game spares the browser.
pid_t spawnOpener(std::string& link) {
    std::string program = "xdg-open";
    // The argument list needs writable strings and a null at its end, which is why the link comes
    // by non-const reference.
    const std::array<char*, 3> arguments = {program.data(), link.data(), nullptr};
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    pid_t opener = 0;
    const int error = posix_spawnp(&opener, program.c_str(), nullptr, &attributes, arguments.data(), environ);
    posix_spawnattr_destroy(&attributes);
    return error ? 0 : opener;
}

}  // namespace

std::string mailtoLink(const std::string& address, const std::string& subject, const std::string& body) {
    // The encoding keeps an & in the subject from starting a new field. The address goes in as it
    // is.
    return "mailto:" + address + "?subject=" + percentEncoded(subject) + "&body=" + percentEncoded(body);
}

void openLink(std::string link, std::function<void()> onFailure) {
    const pid_t opener = spawnOpener(link);
    if (!opener) return onFailure();

    const auto watcher = director().getScene()->add(make<Node>(), {});
    // `self` is a plain pointer, because a counted one inside the node's own schedule would keep
    // the node alive.
    watcher->schedule("opener", 0.2f, [opener, onFailure = std::move(onFailure), self = watcher.get()](float) {
        int status = 0;
        // Zero means still running. Any other answer ends the watch, and collecting the status
        // keeps the ended child from staying behind as a zombie.
        if (waitpid(opener, &status, WNOHANG) == 0) return;
        if (status != 0) onFailure();
        self->removeFromParent();
    });
}

}  // namespace petaloom::desktop
