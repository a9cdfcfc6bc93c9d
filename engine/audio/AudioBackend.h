// What the audio front end asks of a sound system. Names arrive already resolved: `name` is the
// file as the game asked for it, `path` the file found on disk.
#pragma once

#include <string>

namespace engine {

class AudioBackend {
  public:
    virtual ~AudioBackend() = default;

    virtual void preloadMusic(const std::string& name, const std::string& path) = 0;
    virtual void playMusic(const std::string& name, const std::string& path, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual bool isMusicPlaying() const = 0;
    // Volumes are 0 to 1.
    virtual void setMusicVolume(float volume) = 0;

    virtual void preloadEffect(const std::string& name, const std::string& path) = 0;
    // An id for the playing effect; 0 when nothing plays.
    virtual unsigned playEffect(const std::string& name, const std::string& path) = 0;
    virtual void stopAllEffects() = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    virtual void setEffectsVolume(float volume) = 0;
};

}  // namespace engine
