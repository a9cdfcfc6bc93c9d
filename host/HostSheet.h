// The desktop host's modal question: a half-dark layer over the whole screen that swallows
// every touch and key (the back key included), with the confirm dialog's board, a heading,
// a text and a confirm and a cancel button. Either button removes the sheet, then runs its
// action; a sheet runs at most one of them.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/LayerColor.h"

namespace engine {
class Sprite;
namespace ui {
class Button;
}
}  // namespace engine

class HostSheet : public engine::LayerColor {
  public:
    static constexpr uint8_t kOpacity = 128;

    // `heading` is a picture of the confirm dialog's atlas when `headingIsPicture`, else text.
    static HostSheet* create(const std::string& heading, bool headingIsPicture,
                             const std::string& text, std::function<void()> onConfirm,
                             std::function<void()> onCancel);
    const char* typeName() const override { return "HostSheet"; }

    engine::ui::Button* confirmButton() const { return m_confirm; }
    engine::ui::Button* cancelButton() const { return m_cancel; }

  protected:
    HostSheet() = default;

  private:
    bool init(const std::string& heading, bool headingIsPicture, const std::string& text);
    engine::ui::Button* makeButton(engine::Sprite* board, const char* normal, const char* pressed,
                                   const char* caption, float x);
    void answer(bool confirmed);

    engine::ui::Button* m_confirm = nullptr;
    engine::ui::Button* m_cancel = nullptr;
    std::function<void()> m_onConfirm;
    std::function<void()> m_onCancel;
    bool m_answered = false;
};
