/*
 * Builds a capsule-shaped button in one of two colours, with a white caption and a click action,
 * and returns null when the button cannot be created.
 */
#include "table/CapsuleButton.h"

#include <utility>

#include "engine/ui/Button.h"

engine::ui::Button* makeCapsuleButton(const char* name, const char* caption,
                                      const engine::Size& size, float captionSize,
                                      std::function<void()> action, CapsuleColour colour) {
    const bool green = colour == CapsuleColour::Green;
    auto* button =
        engine::ui::Button::create(green ? "btn_normal_lvse.png" : "btn_normal_lanse.png",
                                   green ? "btn_pressed_lvse.png" : "btn_pressed_lanse.png", "",
                                   engine::ui::Widget::TextureResType::PLIST);
    if (!button) {
        return nullptr;
    }
    button->setName(name);
    // Nine-slice drawing stretches the middle of the picture, so the rounded ends keep their shape
    // at other sizes.
    button->setScale9Enabled(true);
    button->setContentSize(size);
    button->setTitleFontSize(captionSize);
    button->setTitleColor(engine::Color3B(255, 255, 255));
    button->setTitleText(caption);
    // The button owns the action, which must not be empty: calling an empty std::function throws.
    button->addClickEventListener([action = std::move(action)](engine::Ref*) { action(); });
    return button;
}
