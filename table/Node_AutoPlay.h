// The table's auto-play (托管) controls: the button beside the settings button that switches
// auto-play on and off, and, while it is on, the banner under it that says the computer player
// moves for the human, with a button to take over. The view only shows the state and
// reports taps; the desk decides.
#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace engine::ui {
class Button;
}

class Node_AutoPlay : public engine::Node {
  public:
    static constexpr const char* kOffCaption = "托管";
    static constexpr const char* kOnCaption = "取消托管";
    static constexpr const char* kBannerText = "托管中：电脑代您出牌";
    static constexpr const char* kTakeOverCaption = "接管";
    // The buttons' pictures are drawn at these scales of the capsule pictures (180 x 64).
    static constexpr float kButtonScale = 0.6f;
    static constexpr float kTakeOverScale = 0.45f;
    static constexpr float kBannerHeight = 32;

    // `onTap` runs for a tap on the button or on the banner's take-over button. Null when a
    // picture is missing.
    static Node_AutoPlay* create(std::function<void()> onTap);
    const char* typeName() const override { return "Node_AutoPlay"; }

    // Places the button with the middle of its right edge at `rightMiddle` and the banner's top
    // right corner at `bannerTopRight` (design units, in the parent's space).
    void place(const engine::Vec2& rightMiddle, const engine::Vec2& bannerTopRight);
    // The button shows what a tap does next; the banner shows while auto-play is on.
    void setOn(bool on);

    engine::ui::Button* button() const { return m_button; }
    engine::Node* banner() const { return m_banner; }
    engine::ui::Button* takeOverButton() const { return m_takeOver; }

  protected:
    Node_AutoPlay() = default;

  private:
    bool build(std::function<void()> onTap);

    engine::ui::Button* m_button = nullptr;
    engine::Node* m_banner = nullptr;
    engine::ui::Button* m_takeOver = nullptr;
    bool m_on = false;
};
