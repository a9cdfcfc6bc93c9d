// The guided first round as a new player meets it: opened from the help screen, each step
// opening in turn with its caption and the hand over what to tap, played by tapping (and
// dragging) exactly where the hand points, or passed by 跳过 at every step, or left midway; and
// the player's record, missions, counters and history exactly as they were.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/Label.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "lobby/Scene_Help.h"
#include "profile/Preferences.h"
#include "shell/Layer_MessageBox.h"
#include "table/DeskGuide.h"
#include "table/GameDesk.h"
#include "table/GameMenu.h"
#include "table/Layer_Win.h"
#include "table/MyCardsBatch.h"
#include "table/Node_Guide.h"
#include "tests/lobby/GameScreensFixture.h"

namespace {

std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class GuidedRoundTest : public GameScreensFixture {
  protected:
    // The files the round must leave alone, and what the record holds in memory.
    std::map<std::string, std::string> kept() const {
        std::map<std::string, std::string> files;
        for (const char* name : {"sav.sav", "round_history.jsonl", "round.note"}) {
            files[name] = FileBytes(m_screen.dir.path() + name);
        }
        return files;
    }
    std::string recordInMemory() {
        const SaveData& r = record();
        std::ostringstream out;
        out << r.m_coins << ' ' << r.m_winCount << ' ' << r.m_loseCount << ' ' << r.m_drawCount;
        for (int32_t counter : r.m_dayToDay) {
            out << ' ' << counter;
        }
        for (int32_t counter : r.m_growth) {
            out << ' ' << counter;
        }
        return out.str();
    }

    // The lobby, its help button, and 新手教学 there: the guided table, dealt.
    GameDesk* openGuide() {
        openLobby(50000);
        m_before = kept();
        m_recordBefore = recordInMemory();
        if (!tap(find("help"))) {
            return nullptr;
        }
        m_bot.advance(0.5);
        help = dynamic_cast<Scene_Help*>(running());
        if (!help || !tap(help->guideButton())) {
            return nullptr;
        }
        m_bot.advance(1.5);
        GameDesk* desk = runningDesk();
        return desk && desk->guide() ? desk : nullptr;
    }

    // Lets the game's clock run until a step opens other than `after` (or any step when none).
    DeskGuide* nextOpenStep(GameDesk* desk, int after, double limitSeconds = 600) {
        for (double waited = 0; waited < limitSeconds; waited += 0.05) {
            DeskGuide* guide = desk->guide();
            if (guide->stepOpen() && guide->step() != after) {
                return guide;
            }
            m_bot.advance(0.05);
        }
        return nullptr;
    }

    // The step as the player sees it, in $MAHJONG_SCREENSHOTS when set.
    void screenshot(const std::string& name) {
        const char* folder = std::getenv("MAHJONG_SCREENSHOTS");
        if (!folder || !*folder) {
            return;
        }
        auto renderer = engine::Renderer::createHeadless(960, 540);
        ASSERT_NE(renderer, nullptr);
        renderer->renderFrame(running());
        EXPECT_TRUE(renderer->saveScreenshot(std::string(folder) + "/" + name + ".png"));
    }

    void tapAt(const engine::Vec2& at) { m_bot.tap(at.x, at.y); }

    // What the player does on the open step: tap (or for a discard, drag up) where the hand
    // points; the steps that only explain take 继续.
    void playStep(DeskGuide* guide) {
        Node_Guide* view = guide->view();
        const engine::Rect box = view->pointedBox();
        const engine::Vec2 at(box.getMidX(), box.getMidY());
        switch (guide->step()) {
            case DeskGuide::PickExchange:
                // Three tiles, then 确定: the hand moves on after each.
                for (int tap = 0; tap < 4 && guide->step() == DeskGuide::PickExchange; ++tap) {
                    const engine::Rect next = view->pointedBox();
                    tapAt(engine::Vec2(next.getMidX(), next.getMidY()));
                    m_bot.advanceFrames(2);
                }
                break;
            case DeskGuide::DiscardVoid:
            case DeskGuide::DiscardAfterPeng:
            case DeskGuide::DiscardDraw:
                m_bot.drag(at.x, at.y, at.x, at.y + 160, 0.3);
                break;
            case DeskGuide::Checks:
                // The details open where the hand points; closed, the last step follows.
                tapAt(at);
                m_bot.advanceFrames(2);
                EXPECT_FALSE(guide->stepOpen());
                m_bot.keyBack();
                break;
            case DeskGuide::SeeExchange:
            case DeskGuide::GangPayment:
            case DeskGuide::WinFan:
            case DeskGuide::FlowStay:
            case DeskGuide::FlowWinAgain:
            case DeskGuide::WallEnd:
                ASSERT_TRUE(tap(view->nextButton()));
                break;
            default:
                tapAt(at);
                break;
        }
        m_bot.advanceFrames(2);
    }

    // Nothing of the round reached the player.
    void expectNothingBooked() {
        EXPECT_EQ(kept(), m_before);
        EXPECT_EQ(recordInMemory(), m_recordBefore);
    }

    Scene_Help* help = nullptr;
    std::map<std::string, std::string> m_before;
    std::string m_recordBefore;
};

const char* const kStepNames[DeskGuide::kSteps] = {
    "pick_exchange", "see_exchange",   "choose_void",
    "discard_void",  "peng",           "discard_after_peng",
    "gang",          "gang_payment",   "discard_draw",
    "win",           "win_fan",        "after_win",
    "flow_stay",     "flow_win_again", "wall_end",
    "checks",        "finished",
};

bool ExplainsOnly(int step) {
    return step == DeskGuide::SeeExchange || step == DeskGuide::GangPayment ||
           step == DeskGuide::WinFan || step == DeskGuide::AfterWin ||
           step == DeskGuide::FlowStay || step == DeskGuide::FlowWinAgain;
}

class GuidedLessonsTest : public GuidedRoundTest {
  protected:
    // Plays the running lesson to its last step, by the screen (`skip`: 跳过 and 继续 only); the
    // steps seen in their order. The lesson's desk stays running.
    std::vector<int> playLesson(bool skip) {
        std::vector<int> seen;
        GameDesk* desk = runningDesk();
        if (!desk || !desk->guide()) {
            ADD_FAILURE() << "no guided table";
            return seen;
        }
        const std::string lesson = desk->gameMode() == MODE_BLOOD_FLOW ? "flow_" : "fight_";
        int last = -1;
        while (DeskGuide* guide = nextOpenStep(desk, last)) {
            last = guide->step();
            seen.push_back(last);
            SCOPED_TRACE(kStepNames[last]);
            Node_Guide* view = guide->view();
            EXPECT_TRUE(view->isVisible());
            EXPECT_FALSE(view->caption()->getString().empty());
            // The hand shows over something to look at or tap, and the caption covers none of
            // it (the guide's own buttons stand on the caption's panel).
            EXPECT_TRUE(view->hand()->isVisible());
            const engine::Rect box = view->pointedBox();
            EXPECT_GT(box.size.width, 0);
            const engine::Rect panel = view->captionPanel()->getBoundingBox();
            if (!panel.containsPoint(engine::Vec2(box.getMidX(), box.getMidY()))) {
                EXPECT_FALSE(panel.intersectsRect(box)) << "caption over the pointed box";
                EXPECT_FALSE(panel.intersectsRect(view->hand()->getBoundingBox()))
                    << "caption over the hand";
            }
            // The table's passing notice would lie under the hand: the caption tells it.
            EXPECT_FALSE(desk->menu()->messageBox()->isVisible());
            if (last == DeskGuide::Finished) {
                break;
            }
            const bool discard = last == DeskGuide::DiscardVoid ||
                                 last == DeskGuide::DiscardAfterPeng ||
                                 last == DeskGuide::DiscardDraw;
            if (discard && Preferences::current().discardHint) {
                EXPECT_EQ(desk->myCards()->hintedCard(), nullptr) << "a second mark on the hand";
            }
            if (skip) {
                EXPECT_EQ(view->nextButton()->getTitleText(), ExplainsOnly(last) ? "继续" : "跳过");
                EXPECT_TRUE(tap(view->nextButton()));
            } else {
                screenshot("guide_" + lesson + std::to_string(seen.size()) + "_" +
                           kStepNames[last]);
                playStep(guide);
            }
        }
        return seen;
    }

    // The round of the lesson played as it was written: one flower pig (the left seat), the
    // right seat not ready paying the top seat, which is.
    void expectWallEndChecks() {
        GameDesk* desk = runningDesk();
        ASSERT_NE(desk, nullptr);
        const CGameLogical& logic = desk->logic();
        EXPECT_EQ(logic.m_sysPhase, PhaseSetOver);
        EXPECT_EQ(logic.m_PlayerData[1].state, PS_HUAZHU);
        EXPECT_EQ(logic.m_PlayerData[3].state, PS_NOT_TING);
        EXPECT_EQ(logic.m_HuCurt[2].method, HM_DAJIAO);
        const std::string checks = desk->guide()->caption(DeskGuide::Checks);
        EXPECT_NE(checks.find(desk->aiName(1)), std::string::npos) << checks;
        EXPECT_NE(checks.find(desk->aiName(3)), std::string::npos) << checks;
    }

    // 下一课 on the blood-battle lesson's last step: the blood-flow lesson's table.
    void nextLesson() {
        DeskGuide* guide = runningDesk()->guide();
        ASSERT_EQ(guide->view()->nextButton()->getTitleText(), "下一课");
        ASSERT_TRUE(tap(guide->view()->nextButton()));
        m_bot.advance(1.5);
        ASSERT_NE(runningDesk(), nullptr);
        ASSERT_NE(runningDesk()->guide(), nullptr);
        EXPECT_EQ(runningDesk()->gameMode(), MODE_BLOOD_FLOW);
    }

    std::vector<int> lessonSteps() const {
        const std::vector<DeskGuide::Step>& steps = runningDesk()->guide()->steps();
        return std::vector<int>(steps.begin(), steps.end());
    }
};

TEST_F(GuidedLessonsTest, EveryStepOpensInTurnAndIsPlayedWhereTheHandPoints) {
    ASSERT_NE(openGuide(), nullptr);
    const std::vector<int> fight = lessonSteps();
    EXPECT_EQ(playLesson(false), fight);
    screenshot("guide_fight_finished");
    nextLesson();
    const std::vector<int> flow = lessonSteps();
    EXPECT_EQ(playLesson(false), flow);
    screenshot("guide_flow_finished");
    EXPECT_GE(runningDesk()->logic().m_PlayerData[0].huCount, 2) << "won again in blood flow";
    ASSERT_TRUE(tap(runningDesk()->guide()->view()->nextButton()));  // 完成
    m_bot.advance(1);
    EXPECT_EQ(running(), help) << "完成 returns to the help screen";
    expectNothingBooked();
    // Every step of the guide comes in one of the two lessons.
    std::vector<int> both = fight;
    both.insert(both.end(), flow.begin(), flow.end());
    for (int step = 0; step < DeskGuide::kSteps; ++step) {
        EXPECT_NE(std::find(both.begin(), both.end(), step), both.end()) << kStepNames[step];
    }
}

TEST_F(GuidedLessonsTest, SkipPassesEveryStepAndTheRoundsStillEndAsWritten) {
    // With every play aid on the rounds still play as written, and the discard hint's arrow,
    // which could point elsewhere than the guide's hand, stays away.
    Preferences::current().discardHint = true;
    Preferences::current().autoHu = true;
    Preferences::current().tapAgainDiscards = true;
    Preferences::current().fastTable = true;
    ASSERT_NE(openGuide(), nullptr);
    const std::vector<int> fight = lessonSteps();
    std::vector<int> fightSeen = playLesson(true);
    // 自动胡 takes the win the Win step would offer: that step passes unseen.
    std::vector<int> fightButWin = fight;
    fightButWin.erase(std::find(fightButWin.begin(), fightButWin.end(), DeskGuide::Win));
    EXPECT_EQ(fightSeen, fightButWin);
    // The human pengs, gangs and wins once; then the wall's end.
    const CGameLogical& battle = runningDesk()->logic();
    EXPECT_EQ(battle.m_PlayerData[0].huCount, 1);
    EXPECT_EQ(battle.m_StandCard[0].meldCount, 2);
    expectWallEndChecks();
    nextLesson();
    std::vector<int> flow = lessonSteps();
    flow.erase(std::find(flow.begin(), flow.end(), DeskGuide::Win));
    EXPECT_EQ(playLesson(true), flow);
    EXPECT_GE(runningDesk()->logic().m_PlayerData[0].huCount, 2);
    expectWallEndChecks();
    expectNothingBooked();
}

TEST_F(GuidedRoundTest, LeavingMidwayReturnsToTheHelpScreenAndBooksNothing) {
    GameDesk* desk = openGuide();
    ASSERT_NE(desk, nullptr);
    int last = -1;
    while (DeskGuide* guide = nextOpenStep(desk, last)) {
        last = guide->step();
        if (last == DeskGuide::Gang) {
            ASSERT_TRUE(tap(guide->view()->leaveButton()));
            break;
        }
        ASSERT_TRUE(tap(guide->view()->nextButton()));
    }
    ASSERT_EQ(last, DeskGuide::Gang);
    m_bot.advance(1);
    EXPECT_EQ(running(), help);
    expectNothingBooked();
}

// The first display of the lobby asks once whether to play the guide now; either answer is kept
// and the question does not come again; yes opens the guided round over the lobby.
TEST_F(GuidedRoundTest, TheFirstStartOffersTheGuideOnceAndYesOpensIt) {
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "yes" : "later");
        Preferences::reload();
        ASSERT_FALSE(Preferences::current().guideOffered);
        Scene_Main* lobby = openLobby(50000);
        auto* offer = lobby->getChildByName<Layer_MessageBox>("guideOffer");
        ASSERT_NE(offer, nullptr);
        ASSERT_TRUE(tap(yes ? static_cast<engine::Node*>(offer->m_confirm) : offer->m_cancel));
        m_bot.advance(1.5);
        EXPECT_TRUE(Preferences::current().guideOffered);
        EXPECT_NE(FileBytes(m_screen.dir.path() + Preferences::kFileName).find("guide_offered=yes"),
                  std::string::npos);
        GameDesk* desk = runningDesk();
        EXPECT_EQ(desk && desk->guide(), yes);
        const engine::Node* left = lobby->getChildByName("guideOffer");
        EXPECT_TRUE(!left || !left->isVisible());

        // The next start asks nothing.
        Preferences::reload();
        engine::RefPtr<Scene_Main> again(Scene_Main::create());
        ASSERT_NE(again, nullptr);
        engine::Director::getInstance()->pushScene(again.get());
        m_bot.advanceFrames(2);
        EXPECT_EQ(again->getChildByName("guideOffer"), nullptr);
        // A fresh folder for the other answer.
        std::remove((m_screen.dir.path() + Preferences::kFileName).c_str());
    }
}

}  // namespace
