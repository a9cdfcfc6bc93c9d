/*
 * Shows a titled text page from an asset file, or passes the request to webDialog when an address
 * is given. ShowPage makes that choice; Show creates the layer, and init reads the file while
 * building the scrolling list. A failed read still produces a page, with a short notice as its
 * text.
 */
#include "profile/textDialog.h"

#include "base/WriteLog.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/RegularFile.h"
#include "engine/render/Label.h"
#include "engine/scene/Director.h"
#include "engine/ui/ListView.h"
#include "profile/DialogInput.h"
#include "profile/webDialog.h"

namespace {

// A page is a few thousand characters; a bigger file is not one of ours.
constexpr size_t kPageLimit = 64 * 1024;
constexpr float kTitleSize = 36;
constexpr float kTextSize = 22;
const engine::Color4B kInk(40, 40, 40, 255);

// Treats a file above 65536 bytes like a failed read: it is logged and the notice is returned,
// never a cut-off page.
std::string readPage(const std::string& file) {
    const std::string path = engine::FileUtils::getInstance().fullPathForFilename(file);
    engine::FileRead read = engine::readRegularFile(path, kPageLimit);
    if (!read.ok() || read.moreThanLimit) {
        WriteLog("页面文件 %s 读不出", file.c_str());
        return "页面暂时无法显示。";
    }
    // A member of a local is not moved implicitly on return, so the explicit move avoids copying
    // the text.
    return std::move(read.bytes);
}

}  // namespace

void textDialog::Show(const std::string& title, const std::string& file) {
    if (textDialog* dialog = create(title, file)) {
        ShowOverRunningScene(dialog);
    }
}

// The title and file are used only when the address is empty; otherwise webDialog gets the address
// alone.
void textDialog::ShowPage(const std::string& address, const std::string& title,
                          const std::string& file) {
    if (address.empty()) {
        Show(title, file);
    } else {
        webDialog::Show(address);
    }
}

textDialog* textDialog::create(const std::string& title, const std::string& file) {
    return engine::createWith(new textDialog(),
                              [&](textDialog* d) { return d->init(title, file); });
}

bool textDialog::init(const std::string& title, const std::string& file) {
    if (!engine::LayerColor::initWithColor(engine::Color4B(255, 255, 255, 255))) {
        return false;
    }
    setName("textDialog");
    AddPageCloseButton(this);
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();

    auto* heading = engine::Label::createWithSystemFont(title, "Arial", kTitleSize);
    heading->setName("title");
    heading->setTextColor(kInk);
    heading->setPosition(visible.width / 2, visible.height - 50);
    addChild(heading);

    // The page scrolls in the list: one item, the whole text wrapped to the list's width.
    const engine::Size box(0.8f * visible.width, visible.height - 130);
    m_list = engine::ui::ListView::create();
    m_list->setName("page");
    m_list->setContentSize(box);
    m_list->setAnchorPoint(engine::Vec2(0.5f, 0));
    m_list->setPosition(visible.width / 2, 30);
    addChild(m_list);
    // The zero height leaves the label free to grow with the wrapped text, which is what gives the
    // list something to scroll.
    m_text = engine::Label::createWithSystemFont(readPage(file), "Arial", kTextSize,
                                                 engine::Size(box.width, 0));
    m_text->setTextColor(kInk);
    m_list->pushBackCustomItem(m_text);

    BlockInputBelow(this);
    return true;
}
