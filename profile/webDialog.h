// One web page (the user agreement, the privacy policy) in the platform's web view, on a
// white full-screen layer over the running scene; its close button removes it.
#pragma once

#include <string>

#include "engine/scene/LayerColor.h"

namespace engine::ui {
class WebView;
}

class webDialog : public engine::LayerColor {
  public:
    // Builds the dialog over the running scene and returns at once. An address that is not
    // http or https is logged and the view stays empty.
    static void Show(const std::string& address);

    static webDialog* create(const std::string& address);
    const char* typeName() const override { return "webDialog"; }

    engine::ui::WebView* webView() const { return m_webView; }

  protected:
    webDialog() = default;

  private:
    bool init(const std::string& address);

    engine::ui::WebView* m_webView = nullptr;
};
