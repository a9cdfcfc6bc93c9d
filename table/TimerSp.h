// The turn timer in the middle of the table: a dial, the seconds left and a pointer toward the
// seat whose turn it is.
#pragma once

#include <array>
#include <cstdint>

#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"

class TimerSp : public engine::Node {
  public:
    ENGINE_CREATE_FUNC(TimerSp)
    bool init() override;
    const char* typeName() const override { return "TimerSp"; }

    void SetTime(uint16_t seconds);
    // Shows the pointer of the chair's seat, hides the other three.
    void SetChair(uint8_t chair);
    void SetTime(uint16_t seconds, uint8_t chair);
    // The countdown, hidden while nobody waits on it (a computer player acts at once).
    void showSeconds(bool shown);
    uint16_t getSeconds() const { return m_seconds; }

    engine::Sprite* dial() const { return m_dial; }
    engine::Label* secondsLabel() const { return m_label; }
    engine::Sprite* pointer(int seat) const { return m_pointers[seat]; }

  protected:
    TimerSp() = default;

  private:
    engine::Sprite* m_dial = nullptr;
    engine::Label* m_label = nullptr;
    std::array<engine::Sprite*, 4> m_pointers{};
    uint16_t m_seconds = 0;
};
