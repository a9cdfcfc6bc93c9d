/*
 * Checks the audio engine through its recording null backend, and once through the real mixer. The
 * engine, the resource root and the log sink are shared by the whole process, so the fixture
 * points them at a temporary directory and its own log, then puts them back. Each test asks the
 * engine to play, pause or stop something, then reads what reached the backend and what was
 * logged.
 */
#include "engine/audio/AudioEngine.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/audio/NullAudioBackend.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/TempDir.h"

namespace {

class AudioEngineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // One byte is no real sound. The null backend accepts it, while the mixer test relies on
        // its failing to decode.
        dir_.write("sound/bg.ogg", "x");
        dir_.write("sound/man/peng.ogg", "x");
        // The old root must be read before it is replaced, or TearDown could not restore it.
        savedRoot_ = engine::FileUtils::getInstance().getResourceRoot();
        engine::FileUtils::getInstance().setResourceRoot(dir_.path());
        engine::setLogSink([this](const std::string& line) { log_.push_back(line); });
        audio().useNullBackend();
    }
    void TearDown() override {
        // Takes the engine off the mixer, if a test switched to it, before the temporary directory
        // goes.
        audio().useNullBackend();
        // The sink holds a pointer to this fixture, so it must be dropped before the fixture is
        // destroyed.
        engine::setLogSink(nullptr);
        engine::FileUtils::getInstance().setResourceRoot(savedRoot_);
    }
    static engine::AudioEngine& audio() { return engine::AudioEngine::getInstance(); }
    // nullBackend() is null while the mixer is in use, so call this only under the null backend.
    static engine::NullAudioBackend& record() { return *audio().nullBackend(); }

    testutil::TempDir dir_;
    std::string savedRoot_;
    std::vector<std::string> log_;
};

TEST_F(AudioEngineTest, MusicPlaysLoopsPausesResumesAndStops) {
    audio().playBackgroundMusic("sound/bg.ogg");
    EXPECT_EQ(record().music(), "sound/bg.ogg");
    // Looping is the default when the second argument is left out.
    EXPECT_TRUE(record().musicLoops());
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());

    audio().pauseBackgroundMusic();
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    audio().resumeBackgroundMusic();
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());

    audio().stopBackgroundMusic();
    EXPECT_EQ(record().music(), "");
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());

    audio().playBackgroundMusic("sound/bg.ogg", false);
    EXPECT_FALSE(record().musicLoops());
}

TEST_F(AudioEngineTest, EffectsAreRecordedByTheNameAsked) {
    EXPECT_NE(audio().playEffect("sound/man/peng.ogg"), 0u);
    audio().playEffect("sound/bg.ogg");
    audio().pauseAllEffects();
    EXPECT_TRUE(record().areEffectsPaused());
    audio().resumeAllEffects();
    audio().stopAllEffects();
    // The backend records the relative name that was asked for, not the full path under the
    // temporary directory.
    EXPECT_EQ(record().playedEffects(),
              (std::vector<std::string>{"sound/man/peng.ogg", "sound/bg.ogg"}));
    EXPECT_FALSE(record().areEffectsPaused());
    EXPECT_EQ(record().effectStops(), 1);
}

TEST_F(AudioEngineTest, MissingSoundIsLoggedOnceAndSilent) {
    audio().playBackgroundMusic("sound/bg.ogg");
    // Id 0 means that nothing was played.
    EXPECT_EQ(audio().playEffect("sound/absent.ogg"), 0u);
    EXPECT_EQ(audio().playEffect("sound/absent.ogg"), 0u);
    audio().preloadEffect("sound/absent.ogg");
    audio().playBackgroundMusic("sound/absent-music.ogg");

    EXPECT_TRUE(record().playedEffects().empty());
    EXPECT_TRUE(record().preloaded().empty());
    EXPECT_EQ(record().music(), "") << "a missing tune stops the old one";
    // Three requests for the absent effect, preloading included, share one line; the absent tune
    // adds the second.
    ASSERT_EQ(log_.size(), 2u);
    EXPECT_NE(log_[0].find("sound/absent.ogg"), std::string::npos);
    EXPECT_NE(log_[1].find("sound/absent-music.ogg"), std::string::npos);
}

TEST_F(AudioEngineTest, VolumesAreClampedToZeroToOne) {
    struct Case {
        float asked;
        float kept;
    };
    for (Case c : {Case{-0.5f, 0.0f}, Case{0.25f, 0.25f}, Case{1.0f, 1.0f}, Case{3.0f, 1.0f}}) {
        audio().setBackgroundMusicVolume(c.asked);
        audio().setEffectsVolume(c.asked);
        EXPECT_FLOAT_EQ(audio().getBackgroundMusicVolume(), c.kept) << c.asked;
        EXPECT_FLOAT_EQ(record().musicVolume(), c.kept) << c.asked;
        // The effects volume is checked at the backend, so the clamp must come before the value is
        // passed on.
        EXPECT_FLOAT_EQ(record().effectsVolume(), c.kept) << c.asked;
    }
}

TEST_F(AudioEngineTest, MixerCopesWithUndecodableFiles) {
    // SDL's dummy driver needs no sound device. It must be chosen before the mixer opens the
    // audio.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(audio().useMixer());
    EXPECT_EQ(audio().nullBackend(), nullptr);
    audio().setEffectsVolume(0.5f);
    // The file exists, so the failure comes from decoding it and not from looking it up.
    EXPECT_EQ(audio().playEffect("sound/man/peng.ogg"), 0u);
    EXPECT_EQ(audio().playEffect("sound/man/peng.ogg"), 0u);
    audio().playBackgroundMusic("sound/bg.ogg");
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    EXPECT_EQ(log_.size(), 2u) << "each bad file is reported once";
}

}  // namespace
