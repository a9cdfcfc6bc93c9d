/*
 * Shows help pictures as scrolling pages under tabs, one page visible at a time, inside the shared
 * panel frame. init builds the frame, then the pages, the tabs and the arrow, and selects the
 * first page last, because selectTab uses all of them unchecked. One index ties a row of
 * kPageLooks to its page and its tab, so the three must keep the same order. Later taps run
 * through the same selectTab.
 */
#include "lobby/Scene_Help.h"

#include <algorithm>

#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "lobby/GuidedRound.h"
#include "shell/AppDelegate.h"
#include "table/CapsuleButton.h"

namespace {

struct PageLook {
    // Used three times: as the picture's file name under Image/Help, as the page's node name and,
    // after "tab_", as the tab's node name.
    const char* name;
    const char* title;
    const char* titlePressed;
    float tabX;  // of the panel's width; the tab's right edge
};
// The right edges step by a sixth of the panel's width: 640, 800 and 960 on a panel 960 wide.
constexpr PageLook kPageLooks[Scene_Help::kPageCount] = {
    {"FamiliarQuestion", "img_bz_zi_cjwt.png", "img_bz_zi_cjwt02.png", 4.0f / 6},
    {"BasicPlay", "img_bz_zi_jbwf.png", "img_bz_zi_jbwf02.png", 5.0f / 6},
    {"CaculateFan", "img_bz_zi_fxjs.png", "img_bz_zi_fxjs02.png", 1.0f},
};

constexpr engine::Vec2 kContentPosition(0.0193f, 0.4392f);
constexpr float kPageInset = 10;
constexpr float kCharacterX = 0.8783f;
// Between the coin bar and the tabs, level with the back button.
constexpr engine::Vec2 kGuideButtonPosition(0.43f, 0.936f);
const engine::Size kGuideButtonSize(130, 44);
constexpr float kGuideButtonFont = 22;

}  // namespace

// Wraps the picture as the single item of a list of the given size, so a picture taller than the
// list can be scrolled. The page is returned without a parent; addPages places it.
engine::ui::ListView* Scene_Help::createPage(const std::string& picture, const engine::Size& size) {
    engine::ui::ListView* list = engine::ui::ListView::create();
    engine::ui::Layout* item = engine::ui::Layout::create();
    if (!list || !item) {
        return nullptr;
    }
    item->setBackGroundImage(picture);
    // The item takes the picture's own size, so the image has to be set first.
    item->setContentSize(item->getBackGroundImage()->getContentSize());
    list->setContentSize(size);
    list->pushBackCustomItem(item);
    return list;
}

bool Scene_Help::init() {
    if (!Scene::init()) {
        return false;
    }
    auto& frames = engine::SpriteFrameCache::getInstance();
    // Both atlases are loaded before the frame and the sprites below ask for pictures by name.
    frames.addSpriteFramesWithFile("Image/Mission.plist");
    frames.addSpriteFramesWithFile("Image/Help.plist");
    if (!BuildPanelScreen(this, m_frame)) {
        return false;
    }
    // The bar needs no null test: the frame is built with the default PanelCoins::Shown, which
    // fails without one.
    m_frame.moneyBar->setCoin(AppDelegate::getInstance()->getSaveData().m_coins);
    engine::Sprite* panel = m_frame.panel;
    const engine::Size size = panel->getContentSize();

    engine::Sprite* content = engine::Sprite::createWithSpriteFrameName("img_bz_bg.png");
    engine::Sprite* character = engine::Sprite::createWithSpriteFrameName("img_bz_rw.png");
    if (!content || !character) {
        return false;
    }
    content->setName("content");
    content->setAnchorPoint(engine::Vec2(0, 0.5f));
    content->setPosition(kContentPosition.x * size.width, kContentPosition.y * size.height);
    panel->addChild(content);
    if (!addPages(content) || !addTabs() || !addGuideButton()) {
        return false;
    }
    selectTab(m_tabs[kFirstPage]);

    const engine::Size screen = engine::Director::getInstance()->getVisibleSize();
    character->setName("character");
    character->setAnchorPoint(engine::Vec2(0.5f, 0));
    // Placed by the screen's width, unlike the content, which goes by the panel's. The character
    // stands on the lower edge and, added after the panel at the same order, is drawn over it.
    character->setPosition(kCharacterX * screen.width, 0);
    addChild(character);
    return true;
}

bool Scene_Help::addPages(engine::Sprite* content) {
    const engine::Size frame = content->getContentSize();
    // The inset is taken off both sides: a content picture of 800 by 400 leaves pages of 780 by
    // 380, their top-left corner at (10, 390).
    const engine::Size size(frame.width - 2 * kPageInset, frame.height - 2 * kPageInset);
    for (int i = 0; i < kPageCount; ++i) {
        m_pages[i] = createPage(std::string("Image/Help/") + kPageLooks[i].name + ".png", size);
        if (!m_pages[i]) {
            return false;
        }
        m_pages[i]->setName(kPageLooks[i].name);
        m_pages[i]->setAnchorPoint(engine::Vec2(0, 1));
        m_pages[i]->setPosition(kPageInset, frame.height - kPageInset);
        content->addChild(m_pages[i]);
    }
    return true;
}

bool Scene_Help::addTabs() {
    for (int i = 0; i < kPageCount; ++i) {
        ButtonEx* tab = AddPageTab(m_frame, kPageLooks[i].tabX);
        if (!tab) {
            return false;
        }
        tab->setName(std::string("tab_") + kPageLooks[i].name);
        tab->m_style.normal = ButtonEx::CharMapAttr(kPageLooks[i].title, 0, 0, '0');
        tab->m_style.pressed = ButtonEx::CharMapAttr(kPageLooks[i].titlePressed, 0, 0, '0');
        // The handler passes on its sender, and selectTab finds the page from that, so no index is
        // captured.
        tab->addClickEventListener([this](engine::Ref* sender) { selectTab(sender); });
        m_tabs[i] = tab;
    }
    m_arrow = AddPageArrow(m_frame);
    return m_arrow != nullptr;
}

bool Scene_Help::addGuideButton() {
    m_guide = makeCapsuleButton(
        "guide", "新手教学", kGuideButtonSize, kGuideButtonFont, [] { OpenGuidedRound(); },
        CapsuleColour::Green);
    if (!m_guide) {
        return false;
    }
    const engine::Size size = m_frame.panel->getContentSize();
    m_guide->setPosition(kGuideButtonPosition.x * size.width, kGuideButtonPosition.y * size.height);
    m_frame.panel->addChild(m_guide, 1);
    return true;
}

void Scene_Help::selectTab(engine::Ref* tapped) {
    // Compared by address; an object that is not one of the tabs leaves the selection as it was.
    const auto* known = std::find(m_tabs.begin(), m_tabs.end(), tapped);
    if (known == m_tabs.end()) {
        return;
    }
    // Every tab and page is set afresh, so the previous selection need not be remembered, and
    // tapping the current tab again changes nothing.
    for (int i = 0; i < kPageCount; ++i) {
        const bool current = m_tabs[i] == tapped;
        ShowPageTab(m_tabs[i], current, m_arrow);
        m_pages[i]->setVisible(current);
    }
}
