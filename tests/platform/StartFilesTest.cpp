/*
 * Follows the list of files that a game's start reads, from being written in one run to being used
 * in the next. StartFiles records reads and opened paths until started() is called, and a later
 * StartFiles given the same list reads those files ahead. The tests tell bytes read ahead from a
 * fresh read by changing the file on disk in between: "changed" means that the disk was read.
 */
#include "platform/StartFiles.h"

#include <gmock/gmock.h>

#include <future>

#include "platform/Launch.h"
#include "rig/TempFolder.h"

namespace {

using platform::StartFiles;
using rig::TempFolder;
using testing::ElementsAre;

struct Start {
    Start() {
        std::filesystem::create_directory(assets.path / "tables");
        // Each file has a length of its own, number 7 for instance 1007 bytes, so handing out the
        // wrong file's bytes would show.
        for (int number = 0; number < 40; ++number) assets.write(name(number), std::string(1000 + number, 'a'));
    }

    static std::string name(int number) { return "tables/" + std::to_string(number) + ".csv"; }
    std::filesystem::path list() const { return data.path / "start-files.txt"; }
    std::vector<std::string> listed() const {
        std::istringstream lines(data.read("start-files.txt"));
        std::vector<std::string> paths;
        for (std::string line; std::getline(lines, line);) paths.push_back(line);
        return paths;
    }

    TempFolder assets, data;
};

TEST(StartFiles, WritesDownWhatTheFrameThreadReadUntilTheStartIsOver) {
    Start start;
    StartFiles files(start.assets.path, start.list());
    files.read(Start::name(2));
    EXPECT_EQ(files.read("missing.png"), std::nullopt);
    files.read(Start::name(1));
    files.fullPath("fonts/Face.ttf");
    files.read(Start::name(2));
    // get() waits for the other thread, so its read is over before started() is called. It's
    // missing from the list because of its thread, not its timing.
    std::async(std::launch::async, [&] { return files.read(Start::name(3)); }).get();  // A worker's.
    files.started();
    files.read(Start::name(4));
    // A second call must not write the list anew with the read that came after the first.
    files.started();

    // Paths stand in the order of their first use. The repeated read adds no line, while the file
    // that doesn't exist has one.
    EXPECT_THAT(start.listed(), ElementsAre("read\t" + Start::name(2), "read\tmissing.png", "read\t" + Start::name(1),
                                            "open\tfonts/Face.ttf"));
    EXPECT_THAT(StartFiles(start.assets.path, start.list()).openedLastTime(), ElementsAre("fonts/Face.ttf"));
}

TEST(StartFiles, HandsOverWhatWasReadAheadOnceAndThenReadsTheFileAgain) {
    Start start;
    std::string list;
    for (int number = 0; number < 40; ++number) list += "read\t" + Start::name(number) + "\n";
    // The last two entries lead out of the asset folder, one upwards and one by an absolute path.
    start.data.write("start-files.txt", list + "read\tmissing.png\nread\t../outside\nopen\t/etc/hostname\n");
    {
        StartFiles files(start.assets.path, start.list());
        // From the end, so that the worker is still busy with some of those asked for.
        for (int number = 39; number >= 0; --number) {
            EXPECT_EQ(files.read(Start::name(number)), std::string(1000 + number, 'a')) << number;
        }
        EXPECT_EQ(files.read("missing.png"), std::nullopt);
        // This file was already handed over in the loop, so the bytes read ahead are spent and the
        // new content must come from disk.
        start.assets.write(Start::name(5), "changed");
        EXPECT_EQ(files.read(Start::name(5)), "changed");
        files.started();
    }
    // 40 files and missing.png. The two paths outside the assets were listed before but not used
    // in this run, so they don't come back.
    EXPECT_EQ(start.listed().size(), 41u);
}

TEST(StartFiles, ReadsAheadOnlySoMuchInAll) {
    // A damaged list may name every asset there is.
    Start start;
    // Four fill all but a few kilobytes, which a small one still fits into.
    constexpr std::uintmax_t kLarge = StartFiles::kMostBytes / 4 - 1000;
    std::string list;
    for (int number = 0; number < 5; ++number) {
        // Four of these take kMostBytes less about 4000 bytes. The fifth no longer fits, but the
        // 1005 bytes of file 5 after it do, so one file that is too large must not end the reading
        // ahead.
        std::filesystem::resize_file(start.assets.path / Start::name(number), kLarge);
        list += "read\t" + Start::name(number) + "\n";
    }
    start.data.write("start-files.txt", list + "read\t" + Start::name(5) + "\n");
    std::vector<std::string> lookedAt;  // Only the worker adds to it, and it is read once the worker is done.
    // The callback runs on the worker and uses start and lookedAt, which are declared before files
    // and therefore outlive it.
    StartFiles files(start.assets.path, start.list(), [&](const std::string& path, std::string_view bytes) {
        if (bytes.size() == std::filesystem::file_size(start.assets.path / path)) lookedAt.push_back(path);
    });
    files.waitForReadAhead();
    // Files may be altered only once the worker is done, or it could pick up the new content
    // itself.
    for (int number = 0; number < 6; ++number) start.assets.write(Start::name(number), "changed");
    std::vector<bool> readAhead;
    for (int number = 0; number < 6; ++number) readAhead.push_back(files.read(Start::name(number)) != "changed");
    EXPECT_THAT(readAhead, ElementsAre(true, true, true, true, false, true));
    EXPECT_THAT(lookedAt, ElementsAre(Start::name(0), Start::name(1), Start::name(2), Start::name(3), Start::name(5)));
}

TEST(StartFiles, OnlyAFewFontsThatAreThereAreLoadedAhead) {
    Start start;
    std::filesystem::create_directories(start.assets.path / "fonts/Folder.ttf");
    // Three entries to be passed over: a font that doesn't exist, a folder with a font's name, and
    // an opened file that is no font.
    std::string list = "open\tfonts/Missing.ttf\nopen\tfonts/Folder.ttf\nopen\t" + Start::name(1) + "\n";
    std::vector<std::string> expected;
    for (int number = 0; number < 20; ++number) {
        const std::string font = "fonts/" + std::to_string(number) + ".otf";
        start.assets.write(font, "font");
        list += "open\t" + font + "\n";
        // Of the 20 fonts only the first 8 in the list's order are expected, as full paths. The
        // three entries before them don't use up any of the 8.
        if (expected.size() < 8) expected.push_back((start.assets.path / font).string());
    }
    start.data.write("start-files.txt", list);
    EXPECT_EQ(platform::fontsOpenedLastTime(StartFiles(start.assets.path, start.list())), expected);
}

TEST(StartFiles, LetsGoOfWhatTheStartDidNotWant) {
    Start start;
    // Both are read ahead, but this start asks only for the second.
    start.data.write("start-files.txt", "read\t" + Start::name(1) + "\nread\t" + Start::name(2) + "\n");
    StartFiles files(start.assets.path, start.list());
    files.read(Start::name(2));
    files.started();
    start.assets.write(Start::name(1), "changed");
    // The unused bytes were dropped by started(); had they been kept, the old content would come
    // back here.
    EXPECT_EQ(files.read(Start::name(1)), "changed");
    // The list is made of this start's reads alone, so a file no longer wanted falls out of it.
    EXPECT_THAT(start.listed(), ElementsAre("read\t" + Start::name(2)));
}

}  // namespace
