/*
 * Builds the lobby and answers its buttons. init loads the picture atlases, builds the background,
 * buttons and player bar in that order, then adds the message strip and the key listener. onEnter
 * runs again whenever a pushed screen is left, so work tied to a visit sits there, with
 * m_displayed marking off what belongs to the first visit. A handler either pushes another scene
 * over this one or lays a panel on it as a child. Coins, name and gender are read from the one
 * shared SaveData record, which the other screens use too.
 */
#include "lobby/Scene_Main.h"

#include "base/WriteLog.h"
#include "bridge/HostCalls.h"
#include "engine/audio/AudioEngine.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "lobby/GuidedRound.h"
#include "lobby/Layer_PersonalInfo.h"
#include "lobby/Layer_SignIn.h"
#include "lobby/LobbyScreens.h"
#include "lobby/Scene_BloodFightToEnd.h"
#include "lobby/Scene_BloodFlowLikeRiver.h"
#include "lobby/Scene_Help.h"
#include "lobby/Scene_Mall.h"
#include "lobby/Scene_Mission.h"
#include "shell/AppDelegate.h"
#include "shell/HttpData.h"
#include "shell/PanelFit.h"
#include "shell/Sprite_MessageBox.h"
#include "shell/Sprite_MoneyBar.h"

namespace {

constexpr float kMessageSeconds = 2;
// The sign-in panel lies over the buttons, under the message strip.
constexpr int kSignInZOrder = 20;
constexpr float kLeftRoundNoticeSeconds = 6;

using engine::ui::Widget;

// Hands out a reference to the record that AppDelegate holds, not a copy, so a value read later in
// the same method is the current one.
SaveData& Record() {
    return AppDelegate::getInstance()->getSaveData();
}

// The new sprite is used at once, so the frame must already be in the sprite frame cache. x and y
// are in the parent's coordinates, and the anchor says which point of the picture lands there.
engine::Sprite* AddSprite(engine::Node* parent, const char* frame, const engine::Vec2& anchor,
                          float x, float y) {
    auto* sprite = engine::Sprite::createWithSpriteFrameName(frame);
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(x, y);
    parent->addChild(sprite);
    return sprite;
}

}  // namespace

// The base class lays the scene out first; the panels are fitted after that, against the new
// layout.
void Scene_Main::relayout(const engine::Size& visible) {
    engine::Scene::relayout(visible);
    FitPanelsToScreen(this);
}

bool Scene_Main::init() {
    if (!engine::Scene::init()) {
        return false;
    }
    // Every part stands at fractions of the visible size.
    setRelayoutOnResize(true);
    auto& frames = engine::SpriteFrameCache::getInstance();
    // Both atlases are loaded before the build steps, which create their sprites and buttons by
    // frame name.
    frames.addSpriteFramesWithFile("Image/SceneMain.plist");
    frames.addSpriteFramesWithFile("Image/GiftBag.plist");

    buildBackground();
    buildButtons();
    buildPlayerBar();
    m_messageBox = Sprite_MessageBox::create();
    // buildPlayerBar returns nothing, so a money bar that could not be created is noticed here and
    // fails the whole screen.
    if (!m_moneyBar || !m_messageBox) {
        return false;
    }
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    m_messageBox->setName("messageBox");
    m_messageBox->setPosition(visible.width / 2, visible.height / 2);
    m_messageBox->setVisible(false);
    addChild(m_messageBox, Sprite_MessageBox::kZOrder);

    // Comes after buildButtons because it uses the three gift-bag buttons without testing them for
    // null.
    setNodeVisible(true);
    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [](engine::KeyCode key, engine::Event*) {
        if (key == engine::KeyCode::Back) {
            WriteLog("玩家想退出");
            CallExitGame();
        }
    };
    engine::EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(keys, this);
    // From here on update runs each frame and uses the message strip and the money bar, so both
    // have to exist by now.
    scheduleUpdate();
    return true;
}

// The full backdrop is added first so that the other pictures lie over it. Anchors pin the
// decorations to the edges: (0, 1) at (0, h) sits flush in the top left corner, (1, 0) at (w, 0)
// in the bottom right one.
void Scene_Main::buildBackground() {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const float w = visible.width, h = visible.height;
    AddSprite(this, "img_zjm_bg.png", engine::Vec2(0.5f, 0.5f), w / 2, h / 2);
    m_cornerDecoration = AddSprite(this, "img_zjm_bg_zz.png", engine::Vec2(0, 1), 0, h);
    AddSprite(this, "img_zjm_bg_zz02.png", engine::Vec2(1, 0), w, 0);
    m_hostess = AddSprite(this, "btn_normal_hlc_mn.png", engine::Vec2(0.5f, 0), 0.45f * w, 0);
    AddSprite(this, "img_zjm_bg_dl.png", engine::Vec2(0.5f, 0), 0.5f * w, 0);
}

// The button is always centred on x, while anchorY chooses what y means: 0.5 is the button's
// middle, 0 its bottom edge, 1 its top edge. The bottom row passes y 0 with anchorY 0 and so
// stands on the screen's lower edge. The callback keeps `this` and the member pointer, so the
// button must not outlive the scene.
engine::ui::Button* Scene_Main::addButton(const char* name, const char* normal, const char* pressed,
                                          float x, float y, float anchorY,
                                          void (Scene_Main::*handler)()) {
    engine::ui::Button* button = AddScreenButton(this, name, normal, pressed, engine::Vec2(x, y),
                                                 [this, handler] { (this->*handler)(); });
    button->setAnchorPoint(engine::Vec2(0.5f, anchorY));
    return button;
}

// Positions are fractions of the visible size. On a 1280 by 720 area the first mode button is
// centred at (256, 439.2), and the bottom row stands at x 384, 640 and 896.
void Scene_Main::buildButtons() {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const float w = visible.width, h = visible.height;
    m_bloodFightButton = addButton("bloodFight", "btn_normal_xzdd.png", "btn_pressed_xzdd.png",
                                   0.2f * w, 0.61f * h, 0.5f, &Scene_Main::onBloodFightPressed);
    m_bloodFlowButton = addButton("bloodFlow", "btn_normal_xlch.png", "btn_pressed_xlch.png",
                                  0.2f * w, 0.37f * h, 0.5f, &Scene_Main::onBloodFlowPressed);
    m_quickStartButton =
        addButton("quickStart", "img_zjm_ksyx.png", "img_zjm_ksyx01.png", 0.8139f * w, 0.4794f * h,
                  0.5f, &Scene_Main::onQuickStartPressed);
    m_mallButton = addButton("mall", "btn_normal_sc.png", "btn_pressed_sc.png", 0.3f * w, 0, 0,
                             &Scene_Main::onMallPressed);
    m_giftBagButton = addButton("giftBag", "btn_normal_lb.png", "btn_pressed_lb.png", 0.5f * w, 0,
                                0, &Scene_Main::onGiftBagPressed);
    m_missionButton = addButton("mission", "btn_normal_rw.png", "btn_pressed_rw.png", 0.7f * w, 0,
                                0, &Scene_Main::onMissionPressed);
    m_timeLimitGiftBagButton =
        addButton("timeLimitGiftBag", "img_lb_xslb.png", "img_lb_xslb01.png", 0.6525f * w,
                  0.92f * h, 0.5f, &Scene_Main::onTimeLimitGiftBagPressed);
    m_luxuryGiftBagButton =
        addButton("luxuryGiftBag", "img_lb_fhlb.png", "img_lb_fhlb01.png", 0.7425f * w, 0.92f * h,
                  0.5f, &Scene_Main::onLuxuryGiftBagPressed);
    m_helpButton = addButton("help", "btn_normal_fk.png", "btn_pressed_fk.png", 0.82f * w, 0.9f * h,
                             0.5f, &Scene_Main::onHelpPressed);
    m_settingsButton = addButton("settings", "btn_normal_sz.png", "btn_pressed_sz.png", 0.89f * w,
                                 0.9f * h, 0.5f, &Scene_Main::onSettingsPressed);
    m_backButton = addButton("back", "btn_normal_back.png", "btn_pressed_back.png", 0.96f * w,
                             0.9f * h + 2, 0.5f, &Scene_Main::onBackPressed);
}

void Scene_Main::buildPlayerBar() {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const float w = visible.width, h = visible.height;
    const SaveData& record = Record();
    // addButton fixes the horizontal anchor at the middle, so the anchor is replaced right after:
    // the picture then hangs by its top left corner from the screen's upper edge, and scaling it
    // to 0.55 leaves that corner in place.
    m_headButton = addButton("head", Layer_PersonalInfo::headPicture(record.m_gender), "",
                             0.015f * w, h, 1, &Scene_Main::onHeadPressed);
    m_headButton->setAnchorPoint(engine::Vec2(0, 1));
    m_headButton->setScale(0.55f);

    m_moneyBar = Sprite_MoneyBar::create();
    if (m_moneyBar) {
        m_moneyBar->setName("moneyBar");
        m_moneyBar->setPosition(0.1906f * w, 0.8865f * h);
        // This button belongs to the money bar and does not come from addButton, so its click is
        // wired here and acts only while the scene accepts input.
        m_moneyBar->m_addButton->addClickEventListener([this](engine::Ref*) {
            if (AcceptsInput(this)) {
                onAddCoinsPressed();
            }
        });
        addChild(m_moneyBar, 1);
    }

    // The fit width below is 0.3 of the screen, 384 on a width of 1280. A name 500 wide is drawn
    // at about 0.77; one 700 wide would need 0.55, under the 0.6 limit, and is therefore cut.
    m_nameLabel = engine::Label::createWithSystemFont(record.name(), "", 20);
    m_nameLabel->setName("name");
    m_nameLabel->setAnchorPoint(engine::Vec2(0, 0.5f));
    m_nameLabel->setPosition(0.11f * w, 0.953f * h);
    // A long name is drawn smaller, and cut with "…" past that, within the corner plate (420
    // wide) behind it.
    m_nameLabel->setFitWidth(0.3f * w, 0.6f);
    addChild(m_nameLabel, 1);
}

void Scene_Main::onEnter() {
    engine::Scene::onEnter();
    const SaveData& record = Record();
    // Later entries skip this branch, so the start-up offer, the notice about an unfinished round
    // and the guided round are tried once per lobby object.
    if (!m_displayed) {
        m_displayed = true;
        showStartUpOffer();
        showLeftRoundNotice();
        OfferGuidedRoundOnce(this);
    } else if (record.canSign() && !getChildByName(Layer_SignIn::kName)) {
        // A new day began while the game stayed open: its sign-in and daily reset come with
        // the next entry, as they would with a start.
        openSignInPanel();
    }
    refreshCoins();
    // With the threshold of 100, a player holding 99 coins gets the aid check's answer and one
    // holding 100 does not. The result is ignored because nothing here depends on it.
    showBankruptcyLayer(kLobbyAidThreshold, this, m_messageBox);
    auto& audio = engine::AudioEngine::getInstance();
    audio.playBackgroundMusic(kMusic, true);
    // The record keeps the volume as a percentage and the engine takes a fraction: 70 becomes 0.7.
    audio.setBackgroundMusicVolume(record.m_musicVolume / 100.0f);
}

void Scene_Main::showLeftRoundNotice() {
    const std::string text = AppDelegate::getInstance()->takeLeftRoundNotice();
    if (text.empty()) {
        return;
    }
    // A strip of its own, above the lobby's: the bankruptcy check may speak in the same frame.
    Sprite_MessageBox* strip = Sprite_MessageBox::create();
    // Without a strip the text goes to the log, so the notice still leaves a trace.
    if (!strip) {
        WriteLog("提示条无法创建: %s", text.c_str());
        return;
    }
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    strip->setName("leftRoundNotice");
    // At 0.7 of the height it stands clear of the centre where m_messageBox sits: 504 against 360
    // on a height of 720.
    strip->setPosition(visible.width / 2, 0.7f * visible.height);
    addChild(strip, Sprite_MessageBox::kZOrder);
    strip->showMessage(text, kLeftRoundNoticeSeconds, true);
}

// Called on entry and again from update each frame, so a change to the record's coins needs no
// call of its own to reach the bar.
void Scene_Main::refreshCoins() {
    if (m_moneyBar) {
        m_moneyBar->setCoin(Record().m_coins);
    }
}

// Uses the label and the head button unchecked, so it may run only after init has built them.
void Scene_Main::refreshPlayerInfo() {
    const SaveData& record = Record();
    m_nameLabel->setString(record.name());
    m_headButton->loadTextureNormal(Layer_PersonalInfo::headPicture(record.m_gender),
                                    Widget::TextureResType::PLIST);
}

// The host's switch is read at the moment of the call. If it changes later, the buttons stay as
// they are until this is called again.
void Scene_Main::setNodeVisible(bool visible) {
    const bool shown = visible && HttpData::getInstance()->getIsShowIcon();
    m_giftBagButton->setVisible(shown);
    m_timeLimitGiftBagButton->setVisible(shown);
    m_luxuryGiftBagButton->setVisible(shown);
}

// Takes the result of a create call directly: null is logged under `what` and the lobby stays in
// front. Otherwise the lobby remains beneath the new screen, and its onEnter runs when that screen
// is popped.
void Scene_Main::pushScreen(engine::Scene* screen, const char* what) {
    if (!screen) {
        WriteLog("%s创建失败", what);
        return;
    }
    engine::Director::getInstance()->pushScene(screen);
}

void Scene_Main::onBloodFightPressed() {
    WriteLog("显示血战到底界面");
    pushScreen(Scene_BloodFightToEnd::create(), "血战到底界面");
}

void Scene_Main::onBloodFlowPressed() {
    WriteLog("显示血流成河界面");
    pushScreen(Scene_BloodFlowLikeRiver::create(), "血流成河界面");
}

// The order of the tests matters. A started round ends the handler at once; failing that, the aid
// check comes next, and only a player who passes it gets the refusal. If the cheapest field asked
// for 1000, a player with 500 would pass the aid check at 100 and then be told that 500 is too
// few.
void Scene_Main::onQuickStartPressed() {
    if (playGameAtOnceRandom(0) || showBankruptcyLayer(kLobbyAidThreshold, this, m_messageBox)) {
        return;
    }
    // Enough coins for the aid check, too few for any field: nothing starts, so say why.
    const std::string refusal = quickStartRefusal(0);
    // The text is also empty when a field does admit the player but the table did not open, for
    // instance during a screen change; the tap then passes without a message.
    if (!refusal.empty()) {
        m_messageBox->showMessage(refusal, kMessageSeconds, false);
    }
}

void Scene_Main::onSettingsPressed() {
    OpenSettingsOver(this);
}

void Scene_Main::onBackPressed() {
    CallExitGame();
}

void Scene_Main::onMallPressed() {
    WriteLog("显示商城界面");
    pushScreen(Scene_Mall::create(), "商城界面");
}

void Scene_Main::onAddCoinsPressed() {
    WriteLog("显示商城界面,买金币也就商城里面有");
    pushScreen(Scene_Mall::create(), "商城界面");
}

void Scene_Main::onHelpPressed() {
    WriteLog("显示问号界面");
    pushScreen(Scene_Help::create(), "问号界面");
}

// The panel is a child of this scene, not a pushed one, so closing it brings no onEnter. That is
// why the name and picture are refreshed through the panel's closing callback.
void Scene_Main::onHeadPressed() {
    WriteLog("显示个人信息");
    Layer_PersonalInfo* panel = Layer_PersonalInfo::create();
    if (!panel) {
        WriteLog("个人信息界面创建失败");
        return;
    }
    // The name and the head picture follow the record however the panel is closed: a gender
    // chosen before the back key is saved too.
    panel->setOnClosed([this] { refreshPlayerInfo(); });
    addChild(panel, kPanelZOrder);
    FitPanelToScreen(panel);
}

void Scene_Main::onMissionPressed() {
    WriteLog("显示任务界面");
    pushScreen(Scene_Mission::create(), "任务界面");
}

// Adding the panel under Layer_SignIn::kName is what lets onEnter find one that is already open
// and not lay a second over it.
void Scene_Main::openSignInPanel() {
    if (Layer_SignIn* panel = Layer_SignIn::create()) {
        addChild(panel, kSignInZOrder, Layer_SignIn::kName);
        FitPanelToScreen(panel);
    } else {
        WriteLog("签到界面创建失败");
    }
}
