#pragma once

#include "core/Service.h"

#include <map>
#include <optional>
#include <set>
#include <string>

struct sqlite3;

namespace engine {

/// Numbers and flags that outlive the process. Reads are served from memory; flush() makes the writes so far safe from
/// a crash. Every value is a number: a flag is set when it is not 0, and what is no number counts as absent.
class Store : public Service<Store> {
public:
    /// Whether what is set is kept, and if not, why.
    enum class Saving { Yes, FolderIsReadOnly, DiskIsFull, FolderIsNotAllowed, Failed };
    /// The path of a store that keeps nothing.
    static constexpr const char* kInMemory = ":memory:";

    /// A damaged file is set aside and a new one begun. If it can't be written, the store reads what it holds, leaves
    /// the folder as it found it and lives in memory.
    explicit Store(std::string path);
    ~Store();

    bool getBool(const std::string& key, bool fallback = false) const;
    int getInt(const std::string& key, int fallback = 0) const;
    float getFloat(const std::string& key, float fallback = 0) const;

    void setBool(const std::string& key, bool value) { set(key, value); }
    void setInt(const std::string& key, int value) { set(key, value); }
    void setFloat(const std::string& key, float value) { set(key, value); }

    void flush();
    Saving saving() const { return _saving; }
    /// Where its file is. Where the store has never been written there is none.
    const std::string& path() const { return _path; }

private:
    int open();
    void close();
    bool setAside();
    void giveUp(int status);
    Saving whyNotSaving(int status) const;
    void readAsItIs();
    bool writeChanges();
    std::optional<double> get(const std::string& key) const;
    void set(const std::string& key, double value);

    std::string _path;
    sqlite3* _database = nullptr;
    std::map<std::string, double> _values;
    std::set<std::string> _changed;
    Saving _saving = Saving::Yes;
};

inline Store& store() {
    return Store::current();
}

} // namespace engine
