/*
 * Builds a panel with the address text and a button under it, and hands the address to the browser
 * when the button is clicked. Every size change, including the one that ends init, goes through
 * setContentSize into layoutChildren, which places both children from the panel's size.
 */
#include "engine/ui/WebView.h"

#include "base/Json.h"
#include "engine/ui/BrowserLauncher.h"

namespace engine::ui {

namespace {

constexpr float kButtonWidth = 200;
constexpr float kButtonHeight = 48;

}  // namespace

WebView* WebView::create(const Size& size) {
    return createWith(new WebView(), [&](WebView* w) { return w->init(size); });
}

bool WebView::init(const Size& size) {
    if (!Layout::init()) {
        return false;
    }
    setBackGroundColor(Color3B(250, 250, 245));
    addressLabel_ = Label::createWithSystemFont("", "", 20);
    addressLabel_->setTextColor(Color4B(40, 40, 40, 255));
    addressLabel_->setAlignment(TextHAlignment::CENTER, TextVAlignment::CENTER);
    addChild(addressLabel_);

    open_ = Button::create();
    open_->setContentSize(Size(kButtonWidth, kButtonHeight));
    buttonFace_ = Layout::create();
    // The face takes its size from the button once, here, so the button must be sized first.
    buttonFace_->setContentSize(open_->getContentSize());
    buttonFace_->setBackGroundColor(Color3B(40, 120, 200));
    open_->addChild(buttonFace_, -1);
    open_->setTitleText("在浏览器中打开");
    open_->setTitleFontSize(22);
    open_->addClickEventListener([this](Ref*) { openInBrowser(); });
    addChild(open_);
    setContentSize(size);
    return true;
}

void WebView::loadURL(const std::string& address) {
    address_ = address;
    addressLabel_->setString(address);
}

bool WebView::openInBrowser() const {
    // The qualified name is needed: a plain openInBrowser would find this member, which takes no
    // argument.
    return engine::ui::openInBrowser(address_);
}

void WebView::setContentSize(const Size& size) {
    Layout::setContentSize(size);
    layoutChildren();
}

void WebView::layoutChildren() {
    // A size set before init has made the label leaves nothing to place.
    if (!addressLabel_) {
        return;
    }
    const Size size = getContentSize();
    addressLabel_->setDimensions(std::max(size.width - 40, 1.0f), 0);
    addressLabel_->setPosition(size.width / 2, size.height * 0.6f);
    // Below a height of 64 the second bound wins: at 60 the button sits at 12, not 15.
    open_->setPosition(size.width / 2, std::min(size.height * 0.25f, size.height - kButtonHeight));
}

void WebView::dumpProperties(mjjson::Json& node) const {
    Layout::dumpProperties(node);
    node["url"] = address_;
}

}  // namespace engine::ui
