// The desk's construction, its life in the scene, the set-up of a round and touch routing.
#include "table/GameDesk.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <utility>

#include "base/SaturatingAdd.h"
#include "base/WriteLog.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Random.h"
#include "engine/base/RunSeed.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "profile/Preferences.h"
#include "profile/UseName.h"
#include "shell/AppDelegate.h"
#include "shell/SaveData.h"
#include "table/ActionBatch.h"
#include "table/DeskCardsBatch.h"
#include "table/DeskGuide.h"
#include "table/GameMenu.h"
#include "table/GuideRound.h"
#include "table/MarkBatch.h"
#include "table/MyCardsBatch.h"
#include "table/Node_NumberLabel.h"
#include "table/Node_TingPanel.h"
#include "table/TableLayout.h"
#include "table/TablePace.h"
#include "table/TimerSp.h"

namespace {

// Sets a table up in two stages and then feeds it touches and engine callbacks. Construction and
// init need only the mode and stake: they hook up the touch listener and draw the captions. The
// first onEnter schedules initGame, which builds the views, seats the players and deals through
// DealAllCardAction, after which the tick drives play. Until the views exist m_myCards is null,
// and touch handling and onEnter both read that as "not set up yet". Coin changes come back
// through ShowGoldAction; the engine's end of play only moves the desk state on.
constexpr const char* kMusic = "sound/gaming.OGG";

// A view that cannot be built (a picture it needs is missing or broken) is left out, with a
// log line naming it.
template <typename View>
View* built(View* view, const char* name) {
    if (!view) {
        WriteLog("牌桌的%s无法创建, 略去", name);
    }
    return view;
}

}  // namespace

// The byte tested is the first one that would be dropped. While it is a UTF-8 continuation byte
// (binary 10xxxxxx) the cut falls inside a character and moves back. A name of fifty three-byte
// characters is 150 bytes: the cut starts at 119, steps back to 117, where a character begins, and
// 39 whole characters are kept.
void GameDesk::copyName(const std::string& name, char (&out)[kAiNameSize]) {
    size_t length = std::min(name.size(), sizeof out - 1);
    if (length < name.size()) {
        while (length > 0 && (static_cast<unsigned char>(name[length]) & 0xC0) == 0x80) {
            --length;
        }
    }
    std::memcpy(out, name.data(), length);
    out[length] = '\0';
}

// Chair 0's balance goes through m_coinAccount, which works on the player record, while chairs 1-3
// have theirs in m_logic.m_nScore. The account must be set before any round is played.
GameDesk::GameDesk() : m_coinAccount(&record()) {
    m_logic.SetCoinAccount(&m_coinAccount);
}

SaveData& GameDesk::record() {
    if (!AppDelegate::getInstance()) {
        // Only a program without an application object (a tool, a test) gets here; the record
        // it books into is then one of its own.
        static AppDelegate standIn;
    }
    return AppDelegate::getInstance()->getSaveData();
}

GameDesk* GameDesk::createGameDesk(int32_t mode, uint16_t baseStake, int32_t minCoins,
                                   int32_t maxCoins) {
    // Mode and stake have to be stored before init runs, since buildTableCaptions picks the title
    // picture by the mode and prints the stake.
    auto* desk = new GameDesk();
    desk->m_logic.m_Config.m_nGameMode = mode;
    desk->m_logic.m_nBaseScore = baseStake;
    desk->m_minCoins = minCoins;
    desk->m_maxCoins = maxCoins;
    return engine::createWith(desk, [](GameDesk* d) { return d->init(); });
}

bool GameDesk::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    // Creates m_touchListener, so it has to come before the setEnabled call below, which uses the
    // pointer unchecked.
    registerTouchDispatcher();
    std::memset(m_huShown, 0, sizeof m_huShown);
    m_humanClaimFlag = 1;
    m_robGangPending = 0;
    m_tingCount = 0;
    m_touchListener->setEnabled(true);
    buildTableCaptions();
    return true;
}

void GameDesk::registerTouchDispatcher() {
    m_touchListener = engine::EventListenerTouchOneByOne::create();
    m_touchListener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) {
        return touchBegan(t, e);
    };
    m_touchListener->onTouchMoved = [this](engine::Touch* t, engine::Event* e) {
        touchMoved(t, e);
    };
    m_touchListener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) {
        touchEnded(t, e);
    };
    m_touchListener->onTouchCancelled = [this](engine::Touch* t, engine::Event* e) {
        touchCancelled(t, e);
    };
    // The desk takes touches on the hand alone: the margins of the buttons about the table
    // reach over the rest of it, never over a tile.
    m_touchListener->touchDistance = [this](const engine::Vec2& at) {
        // Zero on a tile of the hand, negative anywhere else, and negative too while the hand view
        // has not been built.
        return m_myCards && m_myCards->isOnHand(at) ? 0.0f : -1.0f;
    };
    engine::EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(m_touchListener,
                                                                                   this);
}

// The wall counter and the title with its stake are two independent groups: a missing picture in
// one does not keep the other off the table.
void GameDesk::buildTableCaptions() {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();

    auto* caption =
        built(engine::Sprite::createWithSpriteFrameName("img_yxz_zi_sy.png"), "wall caption");
    m_remainLabel = built(engine::Label::createWithSystemFont("", "Arial", 16), "wall counter");
    if (caption && m_remainLabel) {
        caption->setPosition(0.5f * visible.width, 0.72f * visible.height);
        addChild(caption);
        m_remainLabel->setTextColor(engine::Color4B(255, 255, 150, 255));
        m_remainLabel->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        const engine::Size captionSize = caption->getContentSize();
        m_remainLabel->setPosition(0.59f * captionSize.width, 0.5f * captionSize.height);
        // The counter is a child of the caption, so its position above is in the caption's own
        // coordinates, as a share of the caption's size.
        caption->addChild(m_remainLabel);
    } else {
        // Reached when either half is missing. A label without its caption has no parent, so the
        // pointer is dropped rather than left on a node outside the scene.
        m_remainLabel = nullptr;
    }

    const bool bloodFight = m_logic.m_Config.m_nGameMode == MODE_BLOOD_FIGHT;
    auto* title = built(engine::Sprite::createWithSpriteFrameName(
                            bloodFight ? "img_yxz_zi_xzdd.png" : "img_yxz_zi_xlch.png"),
                        "mode title");
    auto* stake = built(Node_NumberLabel::create(), "base stake");
    auto* unit = built(engine::Sprite::createWithSpriteFrameName("img_yxz_zi_d.png"), "stake unit");
    if (!title || !stake || !unit) {
        return;
    }
    title->setPosition(0.48f * visible.width, 0.4f * visible.height);
    addChild(title);
    // The title has already been added here, so an unreadable digit picture costs only the stake
    // and its unit.
    if (!stake->setCharMap("img_yxz_zi_sz.png", 11, 17, '0')) {
        WriteLog("%s", "牌桌的底注数字图无法读取, 略去");
        return;
    }
    stake->setDigitSpacing(-3);
    stake->setInt(m_logic.m_nBaseScore);
    // At the height of the title's top edge, so the stake reads as a badge on the title.
    const float stakeY = title->getPositionY() + title->getContentSize().height / 2;
    stake->setPosition(0.55f * visible.width, stakeY);
    addChild(stake);

    unit->setAnchorPoint(engine::Vec2(0, 0.5f));
    // The unit is anchored at its left edge and starts where the number ends, so the digit spacing
    // and the value must be set before integerWidth is read.
    unit->setPosition(stake->getPositionX() + stake->integerWidth(), stakeY);
    addChild(unit);
}

void GameDesk::onEnter() {
    engine::Layer::onEnter();
    const SaveData& saved = record();
    auto& audio = engine::AudioEngine::getInstance();
    audio.playBackgroundMusic(kMusic, true);
    // Volumes are stored as percentages and the audio engine gets fractions: a saved 50 plays at
    // 0.5.
    audio.setBackgroundMusicVolume(saved.m_musicVolume * 0.01f);
    audio.setEffectsVolume(saved.m_effectVolume * 0.01f);
    if (m_replay) {
        // A replay has no tick: its steps come from the replay bar.
        setReplayPlaying(m_replay->playing);
    } else if (!m_myCards) {
        // No hand view means the round was never set up. If the desk is left before this fires,
        // onExit cancels it and the next onEnter schedules it again.
        scheduleOnce(&GameDesk::initGame, table_pace::factor());
    } else if (m_deskState != DS_GAME_OVER) {
        // Back from a screen laid over the table: onExit stopped the tick (and a pending move of
        // auto-play).
        startTick();
        if (m_autoPlay) {
            scheduleAutoMove();
        }
    }
}

void GameDesk::onExit() {
    // Cancels everything scheduled on the desk, a still pending initGame included. The round
    // itself stays in the members, so onEnter can pick it up again.
    unscheduleAllCallbacks();
    auto& audio = engine::AudioEngine::getInstance();
    audio.stopBackgroundMusic();
    audio.stopAllEffects();
    engine::Layer::onExit();
}

// ---- touch ---------------------------------------------------------------------------------

bool GameDesk::touchBegan(engine::Touch* touch, engine::Event*) {
    if (engine::Director::getInstance()->isPaused() || !m_myCards) {
        return false;
    }
    // Tested before the checks on turn and wins, so control can be taken back at any moment, also
    // while another chair is playing.
    if (m_autoPlay && m_myCards->isOnHand(touch->getLocation())) {
        // The tap only takes control back: it picks no tile.
        setAutoPlay(false);
        // The same finger still has a move and an end to come; the flag keeps both from the hand
        // view, where they could act on a tile.
        m_handBackTouch = true;
        return true;
    }
    if (humanHasWon() || (m_guide && !m_guide->allowsTouch(touch))) {
        return false;
    }
    // The human may touch the hand in two situations: on chair 0's turn to discard or to pick a
    // gang tile, or during the exchange, which does not depend on the current chair and closes
    // once getHaveSelExCard reports the choice made.
    const bool humansTurn =
        m_logic.m_nCurrentChair == 0 && (m_deskState == DS_DISCARD || m_deskState == DS_PICK_GANG);
    const bool choosingExchange = m_deskState == DS_EXCHANGE && !m_myCards->getHaveSelExCard();
    if (!humansTurn && !choosingExchange) {
        return false;
    }
    // Read afresh at every touch, so a changed preference holds from the next tap on.
    m_myCards->setTapAgainThrows(Preferences::current().tapAgainDiscards);
    const bool claimed = m_myCards->touchBegan(touch);
    // Called whether or not the hand claimed the touch, so the lit face follows whatever state the
    // touch left the tiles in.
    showRaisedFace();
    return claimed;
}

void GameDesk::touchMoved(engine::Touch* touch, engine::Event*) {
    if (m_myCards && !m_handBackTouch) {
        m_myCards->touchMoved(touch);
        showRaisedFace();
    }
}

void GameDesk::touchEnded(engine::Touch* touch, engine::Event*) {
    // Reads and clears the flag in one step: this end is swallowed, and the next touch counts
    // again.
    if (std::exchange(m_handBackTouch, false)) {
        return;
    }
    if (m_myCards) {
        m_myCards->touchEnded(touch);
        showRaisedFace();
    }
}

// Uses both views without a null check. Callers make sure m_myCards is set, and buildViews sets
// m_deskCards before it, so one implies the other. INVALID_BYTE is passed when no tile is up, so
// that no face stays lit.
void GameDesk::showRaisedFace() {
    const MyCard* raised = m_myCards->getSelected();
    const bool up = raised && raised->getCardState() == 1;
    m_deskCards->HighlightFace(up ? raised->m_tile : INVALID_BYTE);
}

void GameDesk::touchCancelled(engine::Touch*, engine::Event*) {
    // A cancelled touch gets no end event, so the flag must be cleared here too; otherwise the end
    // of the next touch would be swallowed.
    m_handBackTouch = false;
}

// ---- the round's set-up ------------------------------------------------------------------------

const char* GameDesk::aiName(uint8_t chair) const {
    // Chairs 1-3 use entries 0-2. Chair 0 has no entry, and it and any chair above 3 get an empty
    // name instead of a read outside the array.
    return chair >= 1 && chair <= 3 ? m_aiNames[chair - 1] : "";
}

// The view members are assigned only after all six views exist, so a failed build leaves m_myCards
// null and touches stay refused. The second argument of addChild is the stacking order: the hand
// (6) lies over the table's tiles (2), the action menu (9) over the hand, and the game menu (10)
// over everything added here.
bool GameDesk::buildViews() {
    DeskCardsBatch* deskCards = built(DeskCardsBatch::create(), "DeskCardsBatch");
    TimerSp* timer = built(TimerSp::create(), "TimerSp");
    MarkBatch* marks = built(MarkBatch::create(), "MarkBatch");
    MyCardsBatch* myCards = built(MyCardsBatch::create(), "MyCardsBatch");
    ActionBatch* actionMenu = built(ActionBatch::create(), "ActionBatch");
    GameMenu* menu = built(GameMenu::create(), "GameMenu");
    // The menu alone still lets the player leave a table that cannot be played.
    if (menu) {
        menu->setDesk(this);
        addChild(menu, 10);
        menu->initWithGameType();
    }
    if (!deskCards || !timer || !marks || !myCards || !actionMenu || !menu) {
        return false;
    }
    m_menu = menu;
    m_deskCards = deskCards;
    m_deskCards->setViewChair(0);
    addChild(m_deskCards, 2);
    m_timer = timer;
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    m_timer->setPosition(0.5f * visible.width, 0.56f * visible.height);
    m_timer->setVisible(false);
    addChild(m_timer, 3);
    m_marks = marks;
    m_marks->setDesk(this);
    m_marks->setViewChair(0);
    addChild(m_marks, 5);
    m_myCards = myCards;
    m_myCards->setDesk(this);
    m_myCards->setScale(table_layout::handViewScale());
    m_myCards->setPosition(table_layout::handViewX(), 0);
    addChild(m_myCards, 6);
    m_actionMenu = actionMenu;
    m_actionMenu->setDesk(this);
    m_actionMenu->hide();
    addChild(m_actionMenu, 9);
    // These extras come last and do not affect the result. The winning-tile panel's function uses
    // m_actionMenu and m_myCards unchecked, so both must be set by now.
    addTingPanel();
    addFlowerPigWarning();
    addAutoPlay();
    return true;
}

void GameDesk::addTingPanel() {
    // The panel gets a function instead of a list, so each call works from the hand, the raised
    // tile and the desk state of that moment.
    m_tingPanel = Node_TingPanel::create([this] {
        if (m_actionMenu->isVisible() || m_deskState == DS_GAME_OVER) {
            // The menu's buttons stand where the panel would; after the round, the result
            // screen does.
            return WinningTiles();
        }
        const MyCard* raised = m_myCards->getSelected();
        const bool up = raised && raised->getCardState() == MyCard::CS_RAISED;
        return humanWinningTiles(m_logic, m_humanWaits, m_tingTable, m_tingCount,
                                 up ? raised->m_tile : INVALID_BYTE);
    });
    if (!m_tingPanel) {
        WriteLog("%s", "听牌表不能建立");
        return;
    }
    m_tingPanel->setPosition(table_layout::tingPanelCorner());
    addChild(m_tingPanel, 7);
}

void GameDesk::addFlowerPigWarning() {
    auto* text = engine::Label::createWithSystemFont(kFlowerPigText, "Arial", 15);
    auto* strip = engine::LayerColor::create(engine::Color4B(90, 20, 10, 200));
    if (!text || !strip) {
        return;
    }
    // The strip is sized from the measured width of the text, so the label has to exist first.
    const engine::Rect box = table_layout::flowerPigWarningBox(text->getContentSize().width);
    const engine::Size size = box.size;
    strip->setContentSize(size);
    strip->setPosition(box.origin);
    text->setTextColor(engine::Color4B(255, 220, 120, 255));
    text->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    text->setPosition(size.width / 2, size.height / 2);
    strip->addChild(text);
    strip->setName("flowerPigWarning");
    strip->setVisible(false);
    // Stays null when the label or the strip could not be made, so users of the pointer must allow
    // for that.
    m_flowerPigWarning = strip;
    addChild(strip, 7);
}

void GameDesk::initGame(float) {
    if (!buildViews()) {
        // Nothing to play on: no round is dealt and nothing ticks.
        WriteLog("%s", "牌桌不完整, 本局不开始");
        m_deskState = DS_GAME_OVER;
        return;
    }
    // The guide brings its own seats and deal, so none of the random draws below happen for it.
    if (m_guide) {
        seatGuideRound();
        return;
    }

    const SaveData& saved = record();
    m_marks->SetMarkPerson(0, saved.name(), saved.m_coins, saved.m_gender);
    // Any saved value other than GENDER_WOMAN counts as a man, so the seat holds one of the two
    // values.
    m_seatGenders[0] = saved.m_gender == GENDER_WOMAN ? GENDER_WOMAN : GENDER_MAN;

    engine::Random& random = engine::sharedRandom();
    for (uint8_t chair = 1; chair <= 3; ++chair) {
        // Balances are whole hundreds: with limits of 2000 and 5000 the draw runs from 20 to 50,
        // and a 37 gives 3700 coins.
        m_logic.m_nScore[chair] = random.nextInt(m_minCoins / 100, m_maxCoins / 100) * 100;
        // The desk keeps its own copy because the engine's figure turns into the round's result at
        // the end; ShowGoldAction moves this one.
        m_aiCoins[chair] = m_logic.m_nScore[chair];
        m_seatGenders[chair] = random.nextInt(0, 1) == 0 ? GENDER_WOMAN : GENDER_MAN;
    }
    WriteLog("根据性别选姓名");
    UseName::InitPlayerName();
    for (uint8_t chair = 1; chair <= 3; ++chair) {
        // Names depend on the gender, so this second loop runs only after all three genders have
        // been drawn.
        copyName(UseName::getRandName(m_seatGenders[chair]), m_aiNames[chair - 1]);
        m_marks->SetMarkPerson(chair, m_aiNames[chair - 1], m_logic.m_nScore[chair],
                               m_seatGenders[chair]);
    }

    // Connected before the deal, so that the engine's reports reach the desk from the round's
    // first moment.
    m_logic.SetListener(this);
    DealAllCardAction();
}

// The order matters: the engine is reset, then gets its seed, dealer and, in the guide, a fixed
// wall, and only then is the round started. The views and computer players read the hands
// afterwards, and the tick starts last, on a round that is fully set up.
void GameDesk::DealAllCardAction() {
    m_logic.OnInit();
    // A run with a fixed seed deals every round from it too; otherwise the wash is seeded from
    // the clock as the rules say. Either way the seed is set here, so that the history knows it.
    // The guide deals its fixed round.
    const uint64_t seed = m_guide ? guide_round::kSeed
                          : engine::fixedRunSeed()
                              ? engine::nextSeedFor("wash")
                              : static_cast<uint64_t>(std::time(nullptr)) & 0xffffffffULL;
    m_logic.SetRandomSeed(seed);
    // The dealer is drawn separately from the wash seed, so the seed alone does not reproduce a
    // round; the log keeps both.
    const uint8_t banker = m_guide ? guide_round::kDealer : static_cast<uint8_t>(lrand48() % 4);
    m_logic.m_nBanker = banker;
    // A fresh log drops the commands of any earlier round. It has to be in place before the
    // exchange commands below are sent.
    m_roundLog = LoggedRound();
    m_roundLog.seed = seed;
    m_roundLog.mode = m_logic.m_Config.m_nGameMode;
    m_roundLog.base = static_cast<uint16_t>(m_logic.m_nBaseScore);
    m_roundLog.dealer = banker;
    // Balances are noted before the round moves them, with a negative one written as 0. Chair 0's
    // comes from the coin account, the others from the engine.
    m_roundLog.coins[0] = std::max(0, m_coinAccount.GetCoins());
    for (uint8_t chair = 1; chair < GAME_PLAYER; ++chair) {
        m_roundLog.coins[chair] = std::max(0, m_logic.m_nScore[chair]);
    }
    // RigWall is tried only in the guide. When it refuses the wall, the seed set above still gives
    // a playable deal.
    if (m_guide && !m_logic.RigWall(guide_round::Wall(m_guide->lesson()).data())) {
        WriteLog("%s", "新手教学的牌墙不完整, 按洗牌发牌");
    }
    m_logic.OnSceneStatusToPlaying();

    m_marks->SetMarkZhuang(banker);
    m_tickDelay = 0;
    m_exchangeShown = 0;
    // The strength chosen in the settings; every round of this table plays at it.
    static_assert(Preferences::kRobotStrengthCount == kRobotStrengthCount);
    const int chosen = Preferences::current().robotStrength;
    // A stored strength outside the list, such as -1, falls back to entry 0 instead of being cast
    // to a value the enum does not have.
    const auto strength =
        static_cast<RobotStrength>(chosen >= 0 && chosen < kRobotStrengthCount ? chosen : 0);
    for (uint8_t chair = 1; chair <= 3; ++chair) {
        // Players are made anew for each deal and must exist before the loop below asks them for
        // their exchange tiles.
        m_robots[chair - 1] = m_guide ? guide_round::Player(m_guide->lesson(), m_logic, chair)
                                      : ComputerPlayer::Make(strength, m_logic, chair);
    }
    m_myCards->SetMyCard(m_logic.m_PlayerData[0]);
    m_deskCards->SetCardHand(m_logic.m_PlayerData);

    m_menu->showSelExchangeCardMsg();
    // Three tiles are already picked for the human when the exchange opens.
    m_myCards->autoSelExchangeCard(m_logic.m_PlayerData[0]);
    if (m_guide) {
        m_myCards->reSelExchangeCard();  // the player picks the three the guide points at
    }

    for (uint8_t chair = 1; chair <= 3; ++chair) {
        uint8_t tiles[3];
        // The array starts uninitialised, so every kind of computer player must fill all three
        // entries here.
        m_robots[chair - 1]->SelExChangeCard(tiles);
        ActionExChangCard(chair, tiles);
    }
    // By now chairs 1-3 have handed in their tiles, so the exchange waits for the human alone.
    SetDeskState(DS_EXCHANGE);
    showWallCount();
    if (!booksNothing()) {
        openRoundNote();
    }
    startTick();
}

// ---- the rules engine's listener ---------------------------------------------------------------

void GameDesk::OnLogicOver(int) {
    // Runs inside an engine call, so it only takes notes and changes the state; the drawing is
    // left to the tick.
    m_humanWinFan.note(m_logic);
    followRoundNote();
    SetDeskState(DS_LOGIC_OVER);
}

void GameDesk::ShowGoldAction(uint8_t chair, int32_t amount, bool animate) {
    // The engine may report before the views exist, and a chair above 3 would index outside
    // m_aiCoins.
    if (!m_marks || chair > 3) {
        return;
    }
    if (animate) {
        // The popup shows the full amount even when the balance cannot cover it: a chair with 300
        // coins that loses 500 shows -500 and is left with 0.
        m_marks->showScorePopup(chair, amount);
    }
    if (chair != 0) {
        // Floored at 0 as the engine floors the balance it keeps during the round.
        m_aiCoins[chair] = std::max(0, SaturatingAdd(m_aiCoins[chair], amount));
    }
    // Chair 0 is not added up above: its figure is read straight from the coin account, which the
    // engine books into.
    m_marks->setCoins(chair, seatCoins(chair));
}

int64_t GameDesk::seatCoins(uint8_t chair) const {
    // Keeps the index inside the four seats by wrapping, so chair 5 reads as chair 1; aiName, by
    // contrast, answers such a chair with an empty name.
    chair &= 3;
    return chair == 0 ? m_coinAccount.GetCoins() : m_aiCoins[chair];
}
