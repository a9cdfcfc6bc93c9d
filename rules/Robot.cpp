/*
 * Makes one chair's decisions by reading the engine through m_pLogic, which Init must set first.
 * For a discard, ChoosingOutCard runs its stages in order: DingQueAI sheds an unwanted suit,
 * TingHuAI (from level 3) looks for a discard that leaves a ready hand, and BasicAI ranks tiles by
 * shape and dead outs. The first stage that selects a tile ends the search. The choice is left in
 * m_nSelectedCard and m_nSelectedIndex for the caller to read. The drawn tile lies outside the
 * suit lists, so m_nDrawnSuit has to be set before the stages run for them to count it.
 */
#include "rules/Robot.h"

#include <bit>
#include <cstring>

#include "base/WriteLog.h"
#include "rules/CGameLogical.h"
#include "rules/CommonFunction.h"
#include "rules/ForcedChoices.h"
#include "rules/HandPosition.h"
#include "rules/HandQueries.h"
#include "rules/RobotShapes.h"

namespace {

// Stands for no tile, no suit and no position alike.
constexpr uint8_t kNone = 255;
constexpr uint8_t kDrawnPosition = 13;
// Above the 4 + 8 = 12 that ApplyLevel can give at most, so a lone tile goes before any tile with
// a partner weighed there.
constexpr uint8_t kLoneTileLevel = 13;

uint8_t SuitOf(uint8_t tile) {
    return CommonFunction::GetCardTypeByContent(tile);
}
// Codes run nine to a suit: 17 gives face 9 and 18 gives face 1 of the next suit.
int FaceOf(uint8_t tile) {
    return tile % 9 + 1;
}

}  // namespace

void Robot::Init(CGameLogical* logic, uint8_t chair) {
    WriteLog("Robot init");
    m_pLogic = logic;
    m_nChair = chair;
    m_nSelectedCard = kNone;
    m_nSelectedIndex = kNone;
    // Init resets the level, so SetAILevel has to come after it.
    m_nAILevel = 4;
    m_nDrawnSuit = kNone;
}

void Robot::SelExChangeCard(uint8_t out[3]) const {
    ExchangeTilesOfSmallestSuit(m_pLogic->GetPlayerData()[m_nChair], out);
}

uint8_t Robot::DingQue() const {
    return SuitWithFewestTiles(m_pLogic->GetPlayerData()[m_nChair]);
}

// Hu goes before gang and gang before peng. A tile of the declared void suit is refused for gang
// and peng while the rule holds; a hu option is taken as offered. The selection is not touched.
uint8_t Robot::ChoosingCommon(bool peng, bool gang, bool hu) const {
    const uint8_t tile = m_pLogic->m_OutCard.card;
    const bool voidTile =
        m_pLogic->m_bDingQueRule && SuitOf(tile) == m_pLogic->GetDingQue()[m_nChair].suit;
    if (hu) {
        return CMD_HU;
    }
    if (gang) {
        return voidTile ? CMD_CANCEL : CMD_ZHI_GANG;
    }
    if (!peng || voidTile) {
        return CMD_CANCEL;
    }
    // A ready hand keeps its wait rather than break it for a triplet.
    return m_pLogic->GetHuList(m_nChair)[0] == 0 ? CMD_PENG : CMD_CANCEL;
}

// With no gang offered it selects nothing, so a CMD_OUT_CARD answer then still needs
// ChoosingOutCard to name the tile. A concealed gang sets only the tile and leaves the position as
// it was.
uint8_t Robot::ChoosingCommonAfterMo(bool anGang, bool wanGang, bool hu) {
    WriteLog("Rotot ChoosingCommonAfterMo %d,%d,%d", anGang, wanGang, hu);
    if (!anGang && !wanGang) {
        return hu ? CMD_HU : CMD_OUT_CARD;
    }
    const PLAYER_DATA& me = m_pLogic->GetPlayerData()[m_nChair];
    const STAND_CARD& melds = m_pLogic->GetStandCard()[m_nChair];
    m_nSelectedCard = CommonFunction::GetAGEnableCards(me, melds, wanGang)[0];
    if (m_nSelectedCard == kNone) {
        // The option names no tile the robot can find: throw the drawn tile instead.
        m_nSelectedIndex = kDrawnPosition;
        return CMD_OUT_CARD;
    }
    // The option alone is not enough: the tile must also extend one of the chair's own melds, or
    // it is treated as a concealed gang below.
    if (wanGang && CommonFunction::IsWangGangCard(m_nSelectedCard, melds)) {
        m_nSelectedIndex = kDrawnPosition;
        return CMD_WAN_GANG;
    }
    if (!m_pLogic->m_bDingQueRule) {
        return CMD_AN_GANG;
    }
    if (SuitOf(m_nSelectedCard) == m_pLogic->GetDingQue()[m_nChair].suit) {
        m_nSelectedIndex = kDrawnPosition;
        return CMD_OUT_CARD;
    }
    return CMD_AN_GANG;
}

void Robot::ChoosingOutCard() {
    WriteLog("机器人：选择出牌中");
    // BasicAI reports success by this field, so a position left from an earlier decision would
    // pass for a new one.
    m_nSelectedIndex = kNone;
    const PLAYER_DATA& me = m_pLogic->GetPlayerData()[m_nChair];
    const uint8_t drawn = me.drawnCard;
    if (me.huCount > 0) {
        // A winner who stays at the table (blood flow) only passes its draws on.
        m_nSelectedCard = drawn;
        m_nSelectedIndex = kDrawnPosition;
        return;
    }
    // The drawn tile is weighed as one of its suit's tiles (as long as the list has room for
    // it, as in the engine's own lists).
    const uint8_t drawnSuit = SuitOf(drawn);
    // The kNone test comes first because 255 would index far outside suitList.
    m_nDrawnSuit =
        drawnSuit != kNone && me.suitList[drawnSuit][0] < LIST_MAX_TILES ? drawnSuit : kNone;
    if (DingQueAI()) {
        return;
    }
    if (m_nAILevel >= 3 && TingHuAI()) {
        return;
    }
    if (BasicAI()) {
        return;
    }
    // Reached when no list holds a tile to rank and the drawn tile joined none.
    SelectTile(drawn);
}

void Robot::SelectTile(uint8_t tile) {
    const PLAYER_DATA& me = m_pLogic->GetPlayerData()[m_nChair];
    m_nSelectedCard = tile;
    m_nSelectedIndex = tile == me.drawnCard ? kDrawnPosition : HandPositionOf(me, tile);
}

bool Robot::SelectLowestOfSuit(uint8_t suit) {
    const PLAYER_DATA& me = m_pLogic->GetPlayerData()[m_nChair];
    const uint8_t* list = me.suitList[suit];
    // Takes slot 1 as the lowest, so it relies on ascending lists. The drawn tile is compared
    // separately: list {2, 20, 24} with 18 drawn selects 18. For an empty list kNone is 255, so a
    // drawn tile of that suit still wins.
    uint8_t lowest = list[0] > 0 ? list[1] : kNone;
    if (suit == m_nDrawnSuit && me.drawnCard < lowest) {
        lowest = me.drawnCard;
    }
    if (lowest == kNone) {
        return false;
    }
    SelectTile(lowest);
    return true;
}

bool Robot::DingQueAI() {
    return m_pLogic->m_bDingQueRule ? ThrowVoidSuitTile() : ShedThirdSuit();
}

bool Robot::ThrowVoidSuitTile() {
    const uint8_t voidSuit = m_pLogic->GetDingQue()[m_nChair].suit;
    // Anything above 2 is not a suit, so nothing has been declared yet.
    if (voidSuit > 2) {
        return false;
    }
    const uint8_t tile = VoidSuitTileToThrow(m_pLogic->GetPlayerData()[m_nChair], voidSuit);
    if (tile == kNone) {
        WriteLog("手牌中找不到定缺牌");
        return false;
    }
    SelectTile(tile);
    return true;
}

namespace {

// Which suits a blood-flow hand shows in its melds and holds in its hand.
struct SuitsHeld {
    bool melded[3] = {false, false, false};
    int meldSuits = 0;
    int count[3] = {};  // tiles in hand per suit
    int handSuits = 0;
};

// With no meld: the suit with the fewest tiles, only when all three are held; equal counts
// favour tong, then wan.
uint8_t SuitToShedWithoutMelds(const SuitsHeld& held) {
    // This loop only logs; the handSuits test below decides.
    for (int s = 0; s < 3; ++s) {
        if (held.count[s] == 0) {
            WriteLog("错误发生在countLeastShouCard， 必须三门都有");
        }
    }
    if (held.handSuits != 3) {
        return kNone;
    }
    const int* count = held.count;
    // Wan 4, tiao 4, tong 5 sheds wan, as 5 <= 4 fails; with tong at 4, tong would go.
    const uint8_t lower = count[PAI_WAN] <= count[PAI_TIAO] ? uint8_t{PAI_WAN} : uint8_t{PAI_TIAO};
    return count[PAI_TONG] <= count[lower] ? uint8_t{PAI_TONG} : lower;
}

// With one suit shown in melds: the fewer of the other two, unless the hand already lacks one.
uint8_t SuitToShedBesideShown(const SuitsHeld& held) {
    const bool* melded = held.melded;
    const int* count = held.count;
    const uint8_t shown = melded[PAI_TONG]   ? uint8_t{PAI_TONG}
                          : melded[PAI_TIAO] ? uint8_t{PAI_TIAO}
                                             : uint8_t{PAI_WAN};
    // The shown suit and one other are already two suits, so nothing needs to go. Two held suits
    // without the shown one make three in all, so that case goes on: tong shown with wan 3 and
    // tiao 5 in hand drops wan.
    if (held.handSuits == 2 && count[shown] > 0) {
        return kNone;
    }
    if (held.handSuits != 2 && held.handSuits != 3) {
        return kNone;
    }
    int fewest = -1;
    for (int s = 0; s < 3; ++s) {
        if (s != shown && (fewest < 0 || count[s] < fewest)) {
            fewest = count[s];
        }
    }
    // Equal counts favour tong, then tiao; the shown suit is never the one dropped.
    if (shown != PAI_TONG && count[PAI_TONG] == fewest) {
        return PAI_TONG;
    }
    if (shown != PAI_TIAO && count[PAI_TIAO] == fewest) {
        return PAI_TIAO;
    }
    // Wan is the fewer here. Had wan been the shown suit, fewest would have come from tong or tiao
    // and returned above.
    return PAI_WAN;
}

// With two suits shown in melds: the third.
uint8_t SuitNotShown(const SuitsHeld& held) {
    for (uint8_t s = 0; s < 3; ++s) {
        if (!held.melded[s]) {
            return s;
        }
    }
    return kNone;
}

}  // namespace

bool Robot::ShedThirdSuit() {
    // Blood flow: keep at most two suits, counting the suits already shown in melds.
    const PLAYER_DATA& me = m_pLogic->GetPlayerData()[m_nChair];
    const STAND_CARD& melds = m_pLogic->GetStandCard()[m_nChair];
    SuitsHeld held;
    for (int m = 0; m < melds.meldCount && m < MAX_MELDS; ++m) {
        const uint8_t suit = SuitOf(melds.meldCard[m]);
        if (suit != kNone) {
            held.melded[suit] = true;
        }
    }
    held.meldSuits = held.melded[0] + held.melded[1] + held.melded[2];
    for (int s = 0; s < 3; ++s) {
        // The drawn tile counts with its suit.
        held.count[s] = me.suitList[s][0] + (s == m_nDrawnSuit);
        held.handSuits += held.count[s] > 0;
    }
    uint8_t shed = kNone;
    switch (held.meldSuits) {
        case 0:
            shed = SuitToShedWithoutMelds(held);
            break;
        case 1:
            shed = SuitToShedBesideShown(held);
            break;
        case 2:
            shed = SuitNotShown(held);
            break;
        // Melds in all three suits cannot be brought down to two, so nothing is shed.
        default:
            break;
    }
    // The suit may already be gone from the hand, as when two suits are melded and the third is
    // used up. SelectLowestOfSuit then returns false and the next stage decides.
    return shed != kNone && SelectLowestOfSuit(shed);
}

bool Robot::TingHuAI() {
    const PLAYER_DATA& me = m_pLogic->GetPlayerData()[m_nChair];
    // The hand with the drawn tile in it, asked what each discard would leave it waiting for.
    Hand held = HandOfChair(*m_pLogic, m_nChair);
    if (m_nDrawnSuit != kNone) {
        held.Add(me.drawnCard);
    }
    // The first discard in hand order with the most copies of its waits still to come.
    const TingChoices choices = TingChoicesOf(held);
    int bestScore = 0;
    const TingChoice* best = nullptr;
    for (int c = 0; c < choices.count; ++c) {
        const HandWaits& waits = choices.choice[c].waits;
        int score = 0;
        for (int t = 0; t < waits.count; ++t) {
            // From level 4 the copies really left in the wall are counted. Below that, only piles
            // and own melds are taken off: one copy in the piles and none melded leaves 4 - 1 - 0
            // = 3.
            if (m_nAILevel >= 4) {
                score += FindCountOfOutCardFromLeft(waits.tile[t]);
            } else {
                score += 4 - CountInPiles(waits.tile[t]) - CountInOwnMelds(waits.tile[t]);
            }
        }
        // The null test accepts a first choice that scores 0, so a ready hand is kept even when no
        // copy of its waits is left. The strict comparison keeps the earlier discard on a tie.
        if (best == nullptr || score > bestScore) {
            best = &choices.choice[c];
            bestScore = score;
        }
    }
    if (best == nullptr) {
        return false;
    }
    WriteLog("TingHuAI  wantedCard:%d", best->discard);
    SelectTile(best->discard);
    WriteLog("TingHuAI  wantedCardIndex:%d", m_nSelectedIndex);
    return true;
}

namespace {

// Levels 1 and 3 end at 3, below any weighed level. Otherwise a level of 2 takes 4 + deadOuts and
// later calls can only lower it, so a tile with several partners is judged by its best one: 2 with
// 5 dead outs becomes 9, then 1 dead out makes it 5, and 6 dead outs leave it at 5.
void ApplyLevel(uint8_t& level, int deadOuts) {
    if (deadOuts > 8) {
        return;
    }
    if (level == 1 || level == 3) {
        level = 3;
        return;
    }
    const int wanted = 4 + deadOuts;
    if (level == 2 || level > wanted) {
        level = static_cast<uint8_t>(wanted);
    }
}

bool IsTerminal(uint8_t tile) {
    return FaceOf(tile) == 1 || FaceOf(tile) == 9;
}

}  // namespace

bool Robot::BasicAI() {
    const PLAYER_DATA& me = m_pLogic->GetPlayerData()[m_nChair];
    // The tile of the highest level, first in hand order; a terminal of that level first.
    int highest = -1;
    uint8_t first = kNone;
    uint8_t terminal = kNone;
    for (int s = 0; s < 3; ++s) {
        const uint8_t* list = me.suitList[s];
        // A copy, so that inserting the drawn tile leaves the engine's list as it was. There is
        // room for it because m_nDrawnSuit is set only while the list is below LIST_MAX_TILES.
        uint8_t held[LIST_SIZE];
        held[0] = list[0] < LIST_MAX_TILES ? list[0] : LIST_MAX_TILES;
        std::memcpy(held + 1, list + 1, held[0]);
        if (s == m_nDrawnSuit) {
            CGameLogical::ListInsert(held, me.drawnCard);
        }
        const int n = held[0];
        const uint8_t* tiles = held + 1;
        SuitShapeReading scratch;
        uint8_t level[LIST_MAX_TILES + 1];
        FindXiangJin(ReadingOf(tiles, n, s, scratch), tiles, n, level);
        for (int i = 1; i <= n; ++i) {
            const uint8_t tile = tiles[i - 1];
            // A new highest level also forgets the terminal found at the lower one. With tile 4 at
            // level 9 and tiles 12 and 17 at level 13, first is 12, but 17 has face 9 and is
            // thrown.
            if (level[i] > highest) {
                highest = level[i];
                first = tile;
                terminal = kNone;
            }
            if (level[i] == highest && terminal == kNone && IsTerminal(tile)) {
                terminal = tile;
            }
        }
    }
    if (first != kNone) {
        SelectTile(terminal != kNone ? terminal : first);
    }
    WriteLog("\t BasicAI end\tselectedCard:%d", m_nSelectedCard);
    WriteLog("\t BasicAI end\tselectedCardIndex:%d", m_nSelectedIndex);
    return m_nSelectedIndex != kNone;
}

// Dead copies among the eight outs of the pair tile and tile + 1, which are tile - 1 and tile + 2.
// At level 4, tile 3 with two copies of 2 and one of 5 in the wall gives 8 - 2 - 1 = 5.
int Robot::DeadOutsOfTwoSided(uint8_t tile) const {
    const int face = FaceOf(tile);
    const auto seen = [&](uint8_t t) { return CountInPiles(t) + CountInOwnMelds(t); };
    const auto wall = [&](uint8_t t) { return FindCountOfOutCardFromLeft(t); };
    const uint8_t below = static_cast<uint8_t>(tile - 1);
    const uint8_t above = static_cast<uint8_t>(tile + 2);
    if (m_nAILevel >= 4) {
        // Faces 1 and 8 are taken apart because the missing side would be a tile of another suit
        // or no tile: for tile 7, tile + 2 is 9, the first of the next suit. Starting from 8
        // counts that side as four dead.
        if (face == 1) {
            return 8 - wall(above);
        }
        if (face == 8) {
            return 8 - wall(below);
        }
        return 8 - wall(below) - wall(above);
    }
    // An edge wait has only one tile to hope for: count the missing side as four dead.
    if (face == 1) {
        return seen(above) + 4;
    }
    if (face == 8) {
        return seen(below) + 4;
    }
    return seen(below) + seen(above);
}

void Robot::FindXiangJin(const SuitShapeReading& reading, const uint8_t* tiles, int count,
                         uint8_t* level) const {
    // Works on a copy, since the reading is shared. Levels count from 1 and tiles from 0, so
    // level[0] stays unset.
    std::memcpy(level + 1, reading.level, static_cast<size_t>(count));
    // Each set bit is a tile to weigh, bit 0 being tile 1. free &= free - 1 clears the lowest bit,
    // so 0b101 visits tile 1, then tile 3.
    for (unsigned free = reading.free; free != 0; free &= free - 1) {
        const int j = std::countr_zero(free) + 1;
        const uint8_t link = reading.partner[j - 1];
        const int partner = link & SuitShapeReading::kPartnerIndex;
        // Partner 0 means no neighbour: level 1 becomes 3 and is kept longer, while level 2
        // becomes a lone tile.
        if (partner == 0) {
            if (level[j] == 1) {
                level[j] = 3;
            } else if (level[j] == 2) {
                level[j] = kLoneTileLevel;
            }
            continue;
        }
        const uint8_t tile = tiles[j - 1];
        // A gap pair waits on the one tile between, so the other four of eight outs count as dead:
        // one copy in the piles gives 1 + 4 = 5.
        const int deadOuts = link & SuitShapeReading::kGapPartner
                                 ? CountInPiles(static_cast<uint8_t>(tile + 1)) + 4
                                 : DeadOutsOfTwoSided(tile);
        // Both tiles of the pair get the same dead outs, as either is worth only what the pair can
        // still draw.
        ApplyLevel(level[j], deadOuts);
        ApplyLevel(level[partner], deadOuts);
    }
}

int Robot::CountInPiles(uint8_t tile) const {
    return m_pLogic->GetPileCopies(tile);
}

int Robot::CountInOwnMelds(uint8_t tile) const {
    const STAND_CARD& melds = m_pLogic->GetStandCard()[m_nChair];
    int copies = 0;
    for (int m = 0; m < melds.meldCount && m < MAX_MELDS; ++m) {
        const uint8_t card = melds.meldCard[m];
        switch (melds.meldKind[m]) {
            case MELD_SHUN:
                // A run is stored by its lowest tile: card 10 adds one copy each for 10, 11 and
                // 12.
                copies += tile >= card && tile <= card + 2 && SuitOf(tile) == SuitOf(card);
                break;
            case MELD_KE:
                copies += card == tile ? 3 : 0;
                break;
            // Every other kind of meld is counted as four of the tile.
            default:
                copies += card == tile ? 4 : 0;
                break;
        }
    }
    return copies;
}

int Robot::FindCountOfOutCardFromLeft(uint8_t tile) const {
    const uint8_t* wall = m_pLogic->GetCardBuf();
    int copies = 0;
    // Slots before m_nCountAllot are already dealt and do not count.
    for (int i = m_pLogic->m_nCountAllot; i < ALL_CARD_COUNT; ++i) {
        copies += wall[i] == tile;
    }
    return copies;
}
