/*
 * Passes the game's sound requests to whichever backend is installed. File names go through
 * resolve first, so a backend is handed only files that were found; the other requests are
 * forwarded directly. The engine keeps the two volumes itself, so that install can hand them to a
 * new backend.
 */
#include "engine/audio/AudioEngine.h"

#include <algorithm>

#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {

AudioEngine& AudioEngine::getInstance() {
    static AudioEngine instance;
    return instance;
}

AudioEngine::AudioEngine() {
    // Installing the silent backend right away means `backend_` is set from the start, so the
    // methods below use it without a null check.
    useNullBackend();
}

// Stops the old backend's sounds before replacing it, then gives the new one the current volumes.
// The backend passed in must not be null.
void AudioEngine::install(std::unique_ptr<AudioBackend> backend) {
    if (backend_) {
        backend_->stopMusic();
        backend_->stopAllEffects();
    }
    backend_ = std::move(backend);
    backend_->setMusicVolume(musicVolume_);
    backend_->setEffectsVolume(effectsVolume_);
}

bool AudioEngine::useMixer() {
    // If the mixer can't be opened, the present backend stays in place with its sounds and volumes
    // untouched.
    std::unique_ptr<MixerAudioBackend> mixer = MixerAudioBackend::open();
    if (!mixer) {
        return false;
    }
    install(std::move(mixer));
    isNull_ = false;
    return true;
}

void AudioEngine::useNullBackend() {
    // Reset before install, which passes these values on. Changing to the mixer, by contrast,
    // keeps the volumes that were set.
    musicVolume_ = 1;
    effectsVolume_ = 1;
    install(std::make_unique<NullAudioBackend>());
    isNull_ = true;
}

NullAudioBackend* AudioEngine::nullBackend() const {
    // `isNull_` is what makes this cast valid, so it has to change together with the backend.
    return isNull_ ? static_cast<NullAudioBackend*>(backend_.get()) : nullptr;
}

// Returns an empty path for a missing file, and for an empty name without looking it up; callers
// take that as nothing to play.
std::string AudioEngine::resolve(const std::string& file) const {
    std::string path =
        file.empty() ? std::string() : FileUtils::getInstance().fullPathForFilename(file);
    if (path.empty()) {
        logOnce("sound:" + file, "audio: missing sound \"%s\"", file.c_str());
    }
    return path;
}

void AudioEngine::preloadBackgroundMusic(const std::string& file) {
    std::string path = resolve(file);
    if (!path.empty()) {
        backend_->preloadMusic(file, path);
    }
}

void AudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    std::string path = resolve(file);
    if (path.empty()) {
        backend_->stopMusic();  // the old tune must not go on under a new screen
        return;
    }
    backend_->playMusic(file, path, loop);
}

void AudioEngine::stopBackgroundMusic() {
    backend_->stopMusic();
}
void AudioEngine::pauseBackgroundMusic() {
    backend_->pauseMusic();
}
void AudioEngine::resumeBackgroundMusic() {
    backend_->resumeMusic();
}
bool AudioEngine::isBackgroundMusicPlaying() const {
    return backend_->isMusicPlaying();
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
    // The clamped value is stored, so a request for 1.4 is kept as 1 and a later backend gets the
    // same volume.
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    backend_->setMusicVolume(musicVolume_);
}

void AudioEngine::preloadEffect(const std::string& file) {
    std::string path = resolve(file);
    if (!path.empty()) {
        backend_->preloadEffect(file, path);
    }
}

unsigned AudioEngine::playEffect(const std::string& file) {
    std::string path = resolve(file);
    // A missing file gives 0, the same answer a backend gives when nothing plays.
    return path.empty() ? 0 : backend_->playEffect(file, path);
}

void AudioEngine::stopAllEffects() {
    backend_->stopAllEffects();
}
void AudioEngine::pauseAllEffects() {
    backend_->pauseAllEffects();
}
void AudioEngine::resumeAllEffects() {
    backend_->resumeAllEffects();
}

void AudioEngine::setEffectsVolume(float volume) {
    effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
    backend_->setEffectsVolume(effectsVolume_);
}

}  // namespace engine
