// The computer player of one chair at a chosen strength, behind one interface for the table and
// the simulator. 简单 (easy) is the Robot as it always played; 普通 (normal), 困难 (hard) and
// 大师 (master) decide from the chair's SeatView alone. Like the Robot it only decides: the
// caller sends the command.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "rules/GameRecords.h"

class CGameLogical;

enum class RobotStrength : uint8_t { Easy = 0, Normal = 1, Hard = 2, Master = 3 };
inline constexpr int kRobotStrengthCount = 4;

// "easy", "normal", "hard", "master": the names in the preferences file and on the command line.
const char* StrengthName(RobotStrength strength);
std::optional<RobotStrength> StrengthNamed(std::string_view name);

// A move on the chair's own turn: the command with its tile (gangs) or hand position
// (discards, 13 = the drawn tile).
struct TurnChoice {
    uint8_t command = CMD_OUT_CARD;
    uint8_t tile = INVALID_BYTE;
    uint8_t position = INVALID_BYTE;
};

class ComputerPlayer {
  public:
    virtual ~ComputerPlayer() = default;

    // The player of `chair` in the round `logic` plays; it lives as long as the caller keeps
    // it, at most as long as the engine.
    static std::unique_ptr<ComputerPlayer> Make(RobotStrength strength, CGameLogical& logic,
                                                uint8_t chair);
    // 大师 playing out each move on `deals` deals of the unseen tiles (Make's: its own budget).
    static std::unique_ptr<ComputerPlayer> MakeMaster(CGameLogical& logic, uint8_t chair,
                                                      int deals);

    // The three tiles to give away in the exchange.
    virtual void SelExChangeCard(uint8_t out[3]) = 0;
    // The suit (PAI_TYPE) to declare void.
    virtual uint8_t DingQue() = 0;
    // The discard on its turn.
    virtual TurnChoice ChoosingOutCard() = 0;
    // Answer to another chair's discard: CMD_HU, CMD_ZHI_GANG, CMD_PENG or CMD_CANCEL.
    virtual uint8_t ChoosingCommon(bool peng, bool gang, bool hu) = 0;
    // Answer after its own draw: CMD_HU, a gang with its tile, or a discard.
    virtual TurnChoice ChoosingCommonAfterMo(bool anGang, bool wanGang, bool hu) = 0;
};
