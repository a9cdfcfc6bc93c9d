// The field screen of blood battle to the end (mode 1): four fields, each button showing its
// coin range and base stake.
#pragma once

#include "lobby/Scene_Field.h"

class Scene_BloodFightToEnd : public Scene_Field {
  public:
    static constexpr int32_t kMode = 1;

    ENGINE_CREATE_FUNC(Scene_BloodFightToEnd)
    const char* typeName() const override { return "Scene_BloodFightToEnd"; }

    // False for a level outside 0 to 3 (attr then holds only the mode and the level).
    static bool getFieldAttr(int32_t level, Scene_Main::FieldAttr& attr);

  protected:
    Scene_BloodFightToEnd() = default;
    const Look& look() const override;
};
