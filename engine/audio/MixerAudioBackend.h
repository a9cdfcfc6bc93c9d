// The real sound system: SDL2_mixer playing OGG music and effects.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace engine {

class MixerAudioBackend : public AudioBackend {
  public:
    // Opens the audio device; nullptr (logged) when there is none.
    static std::unique_ptr<MixerAudioBackend> open();
    ~MixerAudioBackend() override;

    void preloadMusic(const std::string& name, const std::string& path) override;
    void playMusic(const std::string& name, const std::string& path, bool loop) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool isMusicPlaying() const override;
    void setMusicVolume(float volume) override;

    void preloadEffect(const std::string& name, const std::string& path) override;
    unsigned playEffect(const std::string& name, const std::string& path) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void setEffectsVolume(float volume) override;

  private:
    MixerAudioBackend() = default;
    _Mix_Music* music(const std::string& path);
    Mix_Chunk* chunk(const std::string& path);

    // Decoded once and kept: the game replays the same few dozen sounds all the time. A file
    // that failed to decode is remembered as nullptr so it is not retried every time.
    std::map<std::string, Mix_Chunk*> chunks_;
    std::map<std::string, _Mix_Music*> musics_;
    int effectsVolume_ = 128;
};

}  // namespace engine
