#pragma once

#include "audio/Speaker.h"

#include <map>
#include <string>
#include <vector>

/// A speaker that makes no sound and notes what it is asked to play.
class RecordingSpeaker : public engine::Speaker {
public:
    /// The file of the music that is playing; empty when there is none.
    const std::string& music() const { return _music; }
    /// How often music has been started from its beginning.
    int musicStarts() const { return _musicStarts; }
    /// Every effect played, in order.
    const std::vector<std::string>& effects() const { return _effects; }
    int count(const std::string& file) const;
    /// The looping effects that have not been stopped.
    std::vector<std::string> loops() const;
    void clear() { _effects.clear(); }

    void preloadMusic(const std::string& file) override { check(file); }
    void playMusic(const std::string& file, bool loop) override;
    void stopMusic() override { _music.clear(); }
    void releaseMusic() override { stopMusic(); }
    bool isMusicPlaying() const override { return !_music.empty(); }
    void preloadEffect(const std::string& file) override { check(file); }
    void unloadEffect(const std::string&) override {}
    engine::EffectHandle playEffect(const std::string& file, bool loop) override;
    void stopEffect(engine::EffectHandle effect) override { _loops.erase(effect); }
    void stopAllEffects() override { _loops.clear(); }
    void setSuspended(bool) override {}

private:
    static void check(const std::string& file);

    std::string _music;
    int _musicStarts = 0;
    std::vector<std::string> _effects;
    std::map<engine::EffectHandle, std::string> _loops;
    engine::EffectHandle _lastHandle = 0;
};
