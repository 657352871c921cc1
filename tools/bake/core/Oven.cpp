/*
 * Decides which outputs are out of date, makes them in parallel and remembers the hash that each
 * was made from. Jobs are claimed and sorted out in add, run in bake, and settled in finish, which
 * must come after every add because it deletes recorded outputs that nobody claimed. The record
 * file in the work folder carries this knowledge from one run to the next.
 */
#include "core/Oven.h"

#include "core/Parallel.h"

#include <fstream>

namespace bake {
namespace {

constexpr auto kRecordFile = "record.txt";
constexpr Hash kUnfinished = 0;

// Refuses "../b", "a/../b" and "a/", so that each output has one spelling and lies below its
// folder.
bool staysInside(const fs::path& name) {
    return name.is_relative() && name.has_filename() && name == name.lexically_normal() && *name.begin() != "..";
}

} // namespace

// The hash of the running program goes into every job, so a rebuilt tool bakes everything anew.
Oven::Oven(fs::path res, fs::path work, Report& report)
    : _res(std::move(res)), _work(std::move(work)), _report(report), _baker(hashOf(readFile("/proc/self/exe"))) {
    fs::create_directories(_res);
    fs::create_directories(_work);
    std::ifstream record(_work / kRecordFile);
    Hash hash = 0;
    // The name is the rest of the line and may hold spaces. A missing file leaves the record
    // empty, so everything is baked. Names are checked here too, since finish deletes files by
    // them.
    for (std::string name; record >> hash >> std::ws && std::getline(record, name);)
        if (staysInside(name))
            _record[name] = hash;
}

void Oven::add(Job job) {
    std::erase_if(job.names, [&](const std::string& name) { return !claim(name, job.place); });
    job.ingredients ^= _baker;
    // A job that has lost all its names counts as fresh and is dropped, so run can rely on a first
    // name.
    if (!isFresh(job))
        _waiting.push_back(std::move(job));
}

void Oven::addFile(Place place, std::vector<std::string> names, std::string bytes) {
    // Taken before the bytes are moved into the closure below.
    const Hash hash = hashOf(bytes);
    add({std::move(place), std::move(names), hash,
         [bytes = std::move(bytes)](const fs::path& path) { writeFile(path, bytes); }});
}

bool Oven::claim(const std::string& name, const Place& place) {
    if (!staysInside(name)) {
        _report.error(place, "the output \"{}\" is not a plain path below the res folder", name);
        return false;
    }
    // The first claim on a name stands. Fresh jobs claim their names too, which keeps finish from
    // removing their outputs.
    const auto [first, isNew] = _claims.emplace(name, place);
    if (!isNew)
        _report.error(place, "the output \"{}\" is also made at {}", name, first->second.text());
    return isNew;
}

bool Oven::isFresh(const Job& job) const {
    // One name that is missing, or was made from something else, sends the whole job back to the
    // oven.
    return std::all_of(job.names.begin(), job.names.end(), [&](const std::string& name) {
        const auto made = _record.find(name);
        return made != _record.end() && made->second == job.ingredients && fs::exists(pathOf(name));
    });
}

void Oven::bake() {
    if (_waiting.empty())
        return;
    const auto note = [&](const Job& job, Hash hash) {
        for (const auto& name : job.names)
            _record[name] = hash;
    };
    // Should the run be cut short, no half-written file may pass for a fresh one.
    for (const auto& job : _waiting)
        note(job, kUnfinished);
    // The true hashes reach the disk only in finish, so a run that stops before then bakes these
    // jobs again.
    saveRecord();

    std::mutex mutex;
    inParallel(_waiting.size(), [&](std::size_t index) {
        const Job& job = _waiting[index];
        // A failed job stays marked as unfinished and is tried again next time.
        if (!_report.attempt(job.place, [&] { run(job); }))
            return;
        // Guards the record and the count. The jobs themselves run outside the lock.
        const std::lock_guard lock(mutex);
        note(job, job.ingredients);
        _bakedCount += static_cast<int>(job.names.size());
    });
    _waiting.clear();
}

void Oven::run(const Job& job) const {
    for (const auto& name : job.names) {
        fs::create_directories(pathOf(name).parent_path());
        // The work is done once, for the first name, and the other names get copies of that file.
        if (name == job.names.front())
            job.make(pathOf(name));
        else
            fs::copy_file(pathOf(job.names.front()), pathOf(name), fs::copy_options::overwrite_existing);
    }
}

void Oven::finish() {
    // A broken source claims nothing, yet its outputs are still wanted.
    if (_report.count() == 0)
        std::erase_if(_record, [&](const auto& made) {
            const bool isOrphan = !_claims.contains(made.first);
            if (isOrphan)
                fs::remove(pathOf(made.first));
            return isOrphan;
        });
    saveRecord();
}

void Oven::saveRecord() const {
    std::string text;
    // The hash comes first, as the constructor reads it, with one output to a line: "123 a/b.png".
    for (const auto& [name, hash] : _record)
        text += fmt::format("{} {}\n", hash, name);
    writeFile(_work / kRecordFile, text);
}

} // namespace bake
