#pragma once

#include "core/Service.h"

#include <string>

namespace engine {

/// Names an effect that was started. Never 0, which stands for none.
using EffectHandle = unsigned;

/// Plays one piece of music and any number of effects, by file name. An empty name plays nothing; a missing or damaged
/// file is reported and plays nothing. Volumes run from 0 to 1.
class Speaker : public Service<Speaker> {
public:
    virtual ~Speaker() = default;

    virtual void preloadMusic(const std::string& file) = 0;
    virtual void playMusic(const std::string& file, bool loop) = 0;
    virtual void stopMusic() = 0;
    /// Stops the music and lets go of what was loaded for it.
    virtual void releaseMusic() = 0;
    virtual bool isMusicPlaying() const = 0;

    virtual void preloadEffect(const std::string& file) = 0;
    virtual void unloadEffect(const std::string& file) = 0;
    virtual EffectHandle playEffect(const std::string& file, bool loop) = 0;
    virtual void stopEffect(EffectHandle effect) = 0;
    virtual void stopAllEffects() = 0;

    /// Holds all sound where it is, while the game is in the background.
    virtual void setSuspended(bool suspended) = 0;

    float musicVolume() const { return _musicVolume; }
    float effectsVolume() const { return _effectsVolume; }
    void setMusicVolume(float volume);
    void setEffectsVolume(float volume);

protected:
    virtual void volumesChanged() {}

private:
    float _musicVolume = 1;
    float _effectsVolume = 1;
};

inline Speaker& speaker() {
    return Speaker::current();
}

} // namespace engine
