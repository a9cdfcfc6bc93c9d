// The field screen of blood flowing into a river (mode 2): four fields, each button showing its
// coin range only.
#pragma once

#include "lobby/Scene_Field.h"

class Scene_BloodFlowLikeRiver : public Scene_Field {
  public:
    static constexpr int32_t kMode = 2;
    static constexpr const char* kAtlas = "Image/BloodFlowLikeRiver.plist";

    ENGINE_CREATE_FUNC(Scene_BloodFlowLikeRiver)
    const char* typeName() const override { return "Scene_BloodFlowLikeRiver"; }

    // False for a level outside 0 to 3 (attr then holds only the mode and the level).
    static bool getFieldAttr(int32_t level, Scene_Main::FieldAttr& attr);

  protected:
    Scene_BloodFlowLikeRiver() = default;
    const Look& look() const override;
};
