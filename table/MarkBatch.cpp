#include "table/MarkBatch.h"

#include "base/WriteLog.h"
#include "engine/armature/Armature.h"
#include "engine/audio/AudioEngine.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Director.h"
#include "rules/CommonFunction.h"
#include "shell/SaveData.h"
#include "table/DeskActions.h"
#include "table/GameMenu.h"
#include "table/MissionCounters.h"
#include "table/TableLayout.h"
#include "table/TablePace.h"
#include "table/TileAtlases.h"

namespace {

engine::Size visible() {
    return engine::Director::getInstance()->getVisibleSize();
}

// Where the claim animations stand, per seat, as fractions of the visible size.
constexpr engine::Vec2 kClaimPlace[4] = {
    {0.75f, 0.44f}, {0.46f, 0.6f}, {0.75f, 0.85f}, {1.0f, 0.6f}};
constexpr engine::Vec2 kHuPlace[4] = {{0.7f, 0.28f}, {0.43f, 0.48f}, {0.7f, 0.75f}, {1.0f, 0.48f}};
constexpr float kSelfDrawnLift = 0.1f;

// Where the coin-change popups stand, per seat; the right seat's is right-aligned.
constexpr engine::Vec2 kPopupPlace[4] = {
    {0.056f, 0.261f}, {0.056f, 0.611f}, {0.231f, 0.872f}, {0.968f, 0.567f}};
// On a visible height of 720 the rise is 0.045 * 720 = 32.4 units, which at 30 units per second
// takes 1.08 s. A taller view makes the popup rise for longer, not faster.
constexpr float kPopupRise = 0.045f;   // of the visible height
constexpr float kPopupRiseSpeed = 30;  // design units per second
constexpr float kPopupHold = 0.8f;

constexpr engine::Vec2 kBannerPlace{0.255f, 0.265f};

// Indices of the player record's counters that a self-drawn win feeds.
constexpr int kDailySelfDrawn = 2;
constexpr int kGrowthSelfDrawn = 3;

const char* const kAnimationPeng = "fla_peng";
const char* const kAnimationGang = "fla_gang";
const char* const kAnimationHu = "fla_hu";
const char* const kAnimationZimo = "fla_zimo";

// The void-suit choosing sign of a seat, placed by its panel where no tile lies.
engine::Node* makeChoosingSign(int seat, const engine::Size& panel) {
    if (seat == 0) {
        // The human's own sign is a banner across the middle of the table.
        engine::Sprite* banner = engine::Sprite::createWithSpriteFrameName("img_yxz_bg_dq.png");
        engine::Sprite* caption = engine::Sprite::createWithSpriteFrameName("img_yxz_zi_dq.png");
        if (!banner || !caption) {
            return nullptr;
        }
        const engine::Size size = banner->getContentSize();
        caption->setPosition(size.width / 2, size.height / 2);
        banner->addChild(caption);
        return banner;
    }
    engine::Sprite* bubble = engine::Sprite::createWithSpriteFrameName(
        seat == 3 ? "img_yxz_xqz01.png" : "img_yxz_xqz.png");
    if (!bubble) {
        return nullptr;
    }
    if (seat == 2) {
        // Beside the top panel, low enough to clear the top hand.
        bubble->setAnchorPoint(engine::Vec2(0, 0.5f));
        bubble->setPosition(panel.width, 0.2f * panel.height);
    } else {
        // Above the side panels: the side hands stand right next to them.
        bubble->setAnchorPoint(engine::Vec2(0.5f, 0));
        bubble->setPosition(panel.width / 2, panel.height);
    }
    return bubble;
}

// The leave button in the table's top-left corner (GameMenu), in the batch's space: the batch
// covers the table from its origin.
engine::Rect leaveButtonBox() {
    const engine::SpriteFrame* frame = engine::findSpriteFrame("btn_normal_back.png");
    const engine::Size size = frame ? frame->getOriginalSize() : engine::Size();
    return {GameMenu::kCornerMargin, visible().height - GameMenu::kCornerMargin - size.height,
            size.width, size.height};
}

// On a low screen (a phone held sideways) the left seat's panel stands high, and the sign above
// it would lie under the leave button, with the top seat's panel close on its right: it hangs
// below the panel instead, in the gap above the human's panel.
void keepClearOfTheLeaveButton(Sprite_PlayerInfo* panel) {
    engine::Node* sign = panel->choosingSign();
    if (!sign) {
        return;
    }
    const engine::Rect box = panel->getNodeToParentTransform().apply(sign->getBoundingBox());
    if (!box.intersectsRect(leaveButtonBox())) {
        return;
    }
    sign->setAnchorPoint(engine::Vec2(0.5f, 1));
    sign->setPosition(panel->getContentSize().width / 2, 0);
}

}  // namespace

MarkBatch::MarkBatch() = default;
MarkBatch::~MarkBatch() = default;

// The result indexes four-element arrays directly, so chair must be one that GetChair maps to 0 to
// 3. Seat 0 is the human's.
int MarkBatch::seatOf(uint8_t chair) const {
    return CommonFunction::GetChair(m_viewChair, chair);
}

// If creation fails, nothing is added and the caller's RefPtr stays empty; SetMarkAction then
// plays the voice alone. Layer 10 lies below the popups at 20.
engine::Armature* MarkBatch::makeArmature(const char* name) {
    engine::Armature* armature = engine::Armature::create(name);
    if (armature) {
        armature->setAnchorPoint(engine::Vec2(0, 0));
        armature->setVisible(false);
        // Hides the armature when its movement ends, so the last frame doesn't stay on the table.
        // SetMarkAction has to show it again before each play.
        armature->setCompletionCallback(
            [](engine::Armature* done, const std::string&) { done->setVisible(false); });
        addChild(armature, 10);
    }
    return armature;
}

// Peng and gang have one armature each, moved to whichever seat claims. Wins have one per seat, so
// several seats can show a win at the same time.
void MarkBatch::loadAnimations() {
    m_peng = makeArmature(kAnimationPeng);
    m_gang = makeArmature(kAnimationGang);
    for (int seat = 0; seat < 4; ++seat) {
        m_hu[seat] = makeArmature(kAnimationHu);
        m_zimo[seat] = makeArmature(kAnimationZimo);
    }
}

bool MarkBatch::init() {
    if (!Node::init()) {
        return false;
    }
    loadTableAtlases();
    for (int seat = 0; seat < 4; ++seat) {
        Sprite_PlayerInfo* panel = Sprite_PlayerInfo::create();
        Node_GetLoseScore* popup = Node_GetLoseScore::create();
        if (!panel || !popup) {
            return false;
        }
        const table_layout::Place place = table_layout::panelPlace(seat);
        panel->setPosition(place.position);
        panel->setScale(place.scale);
        panel->setChoosingSign(makeChoosingSign(seat, panel->getContentSize()));
        if (seat == 1) {
            keepClearOfTheLeaveButton(panel);
        }
        if (seat == 0 && panel->choosingSign()) {
            // The banner stands left of the void-suit buttons, on the row where the human's
            // discards will lie (empty while the suit is chosen): over the middle of the table
            // it would cover the mode title and the stake.
            const engine::Vec2 centre(kBannerPlace.x * visible().width,
                                      kBannerPlace.y * visible().height);
            panel->choosingSign()->setPosition(panel->convertToNodeSpace(centre));
            panel->choosingSign()->setScale(1 / place.scale);
        }
        addChild(panel);
        m_panels[seat] = panel;

        popup->setScale(kPopupScale);
        popup->setVisible(false);
        addChild(popup, 20);
        m_scorePopups[seat] = popup;
    }
    loadAnimations();
    return true;
}

void MarkBatch::SetMarkPerson(uint8_t chair, const std::string& name, int64_t coins,
                              uint8_t gender) {
    const int seat = seatOf(chair);
    m_panels[seat]->setPlayerName(name);
    m_panels[seat]->setCoins(coins);
    m_panels[seat]->setGender(gender);
    m_seatGender[seat] = gender;
}

void MarkBatch::SetMarkZhuang(uint8_t chair) {
    const int dealer = seatOf(chair);
    for (int seat = 0; seat < 4; ++seat) {
        m_panels[seat]->setDealer(seat == dealer);
    }
}

void MarkBatch::SetMarkDingQue(uint8_t chair, uint8_t suit) {
    const int seat = seatOf(chair);
    m_voidSuits[seat] = suit;
    m_panels[seat]->setVoidSuit(suit);
    m_dingQueChosen[seat] = 1;
    // One seat without a choice ends the call here, so after three seats nothing shows yet. A
    // later call for a chair that has already chosen gets past this loop and updates the marks at
    // once.
    for (uint8_t chosen : m_dingQueChosen) {
        if (!chosen) {
            return;
        }
    }
    for (int s = 0; s < 4; ++s) {
        // A seat stored with INVALID_BYTE counts as having chosen, but this test keeps its mark
        // hidden.
        m_panels[s]->showVoidSuit(m_voidSuits[s] < 3);
    }
}

// Each result is an armature or nullptr, which the static_cast in SetMarkAction relies on.
engine::Node* MarkBatch::animationFor(int seat, uint8_t command, uint8_t huMethod) const {
    switch (command) {
        case CMD_PENG:
            return m_peng.get();
        case CMD_ZHI_GANG:
        case CMD_AN_GANG:
        case CMD_WAN_GANG:
            return m_gang.get();
        case CMD_HU:
            return huMethod == HM_ZIMO ? m_zimo[seat].get() : m_hu[seat].get();
        default:
            return nullptr;
    }
}

void MarkBatch::SetMarkAction(uint8_t chair, uint8_t command, uint8_t huMethod) {
    if (command == CMD_CANCEL) {
        return;
    }
    const int seat = seatOf(chair);
    const std::string voice = CommonFunction::GetSoundByCommand(m_seatGender[seat], command);
    if (!voice.empty()) {
        engine::AudioEngine::getInstance().playEffect(voice);
    }
    auto* armature = static_cast<engine::Armature*>(animationFor(seat, command, huMethod));
    if (!armature) {
        return;
    }
    WriteLog("动画效果playerIndex==%d,cmdID==%d", seat, command);
    const bool hu = command == CMD_HU;
    engine::Vec2 at = hu ? kHuPlace[seat] : kClaimPlace[seat];
    if (hu && huMethod == HM_ZIMO) {
        at.y += kSelfDrawnLift;
    }
    const engine::Size size = visible();
    armature->setPosition(at.x * size.width, at.y * size.height);
    armature->setVisible(true);
    armature->setSpeed(1.0f / table_pace::factor());
    armature->play("play");
    m_lastAnimation = armature;
}

void MarkBatch::SetMarkHU(uint8_t chair, int huType, int count) {
    const int seat = seatOf(chair);
    m_panels[seat]->setHu(huType, count);
    // Type 1 is the self-drawn win. Without a desk or a record the mark is still set but nothing
    // is counted. With the daily counter at -1 and the growth counter at 7, the record is saved
    // with -1 and 8.
    if (huType == 1 && seat == 0 && m_desk) {
        if (SaveData* record = m_desk->GetPlayerRecord()) {
            advanceDailyCounter(record->m_dayToDay[kDailySelfDrawn]);
            countGrowthCounter(record->m_growth[kGrowthSelfDrawn]);
            record->save();
        }
    }
}

void MarkBatch::showDingQueSigns(bool shown) {
    for (Sprite_PlayerInfo* panel : m_panels) {
        panel->showChoosingSign(shown);
    }
}

void MarkBatch::setCoins(uint8_t chair, int64_t coins) {
    m_panels[seatOf(chair)]->setCoins(coins);
}

void MarkBatch::showScorePopup(uint8_t chair, int32_t amount) {
    const int seat = seatOf(chair);
    Node_GetLoseScore* popup = m_scorePopups[seat];
    popup->setScore(amount);
    const engine::Size size = visible();
    engine::Vec2 start(kPopupPlace[seat].x * size.width, kPopupPlace[seat].y * size.height);
    if (seat == 3) {
        start.x -= popup->scoreWidth() * popup->getScale();
    }
    popup->stopAllActions();
    popup->setPosition(start);
    popup->setOpacity(0);
    popup->setVisible(true);
    const float rise = kPopupRise * size.height;
    const float pace = table_pace::factor();
    const float seconds = rise / kPopupRiseSpeed * pace;
    popup->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::MoveBy::create(seconds, engine::Vec2(0, rise)),
                              engine::FadeTo::create(seconds, 255)),
        engine::DelayTime::create(kPopupHold * pace), engine::CallFunc::create([popup, start] {
            popup->setPosition(start);
            popup->setVisible(false);
        })));
}

void MarkBatch::hideScorePopups() {
    for (Node_GetLoseScore* popup : m_scorePopups) {
        // Stopping also drops the closing CallFunc, so the popup keeps its half-risen position
        // until showScorePopup places it afresh.
        popup->stopAllActions();
        popup->setVisible(false);
    }
}
