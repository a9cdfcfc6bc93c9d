/*
 * Shows the steps of a guided game: a panel with a caption and two buttons, and a hand that bobs
 * toward the thing to touch. The parts are built once; showStep then sets the words and places the
 * panel, and pointAt picks the side the hand stands on by comparing the box with that panel. So
 * showStep has to run before the first pointAt. The last box pointed at is remembered, which lets
 * a repeated call leave the running bob alone.
 */
#include "table/Node_Guide.h"

#include <utility>

#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/ui/Button.h"
#include "table/CapsuleButton.h"
#include "table/GuideHand.h"

namespace {

const engine::Size kPanelSize(576, 100);
const engine::Size kButtonSize(104, 38);
constexpr float kCaptionFont = 17;
constexpr float kButtonFont = 18;
constexpr float kPadding = 12;
constexpr float kTopPanelFromTop = 4;
// Right of the top seat's panel.
constexpr float kPanelLeft = 222;
// The hand bobs this far toward what it points at, and stands this far off it.
constexpr float kBob = 10;
constexpr float kGap = 4;
// Tag by which the bob is found and stopped on the hand.
constexpr int kBobAction = 71;

}  // namespace

Node_Guide* Node_Guide::create(Actions actions) {
    return engine::createWith(new Node_Guide(),
                              [&](Node_Guide* guide) { return guide->build(std::move(actions)); });
}

bool Node_Guide::build(Actions actions) {
    if (!engine::Node::init()) {
        return false;
    }
    m_panel = engine::LayerColor::create(engine::Color4B(30, 20, 10, 215), kPanelSize.width,
                                         kPanelSize.height);
    m_caption = engine::Label::createWithSystemFont("", "", kCaptionFont);
    m_next = makeCapsuleButton("guideNext", "跳过", kButtonSize, kButtonFont,
                               std::move(actions.next), CapsuleColour::Green);
    m_leave = makeCapsuleButton("guideLeave", "退出教学", kButtonSize, kButtonFont,
                                std::move(actions.leave));
    m_hand = makeGuideHand();
    if (!m_panel || !m_caption || !m_next || !m_leave || !m_hand) {
        return false;
    }
    m_panel->setName("guidePanel");
    addChild(m_panel);
    // The button column is centred at 576 - 12 - 52 = 512, so it covers 460 to 564. The caption
    // gets 576 - 36 - 104 = 436 and ends at 448, one padding short of the buttons.
    const float buttonsX = kPanelSize.width - kPadding - kButtonSize.width / 2;
    const float textWidth = kPanelSize.width - 3 * kPadding - kButtonSize.width;
    m_caption->setName("guideCaption");
    m_caption->setWidth(textWidth);
    m_caption->setAlignment(engine::TextHAlignment::LEFT, engine::TextVAlignment::CENTER);
    m_caption->setAnchorPoint(engine::Vec2(0, 0.5f));
    m_caption->setTextColor(engine::Color4B(255, 240, 200, 255));
    m_caption->setPosition(kPadding, kPanelSize.height / 2);
    m_panel->addChild(m_caption);
    m_next->setPosition(buttonsX, kPanelSize.height * 0.72f);
    m_panel->addChild(m_next);
    m_leave->setPosition(buttonsX, kPanelSize.height * 0.28f);
    m_panel->addChild(m_leave);
    m_hand->setName("guideHand");
    m_hand->setVisible(false);
    // Drawn above the panel, since the hand may point at the panel's own buttons.
    addChild(m_hand, 1);
    return true;
}

// The first button keeps its callback whatever its title says. The visible height is read anew at
// each step: at 640 the panel's lower edge lies at 640 - 4 - 100 = 536.
void Node_Guide::showStep(const std::string& caption, bool explainOnly) {
    m_caption->setString(caption);
    m_next->setTitleText(explainOnly ? "继续" : "跳过");
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    m_panel->setPosition(kPanelLeft, visible.height - kTopPanelFromTop - kPanelSize.height);
}

// The box is in this node's space, like the panel and the hand; a box taken inside the panel must
// be converted first.
void Node_Guide::pointAt(const engine::Rect& box, bool fromRight) {
    const bool same = box.origin.x == m_pointed.origin.x && box.origin.y == m_pointed.origin.y &&
                      box.size.width == m_pointed.size.width &&
                      box.size.height == m_pointed.size.height && fromRight == m_fromRight;
    if (same && m_hand->isVisible()) {
        return;  // bobbing already
    }
    const float length = m_hand->getContentSize().height;
    engine::Vec2 tip;
    engine::Vec2 toward;  // one bob, toward the box
    const engine::Rect panel = m_panel->getBoundingBox();
    const bool onPanel = panel.containsPoint(engine::Vec2(box.getMidX(), box.getMidY()));
    if (onPanel || fromRight) {
        // The guide's own buttons stand at the panel's right end: pointed at from beyond it.
        tip = engine::Vec2(box.getMaxX() + kGap, box.getMidY());
        toward = engine::Vec2(-kBob, 0);
        // The hand points down at rotation 0, so a quarter turn clockwise points it left and a
        // half turn points it up.
        m_hand->setRotation(90);
    } else if (box.getMaxY() + kGap + kBob + length <= m_panel->getPositionY()) {
        tip = engine::Vec2(box.getMidX(), box.getMaxY() + kGap);
        toward = engine::Vec2(0, -kBob);
        m_hand->setRotation(0);
    } else {
        tip = engine::Vec2(box.getMidX(), box.getMinY() - kGap);
        toward = engine::Vec2(0, kBob);
        m_hand->setRotation(180);
    }
    // The old bob must end first, or its moves would add to the new ones.
    m_hand->stopActionByTag(kBobAction);
    // Starts one bob away from the tip: for a right edge at 500 the hand swings from 514 to 504
    // and back, so it never covers the box.
    m_hand->setPosition(tip - toward);
    auto* bob = engine::RepeatForever::create(engine::Sequence::create(
        engine::MoveBy::create(0.4f, toward), engine::MoveBy::create(0.4f, -toward)));
    bob->setTag(kBobAction);
    m_hand->runAction(bob);
    m_hand->setVisible(true);
    m_pointed = box;
    m_fromRight = fromRight;
}

void Node_Guide::hidePointer() {
    m_hand->stopActionByTag(kBobAction);
    m_hand->setVisible(false);
    m_pointed = engine::Rect();
}
