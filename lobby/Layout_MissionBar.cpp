/*
 * Builds one mission row and keeps it in step with a counter read through a raw pointer. update()
 * turns the counter into progress text, a fill percentage and one of three button states, and a
 * press acts on the state stored last through the virtual claim(), pressClaimed() and go(). A
 * derived bar replaces those three and update() but keeps this layout and payReward(). init() must
 * have succeeded before the other methods run, since they use the child pointers unchecked.
 */
#include "lobby/Layout_MissionBar.h"

#include <algorithm>
#include <functional>
#include <string>

#include "engine/render/SpriteFrameCache.h"
#include "lobby/Scene_BloodFightToEnd.h"
#include "lobby/Scene_BloodFlowLikeRiver.h"
#include "lobby/Scene_Main.h"
#include "shell/AppDelegate.h"
#include "shell/Sprite_MessageBox.h"

namespace {

using engine::Vec2;

const engine::Color3B kTextColour(90, 60, 40);
const engine::Color3B kCaptionColour(160, 70, 20);
constexpr float kButtonScale = 0.85f;
constexpr float kMessageSeconds = 2;

// Holds pointers to string literals, so a look can be returned by value and kept without owning
// anything.
struct ContentLook {
    const char* body;
    const char* bodyPressed;
    const char* caption;
    const char* captionPressed;
};

ContentLook lookOf(Layout_MissionBar::ButtonContent content) {
    switch (content) {
        case Layout_MissionBar::BC_CLAIM:
            return {"btn_normal_lvse.png", "btn_pressed_lvse.png", "img_rw_zi_qd.png",
                    "img_rw_zi_qd01.png"};
        case Layout_MissionBar::BC_CLAIMED:
            // The claim caption stays on the grey body.
            return {"btn_normal_huise.png", "btn_pressed_huise.png", "img_rw_zi_qd.png",
                    "img_rw_zi_qd01.png"};
        // BC_GO leaves the switch to share the final return, which also covers a value outside the
        // enum.
        case Layout_MissionBar::BC_GO:
            break;
    }
    return {"btn_normal_lanse.png", "btn_pressed_lanse.png", "img_rw_zi_qzrw.png",
            "img_rw_zi_qzrw01.png"};
}

engine::Label* captionLabel(const std::string& text, float size, const engine::Color3B& colour) {
    engine::Label* label = engine::Label::createWithSystemFont(text, "", size);
    if (label) {
        label->setColor(colour);
    }
    return label;
}

}  // namespace

bool Layout_MissionBar::init() {
    if (!Layout::init()) {
        return false;
    }
    auto& frames = engine::SpriteFrameCache::getInstance();
    // The atlases are loaded first because the sprites below, and the button pictures set at the
    // end, are looked up by frame name.
    frames.addSpriteFramesWithFile("Image/Common.plist");
    frames.addSpriteFramesWithFile("Image/Mission.plist");
    m_background = engine::Sprite::createWithSpriteFrameName("img_rw_bg01.png");
    engine::Sprite* coin = engine::Sprite::createWithSpriteFrameName("img_rw_jb.png");
    m_text = captionLabel("", 28, kTextColour);
    engine::Label* progressCaption = captionLabel("进度:", 20, kCaptionColour);
    engine::Sprite* frame = engine::Sprite::createWithSpriteFrameName("img_rw_djt_bg.png");
    m_progress = engine::ui::LoadingBar::create("img_rw_djt.png",
                                                engine::ui::Widget::TextureResType::PLIST, 0);
    m_progressText = captionLabel("0/0", 16, engine::Color3B(255, 255, 255));
    engine::Label* rewardCaption = captionLabel("奖励:", 20, kCaptionColour);
    m_reward = captionLabel("", 20, kCaptionColour);
    m_button = ButtonEx::create();
    // Every piece is checked before the first addChild(), so a missing picture fails init()
    // without leaving a half-filled row.
    if (!m_background || !coin || !m_text || !progressCaption || !frame || !m_progress ||
        !m_progressText || !rewardCaption || !m_reward || !m_button) {
        return false;
    }
    // The background picture gives the row its size, and the positions of the row's direct
    // children are fractions of it.
    const engine::Size bar = m_background->getContentSize();
    setContentSize(bar);
    m_background->setAnchorPoint(Vec2(0, 0));
    addChild(m_background);
    coin->setPosition(0.1f * bar.width, 0.5f * bar.height);
    addChild(coin);
    m_text->setAnchorPoint(Vec2(0, 0.5f));
    m_text->setPosition(0.2f * bar.width, 0.75f * bar.height);
    addChild(m_text);

    // The progress line: caption, frame with its fill and "done/target", reward.
    const float line = 0.25f * bar.height;
    frame->setPosition(0.3425f * bar.width, line);
    addChild(frame);
    const engine::Size frameSize = frame->getContentSize();
    m_progress->setDirection(engine::ui::LoadingBar::Direction::LEFT);
    m_progress->setPosition(frameSize.width / 2, frameSize.height / 2);
    // The fill and the count are children of the frame, so their positions are in the frame's own
    // coordinates. The count is added second to be drawn over the fill.
    frame->addChild(m_progress);
    m_progressText->setAnchorPoint(Vec2(0.5f, 0.5f));
    m_progressText->setPosition(frameSize.width / 2, frameSize.height / 2);
    frame->addChild(m_progressText);
    progressCaption->setAnchorPoint(Vec2(1, 0.5f));
    // Anchored at its right edge, the caption ends 4 units before the frame's left edge, however
    // wide its text is.
    progressCaption->setPosition(frame->getPositionX() - frameSize.width / 2 - 4, line);
    addChild(progressCaption);
    rewardCaption->setAnchorPoint(Vec2(1, 0.5f));
    rewardCaption->setPosition(0.555f * bar.width, line);
    addChild(rewardCaption);
    m_reward->setAnchorPoint(Vec2(0, 0.5f));
    // The caption ends at 0.555 of the width and the number starts at 0.57, so a longer reward
    // grows to the right and leaves the caption alone.
    m_reward->setPosition(0.57f * bar.width, line);
    addChild(m_reward);

    m_button->setScale(kButtonScale);
    m_button->setPosition(0.88f * bar.width, 0.5f * bar.height);
    m_button->addClickEventListener([this](engine::Ref*) { onButton(); });
    addChild(m_button);
    // m_content is BC_GO from the start, but m_contentShown is still false, so this first call
    // does load the pictures.
    setButtonContent(BC_GO);
    return true;
}

// The attributes are copied, but the counter in them stays a pointer, so the record must outlive
// the bar. Progress and button follow at the next update().
void Layout_MissionBar::setMissionAttr(const MissionAttr& attr) {
    m_attr = attr;
    showMission(attr.text, attr.reward);
}

void Layout_MissionBar::showMission(const std::string& text, int32_t reward) {
    m_text->setString(text);
    m_reward->setString(std::to_string(reward));
}

void Layout_MissionBar::showProgress(int32_t shown, int32_t target) {
    // Keeps the division below from dividing by zero; the text still shows the target as given.
    const int32_t goal = target > 0 ? target : 1;
    m_progressText->setString(std::to_string(shown) + "/" + std::to_string(target));
    // The product is taken in 64 bits because shown * 100 leaves the int32_t range above 21474836.
    // The division drops the fraction: 3 of 8 gives 37.
    m_progress->setPercent(static_cast<float>(static_cast<int64_t>(shown) * 100 / goal));
}

void Layout_MissionBar::setButtonContent(ButtonContent content) {
    // Runs every frame; the pictures change only with the state.
    if (m_contentShown && content == m_content) {
        return;
    }
    m_content = content;
    m_contentShown = true;
    const ContentLook look = lookOf(content);
    m_button->loadTextures(look.body, look.bodyPressed, "",
                           engine::ui::Widget::TextureResType::PLIST);
    // Body and both captions are set before the one redraw(), so pieces of two states are never
    // drawn together.
    m_button->m_style.normal = ButtonEx::CharMapAttr(look.caption, 0, 0, '0');
    m_button->m_style.pressed = ButtonEx::CharMapAttr(look.captionPressed, 0, 0, '0');
    m_button->redraw();
}

void Layout_MissionBar::update(float) {
    // A bar without a counter keeps the look that init() gave it.
    if (!m_attr.counter) {
        return;
    }
    const int32_t counter = *m_attr.counter;
    // With a target of 5, a counter of 3 shows 3/5 and BC_GO, 7 shows 5/5 and BC_CLAIM, and -1
    // shows 5/5 and BC_CLAIMED. The negative test comes first, or a claimed mission would read
    // -1/5 and offer to go and play.
    const int32_t shown = counter < 0 ? m_attr.target : std::min(counter, m_attr.target);
    showProgress(shown, m_attr.target);
    setButtonContent(counter < 0 ? BC_CLAIMED : counter >= m_attr.target ? BC_CLAIM : BC_GO);
}

// Dispatches on the state shown last, which can lag behind the record until the next update();
// claim() therefore tests the record again.
void Layout_MissionBar::onButton() {
    switch (m_content) {
        case BC_CLAIM:
            claim();
            break;
        case BC_CLAIMED:
            pressClaimed();
            break;
        case BC_GO:
            go();
            break;
    }
}

void Layout_MissionBar::showMessage(const std::string& text) {
    // The box is optional: without one a reward is still paid, just without a message.
    if (m_messageBox) {
        m_messageBox->showMessage(text, kMessageSeconds, false);
    }
}

void Layout_MissionBar::claim() {
    // The record decides: a second press before the next frame finds the reward taken.
    if (m_attr.counter && *m_attr.counter >= m_attr.target) {
        // The -1 replaces the count itself, so the test above fails afterwards and update() shows
        // the claimed state.
        payReward(m_attr.reward, [this] { *m_attr.counter = -1; });
    }
}

void Layout_MissionBar::payReward(int32_t reward, const std::function<void()>& markClaimed) {
    AppDelegate* app = AppDelegate::getInstance();
    // Without the app there is no record to pay into, so nothing is marked and the reward can
    // still be claimed later.
    if (!app) {
        return;
    }
    SaveData& record = app->getSaveData();
    record.addCoins(reward);
    // The caller supplies the marking because the daily and growth bars record a claim
    // differently. It runs before save(), so coins and marker are stored together; a save between
    // them could keep the coins with the mission still open.
    markClaimed();
    record.save();
    showMessage("获得奖励" + std::to_string(reward));
    // Changes the state at once, so a press before the next update() already goes to
    // pressClaimed().
    setButtonContent(BC_CLAIMED);
}

void Layout_MissionBar::pressClaimed() {
    showMessage("您已经领取了该奖励\n每日任务每天最多可以领取一次");
}

void Layout_MissionBar::go() {
    goAndPlay(Scene_BloodFightToEnd::kMode);
}

void Layout_MissionBar::goAndPlay(int32_t mode) {
    // Only a bar still in its list on the mission screen starts a round.
    engine::Node* list = getParent() ? getParent()->getParent() : nullptr;
    // The list is two parents up, with a container between it and the bar. A missing link anywhere
    // in that chain ends the call before getScene() is used.
    if (!list || !list->getParent()) {
        return;
    }
    Scene_Main::FieldAttr field;
    // Any mode other than Scene_BloodFlowLikeRiver's falls to Scene_BloodFightToEnd.
    const bool known = mode == Scene_BloodFlowLikeRiver::kMode
                           ? Scene_BloodFlowLikeRiver::getFieldAttr(0, field)
                           : Scene_BloodFightToEnd::getFieldAttr(0, field);
    // Only the field's minimum is checked: a rich player still enters its first field. The aid
    // panel lies over the whole mission screen: on the bar, the list would clip it and scroll it.
    if (!known || Scene_Main::showBankruptcyLayer(field.minCoins, getScene(), m_messageBox) != 0) {
        return;
    }
    // The stake is narrowed to 16 bits, so the first field of a mode must keep it at 65535 or
    // less.
    Scene_Main::playGameAtOnce(field.mode, static_cast<uint16_t>(field.baseStake), field.minCoins,
                               field.maxCoins);
}
