/*
 * Plays one guessed deal to its end on a private engine and totals the coins that one chair gains
 * or loses. SetUp rebuilds the position in m_logic from the seat view and the dealt hidden tiles.
 * Play calls it first, sends the chair's move, then lets Hard players act for all four chairs
 * until the round ends, a command is refused or nobody has anything to answer. Payments arrive in
 * m_tally through the listener set in the constructor, so Play has to clear the tally before it
 * sends the first command.
 */
#include "rules/Playout.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>

#include "rules/CGameLogical.h"
#include "rules/ComputerPlayer.h"
#include "rules/HandPosition.h"
#include "rules/RobotCommands.h"

namespace {

// Balances so large that no floor at 0 cuts a playout's payment short.
constexpr int32_t kBalance = 100'000'000;
// A round of 108 tiles ends well within this many commands.
constexpr int kMostCommands = 400;
// With several chairs able to claim, chairs 1, 2 and 3 answer before chair 0.
constexpr uint8_t kAnswerOrder[GAME_PLAYER] = {1, 2, 3, 0};

// Writes tile counts as an engine list: slot 0 holds the length and the tiles follow in ascending
// order. A count of 2 for code 10 makes suit 1 start {2, 10, 10}. Lists past the third suit stay
// empty, and tiles beyond LIST_MAX_TILES are dropped.
void LoadHand(PLAYER_DATA& hand, const efficiency::Counts counts) {
    for (int suit = 0; suit < SUIT_LIST_COUNT; ++suit) {
        uint8_t* list = hand.suitList[suit];
        std::memset(list, INVALID_BYTE, LIST_SIZE);
        list[0] = 0;
        if (suit >= 3) {
            continue;
        }
        for (int face = 0; face < 9; ++face) {
            const uint8_t code = static_cast<uint8_t>(suit * 9 + face);
            for (int k = 0; k < counts[code] && list[0] < LIST_MAX_TILES; ++k) {
                list[++list[0]] = code;
            }
        }
    }
}

bool HasOption(const CGameLogical& logic, uint8_t chair) {
    const uint8_t* options = logic.m_nChooseBuf[chair];
    return options[OPT_PENG] || options[OPT_GANG] || options[OPT_HU];
}

}  // namespace

// Adds up in 64 bits, so a long run of payments cannot overflow before Play clamps the total.
void Playout::Tally::ShowGoldAction(uint8_t chair, int32_t amount, bool) {
    moved[chair & 3] += amount;
}

Playout::Playout() : m_logic(std::make_unique<CGameLogical>()) {
    m_logic->SetListener(&m_tally);
}

// Defined here because the header only forward-declares CGameLogical, and unique_ptr needs the
// complete type to delete it.
Playout::~Playout() = default;

const CGameLogical& Playout::SetUp(const SeatView& view, const UnseenDeal& deal) {
    CGameLogical& logic = *m_logic;
    const uint8_t me = view.chair & 3;
    logic.InitData();
    logic.m_Config.m_nGameMode = view.mode;
    logic.m_Config.m_nMaxFan = view.maxFan;
    logic.m_bDingQueRule = view.voidRule ? 1 : 0;
    logic.m_nMinFan = view.minFan;
    logic.m_nBaseScore = 100;
    const bool beforePlay = view.phase == PhaseDingQue;
    if (!beforePlay) {
        // No heavenly or earthly win is left to make once play has begun.
        logic.m_bFirstTurn = 0;
        std::memset(logic.m_nDrawCount, INVALID_BYTE, sizeof logic.m_nDrawCount);
    }
    logic.m_nBanker = view.dealer < GAME_PLAYER ? view.dealer : 0;
    logic.GetCoinAccount().SetCoins(kBalance);
    for (uint8_t chair = 0; chair < GAME_PLAYER; ++chair) {
        const SeatView::Seat& seat = view.seats[chair];
        PLAYER_DATA& hand = logic.m_PlayerData[chair];
        if (chair == me) {
            std::memcpy(hand.suitList, view.suitList, sizeof view.suitList);
            hand.drawnCard = view.drawnCard;
            hand.handCount = view.handCount;
            hand.state = seat.state;
        } else {
            LoadHand(hand, deal.hands[chair]);
            hand.handCount = seat.handCount;
            hand.drawnCard = deal.drawn[chair];
            // The chair whose discard is on the table is still the one discarding.
            const bool discarding = chair == view.currentChair && view.phase == PhaseChoosing;
            hand.state = seat.state == PS_LEFT ? uint8_t{PS_LEFT}
                         : discarding          ? uint8_t{PS_DISCARD}
                                               : uint8_t{PS_IDLE};
        }
        hand.huCount = seat.huCount;
        // Only chairs that have left are counted; one with huCount above 0 that still plays is
        // not.
        if (hand.state == PS_LEFT) {
            logic.m_bLeft[chair] = 1;
            ++logic.m_nWinnerCount;
        }
        logic.m_StandCard[chair] = seat.melds;
        for (int i = 0; i < seat.pileCount; ++i) {
            logic.AddTableCard(chair, seat.pile[i]);
        }
        // Before play nobody's void suit is shown: every chair chooses again in the playout.
        const uint8_t voidSuit = beforePlay    ? uint8_t{INVALID_BYTE}
                                 : chair == me ? view.ownVoidSuit
                                               : seat.voidSuit;
        // INVALID_BYTE gives chosen = 0, which is what makes Play ask that chair for its void
        // suit.
        logic.m_DingQue[chair] = {uint8_t{voidSuit <= PAI_TONG}, voidSuit};
        logic.m_nScore[chair] = kBalance;
    }
    // The wall fills the end of the card buffer: with 55 tiles left, m_nCountAllot is 108 - 55 =
    // 53 and they take slots 53 to 107.
    logic.m_nCountAllot = static_cast<uint8_t>(ALL_CARD_COUNT - deal.wallCount);
    std::memcpy(logic.m_nCardBuf + logic.m_nCountAllot, deal.wall, deal.wallCount);
    logic.m_sysPhase = view.phase;
    logic.m_nCurrentChair = view.currentChair;
    // A second loop, so that every chair's hand, melds, piles and void suit and the wall are in
    // place before the first InitHuList.
    for (uint8_t chair = 0; chair < GAME_PLAYER; ++chair) {
        logic.InitHuList(chair);
    }
    if (view.phase == PhaseChoosing && view.discard < MAX_CARD_CODE) {
        logic.m_OutCard.chair = view.discarder;
        logic.m_OutCard.card = view.discard;
        logic.OpenClaims(view.discarder, view.discard);
        // Written after OpenClaims so that the view's state for this chair is the one that stands.
        logic.m_PlayerData[me].state = view.Own().state;
    }
    // Copied in every phase, since options on the chair's own turn are read from m_nChooseBuf too,
    // and last, so that it replaces what OpenClaims may have put there.
    std::memcpy(logic.m_nChooseBuf[me], view.options, sizeof view.options);
    return logic;
}

std::optional<int32_t> Playout::Play(const SeatView& view, const UnseenDeal& deal,
                                     PlayoutMove move) {
    SetUp(view, deal);
    CGameLogical& logic = *m_logic;
    const uint8_t me = view.chair & 3;
    std::fill(std::begin(m_tally.moved), std::end(m_tally.moved), 0);
    RoundCommand first{me, move.command, {move.tile}};
    // The engine takes a discard as a hand position, not a tile. The drawn tile's position is used
    // even when the hand holds another copy.
    if (move.command == CMD_OUT_CARD) {
        const PLAYER_DATA& hand = logic.m_PlayerData[me];
        first.payload[0] =
            move.tile == hand.drawnCard ? uint8_t{DRAWN_CARD_POS} : HandPositionOf(hand, move.tile);
    }
    // Zero means refused; returning nothing keeps that apart from a playout that ends at 0 coins.
    if (logic.OnGameMessage(me, first.id, first.payload, sizeof first.payload) == 0) {
        return std::nullopt;
    }
    std::array<std::unique_ptr<ComputerPlayer>, GAME_PLAYER> players;
    for (uint8_t chair = 0; chair < GAME_PLAYER; ++chair) {
        players[chair] = ComputerPlayer::Make(RobotStrength::Hard, logic, chair);
    }
    for (int sent = 0; sent < kMostCommands && logic.m_sysPhase != PhaseSetOver; ++sent) {
        RoundCommand command{};
        const DING_QUE* chosen = logic.m_DingQue;
        if (logic.m_sysPhase == PhaseDingQue) {
            // The index of the first chair without a void suit, or GAME_PLAYER when all have
            // chosen, which ends the loop.
            const uint8_t chair =
                static_cast<uint8_t>(std::find_if(chosen, chosen + GAME_PLAYER,
                                                  [](const DING_QUE& c) { return !c.chosen; }) -
                                     chosen);
            if (chair >= GAME_PLAYER) {
                break;
            }
            command = {chair, CMD_DING_QUE, {players[chair]->DingQue()}};
        } else if (logic.m_sysPhase == PhaseThinkingOutCard &&
                   logic.m_nCurrentChair < GAME_PLAYER) {
            const uint8_t chair = logic.m_nCurrentChair;
            command = TurnCommandOf(logic, *players[chair], chair);
        } else if (logic.m_sysPhase == PhaseChoosing) {
            // One chair answers per pass and the search starts afresh, because each answer can
            // change the states and options of the others.
            const uint8_t* answering =
                std::find_if(std::begin(kAnswerOrder), std::end(kAnswerOrder), [&](uint8_t c) {
                    return c != logic.m_nCurrentChair &&
                           logic.m_PlayerData[c].state == PS_CHOOSING && HasOption(logic, c);
                });
            if (answering == std::end(kAnswerOrder)) {
                break;
            }
            command = ClaimCommandOf(logic, *players[*answering], *answering);
        } else {
            break;
        }
        if (logic.OnGameMessage(command.chair, command.id, command.payload,
                                sizeof command.payload) == 0) {
            break;
        }
    }
    // A loop that stopped early still reports the coins moved so far.
    const int64_t won = m_tally.moved[me];
    return static_cast<int32_t>(std::clamp<int64_t>(won, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}
