// The start of a round: wash, deal, exchange of three, void suit, the dealer's first turn.
#include <ctime>
#include <string>

#include "base/WriteLog.h"
#include "rules/CGameLogical.h"

// Both the wash and the choice of exchange partners start by seeding. With a fixed seed the
// sequence therefore restarts at the same point each time, and the partner of chair 0 does not
// depend on how many numbers the wash used.
void CGameLogical::SeedRandom() {
    const long seed = m_fixedSeed ? static_cast<long>(*m_fixedSeed & 0xFFFFFFFFu)
                                  : static_cast<long>(std::time(nullptr));
    m_random.Seed(seed);
}

// Accepts a prepared wall for the next deal. It is copied only after every entry has passed, so a
// refused wall leaves an earlier accepted one in place.
bool CGameLogical::RigWall(const uint8_t wall[ALL_CARD_COUNT]) {
    int copies[MAX_CARD_CODE] = {};
    for (int i = 0; i < ALL_CARD_COUNT; ++i) {
        // The range test comes first because the tile is then used as an index into copies.
        if (wall[i] >= MAX_CARD_CODE || ++copies[wall[i]] > 4) {
            WriteLog("rigged wall refused at entry %d", i);
            return false;
        }
    }
    std::memcpy(m_rigWall, wall, ALL_CARD_COUNT);
    m_bWallRigged = true;
    return true;
}

int CGameLogical::OnSceneStatusToPlaying() {
    // Has to come before the deal, which appends to the suit lists and reads the wall from
    // m_nCountAllot onwards, and so counts on both starting at zero.
    InitData();
    DealAllCardEx();
    m_sysPhase = PhaseExChange;
    return 0;
}

namespace {

// Swaps 400 pairs of wall entries in [base, base + span), each pair drawn as two numbers. The
// draws are below 2^31, so unsigned arithmetic gives the same entries as the signed one; inlined
// with the whole wall's constant span, the remainder needs no division. The generator works on a
// local copy: the wall's byte stores could otherwise alias its state and force it through memory.
inline void SwapDrawnPairs(Random48& random, uint8_t* wall, int base, uint32_t span) {
    Random48 local = random;
    // The number of swaps and the order of the two draws decide which wall a given seed produces;
    // changing either changes every seeded round.
    for (int i = 0; i < 400; ++i) {
        uint32_t first = 0;
        uint32_t second = 0;
        local.NextTwo(first, second);
        // The two positions may coincide, in which case the swap leaves the wall as it is.
        const uint32_t a = base + first % span;
        const uint32_t b = base + second % span;
        const uint8_t kept = wall[a];
        wall[a] = wall[b];
        wall[b] = kept;
    }
    // Without writing the state back, later draws would repeat the numbers used here.
    random = local;
}

}  // namespace

// With a chair and a nonzero first, the entries before first keep their order and only the rest is
// shuffled. The block at the front is then moved to where that chair's hand is dealt from. Without
// them the whole wall is shuffled.
void CGameLogical::WashCard(uint8_t first, uint8_t chair) {
    SeedRandom();
    if (chair == INVALID_BYTE || first == 0) {
        SwapDrawnPairs(m_random, m_nCardBuf, 0, ALL_CARD_COUNT);
    } else if (first < ALL_CARD_COUNT) {  // a later start leaves nothing to wash
        SwapDrawnPairs(m_random, m_nCardBuf, first, ALL_CARD_COUNT - first);
    }
    // Hands are dealt in consecutive blocks of HAND_CARD_COUNT, so chair 2 receives the block that
    // starts at twice that number. Chair 0 needs no swap, as the front block is already its own.
    if (chair != INVALID_BYTE && first != 0 && chair != 0 && chair < GAME_PLAYER) {
        for (int i = 0; i < HAND_CARD_COUNT; ++i) {
            const uint8_t kept = m_nCardBuf[i];
            m_nCardBuf[i] = m_nCardBuf[HAND_CARD_COUNT * chair + i];
            m_nCardBuf[HAND_CARD_COUNT * chair + i] = kept;
        }
    }
    // Skips the loop over the whole wall when logging is off.
    if (mjlog::IsEnabled()) {
        WriteLog("初始牌堆");
        for (int i = 0; i < ALL_CARD_COUNT; ++i) {
            WriteLog("m_nCardBuf[%3d]=%3d;//%s", i, m_nCardBuf[i], GetCard(m_nCardBuf[i]));
        }
    }
}

void CGameLogical::DealAllCardEx() {
    if (m_bWallRigged) {
        std::memcpy(m_nCardBuf, m_rigWall, ALL_CARD_COUNT);
        // A rigged wall serves one deal; the following round is washed again unless another is
        // set.
        m_bWallRigged = false;
    } else {
        WashCard(0, INVALID_BYTE);
    }
    if (m_nBanker >= GAME_PLAYER) {
        // The previous round may leave no chair here (no win on a discard); chair 0 deals.
        WriteLog("banker %d invalid, chair 0 deals", m_nBanker);
        m_nBanker = 0;
    }
    for (uint8_t chair = 0; chair < GAME_PLAYER; ++chair) {
        PLAYER_DATA& hand = m_PlayerData[chair];
        for (int i = 0; i < HAND_CARD_COUNT; ++i) {
            const uint8_t tile = m_nCardBuf[m_nCountAllot++];
            if (tile >= MAX_CARD_CODE) {
                WriteLog("发牌错误，出现未定义类型的牌 \n");
                continue;
            }
            uint8_t* list = hand.suitList[tile / 9];
            // Entry 0 holds the count, so it is raised first and then names the free slot: the
            // first tile of a suit lands in list[1] with list[0] = 1.
            list[++list[0]] = tile;
        }
        hand.handCount = HAND_CARD_COUNT;
        for (auto& list : hand.suitList) {
            // Sorted lists are a rule for the rest of the engine: the gang search, for one, finds
            // equal tiles by comparing entries two or three places apart.
            ListSort(list + 1, list[0]);
        }
    }
    // The dealer's extra tile is the next one after the four hands. It stays in drawnCard, outside
    // the suit lists, like any later draw.
    m_PlayerData[m_nBanker].drawnCard = m_nCardBuf[m_nCountAllot++];
    for (uint8_t chair = 0; chair < GAME_PLAYER; ++chair) {
        PrintfPlayerCard(chair);
    }
    WriteLog("DealAllCardEx done");
}

// Checks each tile against the number of times it is named. For 5, 5, 8 the wanted count of 5 is
// two, so a hand with a single 5 is refused; testing each tile alone would let one copy be given
// away twice.
bool CGameLogical::HoldsExchangeTiles(uint8_t chair, const uint8_t tiles[3]) const {
    for (int k = 0; k < 3; ++k) {
        int wanted = 0;
        for (int j = 0; j < 3; ++j) {
            wanted += tiles[j] == tiles[k];
        }
        if (tiles[k] >= MAX_CARD_CODE || CountInHand(chair, tiles[k]) < wanted) {
            WriteLog("chair[%d] ExChange Card not in hand: %d %d %d \n", chair, tiles[0], tiles[1],
                     tiles[2]);
            return false;
        }
    }
    return true;
}

// Stores the tiles and leaves the hands untouched until the last chair has sent; that chair's
// message then carries out the whole exchange.
void CGameLogical::HandleExChangeCard(uint8_t chair, const uint8_t tiles[3]) {
    m_ExChange[chair].sent = 1;
    std::memcpy(m_ExChange[chair].cards, tiles, 3);
    for (const EXCHANGE_CARD& exchange : m_ExChange) {
        if (!exchange.sent) {
            return;
        }
    }
    ExChangePlayerCard();
}

// Chair 0 gets a random partner from 1 to 3 and the remaining two chairs form the other pair. If
// the partner is 2, rest becomes {1, 3} and the pairs are 0-2 and 1-3.
void CGameLogical::ExChangePlayerCard() {
    SeedRandom();
    const uint8_t partnerOf0 = static_cast<uint8_t>(m_random.Next() % 3 + 1);
    uint8_t rest[2];
    int restCount = 0;
    for (uint8_t chair = 1; chair < GAME_PLAYER; ++chair) {
        if (chair != partnerOf0) {
            rest[restCount++] = chair;
        }
    }
    const uint8_t pairs[2][2] = {{0, partnerOf0}, {rest[0], rest[1]}};
    for (const auto& pair : pairs) {
        const uint8_t a = pair[0];
        const uint8_t b = pair[1];
        m_ExChange[a].partner = b;
        m_ExChange[b].partner = a;
        bool valid = true;
        for (int k = 0; k < 3; ++k) {
            valid = valid && m_ExChange[a].cards[k] < MAX_CARD_CODE &&
                    m_ExChange[b].cards[k] < MAX_CARD_CODE;
        }
        // If one of the six tiles is not a real one, this pair keeps its hands, since a one-sided
        // swap would lose or duplicate tiles. The other pair is still exchanged.
        if (!valid) {
            continue;
        }
        // Each delete is matched by an insert on the same chair, so both hands keep their size.
        for (int k = 0; k < 3; ++k) {
            DeleteFromHand(a, m_ExChange[a].cards[k]);
            InsertToHand(a, m_ExChange[b].cards[k]);
            DeleteFromHand(b, m_ExChange[b].cards[k]);
            InsertToHand(b, m_ExChange[a].cards[k]);
        }
    }
    // Only this mode has a void suit to declare; otherwise the dealer's turn starts at once.
    if (m_Config.m_nGameMode == MODE_BLOOD_FIGHT) {
        m_sysPhase = PhaseDingQue;
    } else {
        SceneStatusToPhasePlaying();
    }
}

void CGameLogical::HandleDingQue(uint8_t chair, uint8_t suit) {
    m_DingQue[chair].chosen = 1;
    m_DingQue[chair].suit = suit;
    WriteLog("OnGameMessage(), recv CLIENT_DINGQUE, chair[%d]: %d \n", chair, suit);
    for (const DING_QUE& choice : m_DingQue) {
        if (!choice.chosen) {
            return;
        }
    }
    // Reached when the last chair has chosen, so the dealer's options are worked out with all void
    // suits known.
    SceneStatusToPhasePlaying();
}

void CGameLogical::SceneStatusToPhasePlaying() {
    WriteLog("开始打牌");
    m_sysPhase = PhaseThinkingOutCard;
    const uint8_t dealer = m_nBanker;
    PLAYER_DATA& hand = m_PlayerData[dealer];
    hand.state = PS_DISCARD;
    m_nCurrentChair = dealer;
    for (uint8_t chair = 0; chair < GAME_PLAYER; ++chair) {
        // Must precede the insertion of the dealer's drawn tile below, because the list is built
        // from the hand without it.
        InitHuList(chair);
    }
    const uint8_t drawn = hand.drawnCard;
    if (drawn >= MAX_CARD_CODE) {
        WriteLog("错误牌类型，发生在OnSceneStatusToPlaying  \n");
        return;
    }
    // Placed in the lists for the time of the checks only, so that the gang search and the win
    // test see the complete hand.
    InsertToHand(dealer, drawn);
    m_GangMine.clear();
    if (FindAnGang(dealer)) {
        hand.state = PS_CHOOSING;
        // On the dealer's own turn a possible an gang is flagged in the OPT_PENG slot.
        m_nChooseBuf[dealer][OPT_PENG] = 1;
    }
    // Offered only if all three hold, in this order: the tile is in the hu list, the complete hand
    // is judged a win, and its fan reaches the table's minimum.
    if (IsInHuList(dealer, drawn) && JudgeHu(dealer) && JudgeFan(dealer) >= m_nMinFan) {
        m_nChooseBuf[dealer][OPT_HU] = 1;
        hand.state = PS_CHOOSING;
    }
    m_HuCurt[dealer].clear();
    // Undoes the insertion above. Left in, the tile would count both in the lists and as
    // drawnCard, and CanDeclareAnGang would take three real copies for four.
    DeleteFromHand(dealer, drawn);
}

namespace {

// Kept out of line: the check of the switch in PrintfPlayerCard stays small enough to be
// inlined into every step that dumps a hand, so a trace that is off costs a load and a branch.
[[gnu::noinline]] void WriteHandDump(const STAND_CARD& melds, const PLAYER_DATA& hand,
                                     uint8_t chair) {
    static const char kDashes[] = "---------------------------------------------";
    WriteLog("%s", kDashes);
    WriteLog("player %d cards:", chair);
    std::string line = "stand card: ";
    for (int m = 0; m < melds.meldCount && m < MAX_MELDS; ++m) {
        line += "(";
        line += CGameLogical::GetCard(melds.meldCard[m]);
        line += ", ";
        // cTypeStand is read only for kinds 0 to 4; any other kind is shown as a question mark.
        line += melds.meldKind[m] < 5 ? cTypeStand[melds.meldKind[m]] : "?";
        line += ")";
    }
    WriteLog("%s", line.c_str());
    line.clear();
    for (const auto& list : hand.suitList) {
        for (int i = 1; i <= list[0] && i < LIST_SIZE; ++i) {
            line += CGameLogical::GetCard(list[i]);
        }
    }
    WriteLog("%s", line.c_str());
    WriteLog("%s", kDashes);
}

}  // namespace

void CGameLogical::PrintfPlayerCard(uint8_t chair) const {
    if (mjlog::IsEnabled()) {
        WriteHandDump(m_StandCard[chair], m_PlayerData[chair], chair);
    }
}
