/*
 * Opens a table straight from the command-line options, without the lobby. It loads the atlases,
 * resolves the field, puts a desk into a new scene and hands that scene to the director.
 */
#include "app/desktop/TableEntry.h"

#include "app/GameOptions.h"
#include "base/WriteLog.h"
#include "engine/scene/Director.h"
#include "shell/AppDelegate.h"
#include "table/GameDesk.h"
#include "table/GameScene.h"

bool OpenFirstTable(const GameOptions& options) {
    // What the start-up screen would have loaded before the lobby.
    AppDelegate::loadStartUpAtlases();
    const TableField field = ResolveTableField(options);
    WriteLog("立刻开始游戏！！！！%d %d %d %d", field.mode, field.baseStake, field.minCoins,
             field.maxCoins);
    GameScene* scene = GameScene::create();
    GameDesk* desk =
        GameDesk::createGameDesk(field.mode, field.baseStake, field.minCoins, field.maxCoins);
    // Both are checked before they are joined, so the director is not given a scene without its
    // desk.
    if (!scene || !desk) {
        return false;
    }
    scene->addChild(desk, 0, GameDesk::kName);
    engine::Director::getInstance()->runWithScene(scene);
    return true;
}
