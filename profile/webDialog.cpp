/*
 * Opens a web address in a centred view on a white layer: Show creates the dialog, and init loads
 * the address only after checking it.
 */
#include "profile/webDialog.h"

#include "base/WriteLog.h"
#include "engine/scene/Director.h"
#include "engine/ui/BrowserLauncher.h"
#include "engine/ui/WebView.h"
#include "profile/DialogInput.h"

void webDialog::Show(const std::string& address) {
    if (webDialog* dialog = create(address)) {
        ShowOverRunningScene(dialog);
    }
}

webDialog* webDialog::create(const std::string& address) {
    return engine::createWith(new webDialog(), [&](webDialog* d) { return d->init(address); });
}

bool webDialog::init(const std::string& address) {
    if (!engine::LayerColor::initWithColor(engine::Color4B(255, 255, 255, 255))) {
        return false;
    }
    setName("webDialog");
    AddPageCloseButton(this);
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();

    // Takes 70% of each dimension: 896 by 504 on a 1280 by 720 screen, with margins of 192 and
    // 108.
    m_webView =
        engine::ui::WebView::create(engine::Size(0.7f * visible.width, 0.7f * visible.height));
    m_webView->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    m_webView->setPosition(visible.width / 2, visible.height / 2);
    // A refused address does not fail init, so the dialog still opens with its close button.
    if (engine::ui::isOpenableAddress(address)) {
        m_webView->loadURL(address);
    } else {
        WriteLog("网页地址不是 http 或 https, 不打开");
    }
    addChild(m_webView);

    BlockInputBelow(this);
    return true;
}
