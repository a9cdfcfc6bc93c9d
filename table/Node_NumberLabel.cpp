/*
 * Draws a number with one label per digit, where an empty string marks an unused label: setInt
 * fills the strings, digits counts up to the first empty one, and refresh spaces out that many.
 */
#include "table/Node_NumberLabel.h"

#include <algorithm>

bool Node_NumberLabel::init() {
    if (!Node::init()) {
        return false;
    }
    for (auto& label : m_labels) {
        label = engine::Label::create();
        if (!label) {
            return false;
        }
        label->setAnchorPoint(engine::Vec2(0, 0.5f));
        addChild(label);
    }
    return true;
}

bool Node_NumberLabel::setCharMap(const std::string& file, int glyphWidth, int glyphHeight,
                                  int firstChar) {
    for (engine::Label* label : m_labels) {
        if (!label->setCharMap(file, glyphWidth, glyphHeight, firstChar)) {
            return false;
        }
    }
    m_glyphWidth = glyphWidth;
    refresh();
    return true;
}

void Node_NumberLabel::setDigitSpacing(float spacing) {
    m_spacing = spacing;
    refresh();
}

void Node_NumberLabel::setInt(int64_t n) {
    uint64_t rest = n > 0 ? static_cast<uint64_t>(n) : 0;
    int k = 0;
    // Runs at least once so that 0 still shows a digit; 305 fills labels 0 to 2 with 5, 0, 3.
    do {
        m_labels[k]->setString(std::string(1, static_cast<char>('0' + rest % 10)));
        rest /= 10;
        ++k;
    } while (rest > 0 && k < kMaxDigits);
    // Clears what a longer earlier number left, which digits would otherwise count.
    for (; k < kMaxDigits; ++k) {
        m_labels[k]->setString("");
    }
    refresh();
}

int Node_NumberLabel::digits() const {
    int d = 0;
    while (d < kMaxDigits && !m_labels[d]->getString().empty()) {
        ++d;
    }
    return d;
}

void Node_NumberLabel::refresh() {
    const int d = digits();
    for (int k = 0; k < d; ++k) {
        // With three digits, glyph width 20 and spacing -3, labels 0, 1, 2 stand at 34, 17, 0.
        m_labels[k]->setPosition(static_cast<float>(d - 1 - k) * (m_glyphWidth + m_spacing), 0);
    }
}

float Node_NumberLabel::integerWidth() const {
    const int d = digits();
    return d == 0 ? 0
                  : static_cast<float>(d) * m_glyphWidth + static_cast<float>(d - 1) * m_spacing;
}
