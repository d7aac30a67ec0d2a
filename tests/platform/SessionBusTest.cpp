/*
 * Checks when platform::sayThatThereIsNoSessionBus() writes "disabled:" into
 * DBUS_SESSION_BUS_ADDRESS. Each parameterised case puts something different at "bus" in a fresh
 * runtime folder, calls the function and reads the variable back; a separate test covers an
 * address that was set beforehand. The environment belongs to the whole process, so the tests
 * remove that variable again when they end.
 */
#include "platform/SessionBus.h"

#include <gmock/gmock.h>
#include <sys/socket.h>
#include <sys/un.h>

#include <cstring>

#include "rig/TempFolder.h"

namespace {

// What stands at $XDG_RUNTIME_DIR/bus, and whether the game is then to tell libdbus that there is no bus.
struct BusCase {
    const char* name;
    void (*make)(const std::filesystem::path& bus);
    bool disabled;
};

void PrintTo(const BusCase& bus, std::ostream* out) {
    *out << bus.name;
}

void makeNothing(const std::filesystem::path&) {}

void makeSocket(const std::filesystem::path& bus) {
    const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // A failed ASSERT returns from this helper only; the test body that called it still goes on.
    ASSERT_GE(listener, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The address is zeroed and one byte less than the array holds is copied, so the path stays
    // terminated even if it had to be cut.
    std::strncpy(address.sun_path, bus.c_str(), sizeof address.sun_path - 1);
    // bind() creates the socket file, and close() leaves it behind. Nobody listens there
    // afterwards, yet the case expects the variable to stay unset: the kind of file decides, not
    // an answer.
    ASSERT_EQ(::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ::close(listener);
}

void makePlainFile(const std::filesystem::path& bus) {
    std::ofstream(bus) << "no bus";
}

void makeFolder(const std::filesystem::path& bus) {
    std::filesystem::create_directory(bus);
}

class SessionBus : public testing::TestWithParam<BusCase> {
protected:
    // An address left in the environment would be kept as it is, and the cases would then say
    // nothing about the folder.
    void SetUp() override {
        ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
        ::setenv("XDG_RUNTIME_DIR", runtime.path.c_str(), 1);
    }
    void TearDown() override { ::unsetenv("DBUS_SESSION_BUS_ADDRESS"); }

    rig::TempFolder runtime;
};

TEST_P(SessionBus, IsSaidToBeNoneUnlessASocketIsWhereLibdbusLooks) {
    GetParam().make(runtime.path / "bus");
    platform::sayThatThereIsNoSessionBus();
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (GetParam().disabled) {
        EXPECT_STREQ(address, "disabled:");
    } else {
        EXPECT_EQ(address, nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Runtime, SessionBus,
                         testing::Values(BusCase{"Nothing", makeNothing, true}, BusCase{"Socket", makeSocket, false},
                                         BusCase{"PlainFile", makePlainFile, true},
                                         BusCase{"Folder", makeFolder, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SessionBusAddress, ThatIsSetIsLeftAsItIs) {
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nowhere", 1);
    ::unsetenv("XDG_RUNTIME_DIR");
    platform::sayThatThereIsNoSessionBus();
    EXPECT_STREQ(std::getenv("DBUS_SESSION_BUS_ADDRESS"), "unix:path=/nowhere");
    ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
}

}  // namespace
