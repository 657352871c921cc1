#pragma once

#include "core/HostBridge.h"

#include <map>
#include <set>
#include <string>
#include <vector>

/// A host that has every method that the game knows, notes each call and answers what it is told to.
class RecordingHost {
public:
    struct Call {
        std::string method;
        std::vector<engine::HostValue> arguments;
    };

    /// Offers the methods to the running engine.
    void attach();

    /// Until then a method answers false, 0 or nothing; the photo's path is "photo.jpg", and the album keeps each
    /// photo.
    void answer(const std::string& method, engine::HostValue value) { _answers[method] = std::move(value); }
    /// The host has no such method from now on.
    void withdraw(const std::string& method);

    const std::vector<Call>& calls() const { return _calls; }
    std::vector<Call> callsOf(const std::string& method) const;
    int count(const std::string& method) const { return static_cast<int>(callsOf(method).size()); }
    /// Whether, of these two methods, the one that shows something was called last.
    bool shows(const std::string& show, const std::string& hide) const;
    void clear() { _calls.clear(); }

private:
    std::map<std::string, engine::HostValue> _answers;
    std::set<std::string> _withdrawn;
    std::vector<Call> _calls;
};
