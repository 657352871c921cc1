#pragma once

#include "core/Service.h"

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <variant>
#include <vector>

namespace engine {

using HostValue = std::variant<std::monostate, bool, int, std::string>;
using HostMethod = std::function<HostValue(const std::vector<HostValue>& arguments)>;

/// The door between the game and the application around it. The host offers methods by name and signature; the game
/// must expect any of them to be missing.
class HostBridge : public Service<HostBridge> {
public:
    void offer(const std::string& name, const std::string& signature, HostMethod method);
    /// Null when the host has no such method.
    const HostMethod* find(const std::string& name, const std::string& signature) const;

    /// May be called from any thread. On the engine's own the work is done at once, else before the next step.
    void runOnEngineThread(std::function<void()> work);
    void runPendingWork();

private:
    std::map<std::pair<std::string, std::string>, HostMethod> _methods;
    const std::thread::id _engineThread = std::this_thread::get_id();
    std::mutex _mutex;
    std::vector<std::function<void()>> _pending;
};

inline HostBridge& hostBridge() {
    return HostBridge::current();
}

} // namespace engine
