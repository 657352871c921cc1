/*
 * Plays music and effects through SDL2_mixer. A request for a sound passes through music() or
 * effect() to load(), which opens the device on its first call and keeps what it decodes in one
 * cache for music and one for effects. Null comes back when there is no device or no usable file,
 * and then nothing is played. Calls such as stopMusic() and setSuspended() check _open and do
 * nothing while it is false.
 */
#include "audio/MixerSpeaker.h"

#include "audio/MixerLibrary.h"
#include "core/Files.h"
#include "core/Log.h"

#include <array>
#include <map>
#include <utility>

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 24;
constexpr int kAllChannels = -1;

struct SoundDeleter {
    void operator()(Mix_Music* music) const { mixer().FreeMusic(music); }
    void operator()(Mix_Chunk* effect) const { mixer().FreeChunk(effect); }
};

// A null entry marks a file that was tried and could not be used.
template <class Sound>
using SoundCache = std::map<std::string, std::unique_ptr<Sound, SoundDeleter>>;

/// Null too for a file that ends before its first sample.
Mix_Chunk* decodeEffect(const char* path) {
    std::unique_ptr<Mix_Chunk, SoundDeleter> effect(mixer().LoadWAV(path));
    return effect && effect->alen > 0 ? effect.release() : nullptr;
}

class MixerSpeaker final : public Speaker {
public:
    ~MixerSpeaker() override {
        // The sounds must go first, because their deleters call into the mixer that CloseAudio
        // shuts down.
        _music.clear();
        _effects.clear();
        if (_open) {
            mixer().CloseAudio();
            mixer().Quit();
        }
        // This asks _triedToOpen, not _open, because SDL's audio may have started even though the
        // library or the device then failed.
        if (_triedToOpen)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void preloadMusic(const std::string& file) override { music(file); }

    void playMusic(const std::string& file, bool loop) override {
        if (Mix_Music* piece = music(file))
            mixer().PlayMusic(piece, loop ? -1 : 1);
    }

    void stopMusic() override {
        if (_open)
            mixer().HaltMusic();
    }

    void releaseMusic() override { _music.clear(); }
    bool isMusicPlaying() const override { return _open && mixer().PlayingMusic(); }

    void preloadEffect(const std::string& file) override { effect(file); }
    void unloadEffect(const std::string& file) override { _effects.erase(file); }

    EffectHandle playEffect(const std::string& file, bool loop) override {
        Mix_Chunk* sound = effect(file);
        // PlayChannel counts repeats, so 0 plays once, where PlayMusic takes 1 for that. Without a
        // free channel it returns -1, which becomes handle 0.
        const int channel = sound ? mixer().PlayChannel(kAllChannels, sound, loop ? -1 : 0) : -1;
        return channel < 0 ? 0 : _handles.at(channel) = ++_lastHandle;
    }

    void stopEffect(EffectHandle handle) override {
        // A channel remembers only its latest handle. If effect 5 ended on channel 2 and effect 9
        // took its place, stopping 5 matches nothing and 9 plays on. Channels not used yet hold 0,
        // so that handle is ruled out.
        for (int channel = 0; channel < kChannels; ++channel) {
            if (handle != 0 && _handles.at(channel) == handle)
                mixer().HaltChannel(channel);
        }
    }

    void stopAllEffects() override {
        if (_open)
            mixer().HaltChannel(kAllChannels);
    }

    void setSuspended(bool suspended) override {
        if (!_open)
            return;
        (suspended ? mixer().Pause : mixer().Resume)(kAllChannels);
        (suspended ? mixer().PauseMusic : mixer().ResumeMusic)();
    }

private:
    void open() {
        const Hush hush;
        _open = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && mixer().isWhole() &&
                mixer().OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0;
        if (_open)
            mixer().AllocateChannels(kChannels);
        else
            logDebug("No sound: {}", SDL_GetError());
        // Volumes set before now were only stored. This follows AllocateChannels because Volume
        // reaches just the channels that exist.
        volumesChanged();
    }

    void volumesChanged() override {
        if (!_open)
            return;
        mixer().VolumeMusic(static_cast<int>(musicVolume() * MIX_MAX_VOLUME));
        mixer().Volume(kAllChannels, static_cast<int>(effectsVolume() * MIX_MAX_VOLUME));
    }

    template <class Sound>
    Sound* load(SoundCache<Sound>& cache, const std::string& file, Sound* (*decode)(const char*)) {
        // The flag is set whatever the outcome, so a failed opening is not tried again.
        if (!std::exchange(_triedToOpen, true))
            open();
        if (!_open || file.empty())
            return nullptr;
        // Only a new entry is located and decoded. One that fails stays null, and later calls do
        // not decode it again until it is erased.
        const auto [entry, isNew] = cache.try_emplace(file);
        if (const auto path = isNew ? files().locate(file) : std::nullopt)
            entry->second.reset(decode(path->c_str()));
        if (!entry->second)
            files().reportUnusable(file);
        return entry->second.get();
    }

    Mix_Music* music(const std::string& file) { return load(_music, file, mixer().LoadMUS); }
    Mix_Chunk* effect(const std::string& file) { return load(_effects, file, decodeEffect); }

    bool _triedToOpen = false;
    bool _open = false;
    SoundCache<Mix_Music> _music;
    SoundCache<Mix_Chunk> _effects;
    /// The effect that each channel played last.
    std::array<EffectHandle, kChannels> _handles{};
    EffectHandle _lastHandle = 0;
};

} // namespace

std::unique_ptr<Speaker> openMixerSpeaker() {
    return std::make_unique<MixerSpeaker>();
}

} // namespace engine
