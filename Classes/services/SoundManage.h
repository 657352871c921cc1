#pragma once

#include "services/Singleton.h"
#include "services/SoundId.h"

class SoundList;

/// Plays music and effects by id, and keeps the player's sound switch. An id that the table lacks plays nothing.
class SoundManage : public zorv::Singleton<SoundManage> {
public:
    static constexpr int kSceneTitle = 0;
    static constexpr int kSceneGame = 1;

    SoundManage();

    bool isSoundOn() const { return _soundOn; }
    /// Switching on starts the default scene's music, and the remembered loop that switching off cut short.
    void setSoundOn(bool on);
    void setDefaultScene(int scene) { _defaultScene = scene; }

    /// Music always loops. A tune that is already playing plays on.
    void playMusic(RES_SOUND_ID id);
    void stopMusic();

    void playSound(RES_SOUND_ID id, bool remember = false, bool loop = false);
    /// Each of these stops every effect.
    void stopSound();
    void stopSound(RES_SOUND_ID) { stopSound(); }
    void stopAllSound() { stopSound(); }

    /// From 0 to 1.
    float getBackgroundMusicVolume() const;
    void setBackgroundMusicVolume(float volume);
    float getEffectsVolume() const;
    void setEffectsVolume(float volume);

    void preLoadByScene(int scene);
    void unLoadByScene(int scene);

private:
    SoundList& _sounds;
    bool _soundOn;
    int _defaultScene = kSceneTitle;

    RES_SOUND_ID _lastMusic{};
    bool _hasCurrentEffect = false; ///< A remembered effect was heard, and has not been stopped by its screen.
    RES_SOUND_ID _currentId{};
    bool _currentLoop = false;
};
