/*
 * Checks the journal's files on disk: the form of an entry, the turnover from journal.log to
 * journal.log.old at the size limit, and how special files in their places are treated. Some tests
 * make a new Journal for each entry, as separate runs would, while others keep one open, because
 * the limit must hold both ways.
 */
#include "host/desktop/Journal.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "engine/Log.h"

#include "rig/Headless.h"
#include "rig/TempFolder.h"

namespace {

using petaloom::desktop::Journal;

// Tabs part the fields and a newline ends the entry, so either one inside a field has to become a
// space.
TEST(Journal, AnEntryIsOneLine) {
    const rig::TempFolder folder;
    Journal(folder.path).add(rig::localDate(2025, 6, 15, 9, 5), {"notification", "two\nlines", "a\ttab"});
    EXPECT_EQ(folder.read("journal.log"), "2025-06-15 09:05:00\tnotification\ttwo lines\ta tab\n");
}

TEST(Journal, StaysBoundedOverManyRunsAndKeepsTheNewest) {
    const rig::TempFolder folder;
    for (int run = 1; run <= 1000; ++run) Journal(folder.path).add(0, {std::string(1000, 'x'), std::to_string(run)});

    std::uintmax_t bytes = 0;
    for (const auto& file : std::filesystem::directory_iterator(folder.path)) bytes += file.file_size();
    // More than one file's worth must remain, which shows that the older file is kept and not just
    // emptied.
    EXPECT_GT(bytes, Journal::kMaxBytes);
    EXPECT_LE(bytes, 2 * Journal::kMaxBytes);
    EXPECT_TRUE(folder.read("journal.log").ends_with("\t1000\n"));
}

TEST(Journal, OneKeptOpenTurnsOverAtTheLimitAndKeepsALongerLine) {
    const rig::TempFolder folder;
    Journal journal(folder.path);
    // With its date in front, this line is over the limit by itself, yet it must be written whole.
    const std::string longer(Journal::kMaxBytes, 'x');
    journal.add(0, {longer});
    EXPECT_TRUE(folder.read("journal.log").ends_with(longer + "\n"));
    for (int line = 1; line <= 300; ++line) journal.add(0, {std::string(1000, 'y'), std::to_string(line)});

    const std::string newest = folder.read("journal.log"), older = folder.read("journal.log.old");
    EXPECT_TRUE(newest.ends_with("\t300\n"));
    EXPECT_LE(newest.size(), Journal::kMaxBytes);
    EXPECT_LE(older.size(), Journal::kMaxBytes);
    // Across the two files, every line since the older one began, none lost where it turned over.
    std::istringstream lines(older + newest);
    std::vector<int> numbers;
    for (std::string line; std::getline(lines, line);) numbers.push_back(std::stoi(line.substr(line.rfind('\t') + 1)));
    ASSERT_FALSE(numbers.empty());
    for (std::size_t index = 0; index < numbers.size(); ++index) {
        // Counts back from the newest: if 200 lines remain, index 0 must be 300 - 199 = 101.
        EXPECT_EQ(numbers[index], 300 - static_cast<int>(numbers.size() - 1 - index));
    }
    // A numbered line takes at most 1025 bytes, so dividing by 1100 leaves some slack for a file
    // that turned over just short of full.
    EXPECT_GT(numbers.size(), Journal::kMaxBytes / 1100);
}

TEST(Journal, ProgramsTheHostStartsDoNotInheritIt) {
    const rig::TempFolder folder;
    Journal journal(folder.path);
    journal.add(0, {"link"});
    int found = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        // A descriptor may be gone by the time it is looked up; the error then gives an empty
        // path, which does not match.
        if (std::filesystem::read_symlink(entry.path(), error) != folder.path / "journal.log") continue;
        ++found;
        EXPECT_NE(fcntl(std::stoi(entry.path().filename()), F_GETFD) & FD_CLOEXEC, 0);
    }
    // Without this count the test would also pass if the journal held no file open and the loop
    // checked nothing.
    EXPECT_EQ(found, 1);
}

TEST(Journal, SomethingElseInItsPlaceIsToldOnceAndLeftAlone) {
    const rig::TempFolder folder;
    ASSERT_EQ(mkfifo((folder.path / "journal.log").c_str(), 0644), 0);
    std::vector<std::string> log;
    engine::setLogSink([&log](const std::string& line) { log.push_back(line); });
    Journal journal(folder.path);
    for (int line = 0; line < 3; ++line) journal.add(0, {"lost"});
    EXPECT_THAT(log, testing::ElementsAre(testing::HasSubstr("journal.log: it is a FIFO")));

    // Once it has gone, the journal goes on.
    std::filesystem::remove(folder.path / "journal.log");
    journal.add(0, {"kept"});
    EXPECT_TRUE(folder.read("journal.log").ends_with("\tkept\n"));
    // The sink refers to the local log, so it must be removed before the function ends.
    engine::setLogSink({});
}

TEST(Journal, TurningOverReplacesALinkAndNotWhatItPointsAt) {
    const rig::TempFolder folder, outside;
    outside.write("kept", "the player's own");
    std::filesystem::create_symlink(outside.path / "kept", folder.path / "journal.log.old");
    // The file is exactly full, so the next entry forces the turnover onto the link.
    folder.write("journal.log", std::string(Journal::kMaxBytes, 'x'));
    Journal(folder.path).add(0, {"new"});
    EXPECT_EQ(outside.read("kept"), "the player's own");
    EXPECT_EQ(folder.read("journal.log.old"), std::string(Journal::kMaxBytes, 'x'));
    EXPECT_TRUE(folder.read("journal.log").ends_with("\tnew\n"));
}

}  // namespace
