/*
 * Brings the game up in a fixed order, and stills or revives animation and sound as the app leaves
 * and returns to the foreground. Start-up readies the stored data first, then the view, and then
 * hands the Director two lambdas that call back into this object. They capture `this`, so the
 * object must outlive the Director's use of them.
 */
#include "shell/AppDelegate.h"

#include "engine/audio/AudioEngine.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "profile/SensitiveWords.h"
#include "shell/UnfinishedRound.h"

namespace {
AppDelegate* g_instance = nullptr;
}

AppDelegate::AppDelegate() {
    // A second object leaves the pointer alone, so getInstance() keeps returning the first.
    if (!g_instance) {
        g_instance = this;
    }
}

AppDelegate::~AppDelegate() {
    // Only the registered object clears the pointer; destroying another one leaves the singleton
    // reachable.
    if (g_instance == this) {
        g_instance = nullptr;
    }
}

AppDelegate* AppDelegate::getInstance() {
    return g_instance;
}

bool AppDelegate::applicationDidFinishLaunching() {
    // The record's repair looks names up in the word list, so the list comes first.
    SensitiveWords::instance.load();
    m_saveData.startUp();
    // Settling works on the record, so it follows the record's startUp(). The text is held until
    // takeLeftRoundNotice() empties it.
    m_leftRoundNotice = UnfinishedRound::SettleLeftRound(m_saveData);
    m_roundHistory.startUp();
    m_recordNotices.start();

    auto* director = engine::Director::getInstance();
    if (!m_viewCreated) {
        if (m_viewFactory) {
            m_viewFactory(kGameTitle, kDesignWidth, kDesignHeight);
        }
        // Set even when no factory was given, so a repeated launch call never invokes one.
        m_viewCreated = true;
    }
    director->setDesignResolutionSize(kDesignWidth, kDesignHeight,
                                      engine::ResolutionPolicy::FixedWidth);
    director->setAnimationInterval(kFrameInterval);
    director->setLifecycleHandlers([this] { applicationDidEnterBackground(); },
                                   [this] { applicationWillEnterForeground(); });

    auto& files = engine::FileUtils::getInstance();
    files.addSearchPath("Image/Number");
    files.addSearchPath("Image");
    return true;
}

void AppDelegate::loadStartUpAtlases() {
    auto& frames = engine::SpriteFrameCache::getInstance();
    for (const char* atlas : {"Image/Common.plist", "Image/Login.plist", "Image/Playing.plist",
                              "Image/BloodFightToEnd.plist", "Image/MahjongTiles.plist",
                              "Image/LayerWinLose.plist", "Image/Mall.plist"}) {
        frames.addSpriteFramesWithFile(atlas);
    }
}

void AppDelegate::applicationDidEnterBackground() {
    engine::Director::getInstance()->stopAnimation();
    auto& audio = engine::AudioEngine::getInstance();
    audio.pauseBackgroundMusic();
    audio.pauseAllEffects();
}

void AppDelegate::applicationWillEnterForeground() {
    engine::Director* director = engine::Director::getInstance();
    director->startAnimation();
    // A screen that stood the game still (the table's leave question, its settings) resumes
    // the music itself when it closes.
    if (!director->isPaused()) {
        engine::AudioEngine::getInstance().resumeBackgroundMusic();
    }
}
