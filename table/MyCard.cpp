#include "table/MyCard.h"

#include "engine/scene/Actions.h"
#include "table/TablePace.h"

namespace {
// Tag of the slide back started by moveToEnd, so a later touch can end it first.
constexpr int kSlideTag = 0x51de;
}  // namespace

MyCard* MyCard::MyCardWithFrameName(const std::string& name) {
    return engine::createWith(new MyCard(), [&](MyCard* c) { return c->initWithFrameName(name); });
}

void MyCard::onTouched() {
    if (m_cardState == CS_RESTING) {
        onTouchIn();
    } else if (m_cardState == CS_RAISED) {
        onTouchOut();
    }
}

void MyCard::onTouchIn() {
    finishSlide();
    if (m_cardState == CS_RESTING) {
        m_homePos = getPosition();
    }
    setPosition(m_homePos.x, m_homePos.y + kRaiseHeight);
    m_cardState = CS_RAISED;
}

void MyCard::onTouchOut() {
    finishSlide();
    setPosition(m_homePos);
    m_cardState = CS_RESTING;
}

void MyCard::moveToEnd() {
    finishSlide();
    m_cardState = CS_RESTING;
    engine::Action* slide =
        engine::MoveTo::create(kSlideBackSeconds * table_pace::factor(), m_homePos);
    slide->setTag(kSlideTag);
    runAction(slide);
}

void MyCard::setDisplayFrameName(const std::string& name) {
    Card::setDisplayFrameName(name);
    m_cardState = CS_RESTING;
}

void MyCard::placeAt(const engine::Vec2& position) {
    stopActionByTag(kSlideTag);
    m_homePos = position;
    setPosition(position);
    m_cardState = CS_RESTING;
}

void MyCard::finishSlide() {
    // A tile touched while sliding back starts from its place, not from mid-way.
    if (getActionByTag(kSlideTag)) {
        stopActionByTag(kSlideTag);
        setPosition(m_homePos);
    }
}
