// The privacy-consent dialog of the start-up screen: the terms, links to the store channel's
// user agreement and privacy page, a decline button that asks the host to quit and an accept
// button that removes the dialog.
#pragma once

#include <functional>

#include "engine/scene/LayerColor.h"

class privacyDialog : public engine::LayerColor {
  public:
    static constexpr const char* kAtlas = "Image/privacy.plist";
    static constexpr const char* kMessageBoxAtlas = "Image/MessageBox.plist";

    // Builds the dialog over the running scene and returns at once. onAccept may be empty.
    static void Show(std::function<void()> onAccept);

    static privacyDialog* create(std::function<void()> onAccept);
    const char* typeName() const override { return "privacyDialog"; }

  protected:
    privacyDialog() = default;

  private:
    bool init(std::function<void()> onAccept);

    std::function<void()> m_onAccept;
};
