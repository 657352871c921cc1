/*
 * Keeps the host's methods by name and signature, and carries work from other threads to the
 * engine's, which is the thread that constructed the bridge. The mutex guards the queue of that
 * work.
 */
#include "core/HostBridge.h"

namespace engine {

void HostBridge::offer(const std::string& name, const std::string& signature, HostMethod method) {
    _methods[{name, signature}] = std::move(method);
}

const HostMethod* HostBridge::find(const std::string& name, const std::string& signature) const {
    const auto found = _methods.find({name, signature});
    // An empty function counts as no method.
    return found == _methods.end() || !found->second ? nullptr : &found->second;
}

void HostBridge::runOnEngineThread(std::function<void()> work) {
    if (std::this_thread::get_id() == _engineThread) {
        work();
        return;
    }
    const std::scoped_lock lock(_mutex);
    _pending.push_back(std::move(work));
}

void HostBridge::runPendingWork() {
    std::vector<std::function<void()>> pending;
    {
        // The lock is held just for the swap, so other threads can queue more while the work runs;
        // that waits for the next call.
        const std::scoped_lock lock(_mutex);
        pending.swap(_pending);
    }
    for (const auto& work : pending)
        work();
}

} // namespace engine
