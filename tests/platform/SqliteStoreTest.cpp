/*
 * Exercises SqliteStore against real files in temporary folders: round trips, killed writers,
 * damaged saves, odd files beside the save, and writes that fail. A store holds its folder while
 * it lives, so most checks build one as a temporary or in a block and let it close before the next
 * opens the same folder. Outsider makes or alters save.db through SQLite directly, without the
 * store's help. Warnings are checked by capturing stderr around the calls that should print them.
 */
#include "platform/SqliteStore.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "platform/DataFiles.h"
#include "rig/TempFolder.h"

namespace {

using engine::StoredValues;
using platform::SqliteStore;
using rig::TempFolder;
using testing::HasSubstr;
using testing::ThrowsMessage;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

/// Another program with the save open.
struct Outsider {
    // Used as a temporary, it runs its SQL and closes the connection by the end of the statement,
    // so it holds no lock when the store is used next.
    Outsider(const TempFolder& folder, const char* sql) {
        sqlite3_open((folder.path / "save.db").c_str(), &database);
        EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    }
    ~Outsider() { sqlite3_close(database); }

    sqlite3* database = nullptr;
};

/// What a frame writes: several pages' worth, all stamped with its number.
StoredValues frameOfWrites(std::int64_t frame) {
    // There are 26 keys of more than 2000 bytes each, over 52,000 bytes in all. Since the frame
    // number ends every text, a mixture of two frames can't equal what this returns for either of
    // them.
    StoredValues values{{"frame", frame}};
    for (char key = 'a'; key <= 'z'; ++key) values[{key}] = std::string(2000, key) + std::to_string(frame);
    return values;
}

TEST(SqliteStore, ValuesKeepTheirTypeAcrossRuns) {
    const TempFolder folder;
    const auto nested = folder.path / "not/yet/there";
    // Each value could be changed by careless storing: digits that must not turn into the number
    // 22, an empty text, a key that would break SQL pasted together from strings, and a text with
    // a NUL inside, whose length of 3 has to be kept.
    StoredValues values{{"coins", -7}, {"digits", "0022"}, {"empty", ""}, {"꽃'; --", std::string("a\0b", 3)}};
    EXPECT_TRUE(SqliteStore(nested).write(values));
    // Only one key is given here. The others must survive, as a write adds to the save and doesn't
    // replace it whole.
    EXPECT_TRUE(SqliteStore(nested).write({{"coins", 20}}));
    values["coins"] = 20;
    EXPECT_EQ(SqliteStore(nested).load(), values);
}

TEST(SqliteStore, ReadsASaveThatAnotherProgramPlanted) {
    const TempFolder folder;
    Outsider(folder,
             "CREATE TABLE kv(key TEXT PRIMARY KEY, value); "
             "INSERT INTO kv VALUES ('real', 3.0), ('null', NULL), ('blob', x'3232')");
    // The real 3.0 comes back as the integer 3 and the blob's two bytes as the text "22", while
    // the NULL row is left out.
    EXPECT_EQ(SqliteStore(folder.path).load(), (StoredValues{{"real", 3}, {"blob", "22"}}));
}

TEST(SqliteStore, AKillLeavesEachFrameWholeOrAbsent) {
    const TempFolder folder;
    for (int round = 0; round < 25; ++round) {
        int committed[2];
        ASSERT_EQ(pipe(committed), 0);
        const pid_t writer = fork();
        if (writer == 0) {
            SqliteStore store(folder.path);
            // Each round counts from its own million, round 3 from 3,000,000, so frames of
            // different rounds can't be confused and a higher number is always a later frame.
            for (std::int64_t frame = round * 1'000'000; store.write(frameOfWrites(frame)); ++frame) {
                // The number goes into the pipe only after write() has returned true, so whatever
                // the parent reads there was already committed.
                if (write(committed[1], &frame, sizeof frame) < 0) break;
            }
            // _exit() ends the child without running the test program's exit handlers or the
            // remaining tests a second time.
            _exit(1);
        }
        // With the parent's copy of the writing end closed, read() returns 0 if the child dies
        // before its first commit, instead of waiting forever.
        close(committed[1]);
        std::int64_t seen = 0;
        ASSERT_GT(read(committed[0], &seen, sizeof seen), 0);
        // The delay grows from 0 to 24 * 130 = 3120 microseconds.
        usleep(round * 130);  // Only to spread the kills over a transaction.
        kill(writer, SIGKILL);
        // The child must be gone before the folder is opened again, because a folder in use is
        // refused.
        waitpid(writer, nullptr, 0);
        close(committed[0]);

        const StoredValues found = SqliteStore(folder.path).load();
        const auto frame = std::get<std::int64_t>(found.at("frame"));
        // The writer may have committed further frames between the one read from the pipe and the
        // kill, so a later number is fine and an earlier one means a lost commit.
        EXPECT_GE(frame, seen);
        ASSERT_TRUE(found == frameOfWrites(frame)) << "frame " << frame << " is torn";
    }
}

/// The bytes of a database that another program made.
std::string databaseMadeBy(const char* sql) {
    // The outsider has closed the database before the file is read, so what SQLite kept in a
    // write-ahead log has been brought back into save.db.
    const TempFolder folder;
    Outsider(folder, sql);
    return folder.read("save.db");
}

TEST(SqliteStore, ADamagedOrUnwritableSaveIsMovedAsideUntouched) {
    const TempFolder healthy;
    SqliteStore(healthy.path).write(frameOfWrites(1));
    const std::string good = healthy.read("save.db");
    // Only the row; each entry below puts its own table in front of it. Where a trigger follows,
    // it is created after the row, which therefore still gets in.
    const std::string kvWith = "INSERT INTO kv VALUES ('UserCoins1', 500); ";
    // The list runs from bytes that SQLite can't read, through other tables and a view in place of
    // kv, to tables that open well but can't serve. With RAISE(IGNORE) an insert reports success
    // and stores nothing. Without a primary key on key alone, one key can have several rows. The
    // third entry keeps its length and has bytes 4096 to 8191 overwritten.
    const std::vector<std::string> damaged = {
        "This is no database.",
        good.substr(0, good.size() / 2),
        std::string(good).replace(4096, 4096, 4096, '\xff'),
        databaseMadeBy("CREATE TABLE kv(other); PRAGMA journal_mode=WAL"),
        databaseMadeBy("CREATE TABLE notes(id INTEGER PRIMARY KEY, text); INSERT INTO notes(text) VALUES ('milk')"),
        databaseMadeBy("CREATE TABLE store(key TEXT PRIMARY KEY, value); INSERT INTO store VALUES ('UserCoins1', 500);"
                       "CREATE VIEW kv AS SELECT * FROM store"),
        databaseMadeBy(("CREATE TABLE kv(key TEXT PRIMARY KEY, value); " + kvWith +
                        "CREATE TRIGGER frozen BEFORE INSERT ON kv BEGIN SELECT RAISE(ABORT, 'read-only'); END")
                           .c_str()),
        databaseMadeBy(("CREATE TABLE kv(key TEXT PRIMARY KEY, value); " + kvWith +
                        "CREATE TRIGGER lost BEFORE INSERT ON kv BEGIN SELECT RAISE(IGNORE); END")
                           .c_str()),
        databaseMadeBy(("CREATE TABLE kv(key TEXT, value); " + kvWith).c_str()),
        databaseMadeBy(("CREATE TABLE kv(key TEXT, value, PRIMARY KEY(key, value)); " + kvWith).c_str()),
        // Keys that must be numbers, values that must be text, and values that must be numbers.
        databaseMadeBy("CREATE TABLE kv(key INTEGER PRIMARY KEY, value); INSERT INTO kv VALUES (1, 500)"),
        databaseMadeBy(("CREATE TABLE kv(key TEXT PRIMARY KEY, value TEXT); " + kvWith).c_str()),
        databaseMadeBy(("CREATE TABLE kv(key TEXT PRIMARY KEY, value INTEGER) STRICT; " + kvWith).c_str()),
    };

    const TempFolder folder;
    for (const std::string& bytes : damaged) {
        // One folder serves all the rounds, so this replaces the fresh save of the round before,
        // while the files moved aside pile up under rising numbers.
        folder.write("save.db", bytes);
        CaptureStderr();
        SqliteStore store(folder.path);
        // The pattern has to match all that was captured, so exactly one line is allowed.
        EXPECT_THAT(GetCapturedStderr(), testing::MatchesRegex("petaloom: [^\n]*save\\.db\\.damaged-[^\n]*\n"));
        EXPECT_TRUE(store.load().empty());
        EXPECT_TRUE(store.write({{"coins", 20}}));
        // The second write to the same key has to replace the first; a table that merely gained a
        // row would fail the load below.
        EXPECT_TRUE(store.write({{"coins", 21}}));
        EXPECT_EQ(store.load(), (StoredValues{{"coins", 21}}));
    }
    // The files are numbered from 1 in the order they were met, so damaged[0] must be found, byte
    // for byte, in save.db.damaged-1.
    for (std::size_t index = 0; index < damaged.size(); ++index) {
        EXPECT_TRUE(folder.read("save.db.damaged-" + std::to_string(index + 1)) == damaged[index]) << index;
    }
}

TEST(SqliteStore, WhatIsNoFileUnderItsNamesGoesAsideUnopened) {
    const TempFolder folder, outside;
    const auto nowhere = outside.path / "nowhere";
    // symlink_status() doesn't follow links, so anything at all under that name would be noticed.
    const auto nothingThere = [&] { return !std::filesystem::exists(std::filesystem::symlink_status(nowhere)); };
    EXPECT_TRUE(SqliteStore(folder.path).write({{"coins", 500}}));
    // Beside a good save, each goes alone, and the save stays.
    ASSERT_EQ(mkfifo((folder.path / "save.db-wal").c_str(), 0644), 0);
    // The link dangles: a program that opened it to create the file would make "nowhere" appear in
    // the other folder, which is checked further down.
    std::filesystem::create_symlink(nowhere, folder.path / "save.db-shm");
    std::filesystem::create_directory(folder.path / "save.db-journal");
    CaptureStderr();
    {
        // The block closes the store before stderr is collected, and frees the folder for the next
        // one.
        SqliteStore store(folder.path);
        EXPECT_EQ(store.load(), (StoredValues{{"coins", 500}}));
        EXPECT_TRUE(store.write({{"coins", 501}}));
    }
    EXPECT_THAT(GetCapturedStderr(), testing::MatchesRegex("(petaloom: [^\n]*save\\.db-(wal|shm|journal) was a "
                                                           "(FIFO|link|directory)[^\n]*\\.damaged-1\n){3}"));
    EXPECT_EQ(SqliteStore(folder.path).load(), (StoredValues{{"coins", 501}}));
    EXPECT_TRUE(nothingThere());

    // A save that is no file goes aside as a damaged one does, and the game starts fresh.
    std::filesystem::rename(folder.path / "save.db", outside.path / "save.db");
    // The good save now lies outside and only a link stands in its place. It must not be read
    // through that link, although the 501 coins are there.
    std::filesystem::create_symlink(outside.path / "save.db", folder.path / "save.db");
    CaptureStderr();
    EXPECT_TRUE(SqliteStore(folder.path).load().empty());
    EXPECT_THAT(GetCapturedStderr(),
                testing::MatchesRegex("petaloom: [^\n]*it is a link[^\n]*save\\.db\\.damaged-1[^\n]*\n"));
    EXPECT_EQ(platform::nonFileAt(folder.path / "save.db.damaged-1"), "a link");
    // It was the link that was renamed, not its target: the save outside still loads.
    EXPECT_EQ(SqliteStore(outside.path).load(), (StoredValues{{"coins", 501}}));
}

TEST(SqliteStore, RefusesAFolderThatIsInUseOrCannotBeMade) {
    const TempFolder folder;
    folder.write("file", "");
    // This one has to stay alive for the next check, as it is what makes the folder count as in
    // use.
    const SqliteStore first(folder.path);
    EXPECT_THAT([&] { SqliteStore{folder.path}; }, ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
    // "file" is a plain file, so no folder can be created below it.
    EXPECT_THAT([&] { SqliteStore{folder.path / "file/below"}; },
                ThrowsMessage<std::runtime_error>(HasSubstr("cannot write to the data folder")));
}

TEST(SqliteStore, AFailedWriteIsReportedOnceAndTriedAgain) {
    const TempFolder folder;
    SqliteStore backend(folder.path);
    engine::Store store(backend);
    store.setInt("coins", 5);
    store.setInt("saws", 1);

    // The first key goes in and the second is refused.
    Outsider(folder,
             "CREATE TRIGGER refuse BEFORE INSERT ON kv WHEN NEW.key = 'saws' "
             "BEGIN SELECT RAISE(FAIL, 'no room'); END");
    CaptureStderr();
    // A hundred refused commits may print one line between them, as the pattern below matches a
    // single line only.
    for (int frame = 0; frame < 100; ++frame) EXPECT_FALSE(store.commit());
    EXPECT_THAT(GetCapturedStderr(), testing::MatchesRegex("[^\n]*no room[^\n]*\n"));
    EXPECT_TRUE(backend.isFailing());
    // RAISE(FAIL) doesn't undo what the transaction did before it, so "coins" is absent only if
    // the store rolled the transaction back.
    EXPECT_TRUE(backend.load().empty());

    Outsider(folder, "DROP TRIGGER refuse");
    // Nothing is set again before this commit: the values refused so far must have been kept for
    // it.
    EXPECT_TRUE(store.commit());
    EXPECT_FALSE(backend.isFailing());
    EXPECT_EQ(backend.load(), (StoredValues{{"coins", 5}, {"saws", 1}}));
}

}  // namespace
