// A kept round played again on the table: the desk deals it from its seed and sends its
// commands one step at a time, drawing each as the table drew it in play, with every hand open.
// Its coins are a purse of its own (GameDeskCoinAccount::holdInMemory); the end of the round
// books nothing (GameOver). A step back is a new desk replayed from the deal to the step before:
// the engine and every view are then exactly what they were at that step.
#include <climits>
#include <cstring>

#include "engine/input/EventListener.h"
#include "engine/scene/Director.h"
#include "shell/SaveData.h"
#include "table/DeskCardsBatch.h"
#include "table/GameDesk.h"
#include "table/GameMenu.h"
#include "table/MarkBatch.h"
#include "table/MyCardsBatch.h"
#include "table/Node_AutoPlay.h"
#include "table/Node_ReplayBar.h"
#include "table/TimerSp.h"

GameDesk* GameDesk::createReplay(const KeptRound& round, size_t step, bool playing, bool fast) {
    auto* desk = new GameDesk();
    desk->m_replay = std::make_unique<DeskReplay>();
    desk->m_replay->round = round;
    desk->m_replay->playing = playing;
    desk->m_replay->fast = fast;
    desk->m_logic.m_Config.m_nGameMode = round.round.mode;
    desk->m_logic.m_nBaseScore = round.round.base;
    desk->m_minCoins = 0;
    desk->m_maxCoins = INT32_MAX;
    desk->m_coinAccount.holdInMemory(round.round.coins[0]);
    return engine::createWith(desk, [step](GameDesk* d) {
        if (!d->init() || !d->startReplay()) {
            return false;
        }
        while (d->m_replay->step < step && d->m_deskState != DS_GAME_OVER) {
            d->replayForward();
        }
        return true;
    });
}

bool GameDesk::startReplay() {
    if (!buildViews()) {
        return false;
    }
    // Nothing of the player's reaches this round: no touch on the hand, no menu, no auto-play.
    m_touchListener->setEnabled(false);
    m_menu->setVisible(false);
    if (m_autoPlayView) {
        m_autoPlayView->setVisible(false);
    }
    const KeptRound& kept = m_replay->round;
    const SaveData& saved = record();
    m_marks->SetMarkPerson(0, saved.name(), kept.round.coins[0], saved.m_gender);
    for (uint8_t chair = 1; chair <= 3; ++chair) {
        copyName(kept.names[chair - 1], m_aiNames[chair - 1]);
        m_aiCoins[chair] = kept.round.coins[chair];
        m_seatGenders[chair] = chair == 2 ? GENDER_WOMAN : GENDER_MAN;
        m_marks->SetMarkPerson(chair, m_aiNames[chair - 1], m_aiCoins[chair], m_seatGenders[chair]);
    }
    m_logic.SetListener(this);
    DealLoggedRound(kept.round, m_logic, m_coinAccount);
    m_marks->SetMarkZhuang(kept.round.dealer);
    Node_ReplayBar* bar = Node_ReplayBar::create({
        [this] { replayBack(); },
        [this] { setReplayPlaying(!m_replay->playing); },
        [this] {
            setReplayPlaying(false);
            replayForward();
        },
        [this] { setReplayFast(!m_replay->fast); },
        [this] {
            if (!m_replay->leaving) {
                m_replay->leaving = true;
                engine::Director::getInstance()->popScene();
            }
        },
    });
    if (!bar) {
        return false;
    }
    bar->setName("replayBar");
    m_replay->bar = bar;
    addChild(bar, 11);
    drawReplayStep();
    return true;
}

void GameDesk::replayForward() {
    const std::vector<RoundCommand>& commands = m_replay->round.round.commands;
    if (m_deskState == DS_GAME_OVER || m_replay->step >= commands.size()) {
        return;
    }
    const RoundCommand& command = commands[m_replay->step++];
    uint8_t payload[8] = {};
    std::memcpy(payload, command.payload, sizeof command.payload);
    m_logic.OnGameMessage(command.chair, command.id, payload, sizeof payload);
    drawReplayStep();
    if (m_logic.m_sysPhase == PhaseSetOver) {
        m_replay->playing = false;
        m_replay->bar->refresh(m_replay->step, replaySteps(), false, m_replay->fast);
        GameOver();
    }
}

void GameDesk::drawReplayStep() {
    const PLAYER_DATA* players = m_logic.m_PlayerData;
    DrawLastAction();
    m_deskCards->SetCardStand(m_logic.m_StandCard);
    DrawTableCards();
    m_myCards->setWon(humanHasWon());
    m_myCards->SetMyCard(players[0]);
    const uint8_t current = m_logic.m_nCurrentChair;
    if (current == 0 && players[0].drawnCard < MAX_CARD_CODE) {
        m_myCards->MoCardActive(players[0]);
    }
    const OUTED_CARD& discard = m_logic.m_OutCard;
    if (m_logic.m_sysPhase == PhaseChoosing && discard.chair < GAME_PLAYER &&
        discard.card < MAX_CARD_CODE) {
        m_deskCards->OutCardAction(players, discard);
    } else {
        m_deskCards->SetAllOutCardHide();
    }
    // Every hand open, the computer players' as at the end of a round.
    m_deskCards->RevealHands(players);
    if (m_logic.m_bDingQueRule) {
        for (uint8_t chair = 0; chair < GAME_PLAYER; ++chair) {
            if (m_logic.m_DingQue[chair].chosen) {
                m_marks->SetMarkDingQue(chair, m_logic.m_DingQue[chair].suit);
            }
        }
    }
    // The pointer shows whose turn it is; a replay counts no time down.
    m_timer->setVisible(current < GAME_PLAYER);
    if (current < GAME_PLAYER) {
        m_timer->SetTime(0, current);
        m_timer->showSeconds(false);
    }
    showWallCount();
    m_replay->bar->refresh(m_replay->step, replaySteps(), m_replay->playing, m_replay->fast);
}

void GameDesk::replayBack() {
    if (m_replay->step > 0) {
        replaceByReplayAt(m_replay->step - 1, false);
    }
}

void GameDesk::setReplayPlaying(bool playing) {
    const bool over = m_deskState == DS_GAME_OVER || m_replay->step >= replaySteps();
    m_replay->playing = playing && !over;
    unschedule(&GameDesk::replayTick);
    if (m_replay->playing) {
        schedule(&GameDesk::replayTick,
                 m_replay->fast ? DeskReplay::kFastStepSeconds : DeskReplay::kStepSeconds);
    }
    m_replay->bar->refresh(m_replay->step, replaySteps(), m_replay->playing, m_replay->fast);
}

void GameDesk::setReplayFast(bool fast) {
    m_replay->fast = fast;
    setReplayPlaying(m_replay->playing);
}

void GameDesk::replayTick(float) {
    replayForward();
    if (m_replay->step >= replaySteps()) {
        setReplayPlaying(false);
    }
}

bool GameDesk::replayFromStart() {
    if (!m_replay) {
        return false;
    }
    replaceByReplayAt(0, true);
    return true;
}

void GameDesk::replaceByReplayAt(size_t step, bool playing) {
    engine::Node* scene = getParent();
    if (!scene || m_replay->replacing) {
        return;
    }
    m_replay->replacing = true;
    // Not at once: this runs inside one of this desk's own buttons.
    scene->scheduleOnce(
        [scene, round = m_replay->round, step, playing, fast = m_replay->fast](float) {
            GameDesk* next = createReplay(round, step, playing, fast);
            if (!next) {
                return;
            }
            if (auto* old = scene->getChildByName<GameDesk>(kName)) {
                old->removeFromParent();
            }
            scene->addChild(next, 0, kName);
        },
        0, "replaceReplay");
}
