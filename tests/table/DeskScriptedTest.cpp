// A human who plays through the screen: taps for the exchange and the void suit, drags to
// discard, answers offers on the action menu, and wins.
#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>

#include "engine/input/Touch.h"
#include "engine/render/Label.h"
#include "engine/render/MissingPictures.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "profile/ButtonEx.h"
#include "rules/Robot.h"
#include "table/ActionBatch.h"
#include "table/GameMenu.h"
#include "table/Layer_Win.h"
#include "table/MyCardsBatch.h"
#include "tests/support/TempDir.h"
#include "tests/table/DeskFixture.h"

namespace {

class ScriptedHuman : public DeskFixture {
  protected:
    // What the human did through the screen in one round.
    struct Played {
        // Filled in tapping order. A slot still at INVALID_BYTE means that fewer than three tiles
        // could be tapped.
        uint8_t exchanged[3] = {INVALID_BYTE, INVALID_BYTE, INVALID_BYTE};
        bool exchangeSent = false;
        // Stays -1 until a suit is tapped, so a round that skipped the choice cannot match a real
        // suit by accident.
        int voidSuit = -1;
        // Counts the drags that changed the table, not the drags tried.
        int dragDiscards = 0;
        bool penged = false;
        bool won = false;
        std::set<std::string> messages;  // every text the message box showed
    };

    ActionBatch* actionMenu(GameDesk* desk) const {
        for (engine::Node* child : desk->getChildren()) {
            if (auto* menu = dynamic_cast<ActionBatch*>(child)) {
                return menu;
            }
        }
        return nullptr;
    }

    void tapButton(GameDesk* desk, ActionBatch::ButtonId id) {
        tapNode(actionMenu(desk)->button(id));
    }

    // Hidden sprites are passed over, so a sprite that is out of use but still carries an old hand
    // index is not returned.
    MyCard* spriteAt(GameDesk* desk, uint8_t handIndex) const {
        for (const auto& card : desk->myCards()->getCards()) {
            if (card->isVisible() && card->m_handIndex == handIndex) {
                return card.get();
            }
        }
        return nullptr;
    }

    // Taps three resting tiles of the hand (the first tap drops the suggestion), then confirm.
    void exchangeByTapping(GameDesk* desk, Played& played) {
        int picked = 0;
        for (const auto& card : desk->myCards()->getCards()) {
            if (picked == 3) {
                break;
            }
            // The state is read afresh before each tap, because earlier taps in this loop can
            // change it. Hand indices 0 to 12 qualify, which limits the choice to the first
            // thirteen tiles.
            if (!card->isVisible() || card->getCardState() != 0 || card->m_handIndex > 12) {
                continue;
            }
            played.exchanged[picked++] = card->m_tile;
            tapNode(card.get());
        }
        tapNode(desk->menu()->confirmButton());
    }

    // One look at the table and, when it is the human's move, that move through the screen.
    void act(GameDesk* desk, Played& played) {
        CGameLogical& logic = desk->logic();
        // A reference into the live game, not a copy, so the huCount read at the end of this
        // method already includes a win made by a tap above.
        const PLAYER_DATA& human = logic.m_PlayerData[0];
        const uint8_t* options = logic.m_nChooseBuf[0];
        switch (desk->deskState()) {
            case DS_EXCHANGE:
                // A look is taken every second, so this guard keeps the exchange from being tapped
                // again once the cards are chosen.
                if (!desk->myCards()->getHaveSelExCard()) {
                    exchangeByTapping(desk, played);
                    // Read directly after the confirm tap: the flag tells that the tap itself sent
                    // the exchange, not that some later step did.
                    played.exchangeSent = logic.m_ExChange[0].sent == 1;
                }
                break;
            case DS_DING_QUE:
                if (!logic.m_DingQue[0].chosen) {
                    played.voidSuit = MyCardsBatch::ForceQingQue(human);
                    // The suit is used as an offset from BTN_WAN. Suit 0 gives BTN_WAN itself and
                    // suit 2 the button two ids further on, so the three suit ids must stay
                    // consecutive and in suit order.
                    tapButton(desk, static_cast<ActionBatch::ButtonId>(ActionBatch::BTN_WAN +
                                                                       played.voidSuit));
                }
                break;
            case DS_CLAIM:
            case DS_SELF_CHOICE:
                // A hu goes before a peng, and a peng is taken only on another player's discard.
                // Whatever else is offered is passed, so the round does not stand still waiting
                // for the human.
                if (options[OPT_HU]) {
                    tapButton(desk, ActionBatch::BTN_HU);
                } else if (options[OPT_PENG] && desk->deskState() == DS_CLAIM) {
                    tapButton(desk, ActionBatch::BTN_PENG);
                } else {
                    tapButton(desk, ActionBatch::BTN_PASS);
                }
                break;
            case DS_DISCARD:
                // After a first win the human drags nothing more; a mode that lets winners play on
                // has to discard for this chair by itself.
                if (logic.m_nCurrentChair == 0 && human.huCount == 0) {
                    dragDiscard(desk, played);
                }
                break;
            default:
                break;
        }
        // The flag is sticky. Once a MELD_KE has been seen it stays set, even if that meld later
        // changes its kind.
        played.penged = played.penged ||
                        std::any_of(logic.m_StandCard[0].meldKind,
                                    logic.m_StandCard[0].meldKind + logic.m_StandCard[0].meldCount,
                                    [](uint8_t k) { return k == MELD_KE; });
        played.won = played.won || human.huCount > 0;
        // The box may stay up over several looks; the set keeps each text once.
        if (desk->menu()->messageBox()->isVisible()) {
            played.messages.insert(desk->menu()->messageLabel()->getString());
        }
    }

    // The discard a computer player would choose, raised and dragged up out of the hand.
    void dragDiscard(GameDesk* desk, Played& played) {
        // The adviser only reads chair 0 and names a hand index. Nothing is played through it, so
        // the discard still has to pass through the touch handling.
        Robot adviser;
        adviser.Init(&desk->logic(), 0);
        adviser.ChoosingOutCard();
        MyCard* card = spriteAt(desk, adviser.GetSelectedIndex());
        // The advised tile may have no visible sprite or may be barred from discarding. The tile
        // the hand itself forces out is dragged then.
        if (!card || !desk->myCards()->isEnabled(card)) {
            card = desk->myCards()->GetForceOutCard();
        }
        const uint8_t before = desk->logic().m_nTableCount[0];
        const engine::Vec2 at = centreOf(card);
        m_bot.drag(at.x, at.y, at.x, at.y + 160, 0.3);
        m_bot.advanceFrames(1);
        // One sign of the three is enough. If the others act so fast that the turn is back at
        // chair 0 in DS_DISCARD, the grown count, say from 5 to 6, still shows that the drag was
        // taken.
        if (desk->deskState() != DS_DISCARD || desk->logic().m_nCurrentChair != 0 ||
            desk->logic().m_nTableCount[0] != before) {
            ++played.dragDiscards;
        }
    }

    // Plays in steps of one second: look, act, advance. With stopAfterWin it returns straight
    // after the look that saw the win, without advancing, so the caller takes over the table at
    // that moment.
    Played playRound(int32_t mode, uint64_t seed, bool stopAfterWin) {
        Played played;
        GameDesk* desk = openTable(mode, seed, mode == 1 ? 100 : 200, mode == 1 ? 3000 : 12000,
                                   mode == 1 ? 100000 : 400000);
        m_bot.advance(1.1);
        // The cap ends a round that never reaches its result, so callers must check resultScreen()
        // or the returned flags themselves.
        for (int second = 0; second < 4000 && !resultScreen(); ++second) {
            if (!(stopAfterWin && played.won)) {
                act(desk, played);
            }
            if (stopAfterWin && played.won) {
                return played;
            }
            m_bot.advance(1);
        }
        return played;
    }
};

TEST_F(ScriptedHuman, ExchangesChoosesTheVoidSuitDragsDiscardsPengsAndWins) {
    // The deal decides whether a peng and a win come the human's way; the first seeds that give
    // both are searched, and everything the human did on the way is checked.
    bool pengedAndWon = false;
    for (uint64_t seed = 1; seed <= 40 && !pengedAndWon; ++seed) {
        TearDown();
        SetUp();
        const Played played = playRound(MODE_BLOOD_FIGHT, seed, false);
        CGameLogical& logic = runningDesk()->logic();
        ASSERT_TRUE(played.exchangeSent) << seed;
        uint8_t sent[3], tapped[3];
        std::copy(logic.m_ExChange[0].cards, logic.m_ExChange[0].cards + 3, sent);
        std::copy(played.exchanged, played.exchanged + 3, tapped);
        std::sort(sent, sent + 3);
        std::sort(tapped, tapped + 3);
        EXPECT_TRUE(std::equal(sent, sent + 3, tapped)) << seed;
        EXPECT_EQ(logic.m_DingQue[0].suit, played.voidSuit) << seed;
        EXPECT_GT(played.dragDiscards, 0) << seed;
        ASSERT_NE(resultScreen(), nullptr) << seed;
        for (const std::string& message : played.messages) {
            EXPECT_TRUE(message.rfind("换三张：与", 0) == 0 ||
                        message == "您先胡了！\n牌局继续，剩余玩家血战到底！" ||
                        message == "有1家先胡了！\n牌局继续，血战到底！" ||
                        message == "有2家先胡了！\n牌局继续，血战到底！")
                << message;
        }
        pengedAndWon = played.penged && played.won;
        if (played.won) {
            EXPECT_EQ(record().m_dayToDay[1], 1);
        }
    }
    EXPECT_TRUE(pengedAndWon) << "no deal among the seeds gave the human a peng and a win";
}

TEST_F(ScriptedHuman, InBloodFlowAWinnerPlaysOnByItselfAndTouchesAreRefused) {
    bool checked = false;
    for (uint64_t seed = 1; seed <= 40 && !checked; ++seed) {
        TearDown();
        SetUp();
        const Played played = playRound(MODE_BLOOD_FLOW, seed, true);
        if (!played.won) {
            continue;
        }
        checked = true;
        GameDesk* desk = runningDesk();
        CGameLogical& logic = desk->logic();
        // Watched a tenth of a second at a time: each draw goes a second after it came, each
        // further hu half a second after it was offered, and the hand takes no touch.
        int ownDraws = 0, laterWins = 0;
        double drawnAt = -1, offeredAt = -1;
        uint8_t wins = logic.m_PlayerData[0].huCount;
        for (int step = 0; step < 40000 && !resultScreen(); ++step) {
            const double now = engine::Director::getInstance()->getTotalTime();
            const bool drawn = logic.m_nCurrentChair == 0 &&
                               logic.m_PlayerData[0].drawnCard != INVALID_BYTE &&
                               desk->deskState() == DS_DISCARD;
            if (drawn && drawnAt < 0) {
                drawnAt = now;
                engine::Touch touch(centreOf(desk->myCards()->getMoCard()));
                EXPECT_FALSE(desk->touchBegan(&touch, nullptr));
            } else if (!drawn && drawnAt >= 0) {
                EXPECT_LE(now - drawnAt, 1.25) << "a winner's draw waited";
                ++ownDraws;
                drawnAt = -1;
            }
            // Offered on the table: the desk has shown the step that opened the hu.
            const bool offered =
                (desk->deskState() == DS_CLAIM || desk->deskState() == DS_SELF_CHOICE) &&
                logic.m_nChooseBuf[0][OPT_HU] != 0;
            if (offered && offeredAt < 0) {
                offeredAt = now;
            }
            if (logic.m_PlayerData[0].huCount > wins) {
                wins = logic.m_PlayerData[0].huCount;
                ++laterWins;
                ASSERT_GE(offeredAt, 0);
                EXPECT_LE(now - offeredAt, 0.75) << "a winner's hu waited";
                offeredAt = -1;
            }
            m_bot.advance(0.1);
        }
        ASSERT_NE(resultScreen(), nullptr);
        if (laterWins == 0) {
            checked = false;  // this deal offered no second hu; try another
            continue;
        }
        EXPECT_GT(ownDraws, 0);
        EXPECT_GE(logic.m_PlayerData[0].huCount, 1);
    }
    EXPECT_TRUE(checked) << "no deal among the seeds let the human win";
}

TEST_F(ScriptedHuman, ATouchBegunOffTheHandThrowsNoRaisedTile) {
    GameDesk* desk = openTable(MODE_BLOOD_FIGHT, 3);
    ASSERT_TRUE(runUntil(
        [&] { return desk->deskState() == DS_DISCARD && desk->logic().m_nCurrentChair == 0; },
        200));
    const OUTED_CARD before = desk->logic().m_OutCard;
    MyCard* tile = nullptr;
    for (const auto& card : desk->myCards()->getCards()) {
        if (card->isVisible() && desk->myCards()->isEnabled(card.get())) {
            tile = card.get();
            break;
        }
    }
    ASSERT_NE(tile, nullptr);
    tapNode(tile);
    ASSERT_EQ(tile->getCardState(), MyCard::CS_RAISED);

    // A tap on the felt, a slide from the felt over the hand and up, a slide from above the
    // raised tile: none began on the hand, none throws it.
    const engine::Vec2 at = centreOf(tile);
    m_bot.tap(480, 300);
    m_bot.drag(480, 300, at.x, at.y + 160, 0.3);
    m_bot.drag(at.x, at.y + 200, at.x, at.y + 160, 0.3);
    m_bot.advanceFrames(1);
    EXPECT_EQ(desk->logic().m_OutCard.chair, before.chair);
    EXPECT_EQ(desk->logic().m_OutCard.card, before.card);
    EXPECT_EQ(desk->deskState(), DS_DISCARD);
    EXPECT_EQ(tile->getCardState(), MyCard::CS_RAISED);

    // Tapped again it rests; dragged up out of its place, it goes as it always did.
    tapNode(tile);
    ASSERT_EQ(tile->getCardState(), MyCard::CS_RESTING);
    const engine::Vec2 resting = centreOf(tile);
    const uint8_t thrown = tile->m_tile;
    m_bot.drag(resting.x, resting.y, resting.x, resting.y + 160, 0.3);
    m_bot.advanceFrames(1);
    EXPECT_EQ(desk->logic().m_OutCard.chair, 0);
    EXPECT_EQ(desk->logic().m_OutCard.card, thrown);
}

// After the exchange the player sees whom the three tiles came from and which they are: the
// message names the partner's seat, and the three tiles carry that seat's mark through the
// void-suit choice and the redraws until the player's first discard.
TEST_F(ScriptedHuman, TheTilesReceivedInTheExchangeStayMarkedUntilTheFirstDiscard) {
    const char* const seatWord[4] = {"", "左", "对", "右"};
    GameDesk* desk = openTable(MODE_BLOOD_FIGHT, 3);
    ASSERT_TRUE(runUntil([&] { return desk->deskState() != DS_EXCHANGE; }, 60));
    const CGameLogical& logic = desk->logic();
    const uint8_t partner = logic.m_ExChange[0].partner;
    ASSERT_GE(partner, 1);
    ASSERT_LE(partner, 3);
    ASSERT_TRUE(desk->menu()->messageBox()->isVisible());
    EXPECT_NE(desk->menu()->messageLabel()->getString().find(std::string("与") + seatWord[partner] +
                                                             "家" + desk->aiName(partner)),
              std::string::npos)
        << desk->menu()->messageLabel()->getString();

    auto markedTiles = [&] {
        std::multiset<uint8_t> tiles;
        for (const MyCard* card : desk->myCards()->markedReceived()) {
            tiles.insert(card->m_tile);
            const auto* mark =
                dynamic_cast<const engine::Label*>(card->getChildByTag(MyCardsBatch::kReceivedTag));
            EXPECT_EQ(mark->getString(), seatWord[partner]);
        }
        return tiles;
    };
    const uint8_t* received = logic.GetExChangeCards(0);
    const std::multiset<uint8_t> expected(received, received + 3);
    EXPECT_EQ(markedTiles(), expected);
    screenshotOnce("exchange_received");

    // Still there seconds later, while the void suit is chosen and the hand is redrawn, up to
    // the human's first discard.
    m_bot.advance(4);
    EXPECT_EQ(markedTiles(), expected);
    ASSERT_TRUE(runUntil(
        [&] { return desk->deskState() == DS_DISCARD && logic.m_nCurrentChair == 0; }, 200));
    EXPECT_EQ(markedTiles(), expected);
    MyCard* card = desk->myCards()->GetForceOutCard();
    const engine::Vec2 at = centreOf(card);
    m_bot.drag(at.x, at.y, at.x, at.y + 160, 0.3);
    m_bot.advanceFrames(1);
    ASSERT_EQ(logic.m_OutCard.chair, 0);
    EXPECT_TRUE(desk->myCards()->markedReceived().empty());
}

// Pictures of a round in progress, as the player sees them. They land in
// $MAHJONG_SCREENSHOTS when it is set (to be looked at), else in a scratch folder; either way
// the test fails on any picture the table asked for and did not get.
TEST_F(ScriptedHuman, ScreenshotsOfARoundMissNoPicture) {
    testutil::TempDir scratch;
    const char* wanted = std::getenv("MAHJONG_SCREENSHOTS");
    // A variable that is set but empty counts as not set.
    const std::string folder = wanted && *wanted ? std::string(wanted) + "/" : scratch.path();
    auto renderer = engine::Renderer::createHeadless(960, 540);
    ASSERT_NE(renderer, nullptr);
    std::map<std::string, bool> taken;
    // Keeps the first picture of each name. When saving fails the entry stays false, so the next
    // fitting moment tries again.
    auto shoot = [&](const std::string& name) {
        if (taken[name]) {
            return;
        }
        renderer->renderFrame(engine::Director::getInstance()->getRunningScene());
        taken[name] = renderer->saveScreenshot(folder + name + ".png");
    };
    // The river winner is left out of this list because it needs the other mode; with it
    // allTaken() could not become true in the first loop, which would then run through all twenty
    // seeds.
    const char* scenes[] = {"exchange",          "void_suit", "claim_offer", "ting_mark",
                            "robot_win_message", "result",    "details"};
    auto allTaken = [&] {
        return std::all_of(std::begin(scenes), std::end(scenes),
                           [&](const char* s) { return taken[s]; });
    };
    // The record of missing pictures is shared by the process, so entries from earlier work are
    // dropped before the final check.
    engine::clearMissingPictures();
    for (uint64_t seed = 1; seed <= 20 && !allTaken(); ++seed) {
        TearDown();
        SetUp();
        Played played;
        GameDesk* desk = openTable(MODE_BLOOD_FIGHT, seed);
        m_bot.advance(1.1);
        for (int second = 0; second < 4000 && !resultScreen(); ++second) {
            const int32_t state = desk->deskState();
            // The pictures are taken before act(), whose taps would end the very state that is to
            // be shown.
            if (state == DS_EXCHANGE && !desk->myCards()->getHaveSelExCard()) {
                shoot("exchange");
            } else if (state == DS_DING_QUE && !desk->logic().m_DingQue[0].chosen) {
                shoot("void_suit");
            } else if (state == DS_CLAIM && actionMenu(desk)->isVisible()) {
                shoot("claim_offer");
            } else if (state == DS_DISCARD && desk->logic().m_nCurrentChair == 0 &&
                       desk->tingCount() > 0 && !desk->humanHasWon()) {
                shoot("ting_mark");
            }
            if (desk->menu()->messageBox()->isVisible() && !desk->humanHasWon()) {
                shoot("robot_win_message");
            }
            act(desk, played);
            m_bot.advance(1);
        }
        // The details are opened from the result screen, so its own picture has to be taken before
        // the tap.
        if (resultScreen()) {
            m_bot.advance(1.5);
            shoot("result");
            tapNode(resultScreen()->detailButton());
            m_bot.advanceFrames(2);
            shoot("details");
        }
    }
    // Blood flow: a winner's hand lies down and the table plays on.
    for (uint64_t seed = 1; seed <= 20 && !taken["river_winner"]; ++seed) {
        TearDown();
        SetUp();
        playRound(MODE_BLOOD_FLOW, seed, true);
        // playRound also returns when the round ended without a human win or ran out of steps;
        // such seeds are passed over.
        if (runningDesk()->humanHasWon() && !resultScreen()) {
            m_bot.advance(6);
            shoot("river_winner");
        }
    }
    for (const char* scene : scenes) {
        EXPECT_TRUE(taken[scene]) << scene;
    }
    EXPECT_TRUE(taken["river_winner"]);
    // The streamed text is evaluated only when the check fails, so begin() is not read from an
    // empty collection.
    EXPECT_TRUE(engine::missingPictures().empty())
        << "missing: " << *engine::missingPictures().begin();
}

}  // namespace
