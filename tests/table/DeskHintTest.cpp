// The discard hint on a table that plays by itself (the human idles and the time-outs move):
// with the hint on, every turn of the human marks the tile and every offer the answer that a
// computer player in the human's place would choose; with the hint off nothing is marked.
#include "profile/Preferences.h"
#include "rules/Robot.h"
#include "table/ActionBatch.h"
#include "table/DiscardHint.h"
#include "table/MyCardsBatch.h"
#include "tests/table/DeskFixture.h"

namespace {

class DeskHint : public DeskFixture {
  protected:
    void TearDown() override {
        Preferences::current().discardHint = false;
        DeskFixture::TearDown();
    }

    static ActionBatch* actionMenu(GameDesk* desk) {
        for (engine::Node* child : desk->getChildren()) {
            if (auto* menu = dynamic_cast<ActionBatch*>(child)) {
                return menu;
            }
        }
        return nullptr;
    }

    static Robot adviser(GameDesk* desk) {
        Robot robot;
        robot.Init(&desk->logic(), 0);
        robot.SetAILevel(DiscardHint::kLevel);
        return robot;
    }

    struct Seen {
        int discards = 0;
        int answers = 0;
        int marks = 0;
    };

    // Plays one idle round of blood battle, comparing each mark with the adviser's choice.
    Seen playIdle(uint64_t seed) {
        Seen seen;
        GameDesk* desk = openTable(MODE_BLOOD_FIGHT, seed);
        m_bot.advance(1.1);
        for (int second = 0; second < 4000 && !resultScreen(); ++second) {
            const CGameLogical& logic = desk->logic();
            const MyCard* hinted = desk->myCards()->hintedCard();
            ActionBatch* menu = actionMenu(desk);
            seen.marks += (hinted ? 1 : 0) + (menu->hintedButton() >= 0 ? 1 : 0);
            if (desk->deskState() == DS_DISCARD && logic.m_nCurrentChair == 0 && hinted) {
                Robot robot = adviser(desk);
                robot.ChoosingOutCard();
                EXPECT_EQ(hinted->m_handIndex, robot.GetSelectedIndex()) << "second " << second;
                ++seen.discards;
                screenshotOnce("hint_mark");
            }
            if (desk->deskState() == DS_CLAIM && menu->isVisible() && menu->hintedButton() >= 0) {
                const uint8_t* options = logic.m_nChooseBuf[0];
                const uint8_t answer = adviser(desk).ChoosingCommon(
                    options[OPT_PENG] != 0, options[OPT_GANG] != 0, options[OPT_HU] != 0);
                const int expected = answer == CMD_HU       ? ActionBatch::BTN_HU
                                     : answer == CMD_PENG   ? ActionBatch::BTN_PENG
                                     : answer == CMD_CANCEL ? ActionBatch::BTN_PASS
                                                            : ActionBatch::BTN_GANG;
                EXPECT_EQ(menu->hintedButton(), expected) << "second " << second;
                ++seen.answers;
                screenshotOnce("hint_answer");
            }
            m_bot.advance(1);
        }
        return seen;
    }
};

TEST_F(DeskHint, MarksTheComputerPlayersDiscardAndAnswerAndNothingWhenOff) {
    Preferences::current().discardHint = true;
    Seen on;
    for (uint64_t seed = 1; seed <= 3; ++seed) {
        TearDown();
        SetUp();
        Preferences::current().discardHint = true;
        const Seen round = playIdle(seed);
        on.discards += round.discards;
        on.answers += round.answers;
    }
    EXPECT_GT(on.discards, 3);
    EXPECT_GT(on.answers, 0);

    TearDown();
    SetUp();
    EXPECT_EQ(playIdle(1).marks, 0);
}

}  // namespace
