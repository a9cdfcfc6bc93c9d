/*
 * Puts one question at a time to the human and passes the answer to the desk. init() builds both
 * button sets and the hint arrow, hidden; show() opens the claim set and showDingQue() the suit
 * set. A click goes through onButton(), which hides the menu and makes the matching desk call.
 * show() must be told whether the offer follows a draw, since the gang button picks its desk call
 * by that. Without a desk a click only hides the menu.
 */
#include "table/ActionBatch.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "shell/SaveData.h"
#include "table/DeskActions.h"
#include "table/HintMark.h"
#include "table/MissionCounters.h"
#include "table/TableLayout.h"
#include "table/TileAtlases.h"

namespace {

struct ButtonLook {
    const char* normal;
    const char* pressed;
    float x, y;  // fractions of the visible size (the suit buttons)
    float scale;
    int claimSlot;  // the claim buttons' place in their block, or -1
};
// Indexed by ButtonId, so the rows must keep the order of that enum. The claim slot is a separate
// order: pass is row 0 but sits in slot 3. Rows with a slot take position and scale from
// claimButtonPlace() and leave x, y and scale unused.
constexpr ButtonLook kButtonLooks[ActionBatch::kButtons] = {
    {"img_yxz_zi_guo.png", "img_yxz_zi_guo1.png", 0, 0, 0, 3},
    {"img_yxz_zi_peng.png", "img_yxz_zi_peng1.png", 0, 0, 0, 0},
    {"img_yxz_zi_gang.png", "img_yxz_zi_gang1.png", 0, 0, 0, 1},
    {"img_yxz_zi_hu0.png", "img_yxz_zi_hu1.png", 0, 0, 0, 2},
    {"img_yxz_zi_wan0.png", "img_yxz_zi_wan1.png", 0.386f, 0.265f, 0.9f, -1},
    {"img_yxz_zi_tiao0.png", "img_yxz_zi_tiao1.png", 0.517f, 0.265f, 0.9f, -1},
    {"img_yxz_zi_tong0.png", "img_yxz_zi_tong1.png", 0.648f, 0.265f, 0.9f, -1},
};

// Indices of the player record's counters that a gang feeds.
constexpr int kDailyGang = 3;
constexpr int kGrowthGang = 2;

void setOffered(engine::ui::Button* button, bool offered) {
    button->setEnabled(offered);
    button->setBright(offered);  // a disabled button is drawn greyed (128, 128, 128)
}

}  // namespace

bool ActionBatch::init() {
    if (!Node::init()) {
        return false;
    }
    // The buttons name their pictures by atlas frame, so the atlases are loaded first.
    loadTableAtlases();
    const engine::Size size = engine::Director::getInstance()->getVisibleSize();
    for (int id = 0; id < kButtons; ++id) {
        const ButtonLook& look = kButtonLooks[id];
        engine::ui::Button* button = engine::ui::Button::create(
            look.normal, look.pressed, "", engine::ui::Widget::TextureResType::PLIST);
        if (!button) {
            return false;
        }
        if (look.claimSlot >= 0) {
            const table_layout::Place place = table_layout::claimButtonPlace(look.claimSlot);
            button->setPosition(place.position);
            button->setScale(place.scale);
        } else {
            button->setPosition(look.x * size.width, look.y * size.height);
            button->setScale(look.scale);
        }
        // The id is captured by value, so each button keeps its own number after the loop has
        // moved on.
        button->addClickEventListener(
            [this, id](engine::Ref*) { onButton(static_cast<ButtonId>(id)); });
        addChild(button);
        m_buttons[id] = button;
    }
    m_hintMark = makeHintMark();
    if (!m_hintMark) {
        return false;
    }
    addChild(m_hintMark, 1);
    setVisible(false);
    return true;
}

void ActionBatch::showHint(ButtonId id) {
    engine::ui::Button* button = m_buttons[id];
    // The content size is unscaled: a height of 100 at scale 0.9 gives 45.
    const float half = button->getContentSize().height * button->getScaleY() / 2;
    // Over the bottom row the arrow would lie on the row above: it stands below, pointing up.
    const bool below = kButtonLooks[id].claimSlot >= 2;
    m_hintMark->setRotation(below ? 180 : 0);
    m_hintMark->setPosition(button->getPositionX(),
                            button->getPositionY() + (below ? -half : half));
    m_hintMark->setVisible(true);
    m_hinted = id;
}

// Both kinds of gang share one button. With only concealedGang true, pass and gang are enabled,
// peng and hu are grey and the menu shows; with no claim at all it is hidden although pass is
// enabled.
void ActionBatch::show(bool peng, bool concealedGang, bool gang, bool hu, bool afterDraw) {
    m_afterDraw = afterDraw;
    m_hintMark->setVisible(false);
    m_hinted = -1;
    showType(AMT_ACTION);
    setOffered(m_buttons[BTN_PASS], true);
    setOffered(m_buttons[BTN_PENG], peng);
    setOffered(m_buttons[BTN_GANG], gang || concealedGang);
    setOffered(m_buttons[BTN_HU], hu);
    setVisible(peng || gang || concealedGang || hu);
}

void ActionBatch::showType(ActionMenuType type) {
    const bool dingQue = type == AMT_DING_QUE;
    for (int id = 0; id < kButtons; ++id) {
        const bool suitButton = id >= BTN_WAN;
        // Equal flags mean the button belongs to the requested set: for AMT_DING_QUE the suit
        // buttons show and the claim buttons hide. The menu's own visibility is left to the
        // callers.
        m_buttons[id]->setVisible(suitButton == dingQue);
    }
}

void ActionBatch::showDingQue() {
    showType(AMT_DING_QUE);
    for (int id = BTN_WAN; id <= BTN_TONG; ++id) {
        // Enabled anew each time, because offerOnly() may have greyed them.
        setOffered(m_buttons[id], true);
    }
    setVisible(true);
}

void ActionBatch::ActionDingQue(uint8_t suit) {
    hide();
    if (m_desk) {
        m_desk->ActionDingQue(0, suit);
    }
}

void ActionBatch::offerOnly(ButtonId id) {
    for (int other = 0; other < kButtons; ++other) {
        setOffered(m_buttons[other], other == id);
    }
}

void ActionBatch::countGangMissions() {
    // Without a desk or a player record the gang is simply not counted.
    if (SaveData* record = m_desk ? m_desk->GetPlayerRecord() : nullptr) {
        advanceDailyCounter(record->m_dayToDay[kDailyGang]);
        countGrowthCounter(record->m_growth[kGrowthGang]);
        record->save();
    }
}

void ActionBatch::onButton(ButtonId id) {
    if (id >= BTN_WAN) {
        // The suit is the distance from BTN_WAN: wan 0, tiao 1, tong 2.
        ActionDingQue(static_cast<uint8_t>(id - BTN_WAN));
        return;
    }
    // Hidden before the desk is called, so a menu the desk opens during that call stays visible.
    hide();
    if (!m_desk) {
        return;
    }
    switch (id) {
        case BTN_PASS:
            m_desk->ActionX();
            break;
        case BTN_PENG:
            m_desk->ActionP();
            break;
        case BTN_GANG:
            if (m_afterDraw) {
                m_desk->ActionMoG();
            } else {
                m_desk->ActionZG();
            }
            countGangMissions();
            break;
        case BTN_HU:
            m_desk->Action_H(0);
            break;
        default:
            break;
    }
}
