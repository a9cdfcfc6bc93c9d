// Stands in for the phone's web view on desktops: a panel of the given size that shows the
// page's address and a button that opens it in the user's browser.
#pragma once

#include <string>

#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"

namespace engine::ui {

class WebView : public Layout {
  public:
    static WebView* create(const Size& size);
    const char* typeName() const override { return "WebView"; }

    void loadURL(const std::string& address);
    const std::string& getURL() const { return address_; }
    // What the button does: opens the address when it is http or https.
    bool openInBrowser() const;
    Button* getOpenButton() const { return open_; }

    void setContentSize(const Size& size) override;
    void dumpProperties(mjjson::Json& node) const override;

  protected:
    WebView() = default;

  private:
    bool init(const Size& size);
    void layoutChildren();

    std::string address_;
    Label* addressLabel_ = nullptr;
    Button* open_ = nullptr;
    Layout* buttonFace_ = nullptr;
};

}  // namespace engine::ui
