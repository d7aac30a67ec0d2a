#include "platform/SqliteStore.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>

#include "platform/DataFiles.h"
#include "platform/Report.h"

namespace platform {

using namespace engine;
namespace fs = std::filesystem;

namespace {

struct SqliteError : std::runtime_error {
    SqliteError(int result, const char* message) : runtime_error(message), code(result) {}

    /// A plain error means that `kv` is some other table. A full disk or a busy file is no damage.
    bool meansDamage() const { return code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_ERROR; }
    /// Trouble that may pass: the file is busy, the disk full or failing, memory short.
    bool mayPass() const {
        return code == SQLITE_BUSY || code == SQLITE_LOCKED || code == SQLITE_FULL || code == SQLITE_IOERR ||
               code == SQLITE_NOMEM || code == SQLITE_INTERRUPT;
    }

    int code;
};

/// SQLite's own files beside the save, which it opens by name and through links.
constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};

/// Whether anything at all has that name, a link that points nowhere included.
bool isTaken(const std::string& path) {
    return fs::exists(fs::symlink_status(path));
}

/// The first of `<stem>1`, `<stem>2` and so on that nothing has.
std::string freeName(const std::string& stem) {
    std::string name;
    for (int number = 1; name.empty() || isTaken(name); ++number) name = stem + std::to_string(number);
    return name;
}

/// SQLite refuses a link anywhere in the path that it is given, and only the last part of it is the game's to name:
/// the player may well keep the data folder behind a link.
std::string savePath(const fs::path& folder) {
    std::error_code error;
    const fs::path real = fs::canonical(folder, error);
    return ((error ? fs::absolute(folder) : real) / "save.db").string();
}

std::string textAt(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : "";
}

}  // namespace

SqliteStore::FolderLock::FolderLock(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (!error && access(folder.c_str(), W_OK) == 0) {
        _descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    }
    if (_descriptor < 0) {
        const std::string reason = error ? error.message() : std::strerror(errno);
        throw std::runtime_error("cannot write to the data folder " + folder.string() + ": " + reason);
    }
    if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(_descriptor);
        throw std::runtime_error("the game is already running on the data folder " + folder.string());
    }
}

SqliteStore::FolderLock::~FolderLock() {
    close(_descriptor);
}

SqliteStore::SqliteStore(const fs::path& folder) : _lock(folder), _path(savePath(folder)) {
    setStrangersAside();
    try {
        open();
    } catch (const SqliteError& error) {
        if (!error.meansDamage()) throw std::runtime_error("cannot open " + _path + ": " + error.what());
        moveAside(error.what());
        open();
    }
}

void SqliteStore::setStrangersAside() {
    // SQLite would write through a link there, or wait on a FIFO for good. A save that is no regular file is no save
    // of ours, and goes aside as a damaged one does; anything else beside a good save goes aside alone.
    if (const std::string kind = nonFileAt(_path); !kind.empty()) return moveAside("it is " + kind);
    for (const char* suffix : kCompanions) {
        const std::string companion = _path + suffix;
        if (const std::string kind = nonFileAt(companion); !kind.empty()) {
            const std::string aside = freeName(companion + ".damaged-");
            fs::rename(companion, aside);
            report(companion + " was " + kind + ", which SQLite never leaves; it was moved to " + aside);
        }
    }
}

void SqliteStore::open() {
    sqlite3* database = nullptr;
    // A link that has taken the save's place since it was looked at is refused, and so is the start.
    const int opened = sqlite3_open_v2(_path.c_str(), &database,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, nullptr);
    _database.reset(database);
    check(opened);
    if (sqlite3_db_readonly(database, "main")) throw SqliteError(SQLITE_READONLY, "the file is read-only");

    // Starting can wait for another program that has the file open; a frame cannot.
    sqlite3_busy_timeout(database, 2000);
    if (const auto verdict = prepare("PRAGMA integrity_check(1)");
        check(sqlite3_step(verdict.get())) != SQLITE_ROW || textAt(verdict.get(), 0) != "ok") {
        throw SqliteError(SQLITE_CORRUPT, "the file is damaged");
    }
    // Nothing may change a file that is not a save of ours before it has been moved aside.
    const bool isNew = !count("SELECT count(*) FROM sqlite_schema");
    if (!isNew) proveWritable();
    execute("PRAGMA synchronous=NORMAL; PRAGMA journal_mode=WAL");
    if (isNew) execute("CREATE TABLE kv(key TEXT PRIMARY KEY, value)");
    sqlite3_busy_timeout(database, 0);
}

void SqliteStore::proveWritable() {
    // Only a table whose key is its whole primary key replaces a value rather than adding another row.
    const auto columns = prepare(
        "SELECT name = 'key', name = 'value', pk FROM pragma_table_info('kv') "
        "WHERE (SELECT type FROM sqlite_schema WHERE name = 'kv' COLLATE NOCASE) = 'table'");
    bool hasKey = false, hasValue = false, hasOtherKey = false;
    while (check(sqlite3_step(columns.get())) == SQLITE_ROW) {
        const bool isKey = sqlite3_column_int(columns.get(), 0) != 0;
        const bool inPrimaryKey = sqlite3_column_int(columns.get(), 2) != 0;
        hasKey = hasKey || (isKey && inPrimaryKey);
        hasValue = hasValue || sqlite3_column_int(columns.get(), 1) != 0;
        hasOtherKey = hasOtherKey || (!isKey && inPrimaryKey);
    }
    if (!hasKey || !hasValue || hasOtherKey) throw SqliteError(SQLITE_NOTADB, "it has no table kv with its key");

    // Triggers, constraints or column types may still refuse a value, quietly drop it or turn a number into
    // text, so a number and a text are written and read back. The rollback leaves the file as it was.
    bool kept = false;
    try {
        execute("BEGIN IMMEDIATE");
        execute("INSERT OR REPLACE INTO kv(key, value) VALUES('petaloom: probe', 'probe'), ('petaloom: number', 7)");
        kept = count(
                   "SELECT count(*) FROM kv WHERE (key = 'petaloom: probe' AND typeof(value) = 'text' AND "
                   "value = 'probe') OR (key = 'petaloom: number' AND typeof(value) = 'integer' AND value = 7)") == 2;
    } catch (const SqliteError& error) {
        sqlite3_exec(_database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        // A full disk or a busy file is no damage; the frames' own writes report it for as long as it lasts.
        if (error.mayPass()) return;
        throw SqliteError(SQLITE_NOTADB, (std::string("kv refuses a write: ") + error.what()).c_str());
    }
    execute("ROLLBACK");
    if (!kept) throw SqliteError(SQLITE_NOTADB, "a value written to kv does not stay there");
}

std::int64_t SqliteStore::count(const char* sql) {
    const Statement query = prepare(sql);
    check(sqlite3_step(query.get()));
    return sqlite3_column_int64(query.get(), 0);
}

void SqliteStore::moveAside(const std::string& reason) {
    // Closing would otherwise fold the write-ahead log into the damaged file, or delete it.
    if (_database) sqlite3_db_config(_database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    _database.reset();

    const std::string aside = freeName(_path + ".damaged-");
    for (const char* suffix : {kCompanions[0], kCompanions[1], kCompanions[2], ""}) {
        if (isTaken(_path + suffix)) fs::rename(_path + suffix, aside + suffix);
    }
    report("the save is damaged (" + reason + "); it was moved to " + aside + " and the game starts fresh");
}

StoredValues SqliteStore::load() {
    StoredValues values;
    const Statement rows = prepare("SELECT key, value FROM kv");
    while (check(sqlite3_step(rows.get())) == SQLITE_ROW) {
        const int type = sqlite3_column_type(rows.get(), 1);
        if (type == SQLITE_INTEGER || type == SQLITE_FLOAT) {
            values[textAt(rows.get(), 0)] = std::int64_t{sqlite3_column_int64(rows.get(), 1)};
        } else if (type != SQLITE_NULL) {
            values[textAt(rows.get(), 0)] = textAt(rows.get(), 1);
        }
    }
    return values;
}

bool SqliteStore::write(const StoredValues& changes) {
    // A failed write comes back every frame, so only the start and the end of the trouble are reported.
    try {
        writeAll(changes);
        if (_failing) report("saving works again");
        _failing = false;
    } catch (const SqliteError& error) {
        sqlite3_exec(_database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        if (!_failing) report("cannot write " + _path + ": " + error.what() + "; the game keeps trying");
        _failing = true;
    }
    return !_failing;
}

void SqliteStore::writeAll(const StoredValues& changes) {
    execute("BEGIN IMMEDIATE");
    const Statement insert = prepare("INSERT OR REPLACE INTO kv(key, value) VALUES(?, ?)");
    const auto bindText = [&](int parameter, const std::string& text) {
        return sqlite3_bind_text64(insert.get(), parameter, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    };
    for (const auto& [key, value] : changes) {
        const auto* number = std::get_if<std::int64_t>(&value);
        check(bindText(1, key));
        check(number ? sqlite3_bind_int64(insert.get(), 2, *number) : bindText(2, std::get<std::string>(value)));
        check(sqlite3_step(insert.get()));
        sqlite3_reset(insert.get());
    }
    execute("COMMIT");
}

int SqliteStore::check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
    throw SqliteError(result, sqlite3_errmsg(_database.get()));
}

void SqliteStore::execute(const char* sql) {
    check(sqlite3_exec(_database.get(), sql, nullptr, nullptr, nullptr));
}

SqliteStore::Statement SqliteStore::prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(_database.get(), sql, -1, &statement, nullptr));
    return Statement(statement);
}

}  // namespace platform
