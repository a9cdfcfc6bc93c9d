#include "lobby/GuidedRound.h"

#include "base/WriteLog.h"
#include "engine/scene/Director.h"
#include "table/GameDesk.h"
#include "table/GameScene.h"

bool OpenGuidedRound() {
    engine::Director* director = engine::Director::getInstance();
    // A second tap before the first table has opened must not stack a second one.
    if (director->isSceneChangePending()) {
        return false;
    }
    GameScene* scene = GameScene::create();
    GameDesk* desk = GameDesk::createGuide();
    if (!scene || !desk) {
        WriteLog("%s", "新手教学牌桌创建失败");
        return false;
    }
    scene->addChild(desk, 0, GameDesk::kName);
    director->pushScene(scene);
    return true;
}
