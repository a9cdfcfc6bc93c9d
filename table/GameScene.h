// The scene a round is played in: the table's background, with the desk added on top by whoever
// opens the table (under the name GameDesk::kName, z-order 0).
#pragma once

#include "engine/scene/Scene.h"

class GameScene : public engine::Scene {
  public:
    ENGINE_CREATE_FUNC(GameScene)
    bool init() override;
    const char* typeName() const override { return "GameScene"; }

  protected:
    GameScene() = default;
};
