/*
 * Walks the player through a scripted round as a small state machine laid over the live desk.
 * Progress is judged from the desk's own state: reached() tells whether the current step's moment
 * has come, made() whether it is already done, and update() opens or passes steps accordingly. A
 * move made by hand and one made through next() therefore close a step in the same way, because
 * both only change the desk and let made() notice. open() takes the snapshots that made() and
 * caption() later compare with, so they must be taken before the player acts. While a step is
 * open, holdsTable() and allowsTouch() tell the desk what has to wait.
 */
#include "table/DeskGuide.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/render/Label.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "profile/ButtonEx.h"
#include "rules/CommonFunction.h"
#include "table/ActionBatch.h"
#include "table/GameDesk.h"
#include "table/GameMenu.h"
#include "table/GameResultDialog.h"
#include "table/GuideRound.h"
#include "table/Layer_Win.h"
#include "table/MarkBatch.h"
#include "table/MyCardsBatch.h"
#include "table/Node_Guide.h"
#include "table/Sprite_PlayerInfo.h"

namespace {

// Over the result screen too.
constexpr int kViewZOrder = 10000;

std::string TileName(uint8_t tile) {
    // Nine ranks to a suit: code 13 gives 13 % 9 + 1 = 5 and suit name 13 / 9 = 1. A code outside
    // the tile range gives an empty string, which also keeps the suit index within the name table.
    return tile < MAX_CARD_CODE ? std::to_string(tile % 9 + 1) + cTypeName[tile / 9] : "";
}

// The seat a chair sits at, as the tiles received are marked: 左 对 右.
std::string Side(uint8_t chair) {
    // Indexed by chair with the player at chair 0, whose own side has no name; chair 3 gives 右.
    // The mask below keeps the index within the four entries.
    static const char* const kSides[4] = {"", "左", "对", "右"};
    return kSides[chair & 3];
}

std::string Seat(uint8_t chair) {
    return Side(chair) + "家";
}

// Searches direct children only and returns the first match. A null node is accepted, so lookups
// can be nested: a dialog sought in a result screen that isn't there simply comes back null.
template <typename T>
T* ChildOfType(const engine::Node* node) {
    if (!node) {
        return nullptr;
    }
    for (engine::Node* child : node->getChildren()) {
        if (auto* found = dynamic_cast<T*>(child)) {
            return found;
        }
    }
    return nullptr;
}

// A node's box on the screen (design units); empty for a missing or hidden node.
engine::Rect ScreenBox(const engine::Node* node) {
    if (!node || !node->isVisible()) {
        return engine::Rect();
    }
    const engine::Size size = node->getContentSize();
    const engine::Vec2 a = node->convertToWorldSpace(engine::Vec2(0, 0));
    const engine::Vec2 b = node->convertToWorldSpace(engine::Vec2(size.width, size.height));
    // The two transformed corners may come out in either order when a parent is flipped or turned,
    // so the box is rebuilt from the smaller coordinates and the absolute differences.
    return engine::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x),
                        std::abs(b.y - a.y));
}

bool HasMeld(const STAND_CARD& melds, uint8_t kind) {
    // Bounded by the array size as well as the count, so a count that is too large cannot read
    // past the melds.
    for (int i = 0; i < melds.meldCount && i < MAX_MELDS; ++i) {
        if (melds.meldKind[i] == kind) {
            return true;
        }
    }
    return false;
}

}  // namespace

DeskGuide::DeskGuide(GameDesk& desk, guide_round::Lesson lesson) : m_desk(desk), m_lesson(lesson) {
    // The order here is the order of play, and each step can only be passed in its turn. Blood
    // flow has no void suit to choose and no peng or gang, but adds the two steps about staying
    // after a win. Both lists end with Finished, which update() and next() treat as the terminal
    // step.
    if (lesson == guide_round::Lesson::BloodFlow) {
        m_steps = {PickExchange, SeeExchange, DiscardVoid, Win,     FlowStay,
                   FlowWinAgain, WallEnd,     Checks,      Finished};
    } else {
        m_steps = {PickExchange,     SeeExchange, ChooseVoid,  DiscardVoid, Peng,
                   DiscardAfterPeng, Gang,        GangPayment, DiscardDraw, Win,
                   WinFan,           AfterWin,    WallEnd,     Checks,      Finished};
    }
    m_step = m_steps.front();
}

void DeskGuide::advance() {
    // The last step has no successor, so the index stays put there. Both flags are cleared in
    // every case: an explanation left marked as read would close the next explaining step before
    // it was seen.
    if (m_index + 1 < m_steps.size()) {
        m_step = m_steps[++m_index];
    }
    m_open = false;
    m_explained = false;
}

bool DeskGuide::build() {
    // Both callbacks and the frame task below capture this object, so it has to exist for as long
    // as the view can call them.
    m_view = Node_Guide::create({[this] { next(); }, [this] { leave(); }});
    if (!m_view) {
        return false;
    }
    m_view->setName("guide");
    m_view->setVisible(false);
    m_desk.addChild(m_view, kViewZOrder);
    // An interval of 0 runs the update every frame, so a step can open or close between the
    // table's ticks, and also while an open step holds them back.
    m_view->schedule([this](float) { update(); }, 0, "guideFrame");
    return true;
}

void DeskGuide::update() {
    // Several steps may pass at one moment: one the player made before it opened (a win taken
    // by 自动胡), or one that follows at once.
    for (int guard = 0; guard < kSteps && m_step != Finished; ++guard) {
        // An open step stays until it is made. A step not yet open also stays if its moment hasn't
        // come, unless it has been made already.
        if (m_open ? !made(m_step) : !(made(m_step) || reached(m_step))) {
            break;
        }
        // Covers both an open step that is now done and one done before it could open; the latter
        // is passed without ever showing a caption.
        if (m_open || made(m_step)) {
            advance();
            continue;
        }
        open();
    }
    // Finished is kept out of the loop because nothing ever makes it: made() is false for it, and
    // only next() or leave() goes on from there.
    if (m_step == Finished && !m_open && reached(Finished)) {
        open();
    }
    if (!m_view) {
        return;
    }
    m_view->setVisible(m_open);
    if (!m_open) {
        m_view->hidePointer();
        return;
    }
    // The target is worked out anew each frame, so the hand follows tiles being raised or moved.
    // An empty box means there is nothing visible to point at.
    const engine::Rect box = target();
    if (box.size.width <= 0 || box.size.height <= 0) {
        m_view->hidePointer();
    } else {
        // The human's panel has the left seat's above it.
        const bool panel = m_step == GangPayment || m_step == WinFan || m_step == FlowStay ||
                           m_step == FlowWinAgain;
        m_view->pointAt(box, panel);
    }
}

// Runs once for each step shown. The caption is composed here and not refreshed later, so it
// describes the round as it stood at this moment.
void DeskGuide::open() {
    m_open = true;
    m_explained = false;
    // Baseline for the discard steps: with two wan held now, made() reports the discard once
    // voidTilesHeld() falls to one.
    m_voidTilesAtOpen = voidTilesHeld();
    if (m_step == Gang) {
        // Kept until the payment step, whose caption shows the difference.
        m_coinsBeforeGang = m_desk.seatCoins(0);
    }
    // Only the answer the step teaches is on offer.
    ActionBatch* menu = m_desk.actionMenu();
    switch (m_step) {
        case ChooseVoid:
            menu->offerOnly(ActionBatch::BTN_WAN);
            break;
        case Peng:
            menu->offerOnly(ActionBatch::BTN_PENG);
            break;
        case Gang:
            menu->offerOnly(ActionBatch::BTN_GANG);
            break;
        case Win:
            menu->offerOnly(ActionBatch::BTN_HU);
            break;
        default:
            break;
    }
    if (!m_view) {
        return;
    }
    // The caption tells what the table's passing notice would: the notice would only lie under
    // the pointing hand.
    m_desk.menu()->hideMessage();
    m_view->showStep(caption(m_step), explainsOnly(m_step));
    if (m_step == Finished) {
        m_view->nextButton()->setTitleText(m_lesson == guide_round::Lesson::BloodFight ? "下一课"
                                                                                       : "完成");
    }
}

// Steps with no move on the table, closed only by next() setting m_explained. Checks is not among
// them because opening the details closes it too, yet next() treats it in the same way.
bool DeskGuide::explainsOnly(Step step) const {
    return step == SeeExchange || step == GangPayment || step == WinFan || step == AfterWin ||
           step == FlowStay || step == FlowWinAgain || step == Finished;
}

// Tells whether a step may open now, judged from the desk's state without changing it. A step that
// waits for a choice requires both the matching desk state and the option actually offered to
// chair 0.
bool DeskGuide::reached(Step step) const {
    const CGameLogical& logic = m_desk.logic();
    const int32_t state = m_desk.deskState();
    const bool humansTurn = logic.m_nCurrentChair == 0 && !m_desk.humanHasWon();
    const uint8_t* options = logic.m_nChooseBuf[0];
    switch (step) {
        case PickExchange:
            // The desk state alone is not enough: the rules engine must also have entered its
            // exchange phase, and the hand must exist.
            return m_desk.myCards() && state == DS_EXCHANGE && logic.m_sysPhase == PhaseExChange;
        case SeeExchange:
            return m_desk.m_exchangeShown != 0;
        case ChooseVoid:
            return state == DS_DING_QUE;
        case DiscardVoid:
        case DiscardAfterPeng:
        case DiscardDraw:
            return state == DS_DISCARD && humansTurn;
        case Peng:
            return state == DS_CLAIM && options[OPT_PENG];
        case Gang:
            // After the player's own draw the peng slot offers the concealed gang.
            return state == DS_SELF_CHOICE && (options[OPT_PENG] || options[OPT_GANG]);
        case Win:
            // With 自动胡 the desk takes the win itself: the step passes unseen.
            return state == DS_CLAIM && options[OPT_HU] && !m_desk.takesHuForHuman(options);
        case WinFan:
        case FlowStay:
            return m_desk.m_huShown[0] != 0;
        case FlowWinAgain:
            // Once the second win is drawn, on the tick after it was made.
            return logic.m_PlayerData[0].huCount >= 2 && state != DS_LOGIC_OVER;
        case Checks:
            return state == DS_GAME_OVER && ChildOfType<Layer_Win>(&m_desk);
        case Finished:
            // Once the details the last step opened are closed: the caption would cover them.
            return !ChildOfType<GameResultDialog>(ChildOfType<Layer_Win>(&m_desk));
        // These follow directly on the step before them, so they open in the same update that
        // passes it.
        case GangPayment:
        case AfterWin:
        case WallEnd:
            return true;
        default:
            return false;
    }
}

// Tells whether a step is done, whoever did it. Most moves leave a lasting trace in the rules
// state, such as a meld or a chosen suit, and are recognised even if the step never opened.
bool DeskGuide::made(Step step) const {
    const CGameLogical& logic = m_desk.logic();
    switch (step) {
        case PickExchange:
            return m_desk.myCards() && m_desk.myCards()->getHaveSelExCard();
        case ChooseVoid:
            return logic.m_DingQue[0].chosen != 0;
        case DiscardVoid:
        case DiscardAfterPeng:
        case DiscardDraw:
            // Only meaningful while the step is open, since otherwise the baseline still belongs
            // to an earlier discard step. For the last wan the count goes from 1 to 0.
            return m_open && voidTilesHeld() < m_voidTilesAtOpen;
        case Peng:
            return HasMeld(logic.m_StandCard[0], MELD_KE);
        case Gang:
            // Looks for the concealed kind only, which is what the fourth tile from the player's
            // own draw produces.
            return HasMeld(logic.m_StandCard[0], MELD_ANGANG);
        case Win:
            return m_desk.humanHasWon();
        case WallEnd:
            return m_desk.deskState() == DS_GAME_OVER;
        case Checks: {
            const Layer_Win* result = ChildOfType<Layer_Win>(&m_desk);
            // Either way counts: pressing the view's button, or opening the details on the result
            // screen.
            return m_explained || (result && ChildOfType<GameResultDialog>(result));
        }
        case SeeExchange:
        case GangPayment:
        case WinFan:
        case AfterWin:
        case FlowStay:
        case FlowWinAgain:
            return m_explained;
        default:
            return false;
    }
}

bool DeskGuide::holdsTable() const {
    // The wall step is the exception because it ends when the desk reaches DS_GAME_OVER, and only
    // further ticks can bring it there. Holding the table would leave the step open for good.
    return m_open && m_step != WallEnd;
}

float DeskGuide::tickSeconds() const {
    // Depends on the step and not on whether it is open, so the faster pace starts as soon as the
    // wall step becomes current.
    if (m_step != WallEnd) {
        return 0;
    }
    return m_skipWall ? kSkipTick : kWatchTick;
}

// With no step open, or no tile under the finger, the touch is refused. Steps that are answered by
// a button or only explain refuse every tile.
bool DeskGuide::allowsTouch(engine::Touch* touch) const {
    if (!m_open) {
        return false;
    }
    const MyCard* card = m_desk.myCards()->cardAt(touch);
    if (!card) {
        return false;
    }
    switch (m_step) {
        case PickExchange: {
            const std::array<uint8_t, 3> gives = guide_round::HumanGives(m_lesson);
            // Compared by tile code, so another copy of a tile to be given is accepted as well.
            return std::find(gives.begin(), gives.end(), card->m_tile) != gives.end();
        }
        case DiscardVoid:
        case DiscardAfterPeng:
        case DiscardDraw:
            // Any tile of the void suit will do, not just the one pointed at, because the step is
            // closed by the count of that suit.
            return card->m_tile / 9 == guide_round::kHumanVoid;
        default:
            return false;
    }
}

void DeskGuide::next() {
    if (!m_open) {
        return;
    }
    if (m_step == Finished) {
        if (m_lesson == guide_round::Lesson::BloodFight) {
            m_desk.openGuideLesson(guide_round::Lesson::BloodFlow);
        } else {
            leave();
        }
        return;
    }
    // Nothing on the table has to change here; the flag alone makes made() true in the update
    // below.
    if (explainsOnly(m_step) || m_step == Checks) {
        m_explained = true;
    } else {
        makeMove();
    }
    // Run at once, so the finished step closes and a following one can open without waiting for
    // the next frame.
    update();
}

// Goes through the same desk actions as the player's own input, so the rules state changes as
// usual and made() needs no special case. It never advances the step itself.
void DeskGuide::makeMove() {
    GameDesk& desk = m_desk;
    desk.actionMenu()->hide();
    switch (m_step) {
        case PickExchange:
            // The temporary array lives only until this call returns, so the desk must not keep
            // the pointer.
            desk.sendExchangeForHuman(guide_round::HumanGives(m_lesson).data());
            break;
        case ChooseVoid:
            desk.chooseVoidSuitForHuman(guide_round::kHumanVoid);
            break;
        case DiscardVoid:
        case DiscardAfterPeng:
        case DiscardDraw:
            // One discard per turn: the loop plays the first wan found and stops, and does nothing
            // when there is none.
            for (const MyCard* card : voidCards()) {
                desk.Action_ChooseOutCard(0, card->m_tile, card->m_handIndex);
                break;
            }
            break;
        case Peng:
            desk.ActionP();
            break;
        case Gang:
            desk.ActionMoG();
            break;
        case Win:
            desk.Action_H(0);
            break;
        case WallEnd:
            // No move to make here: the flag only switches tickSeconds() from 0.15 s to 1/60 s,
            // and the others still play the wall out tick by tick.
            m_skipWall = true;
            break;
        default:
            break;
    }
}

void DeskGuide::leave() {
    // A second press would pop one more scene, the one the player is returning to.
    if (m_leaving) {
        return;
    }
    m_leaving = true;
    engine::Director::getInstance()->popScene();
}

int DeskGuide::voidTilesHeld() const {
    const PLAYER_DATA& hand = m_desk.logic().m_PlayerData[0];
    // The drawn tile is kept apart from the sorted hand and must be added. After the gang the suit
    // may count 0 in the hand while the draw is a wan: 0 + 1 = 1, and the discard brings it to 0.
    // The range check keeps an empty draw slot from counting.
    const int drawn =
        hand.drawnCard < MAX_CARD_CODE && hand.drawnCard / 9 == guide_round::kHumanVoid;
    return hand.suitList[guide_round::kHumanVoid][0] + drawn;
}

// Hidden sprites are skipped because they may still carry an old tile code. The pointers are
// borrowed from the hand, so use them at once and don't store them.
std::vector<const MyCard*> DeskGuide::voidCards() const {
    std::vector<const MyCard*> cards;
    const MyCardsBatch* hand = m_desk.myCards();
    if (!hand) {
        return cards;
    }
    for (const auto& card : hand->getCards()) {
        if (card->isVisible() && card->m_tile / 9 == guide_round::kHumanVoid) {
            cards.push_back(card.get());
        }
    }
    const MyCard* drawn = hand->getMoCard();
    if (drawn && drawn->isVisible() && drawn->m_tile / 9 == guide_round::kHumanVoid) {
        cards.push_back(drawn);
    }
    return cards;
}

engine::Rect DeskGuide::target() const {
    const ActionBatch* menu = m_desk.actionMenu();
    const MyCardsBatch* hand = m_desk.myCards();
    switch (m_step) {
        case PickExchange: {
            // Points at the first tile to give that isn't raised yet, moving on as each one is
            // picked. Once none is left to raise, the hand moves to the confirm button.
            for (uint8_t tile : guide_round::HumanGives(m_lesson)) {
                for (const auto& card : hand->getCards()) {
                    if (card->isVisible() && card->m_tile == tile &&
                        card->getCardState() != MyCard::CS_RAISED) {
                        return ScreenBox(card.get());
                    }
                }
            }
            return ScreenBox(m_desk.menu()->confirmButton());
        }
        case SeeExchange: {
            engine::Rect box;
            for (const MyCard* card : hand->markedReceived()) {
                const engine::Rect one = ScreenBox(card);
                // The first box replaces the empty one instead of joining it, as a union could
                // take in the origin: tiles spanning 300-360 and 360-420 should give 300-420, not
                // 0-420.
                box = box.size.width > 0 ? box.unionWithRect(one) : one;
            }
            return box;
        }
        case ChooseVoid:
            return ScreenBox(menu->button(ActionBatch::BTN_WAN));
        case DiscardVoid:
        case DiscardAfterPeng:
        case DiscardDraw: {
            const std::vector<const MyCard*> cards = voidCards();
            // The last entry is the drawn tile when that is a wan, so after the gang the hand
            // points at the tile just drawn.
            return cards.empty() ? engine::Rect() : ScreenBox(cards.back());
        }
        case Peng:
            return ScreenBox(menu->button(ActionBatch::BTN_PENG));
        case Gang:
            return ScreenBox(menu->button(ActionBatch::BTN_GANG));
        case Win:
            return ScreenBox(menu->button(ActionBatch::BTN_HU));
        case GangPayment:
        case WinFan:
        case FlowStay:
        case FlowWinAgain:
            return ScreenBox(m_desk.marks()->panel(0));
        case WallEnd:
            // The label's parent is boxed rather than the label itself; without a label the null
            // leads to an empty box and no hand.
            return ScreenBox(m_desk.m_remainLabel ? m_desk.m_remainLabel->getParent() : nullptr);
        case Checks: {
            const Layer_Win* result = ChildOfType<Layer_Win>(&m_desk);
            return ScreenBox(result ? result->detailButton() : nullptr);
        }
        case AfterWin:
        case Finished:
            return ScreenBox(m_view ? m_view->nextButton() : nullptr);
        default:
            return engine::Rect();
    }
}

// Builds the text from the live round, so names, tiles and amounts match what happened on the
// table. It is meaningful only once the step has been reached, since exchange, win and payment
// data are read as they stand.
std::string DeskGuide::caption(Step step) const {
    const CGameLogical& logic = m_desk.logic();
    const bool flow = m_lesson == guide_round::Lesson::BloodFlow;
    switch (step) {
        case PickExchange: {
            std::string tiles;
            for (uint8_t tile : guide_round::HumanGives(m_lesson)) {
                // The separator goes only between names, so the first tile gets none.
                tiles += (tiles.empty() ? "" : "、") + TileName(tile);
            }
            return std::string(flow ? "第二课 血流成河：没有定缺，胡了也不离桌。先换三张："
                                    : "换三张：开局先把三张同一花色的牌换给别家。") +
                   "依次点手指指着的" + tiles + "，再点“确定”。";
        }
        case SeeExchange: {
            const uint8_t partner = logic.m_ExChange[0].partner & 3;
            std::string tiles;
            const uint8_t* received = m_desk.m_logic.GetExChangeCards(0);
            for (int i = 0; i < 3; ++i) {
                tiles += (i ? "、" : "") + TileName(received[i]);
            }
            return std::string("换回来的三张是") + tiles + "，来自" + Seat(partner) +
                   m_desk.aiName(partner) + "，牌上标着“" + Side(partner) +
                   "”。和谁换每局随机决定。";
        }
        case ChooseVoid:
            return "定缺：选一门不要的花色。血战到底里，手上还有缺门的牌就不能胡，所以这门牌"
                   "要先打完。您的万字只剩两张，点“万”。";
        case DiscardVoid:
            if (flow) {
                return "血流成河不定缺，哪张都能打。按住1万向上拖出去，您就听牌了：等5筒或"
                       "8筒。";
            }
            return "出牌：缺门的万字必须先打，别的牌暂时变灰。按住手指指着的牌向上拖出去。"
                   "（设置里打开“再点出牌”后，点一下抬起、再点一下也能打出。）";
        case Peng:
            return "碰：" + Seat(2) + m_desk.aiName(2) + "打出的" +
                   TileName(guide_round::kPengTile) +
                   "您手里正好有一对，点“碰”拿过来。碰后不摸牌，直接打一张。";
        case DiscardAfterPeng:
            return "碰完打一张：把最后一张万字打出去，您就缺万了，之后可以胡牌。";
        case Gang:
            return std::string("杠：您摸到了第四张") + TileName(guide_round::kGangTile) +
                   "，四张一样的牌可以暗杠。点“杠”。";
        case GangPayment: {
            // Measured from the seat's coins and not calculated from the stake: 5000 before and
            // 5060 now reads as 60.
            const int64_t gained = m_desk.seatCoins(0) - m_coinsBeforeGang;
            return "刮风下雨：杠牌当场收钱。暗杠叫“下雨”，另外三家每家付2倍底注；明杠叫"
                   "“刮风”，由放杠的人付。您的金币多了" +
                   std::to_string(gained) + "。";
        }
        case DiscardDraw:
            return "杠后从牌墙补一张。补到的是缺门的万字，先打出去。之后您就听牌了：等5筒或"
                   "8筒。";
        case Win:
            return "胡牌：" + Seat(3) + m_desk.aiName(3) + "打出的" +
                   TileName(guide_round::kWinTile) + "正是您等的牌，点“胡”。";
        case WinFan: {
            const HU_CURT& win = logic.m_HuCurt[0];
            std::string parts;
            for (int i = 0; i < win.methodCount && i < HU_METHOD_SLOTS; ++i) {
                // The names come from the win record, while the total below is read from the
                // desk's own fan result; it is not added up from these parts.
                parts +=
                    (i ? " + " : "") + std::string(CommonFunction::HuTypeToString(win.nMethod[i]));
            }
            return "胡了！番数由牌型和加番组成：" + parts + "，共" +
                   std::to_string(m_desk.m_humanWinFan.total()) +
                   "番。每多一番，赢的钱翻一倍；点炮的人付钱。";
        }
        case AfterWin:
            return "血战到底：胡牌后您就离桌，另外三家接着打，直到三家胡牌或牌摸完。"
                   "血流成河不同：胡牌后留在桌上，还能再胡（下一课）。";
        case FlowStay:
            return "血流成河：胡了您也留在桌上。手牌倒下不再换，摸到的牌自动打出；别人再打出"
                   "您要的牌，会自动再胡。点“继续”看着。";
        case FlowWinAgain:
            return "又胡了！" + Seat(1) + m_desk.aiName(1) +
                   "打出8筒，您第二次胡牌（胡字旁标着次数）。血流成河一直打到牌摸完。";
        case WallEnd:
            return "其余三家正在把牌摸完（快进）。牌摸完时要查花猪、查大叫。点“跳过”直接看"
                   "结果。";
        case Checks: {
            std::string pigs;
            std::string notReady;
            std::string ready;
            // Starts at 1 because only the other three seats are listed. The tests are exclusive
            // and ordered, so a chair appears in at most one list, and one that matches none of
            // them is left out.
            for (uint8_t chair = 1; chair < GAME_PLAYER; ++chair) {
                const std::string name = m_desk.aiName(chair);
                if (logic.m_PlayerData[chair].state == PS_HUAZHU) {
                    pigs += (pigs.empty() ? "" : "、") + name;
                } else if (logic.m_PlayerData[chair].state == PS_NOT_TING) {
                    notReady += (notReady.empty() ? "" : "、") + name;
                } else if (logic.m_HuCurt[chair].method == HM_DAJIAO) {
                    ready += (ready.empty() ? "" : "、") + name;
                }
            }
            std::string text =
                flow ? "牌摸完了。查花猪：手里三门牌都有的" : "牌摸完了。查花猪：手里还有缺门牌的";
            text += pigs.empty() ? "没有人" : pigs;
            text += "是花猪，赔每家16倍底注。查大叫：没听牌的";
            text += notReady.empty() ? "没有人" : notReady;
            text += "赔给听牌的";
            // An empty list needs only 人 here, because the text before it already ends in 听牌的; the
            // two lists above fall back to 没有人.
            text += ready.empty() ? "人" : ready;
            return text + "。点“明细”看每一笔。";
        }
        case Finished:
            if (!flow) {
                return "第一课完成！教学局不计金币、任务和战绩。点“下一课”学血流成河，或点"
                       "“再来一局”重玩这一课。";
            }
            return "教学完成！教学局不计金币、任务和战绩。点“完成”返回，或点“再来一局”"
                   "重玩这一课。";
        default:
            return "";
    }
}
