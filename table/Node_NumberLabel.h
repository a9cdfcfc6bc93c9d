// An unsigned whole number drawn from a digit atlas, one glyph label per digit so that the
// spacing between digits can be set (the base stake on the table uses -3).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/render/Label.h"
#include "engine/scene/Node.h"

class Node_NumberLabel : public engine::Node {
  public:
    static constexpr int kMaxDigits = 10;

    ENGINE_CREATE_FUNC(Node_NumberLabel)
    bool init() override;
    const char* typeName() const override { return "Node_NumberLabel"; }

    // False (labels unchanged) when the atlas cannot be used.
    bool setCharMap(const std::string& file, int glyphWidth, int glyphHeight, int firstChar);
    void setDigitSpacing(float spacing);
    // Negative numbers are drawn as 0: the widget has no sign.
    void setInt(int64_t n);
    // Labels holding a digit, counted from the least significant.
    int digits() const;
    // Places the digits so that the number reads left to right from x = 0.
    void refresh();
    float integerWidth() const;
    engine::Label* digitLabel(int k) const { return m_labels[k]; }

  protected:
    Node_NumberLabel() = default;

  private:
    std::array<engine::Label*, kMaxDigits> m_labels{};  // least significant first
    float m_spacing = 0;
    int m_glyphWidth = 0;
};
