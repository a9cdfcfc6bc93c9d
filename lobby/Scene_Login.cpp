/*
 * Carries the start from a plain colour to the lobby through a chain of timers. onEnter() waits
 * for kAtlasDelay, loadAtlasesAndShowLogo() loads the pictures and builds the logo screen, and
 * initGameLogo() starts the login checks by the consent path that applies. checkIsSDKLogin() then
 * reschedules itself until the host reports a login, and replaces this screen with the lobby. The
 * start button only asks the host to log in; the change of screen comes from a later check.
 */
#include "lobby/Scene_Login.h"

#include "base/WriteLog.h"
#include "bridge/HostCalls.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/ui/Button.h"
#include "lobby/Scene_Main.h"
#include "profile/privacyDialog.h"
#include "shell/AppDelegate.h"

namespace {
constexpr const char* kLoginCheckKey = "checkIsSDKLogin";
}

bool Scene_Login::init() {
    if (!engine::Scene::init()) {
        return false;
    }
    // A colour layer needs no atlas, so it can be shown before any picture is loaded.
    auto* solid = engine::LayerColor::create(engine::Color4B(77, 67, 65, 255));
    if (!solid) {
        return false;
    }
    addChild(solid, 0, kStartLayerName);
    return true;
}

void Scene_Login::onEnter() {
    engine::Scene::onEnter();
    // The host's dialogs lie over this screen; it is entered once.
    if (m_entered) {
        return;
    }
    m_entered = true;
    scheduleOnce([this](float) { loadAtlasesAndShowLogo(); }, kAtlasDelay, "startUp");
}

// The two atlases come before initGameLogo(), which creates its sprites by frame name. The plain
// colour goes only once the logo screen is there, so no empty screen shows between them.
void Scene_Login::loadAtlasesAndShowLogo() {
    auto& frames = engine::SpriteFrameCache::getInstance();
    frames.addSpriteFramesWithFile("Image/Common.plist");
    frames.addSpriteFramesWithFile("Image/Login.plist");
    m_lobbyStarted = false;
    initGameLogo();
    removeChildByName(kStartLayerName);
    // The rest of the start-up atlases, loaded for the whole run.
    AppDelegate::loadStartUpAtlases();
}

void Scene_Login::initGameLogo() {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    auto* background = engine::Sprite::createWithSpriteFrameName("img_zjm_bg.png");
    background->setName("background");
    background->setPosition(visible.width / 2, visible.height / 2);
    addChild(background);

    const int consent = CallGreenPrivacy();

    const engine::Size size = background->getContentSize();
    auto* logo = engine::Sprite::createWithSpriteFrameName("logo_vo.png");
    logo->setName("logo");
    logo->setPosition(0.525f * size.width, 0.7f * size.height);
    background->addChild(logo);

    auto* notice = engine::Sprite::createWithSpriteFrameName("zhonggao.png");
    notice->setName("notice");
    notice->setAnchorPoint(engine::Vec2(0.5f, 0));
    notice->setPosition(visible.width / 2, 5);
    addChild(notice);

    engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile("Image/zu/zuPng.plist");
    auto* start = engine::ui::Button::create("btn_normal_huangse.png", "btn_pressed_huangse.png",
                                             "", engine::ui::Widget::TextureResType::PLIST);
    start->setName("start");
    // The logo's centre in this screen's units: the background is centred on the screen.
    const float logoY = logo->getPositionY() - (size.height - visible.height) / 2;
    // With a background 720 high on a screen 640 high, the logo's centre at 504 becomes 464; a
    // logo 200 high then ends at 364, and the button's centre lies 40 below that, at 324.
    start->setPosition(visible.width / 2, logoY - 40 - logo->getContentSize().height / 2);
    auto* caption = engine::Sprite::createWithSpriteFrameName("btn_start_game.png");
    caption->setScale(0.8f);
    const engine::Size buttonSize = start->getContentSize();
    caption->setPosition(buttonSize.width / 2, buttonSize.height / 2);
    start->addChild(caption, 1);
    start->addClickEventListener([](engine::Ref*) { callLogin(); });
    addChild(start, 1);

    // No login check is scheduled here until the dialog calls back; the first then comes 2 seconds
    // later. With consent already given, it comes after 3 seconds plus one check interval, 4 in
    // all.
    if (consent < 1) {
        auto& frames = engine::SpriteFrameCache::getInstance();
        frames.addSpriteFramesWithFile("Image/Common.plist");
        frames.addSpriteFramesWithFile("Image/privacy.plist");
        privacyDialog::Show([this] {
            postGreenPrivacey();
            scheduleLoginCheck(kAfterConsentDelay);
        });
    } else {
        scheduleOnce([this](float) { scheduleLoginCheck(kLoginCheckInterval); }, kConsentGivenDelay,
                     "afterConsent");
    }
}

void Scene_Login::scheduleLoginCheck(float delay) {
    // One check waits at a time; asking again replaces it.
    scheduleOnce([this](float dt) { checkIsSDKLogin(dt); }, delay, kLoginCheckKey);
}

void Scene_Login::checkIsSDKLogin(float) {
    if (m_lobbyStarted) {
        return;
    }
    if (CallIsLogin() < 1) {
        scheduleLoginCheck(kLoginCheckInterval);
        return;
    }
    Scene_Main* lobby = Scene_Main::create();
    if (!lobby) {
        WriteLog("大厅创建失败");
        return;
    }
    engine::Director::getInstance()->replaceScene(lobby);
    // A check that still runs after this stops at the first test instead of creating a second
    // lobby.
    m_lobbyStarted = true;
}
