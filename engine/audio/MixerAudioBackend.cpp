/*
 * Plays music and effects through SDL2_mixer and caches the decoded sounds by their path on disk.
 * open() brings up SDL audio and then the mixer, and hands out an instance only if both succeed.
 * Preload and play calls go through music() or chunk(), which load a file on its first request and
 * answer from the map afterwards. Music uses the mixer's single music stream, while effects share
 * 16 channels and one volume. The destructor takes down what open() set up.
 */
#include "engine/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {

namespace {

// Adding 0.5 before the cast rounds to the nearest step: with MIX_MAX_VOLUME at 128, 0.7 gives
// 89.6 + 0.5 = 90.1, hence 90.
int mixerVolume(float volume) {
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}

}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logMessage("audio: no audio device (%s); sounds are silent", SDL_GetError());
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        logMessage("audio: cannot open the mixer (%s); sounds are silent", Mix_GetError());
        // SDL audio is already up at this point, so a failed open has to shut it down again.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(16);
    return std::unique_ptr<MixerAudioBackend>(new MixerAudioBackend());
}

MixerAudioBackend::~MixerAudioBackend() {
    // Order matters: playback stops before the sounds are freed, and they are freed while the
    // mixer is still open.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [path, c] : chunks_) {
        if (c) {
            Mix_FreeChunk(c);
        }
    }
    for (auto& [path, m] : musics_) {
        if (m) {
            Mix_FreeMusic(m);
        }
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

_Mix_Music* MixerAudioBackend::music(const std::string& path) {
    auto found = musics_.find(path);
    if (found != musics_.end()) {
        return found->second;
    }
    Mix_Music* loaded = Mix_LoadMUS(path.c_str());
    if (!loaded) {
        logOnce("music:" + path, "audio: cannot decode %s (%s)", path.c_str(), Mix_GetError());
    }
    musics_[path] = loaded;
    return loaded;
}

Mix_Chunk* MixerAudioBackend::chunk(const std::string& path) {
    auto found = chunks_.find(path);
    if (found != chunks_.end()) {
        return found->second;
    }
    Mix_Chunk* loaded = Mix_LoadWAV(path.c_str());
    if (!loaded) {
        logOnce("effect:" + path, "audio: cannot decode %s (%s)", path.c_str(), Mix_GetError());
    }
    chunks_[path] = loaded;
    return loaded;
}

void MixerAudioBackend::preloadMusic(const std::string&, const std::string& path) {
    music(path);
}

void MixerAudioBackend::playMusic(const std::string&, const std::string& path, bool loop) {
    if (Mix_Music* m = music(path)) {
        Mix_PlayMusic(m, loop ? -1 : 1);
    }
}

void MixerAudioBackend::stopMusic() {
    Mix_HaltMusic();
}
void MixerAudioBackend::pauseMusic() {
    Mix_PauseMusic();
}
void MixerAudioBackend::resumeMusic() {
    Mix_ResumeMusic();
}
bool MixerAudioBackend::isMusicPlaying() const {
    // The mixer still reports paused music as playing, so the pause state is checked separately.
    return Mix_PlayingMusic() && !Mix_PausedMusic();
}
void MixerAudioBackend::setMusicVolume(float volume) {
    Mix_VolumeMusic(mixerVolume(volume));
}

void MixerAudioBackend::preloadEffect(const std::string&, const std::string& path) {
    chunk(path);
}

unsigned MixerAudioBackend::playEffect(const std::string&, const std::string& path) {
    Mix_Chunk* c = chunk(path);
    if (!c) {
        return 0;
    }
    int channel = Mix_PlayChannel(-1, c, 0);
    if (channel < 0) {
        return 0;  // every channel busy: the effect is dropped, as on the phone
    }
    Mix_Volume(channel, effectsVolume_);
    // Channels count from 0, so the id is shifted by one to keep 0 for "nothing plays"; channel 0
    // gives id 1. An id comes round again when its channel is reused.
    return static_cast<unsigned>(channel) + 1;
}

void MixerAudioBackend::stopAllEffects() {
    Mix_HaltChannel(-1);
}
void MixerAudioBackend::pauseAllEffects() {
    Mix_Pause(-1);
}
void MixerAudioBackend::resumeAllEffects() {
    Mix_Resume(-1);
}

void MixerAudioBackend::setEffectsVolume(float volume) {
    effectsVolume_ = mixerVolume(volume);
    Mix_Volume(-1, effectsVolume_);
}

}  // namespace engine
