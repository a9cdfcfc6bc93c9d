// Wins drawn on the table and the ting hint of the human's draws.
#include <algorithm>

#include "base/WriteLog.h"
#include "rules/HandQueries.h"
#include "rules/SeatView.h"
#include "table/DeskCardsBatch.h"
#include "table/GameDesk.h"
#include "table/GameMenu.h"
#include "table/MarkBatch.h"
#include "table/MyCardsBatch.h"

// Redraws wins from each chair's huCount. It shares m_huShown with DrawHu, so a chair's hand is
// laid out as won by whichever of the two reaches it first.
void GameDesk::ShowHu() {
    for (uint8_t chair = 0; chair < GAME_PLAYER; ++chair) {
        const uint8_t count = m_logic.m_PlayerData[chair].huCount;
        if (count == 0) {
            continue;
        }
        // Stands before the m_huShown test, so a chair drawn earlier still gets its current
        // huCount.
        m_marks->SetMarkHU(chair, 0, count);
        if (m_huShown[chair]) {
            continue;
        }
        m_huShown[chair] = 1;
        if (chair == 0) {
            m_myCards->setWon(true);
            m_myCards->SetMyCard(m_logic.m_PlayerData[0]);
        } else {
            m_deskCards->SetHU(chair, 0, false);
        }
    }
    const uint8_t ziMo = m_logic.m_nLastZiMoChair;
    if (ziMo >= 1 && ziMo <= 3) {
        m_deskCards->MoCardActive(ziMo, INVALID_BYTE);
    } else if (ziMo == 0) {
        m_myCards->hideMoCard();
    }
}

// Draws the wins held in m_HuCurt; a chair whose method is neither self-draw nor discard win is
// skipped.
void GameDesk::DrawHu() {
    int winners = 0;
    bool humanIsNew = false;
    for (uint8_t chair = 0; chair < GAME_PLAYER; ++chair) {
        const HU_CURT& hu = m_logic.m_HuCurt[chair];
        if (hu.method != HM_ZIMO && hu.method != HM_DIANPAO) {
            continue;
        }
        // Counts winners drawn earlier too, since the total decides below whether the round goes
        // on.
        ++winners;
        if (m_huShown[chair]) {
            continue;
        }
        m_huShown[chair] = 1;
        m_marks->SetMarkHU(chair, hu.method == HM_ZIMO ? 1 : 0, 0);
        if (chair == 0) {
            humanIsNew = true;
            m_myCards->setWon(true);
            m_myCards->setMoCard(hu.huCard);
            m_myCards->SetMyCard(m_logic.m_PlayerData[0]);
        } else {
            m_deskCards->SetHU(chair, hu.huCard, true);
        }
    }
    if (winners >= 3) {
        return;  // the round ends here
    }
    // A human who has just won gets message 0, one who has not won gets the number of winners, and
    // one who won earlier gets none.
    if (humanIsNew) {
        m_menu->ShowInfoMsg(0);
    } else if (!m_huShown[0]) {
        m_menu->ShowInfoMsg(winners);
    }
}

// Fills one row per discard that leaves the hand waiting and returns the number of rows. On 0 the
// table keeps its old contents, so readers must go by the count.
int GameDesk::TingHu(TingTable& table) {
    const PLAYER_DATA& human = m_logic.m_PlayerData[0];
    const uint8_t drawn = human.drawnCard;
    if (humanHasWon() || drawn == INVALID_BYTE || drawn >= MAX_CARD_CODE) {
        return 0;
    }
    // While a hu on this draw is on offer, no discard is suggested.
    if (m_logic.m_sysPhase == PhaseChoosing && human.state == PS_CHOOSING &&
        m_logic.m_nChooseBuf[0][OPT_HU]) {
        return 0;
    }
    // The drawn tile is kept apart from the hand and has to be added before discards can be
    // weighed.
    const TingChoices choices = TingChoicesOf(HandOfChair(m_logic, 0).With(drawn));
    const SeatView view = SeatViewOf(m_logic, 0);
    const int count = std::min(choices.count, TingTable::kMaxCandidates);
    for (int i = 0; i < count; ++i) {
        const TingChoice& choice = choices.choice[i];
        // Slot 0 of a row holds its length, which leaves kListSize - 1 slots for tiles. Two waits
        // a and b are stored as {2, a, b}, with fans and unseen counts at the same indexes.
        const int n = std::min(choice.waits.count, TingTable::kListSize - 1);
        table.candidates[i] = choice.discard;
        table.winningTiles[i][0] = table.fans[i][0] = table.unseen[i][0] = static_cast<uint8_t>(n);
        for (int k = 0; k < n; ++k) {
            const uint8_t tile = choice.waits.tile[k];
            table.winningTiles[i][k + 1] = tile;
            table.fans[i][k + 1] = choice.waits.fan[k];
            table.unseen[i][k + 1] = static_cast<uint8_t>(view.Unseen(tile));
        }
    }
    return count;
}

void GameDesk::ShowTingHu() {
    m_tingCount = TingHu(m_tingTable);
    if (!mjlog::IsEnabled()) {
        return;
    }
    for (int i = 0; i < m_tingCount; ++i) {
        WriteLog("----------------tingpai----------------------");
        WriteLog("playCard = %s", CGameLogical::GetCard(m_tingTable.candidates[i]));
        for (int k = 1; k <= m_tingTable.winningTiles[i][0]; ++k) {
            WriteLog("ting card = %s, fan = %d, zhang = %d",
                     CGameLogical::GetCard(m_tingTable.winningTiles[i][k]), m_tingTable.fans[i][k],
                     m_tingTable.unseen[i][k]);
        }
        WriteLog("----------------tingpai----------------------");
    }
}
