/*
 * Builds the auto-play button and its banner once, then only places them and switches their look.
 * Both buttons hold a copy of the same callback, so a tap on either reports the same thing and
 * changes no picture here: the look follows when the owner calls setOn. The banner's width is
 * fixed from its text and button while building, and place uses it to align the right edge, so
 * place and setOn may come in either order.
 */
#include "table/Node_AutoPlay.h"

#include "engine/render/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/ui/Button.h"

namespace {

using engine::ui::Widget;

constexpr float kCaptionSize = 20;
constexpr float kBannerTextSize = 16;
constexpr float kBannerPadding = 10;
// A little see-through, as a notice over the felt.
const engine::Color4B kBannerColour(20, 40, 30, 190);
const engine::Color4B kBannerTextColour(255, 230, 140, 255);
// Off: the blue capsule asks to hand the moves over; on: the yellow one stands out while the
// computer plays.
constexpr const char* kOffPicture = "btn_normal_lanse.png";
constexpr const char* kOffPressed = "btn_pressed_lanse.png";
constexpr const char* kOnPicture = "btn_normal_huangse.png";
constexpr const char* kOnPressed = "btn_pressed_huangse.png";

// The caption size is divided by the scale because scaling the button shrinks its title too: 20 /
// 0.6 is about 33.3, which shows as 20 again.
engine::ui::Button* capsule(const char* normal, const char* pressed, const char* caption,
                            float scale) {
    auto* button = engine::ui::Button::create(normal, pressed, "", Widget::TextureResType::PLIST);
    if (!button) {
        return nullptr;
    }
    button->setScale(scale);
    button->setTitleFontSize(kCaptionSize / scale);
    button->setTitleColor(engine::Color3B(255, 255, 255));
    button->setTitleText(caption);
    return button;
}

}  // namespace

Node_AutoPlay* Node_AutoPlay::create(std::function<void()> onTap) {
    return engine::createWith(new Node_AutoPlay(),
                              [&](Node_AutoPlay* node) { return node->build(std::move(onTap)); });
}

bool Node_AutoPlay::build(std::function<void()> onTap) {
    if (!engine::Node::init()) {
        return false;
    }
    setName("autoPlay");
    m_button = capsule(kOffPicture, kOffPressed, kOffCaption, kButtonScale);
    m_takeOver =
        capsule("btn_normal_lvse.png", "btn_pressed_lvse.png", kTakeOverCaption, kTakeOverScale);
    auto* text = engine::Label::createWithSystemFont(kBannerText, "Arial", kBannerTextSize);
    auto* strip = engine::LayerColor::create(kBannerColour);
    // All four parts are checked before any is attached, so the other methods can use them without
    // null checks.
    if (!m_button || !m_takeOver || !text || !strip) {
        return false;
    }
    m_button->setName("autoPlayButton");
    m_button->setAnchorPoint(engine::Vec2(1, 0.5f));
    m_button->addClickEventListener([onTap](engine::Ref*) { onTap(); });
    addChild(m_button);

    // The content size leaves the scale out, so it is multiplied in: a 180 x 64 picture takes 81 x
    // 28.8, within the banner's height of 32. The three paddings go before, between and after text
    // and button.
    const engine::Size takeOverSize = m_takeOver->getContentSize() * kTakeOverScale;
    const float textWidth = text->getContentSize().width;
    strip->setContentSize(
        engine::Size(3 * kBannerPadding + textWidth + takeOverSize.width, kBannerHeight));
    strip->setName("autoPlayBanner");
    text->setTextColor(kBannerTextColour);
    text->setAnchorPoint(engine::Vec2(0, 0.5f));
    text->setPosition(kBannerPadding, kBannerHeight / 2);
    strip->addChild(text);
    m_takeOver->setName("autoPlayTakeOver");
    m_takeOver->setAnchorPoint(engine::Vec2(1, 0.5f));
    m_takeOver->setPosition(strip->getContentSize().width - kBannerPadding, kBannerHeight / 2);
    m_takeOver->addClickEventListener([onTap](engine::Ref*) { onTap(); });
    strip->addChild(m_takeOver);
    strip->setVisible(false);
    m_banner = strip;
    addChild(strip);
    return true;
}

void Node_AutoPlay::place(const engine::Vec2& rightMiddle, const engine::Vec2& bannerTopRight) {
    m_button->setPosition(rightMiddle);
    // The banner is positioned by its lower left corner: 300 wide with its top right at (900,
    // 600), it goes to (600, 568).
    const engine::Size size = m_banner->getContentSize();
    m_banner->setPosition(bannerTopRight.x - size.width, bannerTopRight.y - size.height);
}

void Node_AutoPlay::setOn(bool on) {
    m_on = on;
    m_button->loadTextures(on ? kOnPicture : kOffPicture, on ? kOnPressed : kOffPressed, "",
                           Widget::TextureResType::PLIST);
    m_button->setTitleText(on ? kOnCaption : kOffCaption);
    m_banner->setVisible(on);
}
