/*
 * Records audio requests in plain fields and lists instead of playing them, ignoring the resolved
 * path.
 */
#include "engine/audio/NullAudioBackend.h"

namespace engine {

void NullAudioBackend::preloadMusic(const std::string& name, const std::string&) {
    preloaded_.push_back(name);
}

void NullAudioBackend::playMusic(const std::string& name, const std::string&, bool loop) {
    music_ = name;
    musicLoops_ = loop;
    musicPaused_ = false;
}

void NullAudioBackend::stopMusic() {
    music_.clear();
    musicPaused_ = false;
}

void NullAudioBackend::pauseMusic() {
    if (!music_.empty()) {
        musicPaused_ = true;
    }
}

void NullAudioBackend::resumeMusic() {
    musicPaused_ = false;
}

void NullAudioBackend::preloadEffect(const std::string& name, const std::string&) {
    preloaded_.push_back(name);
}

// The id is the length of the record after the append, so the first effect gets 1 and 0 is not
// returned.
unsigned NullAudioBackend::playEffect(const std::string& name, const std::string&) {
    playedEffects_.push_back(name);
    return static_cast<unsigned>(playedEffects_.size());
}

// Assigning a fresh object resets everything, the volumes and pause flags as well as the lists.
void NullAudioBackend::clearRecord() {
    *this = NullAudioBackend();
}

}  // namespace engine
