/*
 * Builds a full-screen customer-service page in code: a header with a back arrow, a welcome line,
 * a phone line and a panel of three rows. Show creates the layer, init lays it out from the top of
 * the visible area downwards, and the finished layer then goes over the running scene. Heights are
 * chained, so changing one constant moves what lies below it. The two document rows hand over to
 * textDialog::ShowPage, while the version row has no listener. The atlas is loaded before the
 * first box is made because frames are looked up by name.
 */
#include "profile/serviceDialog.h"

#include <string>

#include "bridge/HostCalls.h"
#include "engine/render/Label.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "profile/DialogInput.h"
#include "profile/GameSettings.h"
#include "profile/textDialog.h"

namespace {

using engine::ui::Widget;

constexpr const char* kWhiteBox = "dyAddBtn.png";
// The white box's corners are round within this many pixels.
constexpr float kWhiteBoxCap = 12;
constexpr float kHeaderHeight = 70;
// Three rows at a pitch of 60. The row and line heights in init are literals that rely on this
// total.
constexpr float kPanelHeight = 180;
constexpr float kRowHeight = 55;
constexpr float kTextSize = 26;
constexpr float kRowTextSize = 24;
constexpr float kMargin = 30;
const engine::Color4B kBlack(0, 0, 0, 255);

// Gives the stretchable centre of a frame, keeping cap pixels fixed on each side: a 40 by 40 frame
// with cap 12 yields origin (12, 12) and size 16 by 16. The centre is positive only if the frame
// is larger than twice the cap both ways. An unknown frame yields an empty rectangle.
engine::Rect capsOf(const char* frameName, float cap) {
    engine::SpriteFrame* frame = engine::findSpriteFrame(frameName);
    if (!frame) {
        return engine::Rect();
    }
    const engine::Size size = frame->getOriginalSize();
    return engine::Rect(cap, cap, size.width - 2 * cap, size.height - 2 * cap);
}

engine::Scale9Sprite* whiteBox(float width, float height) {
    auto* box =
        engine::Scale9Sprite::createWithSpriteFrameName(kWhiteBox, capsOf(kWhiteBox, kWhiteBoxCap));
    box->setPreferredSize(engine::Size(width, height));
    return box;
}

engine::Label* blackText(const std::string& text, float size) {
    auto* label = engine::Label::createWithSystemFont(text, "Arial", size);
    label->setTextColor(kBlack);
    return label;
}

}  // namespace

void serviceDialog::Show() {
    if (serviceDialog* dialog = create()) {
        ShowOverRunningScene(dialog);
    }
}

bool serviceDialog::init() {
    if (!engine::LayerColor::initWithColor(engine::Color4B(242, 242, 242, 255))) {
        return false;
    }
    setName("serviceDialog");
    engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(kAtlas);
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const float w = visible.width;
    const float h = visible.height;

    engine::Scale9Sprite* header = whiteBox(w, kHeaderHeight);
    header->setName("header");
    header->setColor(engine::Color3B(215, 215, 215));
    header->setPosition(w / 2, h - kHeaderHeight / 2);
    addChild(header);
    auto* back = engine::ui::Button::create("arow_big.png", "arow_big.png", "",
                                            Widget::TextureResType::PLIST);
    back->setName("back");
    // Children of the header are placed in its own coordinates, so half the header height is its
    // middle line.
    back->setPosition(kMargin, kHeaderHeight / 2);
    back->setScale(0.6f);
    back->addClickEventListener([this](engine::Ref*) { removeFromParent(); });
    header->addChild(back);
    engine::Label* title = blackText("联系客服", 42);
    title->setPosition(w / 2, kHeaderHeight / 2);
    header->addChild(title);

    // With h = 720 the welcome line is centred at 630, the phone line at 594 and the panel at 478,
    // its top edge at 568.
    const float y1 = h - kHeaderHeight - 20;
    engine::Label* welcome = blackText("如遇任何问题，欢迎咨询客服", kTextSize);
    welcome->setPosition(w / 2, y1);
    addChild(welcome);
    const float y2 = y1 - kTextSize - 10;
    // Without a number configured there is no line to call.
    const std::string& number = GameSettings::get().servicePhone;
    if (!number.empty()) {
        engine::Label* phone = blackText("咨询电话：" + number, kTextSize);
        phone->setName("phone");
        phone->setPosition(w / 2, y2);
        addChild(phone);
    }

    engine::Scale9Sprite* panel = whiteBox(w, kPanelHeight);
    panel->setName("panel");
    // Measured from y2 whether or not the phone line was added, so the panel keeps its place
    // without a number.
    panel->setPosition(w / 2, y2 - kTextSize - kPanelHeight / 2);
    addChild(panel);
    // Rows are 55 high and centred at 150, 90 and 30, so these lines fall in the 5-pixel gaps
    // between them. Order 1 draws them above the rows, which are added later.
    for (float lineY : {60.0f, 120.0f}) {
        auto* line = engine::Scale9Sprite::createWithSpriteFrameName("line.png");
        line->setPreferredSize(engine::Size(w, 1));
        line->setPosition(w / 2, lineY);
        panel->addChild(line, 1);
    }

    const auto& settings = GameSettings::get();
    struct Page {
        const char* caption;
        std::string address;
        const char* file;
    };
    const Page pages[] = {
        {"用户协议", settings.userAgreementUrl, textDialog::kUserAgreementFile},
        {"隐私协议", settings.privacyPolicyUrl, textDialog::kPrivacyPolicyFile},
    };
    float rowY = 150;
    for (const auto& [caption, address, file] : pages) {
        engine::ui::Button* row = makeRow(panel, rowY, caption);
        auto* arrow = engine::Sprite::createWithSpriteFrameName("arow_small.png");
        arrow->setAnchorPoint(engine::Vec2(1, 0.5f));
        arrow->setPosition(w - kMargin, kRowHeight / 2);
        row->addChild(arrow);
        // The handler runs after init has returned and pages is gone, so it holds its own copy of
        // the address. The caption and file pointers refer to constant strings and can be copied
        // as they are.
        row->addClickEventListener(
            [caption = caption, address = address, file = file](engine::Ref*) {
                textDialog::ShowPage(address, caption, file);
            });
        rowY -= 60;
    }
    engine::ui::Button* versionRow = makeRow(panel, rowY, "当前版本");
    engine::Label* version = blackText(CallGetVersion(), kRowTextSize);
    version->setName("version");
    version->setAnchorPoint(engine::Vec2(1, 0.5f));
    version->setPosition(w - kMargin, kRowHeight / 2);
    versionRow->addChild(version);

    BlockInputBelow(this);
    return true;
}

// Adds the row to the panel itself, centred at y in panel coordinates, and returns it so that init
// can attach the right-hand part and a listener. The caption also serves as the node's name.
engine::ui::Button* serviceDialog::makeRow(engine::Node* panel, float y, const char* title) {
    const float w = panel->getContentSize().width;
    auto* row = engine::ui::Button::create(kWhiteBox, kWhiteBox, "", Widget::TextureResType::PLIST);
    row->setName(title);
    row->setScale9Enabled(true);
    row->setCapInsets(capsOf(kWhiteBox, kWhiteBoxCap));
    row->setContentSize(engine::Size(w, kRowHeight));
    row->setPosition(w / 2, y);
    panel->addChild(row);
    engine::Label* label = blackText(title, kRowTextSize);
    label->setAnchorPoint(engine::Vec2(0, 0.5f));
    label->setPosition(kMargin, kRowHeight / 2);
    row->addChild(label);
    return row;
}
