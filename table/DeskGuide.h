// The guided first round on the real table: the steps of a fixed round (GuideRound) in order,
// blood battle first and blood flow as its second lesson,
// each opened when the table reaches it, shown with a caption and a pointing hand (Node_Guide),
// and closed by the player's own move or by 跳过, which makes the move for the player. While a
// step is open the table waits: no tick moves it and no time runs out. Touches that would leave
// the script (another tile, another button) do nothing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "table/GuideRound.h"

namespace engine {
class Node;
class Touch;
}  // namespace engine

class GameDesk;
class MyCard;
class Node_Guide;

class DeskGuide {
  public:
    enum Step : int {
        PickExchange,      // three wan to give away, then 确定
        SeeExchange,       // the three received and from whom
        ChooseVoid,        // 万 as the void suit, and why
        DiscardVoid,       // the first wan, dragged up (or tapped twice)
        Peng,              // 碰 on the top seat's 5 tiao
        DiscardAfterPeng,  // the last wan
        Gang,              // 杠 on the fourth 8 tiao
        GangPayment,       // 刮风下雨: what the gang brought in
        DiscardDraw,       // the wan drawn after the gang
        Win,               // 胡 on the right seat's 5 tong
        WinFan,            // what the win's fan is made of
        AfterWin,          // leaving the table in blood battle, staying in blood flow
        FlowStay,          // blood flow: the winner stays, its draws go by themselves
        FlowWinAgain,      // blood flow: a second win, taken by itself
        WallEnd,           // the others play the wall out (fast)
        Checks,            // flower pig and ready hands at the end of the wall
        Finished,          // on to the next lesson, or done
        kSteps
    };

    // Seconds between the table's ticks while the others play the wall out, and once 跳过 is
    // pressed there.
    static constexpr float kWatchTick = 0.15f;
    static constexpr float kSkipTick = 1.0f / 60;

    DeskGuide(GameDesk& desk, guide_round::Lesson lesson);
    guide_round::Lesson lesson() const { return m_lesson; }
    // The lesson's steps in their order.
    const std::vector<Step>& steps() const { return m_steps; }
    // Lays the guide's view over the desk; false when it cannot be built.
    bool build();

    // Opens the step whose moment has come and closes the one the player has made; the desk
    // calls it before every tick, and the view every frame.
    void update();
    // An open step waits for the player: the desk's tick does nothing.
    bool holdsTable() const;
    // A touch on the hand may go on: on the tile the open step points at.
    bool allowsTouch(engine::Touch* touch) const;
    // The table's tick interval the guide asks for; 0 for the table's own pace.
    float tickSeconds() const;

    // 跳过 (the move is made for the player), 继续 (a step that only explains), 下一课 (the
    // blood-flow lesson after the blood-battle one) or 完成.
    void next();
    // Leaves the guided round for the screen beneath it.
    void leave();

    Step step() const { return m_step; }
    bool stepOpen() const { return m_open; }
    Node_Guide* view() const { return m_view; }
    // The caption of a step as it reads at this moment of the round.
    std::string caption(Step step) const;

  private:
    bool reached(Step step) const;
    bool made(Step step) const;
    bool explainsOnly(Step step) const;
    void open();
    void makeMove();
    // What the hand points at now (design units); empty for nothing.
    engine::Rect target() const;
    // The player's wan still in the hand (the void suit).
    int voidTilesHeld() const;
    // The hand's sprites holding wan, the drawn tile last.
    std::vector<const MyCard*> voidCards() const;

    void advance();

    GameDesk& m_desk;
    guide_round::Lesson m_lesson;
    std::vector<Step> m_steps;
    size_t m_index = 0;
    Node_Guide* m_view = nullptr;
    Step m_step = PickExchange;
    bool m_open = false;
    bool m_explained = false;  // 继续 pressed on the open step
    bool m_skipWall = false;
    bool m_leaving = false;
    int m_voidTilesAtOpen = 0;
    int64_t m_coinsBeforeGang = 0;
};
