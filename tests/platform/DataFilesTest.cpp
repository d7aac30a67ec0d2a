#include "platform/DataFiles.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "rig/TempFolder.h"

namespace {

using namespace platform;
using rig::TempFolder;
using testing::HasSubstr;
namespace fs = std::filesystem;

/// Something under a name of the game's that is no file of the game's, and what it is called in a complaint.
struct Stranger {
    const char* kind;
    const char* called;
    std::function<void(const fs::path& at, const fs::path& outside)> plant;
};

const Stranger kStrangers[] = {
    {"FIFO", "a FIFO", [](auto& at, auto&) { ASSERT_EQ(mkfifo(at.c_str(), 0644), 0); }},
    {"link to a file", "a link", [](auto& at, auto& outside) { fs::create_symlink(outside / "kept", at); }},
    {"link to nothing", "a link", [](auto& at, auto& outside) { fs::create_symlink(outside / "nowhere", at); }},
    {"link to a device", "a link", [](auto& at, auto&) { fs::create_symlink("/dev/zero", at); }},
    {"directory", "a directory", [](auto& at, auto&) { fs::create_directories(at / "inside"); }},
};

/// A folder of the game's and one outside it, with a file there that must stay as it is.
struct Folders {
    Folders() { outside.write("kept", "the player's own"); }

    void expectOutsideUntouched() const {
        EXPECT_EQ(outside.read("kept"), "the player's own");
        EXPECT_FALSE(fs::exists(fs::symlink_status(outside.path / "nowhere")));
    }

    TempFolder data, outside;
};

TEST(DataFiles, NothingButARegularFileIsOpenedAndNothingOutsideIsTouched) {
    for (const Stranger& stranger : kStrangers) {
        for (const DataAccess access : {DataAccess::Read, DataAccess::Append}) {
            SCOPED_TRACE(testing::Message() << stranger.kind << (access == DataAccess::Read ? ", read" : ", append"));
            const Folders folders;
            const fs::path path = folders.data.path / "journal.log";
            stranger.plant(path, folders.outside.path);
            std::string trouble;
            const DataFile file = openDataFile(path, access, trouble);
            EXPECT_FALSE(file.descriptor);
            EXPECT_EQ(trouble, std::string("it is ") + stranger.called);
            folders.expectOutsideUntouched();
        }
    }
}

TEST(DataFiles, ReadsAWholeFileUpToTheMost) {
    const TempFolder folder;
    std::string trouble;
    EXPECT_EQ(readDataFile(folder.path / "missing", 10, trouble), std::nullopt);
    EXPECT_EQ(trouble, "");

    folder.write("ten", "0123456789");
    EXPECT_EQ(readDataFile(folder.path / "ten", 10, trouble), "0123456789");
    folder.write("eleven", "0123456789a");
    EXPECT_EQ(readDataFile(folder.path / "eleven", 10, trouble), std::nullopt);
    EXPECT_EQ(trouble, "it is larger than 10 bytes");
    // Only its size, since nothing of it is read.
    fs::resize_file(folder.path / "eleven", std::uintmax_t{64} << 30);
    EXPECT_EQ(readDataFile(folder.path / "eleven", 10, trouble), std::nullopt);

    // A file is still read as a file, and appended to as one.
    std::string appended;
    DataFile file = openDataFile(folder.path / "made", DataAccess::Append, appended);
    ASSERT_TRUE(file.descriptor) << appended;
    EXPECT_TRUE(writeAll(file.descriptor.get(), "more"));
    file = openDataFile(folder.path / "ten", DataAccess::Append, appended);
    EXPECT_EQ(file.size, 10u);
    EXPECT_TRUE(writeAll(file.descriptor.get(), "more"));
    EXPECT_EQ(folder.read("made"), "more");
    EXPECT_EQ(folder.read("ten"), "0123456789more");
}

TEST(DataFiles, AReplacementIsANewFileWhateverHadItsNames) {
    for (const Stranger& stranger : kStrangers) {
        for (const char* name : {"list.new", "list"}) {
            SCOPED_TRACE(testing::Message() << stranger.kind << " as " << name);
            const Folders folders;
            folders.data.write("list", "old");
            fs::remove(folders.data.path / name);
            stranger.plant(folders.data.path / name, folders.outside.path);

            std::string trouble;
            const bool replaced = replaceDataFile(folders.data.path / "list", "new", trouble);
            // A directory can be neither removed nor renamed over, and it is nothing to write through.
            const bool isDirectory = stranger.called == std::string("a directory");
            if (isDirectory) {
                EXPECT_FALSE(replaced);
                EXPECT_THAT(trouble, HasSubstr("it is a directory"));
            } else {
                EXPECT_TRUE(replaced) << trouble;
                EXPECT_EQ(folders.data.read("list"), "new");
                EXPECT_EQ(nonFileAt(folders.data.path / "list"), "");
            }
            // Nothing of the game's is left over: only a directory that was in the way stays there.
            const bool inTheWay = isDirectory && name == std::string("list.new");
            EXPECT_EQ(fs::exists(fs::symlink_status(folders.data.path / "list.new")), inTheWay);
            if (inTheWay) {
                EXPECT_EQ(folders.data.read("list"), "old");
            }
            folders.expectOutsideUntouched();
        }
    }
}

}  // namespace
