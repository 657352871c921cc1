#pragma once

#include "core/Files.h"

#include <functional>
#include <map>

namespace bake {

using Hash = std::size_t;

inline Hash hashOf(std::string_view bytes) {
    return std::hash<std::string_view>()(bytes);
}

/// How one file is made, which may go by several names.
struct Job {
    Place place;
    std::vector<std::string> names;
    Hash ingredients = 0; ///< changes whenever the result would
    std::function<void(const fs::path&)> make;
};

/// Runs those jobs whose ingredients differ from last time, and keeps the record of what was made from what.
/// Names count from the res folder; those under `parts/` are not shipped and lie in the work folder.
class Oven {
public:
    Oven(fs::path res, fs::path work, Report& report);

    static bool isPart(std::string_view name) { return name.starts_with("parts/"); }
    fs::path pathOf(const std::string& name) const { return (isPart(name) ? _work : _res) / name; }
    const fs::path& workFolder() const { return _work; }

    void add(Job job);
    void addFile(Place place, std::vector<std::string> names, std::string bytes);

    /// Runs what was added since the last call.
    void bake();
    /// Removes what no source asks for any more, and saves the record.
    void finish();

    int bakedCount() const { return _bakedCount; }

private:
    bool claim(const std::string& name, const Place& place);
    bool isFresh(const Job& job) const;
    void run(const Job& job) const;
    void saveRecord() const;

    fs::path _res;
    fs::path _work;
    Report& _report;
    Hash _baker;
    std::map<std::string, Hash> _record;
    std::map<std::string, Place> _claims;
    std::vector<Job> _waiting;
    int _bakedCount = 0;
};

} // namespace bake
