// A silent sound system that remembers what it was asked to play: headless runs use it, and
// tests assert a sound by the name the game asked for.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class NullAudioBackend : public AudioBackend {
  public:
    void preloadMusic(const std::string& name, const std::string& path) override;
    void playMusic(const std::string& name, const std::string& path, bool loop) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool isMusicPlaying() const override { return !music_.empty() && !musicPaused_; }
    void setMusicVolume(float volume) override { musicVolume_ = volume; }

    void preloadEffect(const std::string& name, const std::string& path) override;
    unsigned playEffect(const std::string& name, const std::string& path) override;
    void stopAllEffects() override { ++effectStops_; }
    void pauseAllEffects() override { effectsPaused_ = true; }
    void resumeAllEffects() override { effectsPaused_ = false; }
    void setEffectsVolume(float volume) override { effectsVolume_ = volume; }

    // The music playing or paused ("" when stopped), and whether it loops.
    const std::string& music() const { return music_; }
    bool musicLoops() const { return musicLoops_; }
    bool isMusicPaused() const { return musicPaused_; }
    float musicVolume() const { return musicVolume_; }
    // Every effect played, in order, by the name the game used.
    const std::vector<std::string>& playedEffects() const { return playedEffects_; }
    const std::vector<std::string>& preloaded() const { return preloaded_; }
    int effectStops() const { return effectStops_; }
    bool areEffectsPaused() const { return effectsPaused_; }
    float effectsVolume() const { return effectsVolume_; }
    void clearRecord();

  private:
    std::string music_;
    bool musicLoops_ = false;
    bool musicPaused_ = false;
    float musicVolume_ = 1;
    std::vector<std::string> playedEffects_;
    std::vector<std::string> preloaded_;
    int effectStops_ = 0;
    bool effectsPaused_ = false;
    float effectsVolume_ = 1;
};

}  // namespace engine
