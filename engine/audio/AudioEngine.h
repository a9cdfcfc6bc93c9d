// Background music and sound effects. File names are looked up through the resource search
// paths; a sound that cannot be found is logged once and plays as silence. Until a real
// backend is installed every sound goes to a NullAudioBackend, so headless runs and tests
// are silent and can ask what was played.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace engine {

class NullAudioBackend;

class AudioEngine {
  public:
    static AudioEngine& getInstance();

    // Opens the sound device for a windowed run; stays silent (logged) when there is none.
    // Returns whether real sound is on.
    bool useMixer();
    // Back to a fresh silent recorder (headless runs, tests).
    void useNullBackend();
    // The recorder when no real backend is installed, else nullptr.
    NullAudioBackend* nullBackend() const;

    void preloadBackgroundMusic(const std::string& file);
    void playBackgroundMusic(const std::string& file, bool loop = true);
    void stopBackgroundMusic();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    bool isBackgroundMusicPlaying() const;
    // 0 to 1; values outside are clamped.
    void setBackgroundMusicVolume(float volume);
    float getBackgroundMusicVolume() const { return musicVolume_; }

    void preloadEffect(const std::string& file);
    // An id of the playing effect, 0 when nothing plays.
    unsigned playEffect(const std::string& file);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();
    void setEffectsVolume(float volume);
    float getEffectsVolume() const { return effectsVolume_; }

  private:
    AudioEngine();
    void install(std::unique_ptr<AudioBackend> backend);
    // The file's path on disk, or "" after logging the missing name once.
    std::string resolve(const std::string& file) const;

    std::unique_ptr<AudioBackend> backend_;
    bool isNull_ = true;
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
};

}  // namespace engine
