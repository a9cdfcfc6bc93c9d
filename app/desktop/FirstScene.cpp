#include "app/desktop/FirstScene.h"

#include "app/GameOptions.h"
#include "engine/scene/Director.h"
#include "lobby/Scene_Login.h"
#include "lobby/Scene_Main.h"
#include "shell/AppDelegate.h"

namespace {

bool OpenTable(const GameOptions& options) {
    // What the start-up screen would have loaded before the lobby.
    AppDelegate::loadStartUpAtlases();
    const TableField field = ResolveTableField(options);
    // The table is pushed onto an empty stack, so closing it ends the game.
    return Scene_Main::playGameAtOnce(field.mode, field.baseStake, field.minCoins, field.maxCoins);
}

}  // namespace

bool OpenFirstScene(const GameOptions& options) {
    if (options.opensTable()) {
        return OpenTable(options);
    }
    Scene_Login* login = Scene_Login::create();
    if (!login) {
        return false;
    }
    engine::Director::getInstance()->runWithScene(login);
    return true;
}
