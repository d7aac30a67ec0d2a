#pragma once

#include <filesystem>
#include <map>

#include "engine/Host.h"
#include "host/desktop/Dialog.h"
#include "host/desktop/Journal.h"

namespace petaloom::desktop {

/// Stands in for the phone, and sends nothing over a network. There are no adverts, so a reward video pays at once;
/// signing in is to a local profile, kept in the save; analytics and notifications go to the journal.
class DesktopHost final : public engine::Host {
public:
    DesktopHost(std::string language, const std::filesystem::path& dataFolder);
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    bool call(const std::string& method, const std::vector<HostArgument>& arguments) override;

    /// Returns whether one was up.
    bool closeDialog();

private:
    using Arguments = std::vector<HostArgument>;
    struct Method {
        std::string_view parameters;  ///< A letter each: 'i' for an int, 's' for a string.
        std::function<void(const Arguments&)> run;
    };

    void record(const char* kind, const Arguments& arguments);
    void showDialog(const std::string& title, const std::vector<Dialog::Line>& lines);
    void showLeaderboard();
    void showAchievements();
    /// Where nothing can open the link, the player is shown `address` to use by hand.
    void open(const std::string& link, const std::string& address);

    std::map<std::string, Method> _methods;
    Journal _journal;
    std::weak_ptr<Dialog> _dialog;
};

}  // namespace petaloom::desktop
