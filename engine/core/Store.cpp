#include "core/Store.h"

#include "core/Log.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <memory>
#include <utility>

namespace engine {
namespace {

constexpr int kBusyMilliseconds = 200;
constexpr const char* kSetUp = "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
                               "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value)";

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

Statement prepare(sqlite3* database, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
    return {statement, sqlite3_finalize};
}

int execute(sqlite3* database, const char* sql) {
    return sqlite3_exec(database, sql, nullptr, nullptr, nullptr);
}

int readAll(sqlite3* database, std::map<std::string, double>& values) {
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

template <class Number>
Number saturated(double value) {
    using Limits = std::numeric_limits<Number>;
    return static_cast<Number>(std::clamp<double>(value, Limits::lowest(), Limits::max()));
}

} // namespace

Store::Store(std::string path) : _path(std::move(path)) {
    int status = open();
    if (meansDamage(status)) {
        setAside();
        status = open();
    }
    if (status != SQLITE_OK)
        giveUp();
}

Store::~Store() {
    flush();
    close();
}

int Store::open() {
    if (const int status = sqlite3_open(_path.c_str(), &_database); status != SQLITE_OK)
        return status;
    sqlite3_busy_timeout(_database, kBusyMilliseconds);
    // What a store holds is worth reading even when it can't be written.
    const int setUp = execute(_database, kSetUp);
    const int read = readAll(_database, _values);
    return setUp != SQLITE_OK ? setUp : read;
}

void Store::close() {
    sqlite3_close(std::exchange(_database, nullptr));
}

void Store::setAside() {
    close();
    _values.clear();
    std::error_code ignored;
    std::string aside = _path + ".damaged";
    for (int number = 2; std::filesystem::exists(aside, ignored); ++number)
        aside = fmt::format("{}.damaged{}", _path, number);
    for (const char* ending : {"", "-wal", "-shm"})
        std::filesystem::rename(_path + ending, aside + ending, ignored);
    logError("{} is damaged; it is kept as {}", _path, aside);
}

void Store::giveUp() {
    logError("{} can't be written ({}); progress will not be saved", _path, sqlite3_errmsg(_database));
    close();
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
    if (get(key) == value || std::isnan(value))
        return;
    _values[key] = value;
    _changed.insert(key);
}

void Store::flush() {
    if (!_database || _changed.empty() || writeChanges())
        _changed.clear();
    else if (sqlite3_errcode(_database) == SQLITE_BUSY)
        execute(_database, "ROLLBACK"); // Another process is writing; the next flush tries again.
    else
        giveUp();
}

bool Store::writeChanges() {
    const Statement insert = prepare(_database, "INSERT OR REPLACE INTO settings(key, value) VALUES(?, ?)");
    if (!insert || execute(_database, "BEGIN") != SQLITE_OK)
        return false;
    for (const std::string& key : _changed) {
        const double value = _values[key];
        sqlite3_bind_text(insert.get(), 1, key.c_str(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (value == saturated<int>(value))
            sqlite3_bind_int(insert.get(), 2, saturated<int>(value));
        else
            sqlite3_bind_double(insert.get(), 2, value);
        if (sqlite3_step(insert.get()) != SQLITE_DONE)
            return false;
        sqlite3_reset(insert.get());
    }
    return execute(_database, "COMMIT") == SQLITE_OK;
}

} // namespace engine
