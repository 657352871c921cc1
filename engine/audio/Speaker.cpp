/*
 * Clamps each volume to 0 to 1, then lets the derived speaker apply it through volumesChanged().
 */
#include "audio/Speaker.h"

#include <algorithm>

namespace engine {

void Speaker::setMusicVolume(float volume) {
    _musicVolume = std::clamp(volume, 0.0f, 1.0f);
    volumesChanged();
}

void Speaker::setEffectsVolume(float volume) {
    _effectsVolume = std::clamp(volume, 0.0f, 1.0f);
    volumesChanged();
}

} // namespace engine
