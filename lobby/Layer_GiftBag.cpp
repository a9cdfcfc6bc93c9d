/*
 * Builds the panel the gift bags share from a Look record that each subclass's init passes in. The
 * glow and the bag are placed by the screen's size, while the price, the buy button and the close
 * button are children of the bag, placed by fractions of its picture, so they move with it. A
 * missing part makes initWithLook return false before anything is attached.
 */
#include "lobby/Layer_GiftBag.h"

#include "bridge/HostCalls.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Director.h"
#include "lobby/PanelInput.h"
#include "lobby/PriceBar.h"
#include "shell/ProductTable.h"

namespace {

// The price, of the picture's size: in the buy button's row, on the free left of the bag's
// board (the three pictures share that layout); a little smaller than on the mall's cards.
const engine::Vec2 kPriceAt(0.25f, 0.16f);
constexpr float kPriceScale = 0.9f;

}  // namespace

bool Layer_GiftBag::initWithLook(const Look& look) {
    if (!initWithColor(engine::Color4B(0, 0, 0, 128))) {
        return false;
    }
    // The sheets have to be loaded before the sprites and buttons below ask for their frames by
    // name.
    auto& frames = engine::SpriteFrameCache::getInstance();
    frames.addSpriteFramesWithFile("Image/Common.plist");
    frames.addSpriteFramesWithFile("Image/Mall.plist");
    frames.addSpriteFramesWithFile("Image/GiftBag.plist");
    setName(look.name);
    m_productId = look.productId;

    engine::Sprite* glow = engine::Sprite::createWithSpriteFrameName("img_lb_bg04.png");
    engine::Sprite* bag = engine::Sprite::createWithSpriteFrameName(look.picture);
    m_buy = ButtonEx::create();
    m_close = engine::ui::Button::create("btn_normal_x.png", "btn_pressed_x.png", "",
                                         engine::ui::Widget::TextureResType::PLIST);
    engine::Sprite* price = CreatePriceBar(PriceForProduct(look.productId));
    if (!glow || !bag || !m_buy || !m_close || !price) {
        return false;
    }
    const engine::Size screen = engine::Director::getInstance()->getVisibleSize();
    glow->setName("glow");
    glow->setPosition(look.glow.x * screen.width, look.glow.y * screen.height);
    // One step lasts a second, so at 120 degrees a step the glow makes a full turn in three
    // seconds.
    glow->runAction(
        engine::RepeatForever::create(engine::RotateBy::create(1, kGlowDegreesPerSecond)));
    // Added before the bag, so it is drawn behind it.
    addChild(glow);
    bag->setName("bag");
    bag->setPosition(screen.width / 2, screen.height / 2);
    addChild(bag);

    const engine::Size picture = bag->getContentSize();
    price->setScale(kPriceScale);
    // On a picture 800 by 500 the price stands at (200, 80).
    price->setPosition(kPriceAt.x * picture.width, kPriceAt.y * picture.height);
    bag->addChild(price);

    m_buy->setName("buy");
    m_buy->loadTextures("btn_normal_lanse.png", "btn_pressed_lanse.png", "",
                        engine::ui::Widget::TextureResType::PLIST);
    m_buy->m_style.normal = ButtonEx::CharMapAttr("img_sc_zi_gm.png", 0, 0, '0');
    m_buy->m_style.pressed = ButtonEx::CharMapAttr("img_sc_zi_gm01.png", 0, 0, '0');
    m_buy->setScale(look.buyScale);
    m_buy->redraw();
    m_buy->setPosition(picture.width / 2, look.buyHeight * picture.height);
    m_buy->addClickEventListener([this](engine::Ref*) { CallBuyDiamondcount(m_productId); });
    bag->addChild(m_buy);

    m_close->setName("close");
    // The anchor puts the point two thirds across and two thirds up the button on the plate's
    // corner. On a picture 1000 wide that corner is at x = 943.
    m_close->setAnchorPoint(engine::Vec2(2.0f / 3, 2.0f / 3));
    m_close->setPosition(kPlateRight * picture.width, kPlateTop * picture.height);
    m_close->addClickEventListener([this](engine::Ref*) { removeFromParent(); });
    bag->addChild(m_close);

    // This panel passes no touch handler; the closing callback removes it just as the close button
    // does.
    ClaimInputForPanel(this, nullptr, [this] { removeFromParent(); });
    return true;
}
