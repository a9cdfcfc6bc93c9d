/*
 * Builds the replay's control buttons and step text, and passes each tap to a callback given at
 * creation. It keeps no replay state: create runs build, which makes the widgets, places them from
 * the visible size and adds them as children. After that the owner calls refresh to set the
 * captions, the step reached and which step buttons can be tapped; a tap by itself changes no
 * caption here.
 */
#include "table/Node_ReplayBar.h"

#include <string>
#include <utility>

#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/render/Label.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "table/CapsuleButton.h"

namespace {

using engine::ui::Widget;

const engine::Size kButtonSize(80, 40);
constexpr float kGap = 6;
constexpr float kCaptionSize = 20;
constexpr float kEdge = 12;  // from the screen's right and top edges

engine::ui::Button* Capsule(const char* name, const char* caption, std::function<void()> action) {
    return makeCapsuleButton(name, caption, kButtonSize, kCaptionSize, std::move(action));
}

}  // namespace

Node_ReplayBar* Node_ReplayBar::create(Actions actions) {
    return engine::createWith(new Node_ReplayBar(),
                              [&](Node_ReplayBar* bar) { return bar->build(std::move(actions)); });
}

bool Node_ReplayBar::build(Actions actions) {
    if (!engine::Node::init()) {
        return false;
    }
    // These captions are those of a paused replay at single speed and stand until the first
    // refresh.
    m_back = Capsule("stepBack", "后退", actions.back);
    m_play = Capsule("play", "播放", actions.playOrPause);
    m_forward = Capsule("stepForward", "前进", actions.forward);
    m_speed = Capsule("speed", "1倍速", actions.speed);
    m_leave = engine::ui::Button::create("btn_normal_back.png", "btn_pressed_back.png", "",
                                         Widget::TextureResType::PLIST);
    m_stepLabel = engine::Label::createWithSystemFont("", "", 18);
    if (!m_back || !m_play || !m_forward || !m_speed || !m_leave || !m_stepLabel) {
        return false;
    }
    // Centres, measured from the top-right corner: forward is 12 + 40 = 52 in, play 86 further at
    // 138 and back at 224, all 32 down; the second row is 46 lower, at 78.
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const float top = visible.height - kEdge - kButtonSize.height / 2;
    const float right = visible.width - kEdge - kButtonSize.width / 2;
    const float step = kButtonSize.width + kGap;
    m_forward->setPosition(right, top);
    m_play->setPosition(right - step, top);
    m_back->setPosition(right - 2 * step, top);
    const float second = top - kButtonSize.height - kGap;
    m_speed->setPosition(right, second);
    // Anchored at its right end, so that a longer step text grows leftward, away from the speed
    // button.
    m_stepLabel->setAnchorPoint(engine::Vec2(1, 0.5f));
    m_stepLabel->setColor(engine::Color3B(255, 240, 190));
    m_stepLabel->setPosition(right - kButtonSize.width / 2 - kGap, second);
    m_stepLabel->setName("step");
    m_leave->setName("leave");
    // Where the table's own back button stands in play.
    m_leave->setPosition(15 + m_leave->getContentSize().width / 2,
                         visible.height - 15 - m_leave->getContentSize().height / 2);
    m_leave->addClickEventListener([leave = actions.leave](engine::Ref*) { leave(); });
    // The platform's back key leaves too (the result screen, laid above, takes it first).
    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [leave = actions.leave](engine::KeyCode key, engine::Event* event) {
        if (key == engine::KeyCode::Back) {
            event->stopPropagation();
            leave();
        }
    };
    engine::EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(keys, this);
    for (engine::Node* child :
         {static_cast<engine::Node*>(m_back), static_cast<engine::Node*>(m_play),
          static_cast<engine::Node*>(m_forward), static_cast<engine::Node*>(m_speed),
          static_cast<engine::Node*>(m_leave), static_cast<engine::Node*>(m_stepLabel)}) {
        addChild(child);
    }
    return true;
}

void Node_ReplayBar::refresh(size_t step, size_t steps, bool playing, bool fast) {
    m_stepLabel->setString("第 " + std::to_string(step) + "/" + std::to_string(steps) + " 步");
    // This caption names what a tap will do, while the speed caption names the speed now in force.
    m_play->setTitleText(playing ? "暂停" : "播放");
    m_speed->setTitleText(fast ? "2倍速" : "1倍速");
    // At step 0 only forward can be tapped and at the last step only back; with no steps at all,
    // neither.
    m_back->setEnabled(step > 0);
    m_forward->setEnabled(step < steps);
}
