#pragma once

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace bake {

/// Calls `work(i)` for each i below `count`, on all cores, and waits for it. `work` must not throw.
template <typename Work>
void inParallel(std::size_t count, Work work) {
    std::atomic<std::size_t> next = 0;
    std::vector<std::jthread> workers(std::min<std::size_t>(count, std::max(1U, std::thread::hardware_concurrency())));
    for (auto& worker : workers)
        worker = std::jthread([&] {
            for (auto index = next++; index < count; index = next++)
                work(index);
        });
}

} // namespace bake
