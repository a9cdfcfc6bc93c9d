/*
 * Wraps four kinds of decision maker behind the one ComputerPlayer interface. Make picks the
 * wrapper from the strength: EasyPlayer keeps a Robot bound to the engine, while SeatedPlayer
 * hands its player a SeatView and returns that player's answer unchanged. The wrappers send no
 * command themselves; a choice goes back to the caller as a command byte or a TurnChoice. The two
 * name functions translate strengths to text and back, using one list of names.
 */
#include "rules/ComputerPlayer.h"

#include "rules/CGameLogical.h"
#include "rules/HardPlayer.h"
#include "rules/MasterPlayer.h"
#include "rules/NormalPlayer.h"
#include "rules/Robot.h"
#include "rules/SeatView.h"

namespace {

// 简单: the Robot at the level the table always gave it, deciding on a fresh copy each time
// as the table did, so nothing it works out stays behind.
class EasyPlayer final : public ComputerPlayer {
  public:
    EasyPlayer(CGameLogical& logic, uint8_t chair) {
        m_robot.Init(&logic, chair);
        m_robot.SetAILevel(0);
    }

    void SelExChangeCard(uint8_t out[3]) override { m_robot.SelExChangeCard(out); }
    uint8_t DingQue() override { return m_robot.DingQue(); }
    TurnChoice ChoosingOutCard() override {
        // Choosing marks a selected tile and position inside the Robot. Working on a copy keeps
        // m_robot unmarked, so the next copy starts without an old selection.
        Robot decision = m_robot;
        decision.ChoosingOutCard();
        return {CMD_OUT_CARD, decision.GetSelectedCard(), decision.GetSelectedIndex()};
    }
    uint8_t ChoosingCommon(bool peng, bool gang, bool hu) override {
        return m_robot.ChoosingCommon(peng, gang, hu);
    }
    TurnChoice ChoosingCommonAfterMo(bool anGang, bool wanGang, bool hu) override {
        Robot decision = m_robot;
        const uint8_t command = decision.ChoosingCommonAfterMo(anGang, wanGang, hu);
        // Positions run from 0 to 13, the drawn tile, so a larger index such as 255 means no tile
        // was picked. ChoosingOutCard then starts from m_robot again, not from this used copy.
        if (command == CMD_OUT_CARD && decision.GetSelectedIndex() > DRAWN_CARD_POS) {
            // Nothing selected: the discard is chosen as on any other turn.
            return ChoosingOutCard();
        }
        return {command, decision.GetSelectedCard(), decision.GetSelectedIndex()};
    }

  private:
    Robot m_robot;
};

// 普通, 困难 and 大师 see the round only through the chair's SeatView, made afresh for each
// decision.
template <class Player>
class SeatedPlayer final : public ComputerPlayer {
  public:
    // The settings go straight to the player's constructor: none for 普通 and 困难, the seed and the
    // budget for 大师.
    template <class... Settings>
    SeatedPlayer(const CGameLogical& logic, uint8_t chair, Settings... settings)
        : m_logic(logic), m_chair(chair), m_player(settings...) {}

    void SelExChangeCard(uint8_t out[3]) override { m_player.Exchange(View(), out); }
    uint8_t DingQue() override { return m_player.VoidSuit(View()); }
    TurnChoice ChoosingOutCard() override { return m_player.Discard(View()); }
    uint8_t ChoosingCommon(bool peng, bool gang, bool hu) override {
        return m_player.AnswerClaim(View(), peng, gang, hu);
    }
    TurnChoice ChoosingCommonAfterMo(bool anGang, bool wanGang, bool hu) override {
        return m_player.AfterDraw(View(), anGang, wanGang, hu);
    }

  private:
    SeatView View() const { return SeatViewOf(m_logic, m_chair); }

    // Held by reference, so the engine must outlive this player.
    const CGameLogical& m_logic;
    uint8_t m_chair;
    Player m_player;
};

}  // namespace

const char* StrengthName(RobotStrength strength) {
    switch (strength) {
        case RobotStrength::Normal:
            return "normal";
        case RobotStrength::Hard:
            return "hard";
        case RobotStrength::Master:
            return "master";
        // Easy has no case of its own and shares this branch with values outside the enum.
        default:
            return "easy";
    }
}

std::optional<RobotStrength> StrengthNamed(std::string_view name) {
    // Comparing with StrengthName keeps both directions in step. The match is exact: "hard" gives
    // Hard, while "Hard" gives nullopt.
    for (RobotStrength strength :
         {RobotStrength::Easy, RobotStrength::Normal, RobotStrength::Hard, RobotStrength::Master}) {
        if (name == StrengthName(strength)) {
            return strength;
        }
    }
    return std::nullopt;
}

std::unique_ptr<ComputerPlayer> ComputerPlayer::Make(RobotStrength strength, CGameLogical& logic,
                                                     uint8_t chair) {
    switch (strength) {
        case RobotStrength::Normal:
            return std::make_unique<SeatedPlayer<NormalPlayer>>(logic, chair);
        case RobotStrength::Hard:
            return std::make_unique<SeatedPlayer<HardPlayer>>(logic, chair);
        case RobotStrength::Master:
            return MakeMaster(logic, chair, MasterPlayer::Budget().deals);
        default:
            return std::make_unique<EasyPlayer>(logic, chair);
    }
}

std::unique_ptr<ComputerPlayer> ComputerPlayer::MakeMaster(CGameLogical& logic, uint8_t chair,
                                                           int deals) {
    // The round's seed only seeds 大师's own generator: its deals never touch the wall's.
    MasterPlayer::Budget budget;
    // Only the number of deals is replaced; the rest of the budget keeps its defaults.
    budget.deals = deals;
    return std::make_unique<SeatedPlayer<MasterPlayer>>(logic, chair, logic.RandomSeed(), budget);
}
