/*
 * Builds a modal question as a dark layer with a board, a heading, a text and two buttons, and
 * passes the player's choice to one of two callbacks. Creation lays out the nodes and registers
 * the input listeners first, then stores the callbacks. Both buttons lead to answer, which closes
 * the sheet before it runs the chosen action.
 */
#include "host/HostSheet.h"

#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"

namespace {
using engine::ui::Widget;
const engine::Color4B kBrown(120, 40, 10, 255);
}  // namespace

HostSheet* HostSheet::create(const std::string& heading, bool headingIsPicture,
                             const std::string& text, std::function<void()> onConfirm,
                             std::function<void()> onCancel) {
    HostSheet* sheet = engine::createWith(
        new HostSheet(), [&](HostSheet* s) { return s->init(heading, headingIsPicture, text); });
    // The callbacks can be stored after init because the buttons read them only when clicked.
    if (sheet) {
        sheet->m_onConfirm = std::move(onConfirm);
        sheet->m_onCancel = std::move(onCancel);
    }
    return sheet;
}

bool HostSheet::init(const std::string& heading, bool headingIsPicture, const std::string& text) {
    if (!engine::LayerColor::initWithColor(engine::Color4B(0, 0, 0, kOpacity))) {
        return false;
    }
    // Both atlases have to be loaded before the sprites and buttons below look up their frames by
    // name.
    auto& frames = engine::SpriteFrameCache::getInstance();
    frames.addSpriteFramesWithFile("Image/Common.plist");
    frames.addSpriteFramesWithFile("Image/MessageBox.plist");
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();

    auto* board = engine::Sprite::createWithSpriteFrameName("img_tck_bg.png");
    board->setName("board");
    board->setPosition(visible.width / 2, visible.height / 2);
    addChild(board);
    const engine::Size size = board->getContentSize();

    // Either kind of heading is handled as a plain node from here on, so both share one name and
    // position.
    engine::Node* title = nullptr;
    if (headingIsPicture) {
        title = engine::Sprite::createWithSpriteFrameName(heading);
    } else {
        auto* label = engine::Label::createWithSystemFont(heading, "Arial", 30);
        label->setTextColor(kBrown);
        label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        title = label;
    }
    title->setName("heading");
    title->setPosition(0.5f * size.width, 0.875f * size.height);
    board->addChild(title);

    auto* body = engine::Label::createWithSystemFont(text, "Arial", 22);
    body->setName("text");
    body->setTextColor(kBrown);
    // Anchored at its top edge, the text grows downwards from 0.68 of the board's height, so a
    // longer text does not move up into the heading.
    body->setAnchorPoint(engine::Vec2(0.5f, 1));
    body->setDimensions(0.8f * size.width, 0);
    body->setHorizontalAlignment(engine::TextHAlignment::CENTER);
    body->setPosition(0.5f * size.width, 0.68f * size.height);
    board->addChild(body);

    m_cancel = makeButton(board, "btn_normal_lanse.png", "btn_pressed_lanse.png",
                          "img_tck_zi_qx.png", 0.25f);
    m_cancel->setName("cancel");
    m_cancel->addClickEventListener([this](engine::Ref*) { answer(false); });
    m_confirm = makeButton(board, "btn_normal_lvse.png", "btn_pressed_lvse.png",
                           "img_tck_zi_qr.png", 0.75f);
    m_confirm->setName("confirm");
    m_confirm->addClickEventListener([this](engine::Ref*) { answer(true); });

    // Claiming every touch that reaches the layer, and swallowing it, keeps the screen behind from
    // reacting while the question is open.
    auto* touches = engine::EventListenerTouchOneByOne::create();
    touches->setSwallowTouches(true);
    touches->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    auto* keys = engine::EventListenerKeyboard::create();
    // Stopping both the press and the release matters: a listener behind that acts on release
    // would otherwise still see the key.
    keys->onKeyPressed = [](engine::KeyCode, engine::Event* event) { event->stopPropagation(); };
    keys->onKeyReleased = [](engine::KeyCode, engine::Event* event) { event->stopPropagation(); };
    auto* dispatcher = engine::EventDispatcher::getInstance();
    dispatcher->addEventListenerWithSceneGraphPriority(touches, this);
    dispatcher->addEventListenerWithSceneGraphPriority(keys, this);
    return true;
}

// `x` is a fraction of the board's width: 0.25 puts cancel in the left half and 0.75 puts confirm
// in the right half, at the same height.
engine::ui::Button* HostSheet::makeButton(engine::Sprite* board, const char* normal,
                                          const char* pressed, const char* caption, float x) {
    auto* button = engine::ui::Button::create(normal, pressed, "", Widget::TextureResType::PLIST);
    button->setTitleImage(caption, Widget::TextureResType::PLIST);
    button->setScale(0.8f);
    const engine::Size size = board->getContentSize();
    button->setPosition(x * size.width, 0.2f * size.height);
    board->addChild(button);
    return button;
}

void HostSheet::answer(bool confirmed) {
    if (m_answered) {
        return;
    }
    m_answered = true;
    // The action moves into a local because removing the sheet may destroy it together with its
    // members; nothing after the removal may touch a member. Only the chosen callback is moved.
    std::function<void()> action = std::move(confirmed ? m_onConfirm : m_onCancel);
    removeFromParent();
    // An empty callback is allowed and means that closing the sheet is all there is to do.
    if (action) {
        action();
    }
}
