#pragma once

#include <fmt/format.h>

#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>

namespace bake {

/// Where something is written in the sources.
struct Place {
    std::string file;
    int line = 1;

    std::string text() const { return fmt::format("{}:{}", file, line); }
    bool operator<(const Place& other) const { return std::tie(file, line) < std::tie(other.file, other.line); }
};

/// A fault in a source that makes it pointless to read on.
class SourceError : public std::runtime_error {
public:
    SourceError(Place place, const std::string& message) : std::runtime_error(message), place(std::move(place)) {}

    Place place;
};

/// The errors of one run, gathered from any thread. Each is told once, however many copies of a node repeat it.
class Report {
public:
    template <typename... Args>
    void error(const Place& place, fmt::format_string<Args...> format, Args&&... args) {
        add(place, fmt::format(format, std::forward<Args>(args)...));
    }

    /// Runs `work` and notes what it throws, at `place` unless the error knows better. True if nothing was thrown.
    template <typename Work>
    bool attempt(const Place& place, Work work) {
        try {
            work();
            return true;
        } catch (const SourceError& error) {
            add(error.place, error.what());
        } catch (const std::exception& error) {
            add(place, error.what());
        }
        return false;
    }

    /// How often an error was reported, repeats included: compare before and after to learn whether a step was sound.
    int count() const;
    void print() const;

private:
    void add(const Place& place, const std::string& message);

    mutable std::mutex _mutex;
    std::set<std::pair<Place, std::string>> _errors;
    int _count = 0;
};

} // namespace bake
