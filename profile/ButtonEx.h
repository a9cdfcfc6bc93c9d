// A button whose caption is a picture chosen by its state (normal or pressed) and kept at its
// natural size however the button itself is scaled. Mall and gift-bag buy buttons, page tabs,
// the exchange panel's buttons and the dialogs' buttons are ButtonEx.
#pragma once

#include <cstdint>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"

class ButtonEx : public engine::ui::Button {
  public:
    struct CharMapAttr {
        std::string file;  // sprite frame of the caption; empty means no picture
        int32_t itemWidth = 0;
        int32_t itemHeight = 0;
        int32_t startChar = 48;

        CharMapAttr() = default;
        CharMapAttr(std::string file, int32_t itemWidth, int32_t itemHeight, int32_t startChar)
            : file(std::move(file)),
              itemWidth(itemWidth),
              itemHeight(itemHeight),
              startChar(startChar) {}
    };
    struct Style {
        CharMapAttr normal;
        CharMapAttr pressed;
    };

    ENGINE_CREATE_FUNC(ButtonEx)
    bool init() override;
    const char* typeName() const override { return "ButtonEx"; }

    // The base button's touch handling, then the caption of the new state.
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;

    // Shows the caption of the current state.
    void redraw();
    // Shows attr as the caption; an empty file keeps the caption shown so far.
    void setTitleCharMapAttr(const CharMapAttr& attr);

    Style m_style;
    Style m_secondStyle;
    bool m_useSecondStyle = false;

    engine::Sprite* titleSprite() const { return m_title; }
    bool isPressedDown() const { return m_pressed; }

  protected:
    ButtonEx() = default;

  private:
    engine::Sprite* m_title = nullptr;
    bool m_pressed = false;
};
