/*
 * Lays the controls and messages over the table: the exchange panel, the corner buttons, a timed
 * message box and the question asked before leaving. init builds the exchange panel and the Back
 * key, while initWithGameType adds the message box and corner buttons, so message calls do nothing
 * without a box. Settings and leaving both pause the director and the music. Every way back to the
 * round goes through onResume, whereas leaveTable resumes the director itself and pops the scene.
 */
#include "table/GameMenu.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "base/WriteLog.h"
#include "engine/audio/AudioEngine.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "profile/ButtonEx.h"
#include "shell/AppDelegate.h"
#include "shell/Layer_MessageBox.h"
#include "shell/PanelFit.h"
#include "shell/SaveData.h"
#include "shell/Sprite_MessageBox.h"
#include "table/DeskActions.h"
#include "table/GameSet.h"

namespace {
// Marks the pending hide of the message box, so that a newer message can find and stop it.
constexpr int kMessageActionTag = 1;
}

// The layer's colour has alpha 0, so the table shows through. The panel must exist before
// makePanelButton is called, which measures it and adds the buttons to it. Children are placed by
// fractions of the panel's size, not in screen units.
bool GameMenu::init() {
    if (!engine::LayerColor::initWithColor(engine::Color4B(0, 0, 0, 0))) {
        return false;
    }
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    m_exchangePanel = engine::Sprite::createWithSpriteFrameName("img_yxz_bg_jh.png");
    m_exchangePanel->setPosition(0.5f * visible.width, 0.315f * visible.height);
    addChild(m_exchangePanel);
    const engine::Size panel = m_exchangePanel->getContentSize();
    auto* picture = engine::Sprite::createWithSpriteFrameName("img_yxz_bg_sz.png");
    picture->setPosition(0.135f * panel.width, 0.5f * panel.height);
    m_exchangePanel->addChild(picture);
    auto* caption = engine::Sprite::createWithSpriteFrameName("img_yxz_zi_jh.png");
    caption->setPosition(0.35f * panel.width, 0.5f * panel.height);
    m_exchangePanel->addChild(caption);

    m_reselect = makePanelButton("btn_normal_lanse.png", "btn_pressed_lanse.png",
                                 "img_yxz_zi_cx.png", "img_yxz_zi_cx01.png", 0.625f);
    m_reselect->setName("reselect");
    m_reselect->addClickEventListener([this](engine::Ref*) {
        // The same desk call serves both buttons: 0 to choose again, 1 to confirm.
        if (m_desk) {
            m_desk->ActionSelExCard(0);
        }
    });
    m_confirm = makePanelButton("btn_normal_lvse.png", "btn_pressed_lvse.png", "img_yxz_zi_qd.png",
                                "img_yxz_zi_qd01.png", 0.825f);
    m_confirm->setName("confirm");
    m_confirm->addClickEventListener([this](engine::Ref*) {
        // The panel goes away only if the desk accepts the selection; otherwise it stays for the
        // player to correct the choice.
        if (m_desk && m_desk->ActionSelExCard(1)) {
            hideSelExchangeCardMsg();
        }
    });

    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](engine::KeyCode key, engine::Event* event) {
        if (key != engine::KeyCode::Back) {
            return;
        }
        // The key is used up here, so listeners further down do not act on it as well.
        event->stopPropagation();
        WriteLog("玩家想退出");
        Pause();
    };
    engine::EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(keys, this);
    return true;
}

// x is a fraction of the panel's width, so 0.625 puts the button's position five eighths of the
// way across. The captions are written straight into m_style, which is why redraw has to follow
// them.
ButtonEx* GameMenu::makePanelButton(const char* normal, const char* pressed, const char* caption,
                                    const char* captionPressed, float x) {
    auto* button = ButtonEx::create();
    button->loadTextures(normal, pressed, "", engine::ui::Widget::TextureResType::PLIST);
    button->m_style.normal = ButtonEx::CharMapAttr(caption, 0, 0, 48);
    button->m_style.pressed = ButtonEx::CharMapAttr(captionPressed, 0, 0, 48);
    button->redraw();
    button->setScale(0.8f);
    const engine::Size panel = m_exchangePanel->getContentSize();
    button->setPosition(x * panel.width, 0.5f * panel.height);
    m_exchangePanel->addChild(button);
    return button;
}

// The label is a child of the box, so hiding the box hides the text too. The box starts hidden and
// appears only through showMessage.
void GameMenu::initWithGameType() {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    m_msgBox = engine::Sprite::createWithSpriteFrameName("messagebox.png");
    m_msgBox->setPosition(visible.width / 2, visible.height / 2);
    m_msgBox->setVisible(false);
    addChild(m_msgBox);
    m_msgLabel = engine::Label::createWithSystemFont("", "Arial", 24);
    m_msgLabel->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    m_msgLabel->setHorizontalAlignment(engine::TextHAlignment::CENTER);
    const engine::Size box = m_msgBox->getContentSize();
    m_msgLabel->setPosition(box.width / 2, box.height / 2);
    m_msgBox->addChild(m_msgLabel);

    const engine::Vec2 origin = engine::Director::getInstance()->getVisibleOrigin();
    // Corner positions start from the visible origin, which need not be zero when part of the
    // design area is cut off by the screen's shape.
    m_leave = makeCornerButton(
        "btn_normal_back.png", "btn_pressed_back.png", engine::Vec2(0, 1),
        engine::Vec2(origin.x + kCornerMargin, origin.y + visible.height - kCornerMargin));
    m_leave->setName("leave");
    m_leave->addClickEventListener([this](engine::Ref*) { Pause(); });
    m_settings = makeCornerButton("btn_normal_sz.png", "btn_pressed_sz.png", engine::Vec2(1, 1),
                                  engine::Vec2(origin.x + visible.width - kCornerMargin,
                                               origin.y + visible.height - kCornerMargin));
    m_settings->setName("settings");
    m_settings->addClickEventListener([this](engine::Ref*) { openSettings(); });
}

// The anchor is the button's own matching corner, (0, 1) for top left and (1, 1) for top right, so
// the margin is measured from its edge whatever the picture's size.
engine::ui::Button* GameMenu::makeCornerButton(const char* normal, const char* pressed,
                                               const engine::Vec2& anchor, const engine::Vec2& at) {
    auto* button =
        engine::ui::Button::create(normal, pressed, "", engine::ui::Widget::TextureResType::PLIST);
    button->setAnchorPoint(anchor);
    button->setPosition(at);
    addChild(button, 1);
    return button;
}

// The game is paused before the panel is made, so a failed creation has to resume it or the table
// would stay frozen. Otherwise the panel's closed callback is what sets the round going again.
void GameMenu::openSettings() {
    if (m_leaving) {
        return;
    }
    engine::Director::getInstance()->pause();
    engine::AudioEngine::getInstance().pauseBackgroundMusic();
    GameSet* panel = GameSet::create();
    if (!panel) {
        onResume();
        return;
    }
    panel->setOnClosed([this] { onResume(); });
    addChild(panel, kDialogZOrder);
    FitPanelToScreen(panel);
}

// Reached from the leave button and the Back key. The desk is checked before anything is paused,
// since without one there would be no dialog to resume from. If leaving costs nothing the scene is
// left at once, otherwise the player is asked.
void GameMenu::Pause() {
    // A second tap or key before the first has taken effect changes nothing.
    if (m_leaving || m_leaveQuestion) {
        return;
    }
    if (!m_desk) {
        return;
    }
    engine::Director::getInstance()->pause();
    engine::AudioEngine::getInstance().pauseBackgroundMusic();
    // A winner's coins were credited with every win, and a finished round is settled: nothing
    // is owed for leaving.
    if (m_desk->leavesForFree()) {
        leaveTable();
        return;
    }
    askToLeave();
}

void GameMenu::askToLeave() {
    Layer_MessageBox* box = Layer_MessageBox::create();
    if (!box) {
        onResume();
        return;
    }
    box->setName("leaveQuestion");
    box->m_modal = true;
    box->m_text->setString(kLeaveQuestion);
    // Centred, the dialog's confirm button would sit on the exchange panel's confirm and the
    // action menu's hu and pass: a second tap meant for those would leave the table. Raised
    // above them as far as the screen allows.
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // Half the height is needed because the position is the background's middle. On a screen 720
    // high, a dialog 300 high is held at 570 or lower, which keeps its top edge on the screen.
    const float halfHeight = box->m_background->getContentSize().height / 2;
    box->m_background->setPositionY(
        std::min(visible.height / 2 + kQuestionRaise, visible.height - halfHeight));
    box->m_confirm->addClickEventListener([this, box](engine::Ref*) {
        box->removeFromParent();
        std::string notice;
        // Without a desk or a record nothing is settled and the notice stays empty, but the table
        // is left all the same.
        const SaveData* saved = m_desk ? m_desk->GetPlayerRecord() : nullptr;
        if (saved) {
            // A copy, because SettleFlight changes the record that saved points to. The notice is
            // also put together before leaveTable, while the desk is still there to be read.
            const int32_t before = saved->m_coins;
            m_desk->SettleFlight();
            notice = flightNotice(before, saved->m_coins);
        }
        leaveTable();
        if (!notice.empty()) {
            tellTheScreenBeneath(notice);
        }
    });
    box->m_cancel->addClickEventListener([this, box](engine::Ref*) {
        WriteLog("按下了取消按钮");
        // Cancelling only sets the paused round going again; nothing is settled.
        onResume();
        box->removeFromParent();
    });
    m_leaveQuestion = box;
    addChild(box, kDialogZOrder);
}

// m_leaving is set first, so a further tap or key cannot open settings or pop a second scene. The
// pause applies to the director as a whole, so without resume the scene beneath would come up
// frozen.
void GameMenu::leaveTable() {
    m_leaving = true;
    engine::Director* director = engine::Director::getInstance();
    director->resume();
    director->popScene();
}

// Words the result of leaving by the sign of the difference, followed by the coins left. From 1000
// to 700 the change is -300: the text says 300 deducted, 700 remaining. The subtraction is done in
// 64 bits, as two 32-bit amounts of opposite sign could overflow.
std::string GameMenu::flightNotice(int32_t coinsBefore, int32_t coinsAfter) {
    const int64_t change = static_cast<int64_t>(coinsAfter) - coinsBefore;
    const std::string left = "\n剩余" + std::to_string(coinsAfter) + "金币";
    if (change < 0) {
        return "中途离开牌局，扣除" + std::to_string(-change) + "金币" + left;
    }
    if (change > 0) {
        return "中途离开牌局，获得" + std::to_string(change) + "金币" + left;
    }
    return "中途离开牌局，未扣金币" + left;
}

// Call it after leaveTable, when the top scene is the one the player returns to; earlier, the
// strip would go to the table being closed. If there is no scene or no strip, the text goes to the
// log instead.
void GameMenu::tellTheScreenBeneath(const std::string& text) {
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* beneath = director->getTopScene();
    Sprite_MessageBox* strip = beneath ? Sprite_MessageBox::create() : nullptr;
    if (!strip) {
        WriteLog("%s", text.c_str());
        return;
    }
    strip->setName("flightNotice");
    const engine::Size visible = director->getVisibleSize();
    strip->setPosition(visible.width / 2, visible.height / 2);
    beneath->addChild(strip, Sprite_MessageBox::kZOrder);
    strip->showMessage(text, kFlightNoticeSeconds, true);
}

// Undoes the pause made by openSettings or Pause, and applies the saved volumes again in case the
// settings panel changed them.
void GameMenu::onResume() {
    engine::Director::getInstance()->resume();
    auto& audio = engine::AudioEngine::getInstance();
    audio.resumeBackgroundMusic();
    // The volumes are the player's wherever the desk books the round (a replay or the guided
    // round books nothing, yet plays at the player's volumes).
    if (AppDelegate* app = AppDelegate::getInstance()) {
        const SaveData& saved = app->getSaveData();
        // Volumes are saved as percentages and the audio engine takes fractions: 50 becomes 0.5.
        audio.setBackgroundMusicVolume(saved.m_musicVolume * 0.01f);
        audio.setEffectsVolume(saved.m_effectVolume * 0.01f);
    }
}

// Also puts the message box and its text back to the middle height, undoing any vertical shift.
void GameMenu::showSelExchangeCardMsg() {
    m_exchangePanel->setVisible(true);
    if (m_msgBox) {
        const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
        m_msgLabel->setPositionY(m_msgBox->getContentSize().height / 2);
        m_msgBox->setPositionY(visible.height / 2);
    }
}

void GameMenu::hideSelExchangeCardMsg() {
    m_exchangePanel->setVisible(false);
}

// A count of 0 means the human went out first; any other value is the number of other players who
// did.
void GameMenu::ShowInfoMsg(int count) {
    if (!m_msgBox) {
        return;
    }
    if (count == 0) {
        showMessage("您先胡了！\n牌局继续，剩余玩家血战到底！");
    } else {
        // The text takes about 50 bytes in UTF-8 plus the number, so 128 is ample; snprintf would
        // cut off anything longer.
        char text[128];
        std::snprintf(text, sizeof text, "有%d家先胡了！\n牌局继续，血战到底！", count);
        showMessage(text);
    }
}

// Shows one message at a time, a new one replacing the old. The earlier hide must be stopped
// first, or it would run out during the new message and take it away too soon.
void GameMenu::showMessage(const std::string& text) {
    if (!m_msgBox) {
        return;
    }
    m_msgLabel->setString(text);
    m_msgBox->stopActionByTag(kMessageActionTag);
    m_msgBox->setVisible(true);
    engine::Action* hide = engine::Sequence::create(engine::DelayTime::create(kMessageSeconds),
                                                    engine::Hide::create(), nullptr);
    hide->setTag(kMessageActionTag);
    m_msgBox->runAction(hide);
}

// Stops the timed hide as well, so that nothing is left running for a box that is already hidden.
void GameMenu::hideMessage() {
    if (!m_msgBox) {
        return;
    }
    m_msgBox->stopActionByTag(kMessageActionTag);
    m_msgBox->setVisible(false);
}
