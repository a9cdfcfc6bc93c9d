/*
 * Assembles a price strip from a bar picture, a currency mark and a digit label, and returns it
 * without a parent, so the caller has to add it to a node.
 */
#include "lobby/PriceBar.h"

#include <string>

#include "engine/render/Label.h"

engine::Sprite* CreatePriceBar(int yuan) {
    engine::Sprite* bar = engine::Sprite::createWithSpriteFrameName("img_sc_bar.png");
    engine::Sprite* mark = engine::Sprite::createWithSpriteFrameName("img_sc_zi_q.png");
    // The map's cells are 17 by 22 and begin at '0', so '3' is drawn from the fourth cell.
    engine::Label* price = engine::Label::createWithCharMap("img_sc_zi_sz.png", 17, 22, '0');
    if (!bar || !mark || !price) {
        return nullptr;
    }
    bar->setName("priceBar");
    const engine::Size size = bar->getContentSize();
    mark->setPosition(0.3f * size.width, size.height / 2 + 1);
    bar->addChild(mark);
    price->setName("price");
    price->setString(std::to_string(yuan));
    price->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    price->setPosition(0.6f * size.width, size.height / 2 + 1);
    bar->addChild(price);
    return bar;
}
