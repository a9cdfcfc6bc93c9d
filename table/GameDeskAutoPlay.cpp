// Auto-play (托管): while it is on, the computer-player logic that the discard hint shows makes
// each of the human's moves a moment after the human's turn opens, and a banner says so. A tap
// on the hand, on the 托管 button or on the banner's take-over button hands control back; with
// the preference on, two of the human's turns in a row running out of time switch it on. It
// ends with the round.
#include <algorithm>

#include "base/WriteLog.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "profile/Preferences.h"
#include "table/ActionBatch.h"
#include "table/GameDesk.h"
#include "table/GameMenu.h"
#include "table/MyCardsBatch.h"
#include "table/Node_AutoPlay.h"
#include "table/TablePace.h"

namespace {

constexpr const char* kAutoMoveKey = "autoPlayMove";
// Between the 托管 button and the settings button.
constexpr float kButtonGap = 12;
// The banner hangs under the 托管 button, its right edge under the settings button's: the felt
// there, right of the top seat's discards and above the right seat's column, holds no tile.
// Over the hand it would hide the tiles' tops, and every band from the hand up to the middle
// holds the human's discards.
constexpr float kBannerBelowButton = 6;

}  // namespace

void GameDesk::addAutoPlay() {
    m_autoPlayView = Node_AutoPlay::create([this] { setAutoPlay(!m_autoPlay); });
    if (!m_autoPlayView) {
        WriteLog("%s", "托管按钮不能建立, 略去");
        return;
    }
    const engine::Rect settings = m_menu->settingsButton()->getBoundingBox();
    const engine::Vec2 buttonRight(settings.getMinX() - kButtonGap, settings.getMidY());
    const float buttonBottom =
        buttonRight.y - m_autoPlayView->button()->getBoundingBox().size.height / 2;
    m_autoPlayView->place(buttonRight,
                          engine::Vec2(settings.getMaxX(), buttonBottom - kBannerBelowButton));
    // Above the hand and the winning-tile panel, below the action menu and the table's menu.
    addChild(m_autoPlayView, 8);
}

void GameDesk::setAutoPlay(bool on) {
    if (on == m_autoPlay || !m_autoPlayView || booksNothing() ||
        (on && m_deskState == DS_GAME_OVER)) {
        return;
    }
    m_autoPlay = on;
    m_autoPlayView->setOn(on);
    m_timeOutsInARow = 0;
    if (on) {
        WriteLog("%s", "托管开始");
        m_actionMenu->hide();
        scheduleAutoMove();
        return;
    }
    WriteLog("%s", "托管结束");
    unschedule(kAutoMoveKey);
    reopenHumanChoice();
}

bool GameDesk::humanTurnOpen() const {
    const bool winnerHus = humanHasWon() && m_logic.m_nChooseBuf[0][OPT_HU];
    switch (m_deskState) {
        case DS_EXCHANGE:
            return !m_myCards->getHaveSelExCard();
        case DS_DING_QUE:
            return !m_logic.m_DingQue[0].chosen;
        case DS_SELF_CHOICE:
            return !winnerHus;
        case DS_CLAIM:
            return m_logic.m_PlayerData[0].state == PS_CHOOSING && !winnerHus;
        case DS_DISCARD:
            return m_logic.m_nCurrentChair == 0 && !humanHasWon();
        case DS_PICK_GANG:
            return true;
        default:
            return false;
    }
}

void GameDesk::scheduleAutoMove() {
    if (humanTurnOpen()) {
        scheduleOnce([this](float dt) { autoMove(dt); }, kAutoPlayDelay * table_pace::factor(),
                     kAutoMoveKey);
    } else {
        unschedule(kAutoMoveKey);
    }
}

void GameDesk::autoMove(float) {
    if (!m_autoPlay || !humanTurnOpen()) {
        return;
    }
    moveForHuman([this] {
        switch (m_deskState) {
            case DS_EXCHANGE: {
                uint8_t tiles[3];
                HumanAdviser::exchangeTiles(m_logic, tiles);
                sendExchangeForHuman(tiles);
                break;
            }
            case DS_DING_QUE:
                chooseVoidSuitForHuman(HumanAdviser::voidSuit(m_logic));
                break;
            case DS_DISCARD: {
                const HumanAdviser::Move move = HumanAdviser::discard(m_logic);
                Action_ChooseOutCard(0, move.tile, move.position);
                break;
            }
            case DS_CLAIM:
                answerForHuman(HumanAdviser::answer(m_logic, false));
                break;
            case DS_SELF_CHOICE:
                answerForHuman(HumanAdviser::answer(m_logic, true));
                break;
            case DS_PICK_GANG: {
                // The human chose to gang before handing over: the adviser's tile if it would
                // gang one of those offered, else the first.
                const std::array<uint8_t, 4> tiles = gangableTiles();
                const HumanAdviser::Move move = HumanAdviser::answer(m_logic, true);
                const bool offered =
                    std::find(tiles.begin(), tiles.end(), move.tile) != tiles.end();
                Action_ChooseMoGCard(0,
                                     offered && move.tile != INVALID_BYTE ? move.tile : tiles[0]);
                break;
            }
            default:
                break;
        }
    });
}

void GameDesk::answerForHuman(const HumanAdviser::Move& move) {
    m_actionMenu->hide();
    switch (move.command) {
        case CMD_HU:
            Action_H(0);
            break;
        case CMD_PENG:
            ActionP();
            break;
        case CMD_ZHI_GANG:
            ActionZG();
            break;
        case CMD_AN_GANG:
        case CMD_WAN_GANG:
            m_myCards->clearJiao();
            Action_ChooseMoGCard(0, move.tile);
            break;
        default:  // pass a claim; after a draw, go on to the discard (a move of its own)
            ActionX();
            break;
    }
}

void GameDesk::reopenHumanChoice() {
    if (!humanTurnOpen()) {
        return;
    }
    switch (m_deskState) {
        case DS_CLAIM:
            openClaimMenu();
            break;
        case DS_SELF_CHOICE:
            openSelfChoiceMenu();
            break;
        case DS_DING_QUE:
            m_actionMenu->showDingQue();
            break;
        default:  // the exchange panel and the hand stayed as they were
            break;
    }
}

void GameDesk::moveForHuman(const std::function<void()>& move) {
    const bool outer = m_movingForHuman;
    m_movingForHuman = true;
    move();
    m_movingForHuman = outer;
}

void GameDesk::noteHumanMove() {
    if (!m_movingForHuman) {
        m_timeOutsInARow = 0;
    }
}

void GameDesk::noteTimeOut() {
    ++m_timeOutsInARow;
    if (m_timeOutsInARow >= kTimeOutsBeforeAutoPlay &&
        Preferences::current().autoPlayAfterTimeOuts) {
        setAutoPlay(true);
    }
}
