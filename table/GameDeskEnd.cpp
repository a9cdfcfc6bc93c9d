// The end of a round: the table is drawn a last time, the result is booked in the player
// record and kept in the round history, and the result screen opens; its "again" starts the
// next round.
#include <vector>

#include "base/SaturatingAdd.h"
#include "engine/audio/AudioEngine.h"
#include "engine/scene/Director.h"
#include "shell/AppDelegate.h"
#include "shell/SaveData.h"
#include "table/DeskCardsBatch.h"
#include "table/GameDesk.h"
#include "table/GameDeskRoundRecord.h"
#include "table/GameScene.h"
#include "table/Layer_Win.h"
#include "table/MarkBatch.h"
#include "table/MyCardsBatch.h"
#include "table/TimerSp.h"

void GameDesk::GameOver() {
    m_deskState = DS_GAME_OVER;
    // The tick stops below, so the warning is taken down here rather than on a next tick.
    showFlowerPigWarning();
    // Auto-play ends with the round; the next round starts with the human in control.
    setAutoPlay(false);
    m_myCards->setWon(humanHasWon());
    m_myCards->SetMyCard(m_logic.m_PlayerData[0]);
    m_myCards->clearJiao();
    m_deskCards->SetCardHand(m_logic.m_PlayerData);
    m_deskCards->RevealHands(m_logic.m_PlayerData);
    // The result screen lies over the table: the last discard's enlarged copy would stand in it.
    m_deskCards->SetAllOutCardHide();
    unscheduleAllCallbacks();
    engine::AudioEngine::getInstance().stopBackgroundMusic();

    std::vector<HU_INFO*> lines;
    m_logic.GethuFunList(lines);
    const RoundOutcome round =
        ReadRoundOutcome(m_logic, lines, m_huShown[0] != 0, m_humanWinFan.total());
    if (!booksNothing()) {
        BookRoundInRecord(record(), round);
        AppDelegate::getInstance()->getRoundHistory().append(keptRound(round));
    }

    m_marks->hideScorePopups();
    Layer_Win* result = Layer_Win::create();
    if (result) {
        result->setDesk(this);
        const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
        result->setPosition(visible.width / 2, visible.height / 2);
        result->m_wonRound = round.result[0] > 0;
        result->m_names[0] = "我";
        for (uint8_t chair = 1; chair <= 3; ++chair) {
            result->m_names[chair] = m_aiNames[chair - 1];
        }
        for (int chair = 0; chair < GAME_PLAYER; ++chair) {
            result->m_scores[chair] = SaturatingAdd(0, round.result[chair]);
        }
        result->m_huInfos = lines;
        result->m_humanCoinsMoved = m_coinAccount.moved();
        addChild(result, 9999);
        result->refresh();
    }
    m_timer->setVisible(false);
    if (!booksNothing()) {
        record().save();
    }
    closeRoundNote();
}

KeptRound GameDesk::keptRound(const RoundOutcome& outcome) const {
    KeptRound kept;
    kept.round = m_roundLog;
    kept.round.lines = SettlementLinesOf(m_logic);
    kept.when = record().now();
    for (uint8_t chair = 1; chair <= 3; ++chair) {
        kept.names[chair - 1] = m_aiNames[chair - 1];
    }
    for (int chair = 0; chair < GAME_PLAYER; ++chair) {
        kept.results[chair] = outcome.result[chair];
    }
    kept.humanWins = m_humanWinFan.wins();
    return kept;
}

bool GameDesk::playAgain() {
    if (replayFromStart() || guideFromStart()) {
        return false;
    }
    GameScene* scene = GameScene::create();
    GameDesk* next = createGameDesk(gameMode(), m_logic.m_nBaseScore, m_minCoins, m_maxCoins);
    if (!scene || !next) {
        return false;
    }
    next->logic().m_Config = m_logic.m_Config;
    scene->addChild(next, 0, kName);
    engine::Director::getInstance()->replaceScene(scene);
    return true;
}
