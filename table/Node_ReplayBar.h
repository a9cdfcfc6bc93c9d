// The replay's controls in the table's top-right corner (where the settings stand in play):
// "后退" one step back, "播放"/"暂停", "前进" one step forward, the speed "1倍速"/"2倍速" and the
// step reached, "第 k/N 步"; and the way back to the list at the top left, or the back key. It only
// tells the desk; the desk tells it what to show (refresh).
#pragma once

#include <cstddef>
#include <functional>

#include "engine/scene/Node.h"

namespace engine {
class Label;
namespace ui {
class Button;
}
}  // namespace engine

class Node_ReplayBar : public engine::Node {
  public:
    struct Actions {
        std::function<void()> back, playOrPause, forward, speed, leave;
    };

    static Node_ReplayBar* create(Actions actions);
    const char* typeName() const override { return "Node_ReplayBar"; }

    void refresh(size_t step, size_t steps, bool playing, bool fast);

    engine::ui::Button* backButton() const { return m_back; }
    engine::ui::Button* leaveButton() const { return m_leave; }

  protected:
    Node_ReplayBar() = default;

  private:
    bool build(Actions actions);

    engine::ui::Button* m_back = nullptr;
    engine::ui::Button* m_play = nullptr;
    engine::ui::Button* m_forward = nullptr;
    engine::ui::Button* m_speed = nullptr;
    engine::ui::Button* m_leave = nullptr;
    engine::Label* m_stepLabel = nullptr;
};
