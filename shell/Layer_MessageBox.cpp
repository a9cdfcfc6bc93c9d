/*
 * Builds the dialog and its input handling in one pass. The sprite sheets are loaded first because
 * the parts are looked up by frame name, then all parts are created and checked, and only then
 * laid out. The listeners read m_modal at each event, so the flag can be changed at any time after
 * creation.
 */
#include "shell/Layer_MessageBox.h"

#include "engine/input/EventDispatcher.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"

namespace {

constexpr float kButtonScale = 0.8f;

// Gives both buttons the same build: a body image and a caption image for the normal and the
// pressed state. Returns null when the button cannot be created, which init checks together with
// the other parts.
ButtonEx* dialogButton(const char* body, const char* bodyPressed, const char* caption,
                       const char* captionPressed) {
    ButtonEx* button = ButtonEx::create();
    if (!button) {
        return nullptr;
    }
    button->loadTextures(body, bodyPressed, "", engine::ui::Widget::TextureResType::PLIST);
    button->setScale(kButtonScale);
    button->m_style.normal = ButtonEx::CharMapAttr(caption, 0, 0, '0');
    button->m_style.pressed = ButtonEx::CharMapAttr(captionPressed, 0, 0, '0');
    // The captions are assigned straight to the style fields, so the redraw has to follow them.
    button->redraw();
    return button;
}

}  // namespace

bool Layer_MessageBox::init() {
    if (!initWithColor(engine::Color4B(0, 0, 0, 128))) {
        return false;
    }
    auto& frames = engine::SpriteFrameCache::getInstance();
    frames.addSpriteFramesWithFile("Image/Common.plist");
    frames.addSpriteFramesWithFile("Image/MessageBox.plist");

    m_background = engine::Sprite::createWithSpriteFrameName("img_tck_bg.png");
    engine::Sprite* heading = engine::Sprite::createWithSpriteFrameName("img_tck_zi_wxts.png");
    m_text = engine::Label::createWithSystemFont("", "", 20);
    m_confirm = dialogButton("btn_normal_lvse.png", "btn_pressed_lvse.png", "img_tck_zi_qr.png",
                             "img_tck_zi_qr01.png");
    m_cancel = dialogButton("btn_normal_lanse.png", "btn_pressed_lanse.png", "img_tck_zi_qx.png",
                            "img_tck_zi_qx01.png");
    // One check covers every part before the layout below uses the pointers; a single missing
    // image makes init fail.
    if (!m_background || !heading || !m_text || !m_confirm || !m_cancel) {
        return false;
    }
    const engine::Size screen = engine::Director::getInstance()->getVisibleSize();
    m_background->setPosition(screen.width / 2, screen.height / 2);
    addChild(m_background);
    const engine::Size box = m_background->getContentSize();
    // Children are placed relative to the box, not the screen, so the fractions follow the size of
    // the background image. In a box 400 wide, confirm sits at 300 and cancel at 100.
    heading->setPosition(0.5f * box.width, 0.875f * box.height);
    m_background->addChild(heading);
    m_text->setColor(engine::Color3B(90, 60, 30));
    // The anchor is the top left corner, so longer text grows right and down from a fixed point.
    m_text->setAnchorPoint(engine::Vec2(0, 1));
    m_text->setPosition(0.1f * box.width, 0.68f * box.height);
    m_background->addChild(m_text);
    m_confirm->setPosition(0.75f * box.width, 0.2f * box.height);
    m_background->addChild(m_confirm);
    m_cancel->setPosition(0.25f * box.width, 0.2f * box.height);
    m_background->addChild(m_cancel);

    auto* touches = engine::EventListenerTouchOneByOne::create();
    // The touch is claimed whether or not the dialog is modal, so the move and end handlers follow
    // it; the flag decides only whether the touch goes on to others.
    touches->onTouchBegan = [this](engine::Touch*, engine::Event* event) {
        if (m_modal) {
            event->stopPropagation();
        }
        return true;
    };
    auto stopWhenModal = [this](engine::Touch*, engine::Event* event) {
        if (m_modal) {
            event->stopPropagation();
        }
    };
    touches->onTouchMoved = stopWhenModal;
    touches->onTouchEnded = stopWhenModal;
    touches->onTouchCancelled = stopWhenModal;
    auto* keys = engine::EventListenerKeyboard::create();
    auto stopKey = [this](engine::KeyCode, engine::Event* event) {
        if (m_modal) {
            event->stopPropagation();
        }
    };
    keys->onKeyPressed = stopKey;
    // The back key answers a modal question as its cancel button does, as players expect of
    // a dialog.
    keys->onKeyReleased = [this](engine::KeyCode key, engine::Event* event) {
        if (!m_modal) {
            return;
        }
        // While modal, every released key is stopped here, before the click runs any action. Only
        // the back key on a visible dialog goes on to press cancel.
        event->stopPropagation();
        if (key == engine::KeyCode::Back && isVisible()) {
            m_cancel->performClick();
        }
    };
    auto* dispatcher = engine::EventDispatcher::getInstance();
    dispatcher->addEventListenerWithSceneGraphPriority(touches, this);
    dispatcher->addEventListenerWithSceneGraphPriority(keys, this);
    return true;
}
