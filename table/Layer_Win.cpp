#include "table/Layer_Win.h"

#include "engine/armature/Armature.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/render/Label.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Director.h"
#include "profile/ButtonEx.h"
#include "rules/CGameLogical.h"
#include "shell/Layer_MessageBox.h"
#include "table/DeskActions.h"
#include "table/GameResultDialog.h"
#include "table/Node_GetLoseScore.h"
#include "table/SettlementRows.h"

namespace {

// The results stand on the felt inside the ring of discards, each toward its seat, where no
// panel, hand, meld or discard lies: seven digits and a sign fit at this scale. The bottom and
// top seats keep their distance to their own edge, the side seats follow the middle (as the
// table's layout does).
constexpr float kScoreScale = 0.45f;
constexpr float kBottomScoreY = 212;
constexpr float kTopScoreFromTop = 184;
constexpr float kSideScoreAboveMiddle = 22;
constexpr float kLeftScoreLeft = 262;    // right of the left seat's discards
constexpr float kRightScoreRight = 698;  // left of the right seat's discards
// The banner shrinks to the room between the side results, above the bottom one.
constexpr float kAnimationScale = 0.4f;
constexpr float kAnimationAboveMiddle = 15;
// The buttons stand above the hand, laid down after a win too; the human's result above them,
// the summary of the human's round between it and the banner.
constexpr float kButtonY = 162;
constexpr float kSummaryY = 240;
constexpr float kSummaryWidth = 440;

}  // namespace

bool Layer_Win::init() {
    if (!engine::LayerColor::initWithColor(engine::Color4B(0, 0, 0, 170))) {
        return false;
    }
    // Centred on the screen wherever the desk places it.
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile("Image/LayerWinLose.plist");
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    for (int chair = 0; chair < 4; ++chair) {
        m_scorePopupsWin[chair] = Node_GetLoseScore::create();
        m_scorePopupsWin[chair]->setScale(kScoreScale);
        addChild(m_scorePopupsWin[chair], 3);
    }

    m_detailButton = makeButton("btn_normal_lanse.png", "btn_pressed_lanse.png",
                                "img_sl_zi_ckxq.png", "img_sl_zi_ckxq01.png");
    m_detailButton->setName("details");
    m_detailButton->setPosition(0.35f * visible.width, kButtonY);
    m_detailButton->addClickEventListener([this](engine::Ref*) { showDetails(); });

    m_againButton = makeButton("btn_normal_lvse.png", "btn_pressed_lvse.png", "img_sl_zi_zyyj.png",
                               "img_sl_zi_zyyj01.png");
    m_againButton->setName("again");
    m_againButton->setPosition(0.68f * visible.width, kButtonY);
    m_againButton->addClickEventListener([this](engine::Ref*) { playAgain(); });

    m_summary = engine::Label::createWithSystemFont("", "Arial", 24);
    m_summary->setPosition(0.5f * visible.width, kSummaryY);
    m_summary->setFitWidth(kSummaryWidth);
    m_summary->setVisible(false);
    addChild(m_summary, 2);

    m_closeButton = makeButton("btn_normal_x.png", "btn_pressed_x.png", "", "");
    m_closeButton->setName("close");
    m_closeButton->setAnchorPoint(engine::Vec2(1, 1));
    m_closeButton->setPosition(visible.width, visible.height);
    m_closeButton->addClickEventListener([this](engine::Ref*) { askBackToLobby(); });

    auto* touches = engine::EventListenerTouchOneByOne::create();
    touches->setSwallowTouches(true);
    touches->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](engine::KeyCode key, engine::Event* event) {
        if (key == engine::KeyCode::Back) {
            event->stopPropagation();
            askBackToLobby();
        }
    };
    auto* dispatcher = engine::EventDispatcher::getInstance();
    dispatcher->addEventListenerWithSceneGraphPriority(touches, this);
    dispatcher->addEventListenerWithSceneGraphPriority(keys, this);
    return true;
}

// The textures and both captions are set before redraw() is called. An empty caption is passed for
// the close button, whose picture is enough. The button becomes a child of the layer, so the
// members keep plain pointers.
ButtonEx* Layer_Win::makeButton(const char* normal, const char* pressed, const char* caption,
                                const char* captionPressed) {
    auto* button = ButtonEx::create();
    button->loadTextures(normal, pressed, "", engine::ui::Widget::TextureResType::PLIST);
    button->m_style.normal = ButtonEx::CharMapAttr(caption, 0, 0, 48);
    button->m_style.pressed = ButtonEx::CharMapAttr(captionPressed, 0, 0, 48);
    button->redraw();
    addChild(button, 1);
    return button;
}

void Layer_Win::refresh() {
    for (int chair = 0; chair < 4; ++chair) {
        m_scorePopupsWin[chair]->setScore(m_scores[chair]);
    }
    placeScores();
    playAnimation_WinOrLose();
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();

    // The lose banner alone does not say whether the round was lost, drawn or paid out at the
    // end of the wall.
    m_summary->setVisible(!m_wonRound);
    if (!m_wonRound) {
        bool anyWin = false;
        if (m_desk) {
            for (const PLAYER_DATA& player : m_desk->round().m_PlayerData) {
                anyWin = anyWin || player.huCount != 0;
            }
        }
        m_summary->setString(DescribeRoundFor(m_huInfos, 0, anyWin, m_humanCoinsMoved));
    }
    if (m_desk && !m_desk->canPlayAgain()) {
        // Too poor for this field: no next round here.
        m_againButton->setVisible(false);
        m_detailButton->setPositionX(0.5f * visible.width);
    }
}

void Layer_Win::placeScores() {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // A popup's origin lies between its sign and its digits.
    auto place = [](Node_GetLoseScore* popup, float left, float y) {
        popup->setPosition(left + popup->sign()->getContentSize().width * popup->getScale(), y);
    };
    auto width = [](const Node_GetLoseScore* popup) {
        return popup->scoreWidth() * popup->getScale();
    };
    const float sideY = visible.height / 2 + kSideScoreAboveMiddle;
    place(m_scorePopupsWin[0], (visible.width - width(m_scorePopupsWin[0])) / 2, kBottomScoreY);
    place(m_scorePopupsWin[1], kLeftScoreLeft, sideY);
    place(m_scorePopupsWin[2], (visible.width - width(m_scorePopupsWin[2])) / 2,
          visible.height - kTopScoreFromTop);
    place(m_scorePopupsWin[3], kRightScoreRight - width(m_scorePopupsWin[3]), sideY);
}

void Layer_Win::playAnimation_WinOrLose() {
    const char* name = m_wonRound ? "fla_shengli" : "fla_shibai";
    if (m_animation) {
        m_animation->removeFromParent();
        m_animation = nullptr;
    }
    m_animation = engine::Armature::create(name);
    if (!m_animation) {
        return;
    }
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    m_animation->setAnchorPoint(engine::Vec2(0, 0));
    m_animation->setPosition(visible.width / 2, visible.height / 2 + kAnimationAboveMiddle);
    m_animation->setScale(kAnimationScale);
    m_animation->play("play");
    addChild(m_animation);
}

void Layer_Win::showDetails() {
    auto* dialog = GameResultDialog::create();
    if (!m_desk || !dialog) {
        return;
    }
    dialog->Show(m_wonRound, m_names, m_huInfos);
    addChild(dialog, 10);
    const CGameLogical& logic = m_desk->round();
    dialog->setRound(&logic);
    for (int chair = 0; chair < 4; ++chair) {
        dialog->setPlayerCards(chair, &logic.m_PlayerData[chair], &logic.m_StandCard[chair]);
    }
    dialog->showTab(0);
}

void Layer_Win::playAgain() {
    if (!m_desk || !m_desk->playAgain()) {
        return;
    }
    // Not removed at once: this runs inside one of the layer's own buttons.
    setVisible(false);
    runAction(engine::RemoveSelf::create());
}

void Layer_Win::askBackToLobby() {
    auto* box = Layer_MessageBox::create();
    if (!box) {
        return;
    }
    box->m_modal = true;
    box->m_text->setString("返回主界面吗？");
    box->m_text->setSystemFontSize(40);
    // Anchored at the top middle, so the text hangs down from the chosen point.
    box->m_text->setAnchorPoint(engine::Vec2(0.5f, 1));
    const engine::Size background = box->m_background->getContentSize();
    // Goes through world coordinates because the text is positioned in its own parent's space, not
    // the background's. In a background 400 high the point lies 312 above its lower edge.
    const engine::Vec2 top = box->m_background->convertToWorldSpace(
        engine::Vec2(0.5f * background.width, 0.78f * background.height));
    box->m_text->setPosition(box->m_text->getParent()->convertToNodeSpace(top));
    box->m_confirm->addClickEventListener([this](engine::Ref*) {
        // The box stays up after confirming, so its button can be tapped again; only the first tap
        // pops the scene.
        if (!m_leaving) {
            m_leaving = true;
            engine::Director::getInstance()->popScene();
        }
    });
    box->m_cancel->addClickEventListener([box](engine::Ref*) {
        // Hidden at once but removed by an action, because this code runs inside a button
        // belonging to the box.
        box->setVisible(false);
        box->runAction(engine::RemoveSelf::create());
    });
    // Above the details dialog, which is added at 10, so the question is not covered by it.
    addChild(box, 20);
}
