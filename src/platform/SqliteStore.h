#pragma once

#include <sqlite3.h>

#include <filesystem>

#include "engine/Store.h"
#include "platform/Handle.h"

namespace platform {

/// The save: the table `kv` of `save.db` in the data folder. While it exists no other instance can use that folder.
class SqliteStore final : public engine::StoreBackend {
public:
    /// Makes the folder and the file if need be, and moves aside, untouched, a file that is damaged or that is no
    /// save that can be written, and anything under the names of the save and SQLite's files beside it that is no
    /// regular file, such as a link or a FIFO.
    /// Throws when the folder cannot be written or is in use.
    explicit SqliteStore(const std::filesystem::path& folder);

    engine::StoredValues load() override;
    bool write(const engine::StoredValues& changes) override;

    /// Whether the last write failed.
    bool isFailing() const { return _failing; }

private:
    /// The kernel drops the lock however the process ends, so none is ever left stale.
    class FolderLock {
    public:
        explicit FolderLock(const std::filesystem::path& folder);
        FolderLock(const FolderLock&) = delete;
        FolderLock& operator=(const FolderLock&) = delete;
        ~FolderLock();

    private:
        int _descriptor = -1;
    };

    using Statement = Handle<sqlite3_stmt, sqlite3_finalize>;

    /// Moves aside whatever stands under the names of the save and its companions without being a regular file.
    void setStrangersAside();
    void open();
    /// Throws a damage unless `kv` is a table of keys whose values are stored as they are written.
    void proveWritable();
    /// The first column of the first row that the query gives.
    std::int64_t count(const char* sql);
    void moveAside(const std::string& reason);
    void writeAll(const engine::StoredValues& changes);
    // These throw when SQLite reports an error.
    int check(int result) const;
    void execute(const char* sql);
    Statement prepare(const char* sql);

    FolderLock _lock;
    std::string _path;
    Handle<sqlite3, sqlite3_close> _database;
    bool _failing = false;
};

}  // namespace platform
