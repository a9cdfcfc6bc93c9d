/*
 * Builds a screen of four stake choices from the Look its subclass supplies, and on a press either
 * starts a round or shows why not. The buttons and the press handler read the same table rows,
 * joined by the level that each button's callback carries. The coins come from the shared saved
 * record, read every frame for the money bar and again at each press. The order in init matters:
 * the atlas precedes the pictures, and the money bar precedes the first update, which uses it
 * unchecked.
 */
#include "lobby/Scene_Field.h"

#include <algorithm>
#include <string>

#include "base/WriteLog.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/ui/Button.h"
#include "lobby/LobbyScreens.h"
#include "lobby/Scene_Mall.h"
#include "shell/AppDelegate.h"
#include "shell/PanelFit.h"
#include "shell/Sprite_MessageBox.h"
#include "shell/Sprite_MoneyBar.h"

namespace {

constexpr float kMessageSeconds = 2;
constexpr float kFieldGap = 40;
constexpr float kFieldLabelSize = 16;
// The money bar: the lobby's height, of the visible height, and its distance to the title.
constexpr float kMoneyBarHeight = 0.8865f;
constexpr float kMoneyBarGap = 12;

// heightFraction counts from the button's lower edge: 0.2 on a button 300 high puts the text's
// centre at 60. Order 1 keeps the label in front of children added at the default order.
engine::Label* AddButtonLabel(engine::Node* button, const char* name, const std::string& text,
                              float heightFraction) {
    auto* label = engine::Label::createWithSystemFont(text, "", kFieldLabelSize);
    label->setName(name);
    const engine::Size size = button->getContentSize();
    label->setPosition(size.width / 2, heightFraction * size.height);
    button->addChild(label, 1);
    return label;
}

}  // namespace

bool Scene_Field::fillFieldAttr(int32_t mode, const FieldRow* rows, int32_t level,
                                Scene_Main::FieldAttr& attr) {
    attr.mode = mode;
    attr.level = level;
    // Tested before `rows` is indexed. On false the stake and the coin limits stay as the caller
    // had them.
    if (level < 0 || level >= kFieldCount) {
        return false;
    }
    attr.baseStake = rows[level].baseStake;
    attr.minCoins = rows[level].minCoins;
    attr.maxCoins = rows[level].maxCoins;
    return true;
}

void Scene_Field::relayout(const engine::Size& visible) {
    engine::Scene::relayout(visible);
    // Comes after the base class's layout, so the panels are fitted as newly placed.
    FitPanelsToScreen(this);
}

bool Scene_Field::init() {
    if (!engine::Scene::init()) {
        return false;
    }
    // Every part stands at fractions of the visible size.
    setRelayoutOnResize(true);
    const Look& look = this->look();
    // Pictures are looked up by frame name, so a mode's own atlas has to be in the cache before
    // the title and the field buttons are created.
    if (look.atlas) {
        engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(look.atlas);
    }
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const float w = visible.width, h = visible.height;

    auto* background = engine::Sprite::createWithSpriteFrameName("img_zjm_bg.png");
    background->setPosition(w / 2, h / 2);
    addChild(background);
    addChild(engine::LayerColor::create(engine::Color4B(0, 0, 0, 128)));

    m_messageBox = Sprite_MessageBox::create();
    if (!m_messageBox) {
        return false;
    }
    m_messageBox->setName("messageBox");
    m_messageBox->setPosition(w / 2, h / 2);
    m_messageBox->setVisible(false);
    addChild(m_messageBox, Sprite_MessageBox::kZOrder);

    auto* panel = engine::Sprite::createWithSpriteFrameName("img_xzdd_bg.png");
    panel->setAnchorPoint(engine::Vec2(0.5f, 1));
    panel->setPosition(0.5f * w, h);
    addChild(panel);
    auto* title = engine::Sprite::createWithSpriteFrameName(look.title);
    title->setName("title");
    const engine::Size panelSize = panel->getContentSize();
    title->setPosition(panelSize.width / 2, panelSize.height / 2);
    panel->addChild(title);

    buildFieldButtons(look);
    // The player's coins at the lobby's height, left of the title panel, the add button to the
    // mall as in the lobby.
    m_moneyBar = Sprite_MoneyBar::create();
    if (!m_moneyBar) {
        return false;
    }
    m_moneyBar->setName("moneyBar");
    const float barHalf = m_moneyBar->getContentSize().width / 2;
    const float panelLeft = 0.5f * w - panelSize.width / 2;
    // The bar stands 12 left of the title panel, but never closer than 12 to the screen's left
    // edge. With a bar 200 wide and a panel 500 wide, a visible width of 1280 puts the panel's
    // left at 390 and the bar's centre at 390 - 12 - 100 = 278. On a width of 800 the same sum
    // gives 38, so the lower limit of 112 is used.
    m_moneyBar->setPosition(std::max(panelLeft - kMoneyBarGap - barHalf, kMoneyBarGap + barHalf),
                            kMoneyBarHeight * h);
    m_moneyBar->m_addButton->addClickEventListener([this](engine::Ref*) {
        if (AcceptsInput(this)) {
            WriteLog("显示商城界面,买金币也就商城里面有");
            // If the mall cannot be created, the player simply stays on this screen.
            if (Scene_Mall* mall = Scene_Mall::create()) {
                engine::Director::getInstance()->pushScene(mall);
            }
        }
    });
    addChild(m_moneyBar, 1);
    // Called once by hand so that the bar shows the coins before the first scheduled frame.
    update(0);
    scheduleUpdate();
    addCornerButton("settings", "btn_normal_sz.png", "btn_pressed_sz.png", 0.875f * w, 0.9f * h,
                    &Scene_Field::onSettingsPressed);
    addCornerButton("back", "btn_normal_back.png", "btn_pressed_back.png", 0.95f * w, 0.9f * h + 2,
                    &Scene_Field::onBackPressed);

    // The lobby below must not hear the same press and ask to quit.
    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](engine::KeyCode key, engine::Event* event) {
        if (key == engine::KeyCode::Back) {
            event->stopPropagation();
            onBackPressed();
        }
    };
    engine::EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(keys, this);
    return true;
}

void Scene_Field::update(float dt) {
    engine::Scene::update(dt);
    m_moneyBar->setCoin(AppDelegate::getInstance()->getSaveData().m_coins);
}

void Scene_Field::buildFieldButtons(const Look& look) {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const std::string infix = look.buttonInfix;
    for (int32_t level = 0; level < kFieldCount; ++level) {
        const FieldRow& row = look.rows[level];
        const std::string stem = infix + "_" + row.stem + ".png";
        // Created at the origin because its place depends on its own width, known only once the
        // picture is loaded. The callback copies `level`, so each button keeps its own number
        // after the loop moves on.
        engine::ui::Button* button =
            AddScreenButton(this, ("field" + std::to_string(level)).c_str(),
                            ("btn_normal_" + stem).c_str(), ("btn_pressed_" + stem).c_str(),
                            engine::Vec2(), [this, level] { onFieldPressed(level); });
        const float width = button->getContentSize().width;
        // The 60 is one and a half times kFieldGap, which centres the row; a change of the gap
        // needs a change here too. With buttons 200 wide on a visible width of 1280 the centres
        // are 280, 520, 760 and 1000, evenly about 640.
        button->setPosition(0.5f * visible.width - 60 - 1.5f * width + level * (width + kFieldGap),
                            0.57f * visible.height);
        AddButtonLabel(button, "range", row.rangeLabel, 0.2f);
        if (look.showsBaseStake) {
            AddButtonLabel(button, "baseStake", "底注" + std::to_string(row.baseStake), 0.1f);
        }
        m_fieldButtons[level] = button;
    }
}

// Takes a member function, so that settings and back share one way of being built. x and y are
// final positions, not fractions.
engine::ui::Button* Scene_Field::addCornerButton(const char* name, const char* normal,
                                                 const char* pressed, float x, float y,
                                                 void (Scene_Field::*handler)()) {
    return AddScreenButton(this, name, normal, pressed, engine::Vec2(x, y),
                           [this, handler] { (this->*handler)(); });
}

std::string Scene_Field::tooFewCoinsMessage(int32_t coins, int32_t minCoins) {
    return "不好意思，您有" + std::to_string(coins) + "金币\n入该场至少需要" +
           std::to_string(minCoins) + "金币";
}

void Scene_Field::onFieldPressed(int32_t level) {
    const Look& look = this->look();
    Scene_Main::FieldAttr field;
    // A level outside the table ends the press without a message.
    if (!fillFieldAttr(look.mode, look.rows, level, field)) {
        return;
    }
    const int32_t coins = AppDelegate::getInstance()->getSaveData().m_coins;
    // Both limits are inclusive. For a field from 1000 to 5000, a player with 1000 or 5000 gets
    // in, 999 is told the minimum and 5001 is pointed to a higher field.
    if (coins < field.minCoins) {
        m_messageBox->showMessage(tooFewCoinsMessage(coins, field.minCoins), kMessageSeconds,
                                  false);
    } else if (coins > field.maxCoins) {
        m_messageBox->showMessage(
            "不好意思，您有" + std::to_string(coins) + "金币\n不适合玩低级场，请选择高级场",
            kMessageSeconds, false);
    } else {
        // The stake is narrowed to 16 bits, so a row's baseStake has to stay within 0 to 65535;
        // 70000 would arrive as 4464.
        Scene_Main::playGameAtOnce(field.mode, static_cast<uint16_t>(field.baseStake),
                                   field.minCoins, field.maxCoins);
    }
}

void Scene_Field::onSettingsPressed() {
    OpenSettingsOver(this);
}

void Scene_Field::onBackPressed() {
    // The corner button and the back key both come here, so this test keeps a second request from
    // popping a further screen.
    if (AcceptsInput(this)) {
        engine::Director::getInstance()->popScene();
    }
}
