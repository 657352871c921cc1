/*
 * Looks each id up in the sound list and hands its file to the speaker while sound is on. The
 * switch is read from the save once, at construction, and saved again by `setSoundOn`. A
 * remembered effect ties three methods together: `playSound` records it, `stopSound` forgets it,
 * and `setSoundOn` restarts it if it loops.
 */
#include "services/SoundManage.h"

#include "Entity/SoundList.h"
#include "audio/Speaker.h"
#include "services/SaveManage.h"

#include <utility>

using namespace engine;

SoundManage::SoundManage()
    : _sounds(*SoundList::getInstance()), _soundOn(SaveManage::getBoolSave(SAVE_ID_BOOL_IS_SOUND_ON, true)) {}

void SoundManage::setSoundOn(bool on) {
    // The new value must be in place before the restarts below, as both play methods test
    // `_soundOn`. The old one shows whether sound was really off; switching on twice restarts
    // nothing.
    const bool wasOn = std::exchange(_soundOn, on);
    if (!on) {
        speaker().stopMusic();
        // Goes straight to the speaker, as `stopSound` would also forget the loop that switching
        // on has to bring back.
        speaker().stopAllEffects();
    } else if (!wasOn) {
        playMusic(_defaultScene == kSceneTitle ? RES_SOUND_ID_MUSIC_HOME : RES_SOUND_ID_MUSIC_HALL);
        if (_hasCurrentEffect && _currentLoop)
            playSound(_currentId, true, true);
    }
    SaveManage::setBoolSave(SAVE_ID_BOOL_IS_SOUND_ON, on);
}

void SoundManage::playMusic(RES_SOUND_ID id) {
    const Sound* sound = _sounds.getSoundByID(id);
    // The id alone is not enough to skip: after `stopMusic` it is still the last tune, yet it must
    // be able to start again.
    if (!sound || !_soundOn || (id == _lastMusic && speaker().isMusicPlaying()))
        return;
    _lastMusic = id;
    speaker().playMusic(sound->soundFile(), true);
}

void SoundManage::stopMusic() {
    speaker().stopMusic();
}

void SoundManage::playSound(RES_SOUND_ID id, bool remember, bool loop) {
    if (_soundOn) {
        const Sound* sound = _sounds.getSoundByID(id);
        if (!sound)
            return;
        const EffectHandle effect = speaker().playEffect(sound->soundFile(), loop);
        if (remember)
            _hasCurrentEffect = effect != 0;
    }
    if (remember) {
        _currentId = id;
        _currentLoop = loop;
    }
}

void SoundManage::stopSound() {
    // Forgotten even while sound is off, or switching on would bring back a machine that has long stopped.
    _hasCurrentEffect = false;
    speaker().stopAllEffects();
}

float SoundManage::getBackgroundMusicVolume() const {
    return speaker().musicVolume();
}

void SoundManage::setBackgroundMusicVolume(float volume) {
    speaker().setMusicVolume(volume);
}

float SoundManage::getEffectsVolume() const {
    return speaker().effectsVolume();
}

void SoundManage::setEffectsVolume(float volume) {
    speaker().setEffectsVolume(volume);
}

void SoundManage::preLoadByScene(int scene) {
    for (const Sound* sound : _sounds.getSoundListByScene(scene)) {
        if (sound->IsMusic)
            speaker().preloadMusic(sound->soundFile());
        else
            speaker().preloadEffect(sound->soundFile());
    }
}

void SoundManage::unLoadByScene(int scene) {
    for (const Sound* sound : _sounds.getSoundListByScene(scene)) {
        if (!sound->IsMusic)
            speaker().unloadEffect(sound->soundFile());
    }
}
