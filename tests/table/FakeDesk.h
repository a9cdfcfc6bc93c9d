// Stands in for the desk: records every call the views make.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rules/CGameLogical.h"
#include "shell/SaveData.h"
#include "table/DeskActions.h"

namespace tabletest {

// Implements DeskActions with no real desk behind it: most actions append to picks or calls in
// arrival order, while the queries answer from public fields a test sets beforehand. Entries in
// calls are the action's name and its arguments separated by spaces, so a test can compare a whole
// sequence as text. Tile choices go to picks instead, so the order between a pick and a text entry
// is not kept.
class FakeDesk : public DeskActions {
  public:
    struct Pick {
        uint8_t chair, tile, index;
    };
    void Action_ChooseCard(uint8_t chair, uint8_t tile, uint8_t index) override {
        picks.push_back({chair, tile, index});
    }
    void ActionX() override { calls.push_back("ActionX"); }
    void ActionP() override { calls.push_back("ActionP"); }
    void ActionZG() override { calls.push_back("ActionZG"); }
    void ActionMoG() override { calls.push_back("ActionMoG"); }
    void Action_H(uint8_t chair) override { calls.push_back("Action_H " + std::to_string(chair)); }
    void ActionDingQue(uint8_t chair, uint8_t suit) override {
        calls.push_back("ActionDingQue " + std::to_string(chair) + " " + std::to_string(suit));
    }
    SaveData* GetPlayerRecord() override { return record; }
    int ActionSelExCard(int confirm) override {
        calls.push_back("ActionSelExCard " + std::to_string(confirm));
        return confirm;
    }
    bool leavesForFree() const override { return false; }
    int64_t SettleFlight() override {
        calls.push_back("SettleFlight");
        return 0;
    }
    const CGameLogical& round() const override { return logic; }
    bool canPlayAgain() const override { return mayPlayAgain; }
    // Records the request and refuses it whatever mayPlayAgain says; that field only steers
    // canPlayAgain.
    bool playAgain() override {
        calls.push_back("playAgain");
        return false;
    }

    std::vector<Pick> picks;
    std::vector<std::string> calls;
    // Not owned, and handed out as it is: null until a test sets it.
    SaveData* record = nullptr;
    CGameLogical logic;
    bool mayPlayAgain = true;
};

}  // namespace tabletest
