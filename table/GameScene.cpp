/*
 * Fills the scene with one centred background and hangs two grass pictures on it as its children,
 * so they are placed in the background's coordinates, not the screen's.
 */
#include "table/GameScene.h"

#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

bool GameScene::init() {
    if (!engine::Scene::init()) {
        return false;
    }
    // The previous screen's pictures that nothing shows any more.
    engine::TextureCache::getInstance().removeUnusedTextures();

    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    auto* background = engine::Sprite::createWithSpriteFrameName("img_yxz_bg.png");
    background->setPosition(visible.width / 2, visible.height / 2);
    addChild(background);

    // The grass sits in the screen's lower corners, whatever part of the background shows.
    const engine::Size size = background->getContentSize();
    // The centred background overhangs the screen equally on both sides, so the screen's lower
    // left corner lies half the difference inside it: a 1280 wide picture on a 960 wide screen
    // gives x = 160.
    const engine::Vec2 screenOrigin((size.width - visible.width) / 2,
                                    (size.height - visible.height) / 2);
    auto* left = engine::Sprite::createWithSpriteFrameName("img_yxz_grass.png");
    left->setAnchorPoint(engine::Vec2(0, 0));
    left->setPosition(screenOrigin);
    background->addChild(left);
    auto* right = engine::Sprite::createWithSpriteFrameName("img_yxz_grass0.png");
    right->setAnchorPoint(engine::Vec2(1, 0));
    right->setPosition(screenOrigin.x + visible.width, screenOrigin.y);
    background->addChild(right);
    return true;
}
