#include "audio/MixerSpeaker.h"

#include "core/Files.h"
#include "core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <map>

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 24;
constexpr int kAllChannels = -1;

struct SoundDeleter {
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
    void operator()(Mix_Chunk* effect) const { Mix_FreeChunk(effect); }
};

template <class Sound>
using SoundCache = std::map<std::string, std::unique_ptr<Sound, SoundDeleter>>;

/// Null too for a file that ends before its first sample.
Mix_Chunk* decodeEffect(const char* path) {
    std::unique_ptr<Mix_Chunk, SoundDeleter> effect(Mix_LoadWAV(path));
    return effect && effect->alen > 0 ? effect.release() : nullptr;
}

class MixerSpeaker final : public Speaker {
public:
    MixerSpeaker() {
        const Hush hush;
        _open = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0;
        if (_open)
            Mix_AllocateChannels(kChannels);
        else
            logDebug("No sound: {}", SDL_GetError());
    }

    ~MixerSpeaker() override {
        _music.clear();
        _effects.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void preloadMusic(const std::string& file) override { music(file); }

    void playMusic(const std::string& file, bool loop) override {
        if (Mix_Music* piece = music(file))
            Mix_PlayMusic(piece, loop ? -1 : 1);
    }

    void stopMusic() override {
        if (_open)
            Mix_HaltMusic();
    }

    void releaseMusic() override { _music.clear(); }
    bool isMusicPlaying() const override { return _open && Mix_PlayingMusic(); }

    void preloadEffect(const std::string& file) override { effect(file); }
    void unloadEffect(const std::string& file) override { _effects.erase(file); }

    EffectHandle playEffect(const std::string& file, bool loop) override {
        Mix_Chunk* sound = effect(file);
        const int channel = sound ? Mix_PlayChannel(kAllChannels, sound, loop ? -1 : 0) : -1;
        return channel < 0 ? 0 : _handles.at(channel) = ++_lastHandle;
    }

    void stopEffect(EffectHandle handle) override {
        for (int channel = 0; channel < kChannels; ++channel) {
            if (handle != 0 && _handles.at(channel) == handle)
                Mix_HaltChannel(channel);
        }
    }

    void stopAllEffects() override {
        if (_open)
            Mix_HaltChannel(kAllChannels);
    }

    void setSuspended(bool suspended) override {
        if (!_open)
            return;
        (suspended ? Mix_Pause : Mix_Resume)(kAllChannels);
        (suspended ? Mix_PauseMusic : Mix_ResumeMusic)();
    }

private:
    void volumesChanged() override {
        if (!_open)
            return;
        Mix_VolumeMusic(static_cast<int>(musicVolume() * MIX_MAX_VOLUME));
        Mix_Volume(kAllChannels, static_cast<int>(effectsVolume() * MIX_MAX_VOLUME));
    }

    template <class Sound>
    Sound* load(SoundCache<Sound>& cache, const std::string& file, Sound* (*decode)(const char*)) {
        if (!_open || file.empty())
            return nullptr;
        const auto [entry, isNew] = cache.try_emplace(file);
        if (const auto path = isNew ? files().locate(file) : std::nullopt)
            entry->second.reset(decode(path->c_str()));
        if (!entry->second)
            files().reportUnusable(file);
        return entry->second.get();
    }

    Mix_Music* music(const std::string& file) { return load(_music, file, Mix_LoadMUS); }
    Mix_Chunk* effect(const std::string& file) { return load(_effects, file, decodeEffect); }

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
