// How to reach customer service: the phone number, the user agreement and the privacy policy
// (each opened in a web page dialog) and the version of the application. Opened from the
// settings panel; a full-screen layer over the running scene that its back arrow removes.
#pragma once

#include "engine/scene/LayerColor.h"

namespace engine::ui {
class Button;
}

class serviceDialog : public engine::LayerColor {
  public:
    static constexpr const char* kAtlas = "Image/privacy.plist";

    // Builds the dialog over the running scene and returns at once.
    static void Show();

    ENGINE_CREATE_FUNC(serviceDialog)
    bool init() override;
    const char* typeName() const override { return "serviceDialog"; }

  protected:
    serviceDialog() = default;

  private:
    engine::ui::Button* makeRow(engine::Node* panel, float y, const char* title);
};
