#include "host/desktop/Journal.h"

#include <gmock/gmock.h>

#include "rig/Headless.h"
#include "rig/TempFolder.h"

namespace {

using petaloom::desktop::Journal;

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
    EXPECT_GT(bytes, Journal::kMaxBytes);
    EXPECT_LE(bytes, 2 * Journal::kMaxBytes);
    EXPECT_TRUE(folder.read("journal.log").ends_with("\t1000\n"));
}

}  // namespace
