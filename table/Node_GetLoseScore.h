// A signed coin amount in picture digits: a plus or minus sign, then the digits.
#pragma once

#include <cstdint>

#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"

class Node_GetLoseScore : public engine::Node {
  public:
    ENGINE_CREATE_FUNC(Node_GetLoseScore)
    bool init() override;
    const char* typeName() const override { return "Node_GetLoseScore"; }

    // Gains (and 0) in pale gold after a plus, losses in blue-grey after a minus.
    void setScore(int32_t score);
    // Width of sign and digits together, for placing the popup against the right edge.
    float scoreWidth() const;
    engine::Sprite* sign() const { return m_sign; }
    engine::Label* digitsLabel() const { return m_label; }

  protected:
    Node_GetLoseScore() = default;

  private:
    engine::Sprite* m_sign = nullptr;
    engine::Label* m_label = nullptr;
};
