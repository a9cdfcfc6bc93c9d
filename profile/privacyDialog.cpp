/*
 * Builds the agreement dialog: a dimmed layer with a board that holds two page links, a decline
 * button and an accept button. Show() creates it complete, with the input beneath already blocked,
 * and then hangs it over the running scene. The links and the decline button leave it in place;
 * accepting runs the stored callback and removes it.
 */
#include "profile/privacyDialog.h"

#include <string>

#include "bridge/HostCalls.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "profile/ButtonEx.h"
#include "profile/DialogInput.h"
#include "profile/GameSettings.h"
#include "profile/textDialog.h"

namespace {

using engine::ui::Widget;

// Without a store-channel address the game's own page stands in.
engine::ui::Button* linkButton(const char* picture, float x, float y, std::string address,
                               const char* title, const char* file) {
    auto* button = engine::ui::Button::create(picture, picture, "", Widget::TextureResType::PLIST);
    button->setPosition(x, y);
    // The lambda owns the address, but title and file are plain pointers and must outlive the
    // button, so pass literals or other lasting text.
    button->addClickEventListener([address = std::move(address), title, file](engine::Ref*) {
        textDialog::ShowPage(address, title, file);
    });
    return button;
}

}  // namespace

void privacyDialog::Show(std::function<void()> onAccept) {
    if (privacyDialog* dialog = create(std::move(onAccept))) {
        // Without a running scene the dialog is not shown, and onAccept is not called.
        ShowOverRunningScene(dialog);
    }
}

privacyDialog* privacyDialog::create(std::function<void()> onAccept) {
    return engine::createWith(new privacyDialog(),
                              [&](privacyDialog* d) { return d->init(std::move(onAccept)); });
}

bool privacyDialog::init(std::function<void()> onAccept) {
    if (!engine::LayerColor::initWithColor(engine::Color4B(0, 0, 0, 150))) {
        return false;
    }
    setName("privacyDialog");
    m_onAccept = std::move(onAccept);
    auto& frames = engine::SpriteFrameCache::getInstance();
    // The pictures below are looked up by frame name, so both atlases are loaded before the
    // sprites and buttons are made.
    frames.addSpriteFramesWithFile(kAtlas);
    frames.addSpriteFramesWithFile(kMessageBoxAtlas);
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();

    // Everything below sits on the board, in its own unscaled units.
    auto* board = engine::Sprite::createWithSpriteFrameName("img_diban2.png");
    board->setName("board");
    board->setPosition(visible.width / 2, visible.height / 2);
    // Offsets on the board shrink with it: an x of 181 shows as 108.6 units from its left edge.
    board->setScale(0.6f);
    addChild(board);
    const engine::Size size = board->getContentSize();

    auto* heading = engine::Sprite::createWithSpriteFrameName("img_wenzi.png");
    heading->setPosition(size.width / 2, size.height - 30);
    board->addChild(heading);
    auto* terms = engine::Sprite::createWithSpriteFrameName("img_wenzi2.png");
    terms->setPosition(size.width / 2, 366);
    board->addChild(terms);

    // Each link button takes its own copy of the address, so a later GameSettings::reload() does
    // not change a dialog already built.
    const GameSettings& settings = GameSettings::get();
    engine::ui::Button* agreement =
        linkButton("btn_wenzi3.png", 181, 132, settings.channelAgreementUrl, "用户协议",
                   textDialog::kUserAgreementFile);
    agreement->setName("agreement");
    board->addChild(agreement);
    engine::ui::Button* privacy = linkButton("btn_wenzi4.png", 360, 132, settings.channelPrivacyUrl,
                                             "隐私协议", textDialog::kPrivacyPolicyFile);
    privacy->setName("privacy");
    board->addChild(privacy);

    auto* decline = ButtonEx::create();
    decline->setName("decline");
    decline->loadTextures("btn_wenzi5.png", "btn_wenzi5.png", "", Widget::TextureResType::PLIST);
    decline->setPosition(104, 54);
    // The host's exit dialog decides; this one stays open behind it.
    decline->addClickEventListener([](engine::Ref*) { CallExitGame(); });
    board->addChild(decline);

    auto* accept = ButtonEx::create();
    accept->setName("accept");
    accept->loadTextures("btn_diban.png", "btn_diban.png", "", Widget::TextureResType::PLIST);
    // Both states share one caption, so a press does not change it.
    accept->m_style.normal = ButtonEx::CharMapAttr("img_wenzi6.png", 0, 0, 48);
    accept->m_style.pressed = accept->m_style.normal;
    // Setting the styles shows nothing by itself; redraw() does. It centres the caption from the
    // button's content size, so the textures are loaded first.
    accept->redraw();
    accept->setPosition(449, 54);
    accept->addClickEventListener([this](engine::Ref*) {
        // The callback may open the next screen; the dialog goes after it either way.
        engine::RefPtr<privacyDialog> keep(this);
        // An empty callback is allowed; accepting then only closes the dialog.
        if (m_onAccept) {
            m_onAccept();
        }
        removeFromParent();
    });
    board->addChild(accept);

    BlockInputBelow(this);
    return true;
}
