/*
 * Keeps a record in place of sound: the current music, the effects in order and the running loops
 * by handle. Each named file is still looked up, so a missing one is reported although nothing
 * would be heard.
 */
#include "support/RecordingSpeaker.h"

#include "core/Files.h"

#include <algorithm>

using namespace engine;

void RecordingSpeaker::check(const std::string& file) {
    if (!file.empty() && !files().locate(file))
        files().reportUnusable(file);
}

int RecordingSpeaker::count(const std::string& file) const {
    return static_cast<int>(std::ranges::count(_effects, file));
}

std::vector<std::string> RecordingSpeaker::loops() const {
    std::vector<std::string> playing;
    playing.reserve(_loops.size());
    for (const auto& [handle, file] : _loops)
        playing.push_back(file);
    return playing;
}

void RecordingSpeaker::playMusic(const std::string& file, bool) {
    check(file);
    _music = file;
    ++_musicStarts;
}

EffectHandle RecordingSpeaker::playEffect(const std::string& file, bool loop) {
    // An empty name is not noted and gets 0, which no played effect has, since handles start at 1.
    if (file.empty())
        return 0;
    check(file);
    _effects.push_back(file);
    ++_lastHandle;
    if (loop)
        _loops[_lastHandle] = file;
    return _lastHandle;
}
