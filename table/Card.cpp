/*
 * Creates a tile sprite that stays hidden until it is given a new picture; callers set the tile
 * code and face flag themselves.
 */
#include "table/Card.h"

Card* Card::cardWithFrameName(const std::string& name) {
    return engine::createWith(new Card(), [&](Card* c) { return c->initWithFrameName(name); });
}

bool Card::initWithFrameName(const std::string& name) {
    if (!Sprite::init()) {
        return false;
    }
    setSpriteFrame(name);
    setVisible(false);
    return true;
}

void Card::setDisplayFrameName(const std::string& name) {
    setSpriteFrame(name);
    setVisible(true);
}
