/*
 * Loads the settings table into a map at construction, answers reads from that map, and notes the
 * changed keys until flush() writes them in one transaction. The constructor opens the file, sets
 * a damaged one aside and tries once more; if that fails too, it gives up the database and keeps
 * what values it could read. From then on a null _database marks a store that lives in memory,
 * where flush() merely forgets the changes.
 */
#include "core/Store.h"

#include "core/Log.h"

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <filesystem>
#include <limits>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
namespace {

// How long SQLite waits for another connection's lock before it reports SQLITE_BUSY.
constexpr int kBusyMilliseconds = 200;
// The value column has no declared type, so SQLite keeps integers and reals as they are bound.
constexpr const char* kSetUp = "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
                               "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value)";

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

Statement prepare(sqlite3* database, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    // On failure the statement stays null, which callers test, and the error stays on the
    // connection.
    sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
    return {statement, sqlite3_finalize};
}

int execute(sqlite3* database, const char* sql) {
    return sqlite3_exec(database, sql, nullptr, nullptr, nullptr);
}

int readAll(sqlite3* database, std::map<std::string, double>& values) {
    // Text, blobs and nulls are left out here, because sqlite3_column_double would turn them into
    // numbers.
    const Statement select = prepare(database, "SELECT key, value FROM settings WHERE typeof(key) = 'text' "
                                               "AND typeof(value) IN ('integer', 'real')");
    if (!select)
        return sqlite3_errcode(database);
    int status = SQLITE_OK;
    while ((status = sqlite3_step(select.get())) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0));
        values[std::string(key, sqlite3_column_bytes(select.get(), 0))] = sqlite3_column_double(select.get(), 1);
    }
    return status == SQLITE_DONE ? SQLITE_OK : status;
}

/// A plain error here means a table of another shape.
bool meansDamage(int status) {
    return status == SQLITE_NOTADB || status == SQLITE_CORRUPT || status == SQLITE_ERROR;
}

/// The store's files that are not there yet, so that a store that can't be written leaves none behind.
std::vector<std::string> filesToBe(const std::string& path) {
    std::vector<std::string> files;
    std::error_code ignored;
    for (const char* ending : {"", "-wal", "-shm", "-journal"}) {
        if (!std::filesystem::exists(path + ending, ignored))
            files.push_back(path + ending);
    }
    return files;
}

/// A name that SQLite takes with options, for any path.
std::string uriOf(const std::string& path, const char* options) {
    std::error_code ignored;
    std::string uri = "file://";
    // Escapes every other byte, so that a '?', '#' or '%' in the path isn't taken for URI syntax;
    // a space becomes %20.
    for (const char letter : std::filesystem::absolute(path, ignored).string()) {
        if (std::isalnum(static_cast<unsigned char>(letter)) ||
            std::string_view("/._-~").find(letter) != std::string_view::npos)
            uri += letter;
        else
            uri += fmt::format("%{:02X}", static_cast<unsigned char>(letter));
    }
    return uri + "?" + options;
}

// Clamps before the cast, because converting a double that is out of range is undefined: 3e9 as an
// int gives 2147483647.
template <class Number>
Number saturated(double value) {
    using Limits = std::numeric_limits<Number>;
    return static_cast<Number>(std::clamp<double>(value, Limits::lowest(), Limits::max()));
}

} // namespace

Store::Store(std::string path) : _path(std::move(path)) {
    // Noted before open() can create anything, so that the cleanup below spares files that were
    // there already.
    std::vector<std::string> made = filesToBe(_path);
    int status = open();
    if (meansDamage(status) && setAside()) {
        made = filesToBe(_path);
        status = open();
    }
    if (status == SQLITE_OK)
        return;
    // Closes the database before its files are removed.
    giveUp(status);
    std::error_code ignored;
    for (const std::string& file : made)
        std::filesystem::remove(file, ignored);
    // An empty map may mean that the usual read failed, so the file is tried once more on its own.
    if (_values.empty())
        readAsItIs();
}

Store::~Store() {
    flush();
    close();
}

int Store::open() {
    // Even a failed open can leave a handle, which giveUp() or setAside() closes later.
    if (const int status = sqlite3_open(_path.c_str(), &_database); status != SQLITE_OK)
        return status;
    sqlite3_busy_timeout(_database, kBusyMilliseconds);
    // What a store holds is worth reading even when it can't be written.
    const int setUp = execute(_database, kSetUp);
    const int read = readAll(_database, _values);
    if (setUp != SQLITE_OK)
        return setUp;
    // SQLite may open a file that it can't write as read-only and still report success, so that
    // case is turned into an error here.
    return read == SQLITE_OK && sqlite3_db_readonly(_database, "main") == 1 ? SQLITE_READONLY : read;
}

/// Without the files beside it, which a WAL store needs to be read in the usual way.
void Store::readAsItIs() {
    sqlite3* database = nullptr;
    // The option promises SQLite that nobody changes the file, so it takes no locks; entries that
    // are still only in a WAL file aren't seen.
    if (sqlite3_open_v2(uriOf(_path, "immutable=1").c_str(), &database, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                        nullptr) == SQLITE_OK)
        readAll(database, _values);
    sqlite3_close(database);
}

void Store::close() {
    // The null left behind tells flush() that there is no database; closing twice is harmless, as
    // SQLite accepts null.
    sqlite3_close(std::exchange(_database, nullptr));
}

/// Fails where the store can't be written.
bool Store::setAside() {
    std::error_code failed;
    std::string aside = _path + ".damaged";
    // Takes the first free name, so that no earlier copy is overwritten: x.damaged, then
    // x.damaged2, then x.damaged3.
    for (int number = 2; std::filesystem::exists(aside, failed); ++number)
        aside = fmt::format("{}.damaged{}", _path, number);
    // Comes before anything is given up: if it fails, the connection and the values are still
    // there for giveUp().
    if (std::filesystem::rename(_path, aside, failed); failed)
        return false;
    close();
    _values.clear();
    // A log left under the old name could be taken for the new file's. One that doesn't exist is
    // no failure.
    for (const char* ending : {"-wal", "-shm"})
        std::filesystem::rename(_path + ending, aside + ending, failed);
    logError("{} is damaged; it is kept as {}", _path, aside);
    return true;
}

void Store::giveUp(int status) {
    // Must come before close(), because it asks the connection for the system's error number.
    _saving = whyNotSaving(status);
    logError("{} can't be written ({}); progress will not be saved", _path, sqlite3_errstr(status));
    close();
}

Store::Saving Store::whyNotSaving(int status) const {
    const int error = sqlite3_system_errno(_database);
    if (status == SQLITE_FULL || error == ENOSPC || error == EDQUOT)
        return Saving::DiskIsFull;
    // A bare file name has no parent path; the current directory is checked then.
    const std::string folder = std::filesystem::path(_path).parent_path();
    if (access(folder.empty() ? "." : folder.c_str(), W_OK) == 0)
        return Saving::Failed;
    // Here errno still holds the reason why access() refused.
    if (errno == EROFS)
        return Saving::FolderIsReadOnly;
    return errno == EACCES || errno == EPERM ? Saving::FolderIsNotAllowed : Saving::Failed;
}

std::optional<double> Store::get(const std::string& key) const {
    const auto found = _values.find(key);
    return found == _values.end() ? std::nullopt : std::optional(found->second);
}

bool Store::getBool(const std::string& key, bool fallback) const {
    return get(key).value_or(fallback) != 0;
}

int Store::getInt(const std::string& key, int fallback) const {
    return saturated<int>(get(key).value_or(fallback));
}

float Store::getFloat(const std::string& key, float fallback) const {
    return saturated<float>(get(key).value_or(fallback));
}

void Store::set(const std::string& key, double value) {
    // A NaN is refused because SQLite stores it as null, which readAll() leaves out. An unchanged
    // value needs no write.
    if (get(key) == value || std::isnan(value))
        return;
    _values[key] = value;
    _changed.insert(key);
}

void Store::flush() {
    // A busy database keeps _changed, and its transaction must end, or the next BEGIN would fail
    // inside it. After another error the database is given up for good.
    if (!_database || _changed.empty() || writeChanges())
        _changed.clear();
    else if (sqlite3_errcode(_database) == SQLITE_BUSY)
        execute(_database, "ROLLBACK"); // Another process is writing; the next flush tries again.
    else
        giveUp(sqlite3_errcode(_database));
}

bool Store::writeChanges() {
    // Finalised on every return, which flush() relies on: sqlite3_close refuses while a statement
    // is open.
    const Statement insert = prepare(_database, "INSERT OR REPLACE INTO settings(key, value) VALUES(?, ?)");
    if (!insert || execute(_database, "BEGIN") != SQLITE_OK)
        return false;
    for (const std::string& key : _changed) {
        const double value = _values[key];
        // SQLITE_STATIC makes no copy of the key, so _changed must stay untouched until the step
        // is done.
        sqlite3_bind_text(insert.get(), 1, key.c_str(), static_cast<int>(key.size()), SQLITE_STATIC);
        // Whole numbers in the range of an int are stored as integers: 3.0 becomes 3, while 2.5
        // and 3e9 stay reals.
        if (value == saturated<int>(value))
            sqlite3_bind_int(insert.get(), 2, saturated<int>(value));
        else
            sqlite3_bind_double(insert.get(), 2, value);
        if (sqlite3_step(insert.get()) != SQLITE_DONE)
            return false;
        // Without a reset, binding the next key would fail.
        sqlite3_reset(insert.get());
    }
    return execute(_database, "COMMIT") == SQLITE_OK;
}

} // namespace engine
