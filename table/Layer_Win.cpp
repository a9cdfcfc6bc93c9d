/*
 * Shows a finished round in two stages: init() builds the fixed parts once, and refresh() fills
 * them from the public fields, which must be set by then. The layer has to be a child of the
 * finished GameDesk, because it finds the desk through its parent and takes the coin limits, the
 * cards and the next round's settings from it. From there the buttons open the details, replace
 * the scene with a new table, or ask before popping back.
 */
#include "table/Layer_Win.h"

#include "engine/armature/Armature.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/render/Label.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Director.h"
#include "profile/ButtonEx.h"
#include "shell/Layer_MessageBox.h"
#include "shell/SaveData.h"
#include "table/GameDesk.h"
#include "table/GameResultDialog.h"
#include "table/GameScene.h"
#include "table/Node_GetLoseScore.h"
#include "table/SettlementRows.h"

namespace {

// Where each chair's result stands, as fractions of the visible size.
constexpr float kPopupPlaces[4][2] = {
    {0.039f, 0.345f}, {0.039f, 0.625f}, {0.225f, 0.955f}, {0.81f, 0.62f}};
constexpr float kButtonY = 0.09f;
constexpr float kSummaryY = 0.3f;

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
        // For chair 3 this x is provisional: refresh() replaces it once the width of the score is
        // known.
        m_scorePopupsWin[chair]->setPosition(kPopupPlaces[chair][0] * visible.width,
                                             kPopupPlaces[chair][1] * visible.height);
        addChild(m_scorePopupsWin[chair]);
    }

    m_detailButton = makeButton("btn_normal_lanse.png", "btn_pressed_lanse.png",
                                "img_sl_zi_ckxq.png", "img_sl_zi_ckxq01.png");
    m_detailButton->setName("details");
    m_detailButton->setPosition(0.35f * visible.width, kButtonY * visible.height);
    m_detailButton->addClickEventListener([this](engine::Ref*) { showDetails(); });

    m_againButton = makeButton("btn_normal_lvse.png", "btn_pressed_lvse.png", "img_sl_zi_zyyj.png",
                               "img_sl_zi_zyyj01.png");
    m_againButton->setName("again");
    m_againButton->setPosition(0.68f * visible.width, kButtonY * visible.height);
    m_againButton->addClickEventListener([this](engine::Ref*) { playAgain(); });

    m_summary = engine::Label::createWithSystemFont("", "Arial", 24);
    m_summary->setPosition(0.5f * visible.width, kSummaryY * visible.height);
    m_summary->setVisible(false);
    addChild(m_summary, 2);

    m_closeButton = makeButton("btn_normal_x.png", "btn_pressed_x.png", "", "");
    m_closeButton->setName("close");
    m_closeButton->setAnchorPoint(engine::Vec2(1, 1));
    m_closeButton->setPosition(visible.width, visible.height);
    m_closeButton->addClickEventListener([this](engine::Ref*) { askBackToLobby(); });

    auto* touches = engine::EventListenerTouchOneByOne::create();
    // Keeps touches that miss the buttons from reaching the table, which is still there under the
    // layer.
    touches->setSwallowTouches(true);
    touches->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](engine::KeyCode key, engine::Event* event) {
        // Only Back is stopped here; other keys travel on to the listeners behind.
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

// Gives null when the layer has no parent or the parent is not a GameDesk, so callers test the
// result before using it.
GameDesk* Layer_Win::desk() const {
    return dynamic_cast<GameDesk*>(getParent());
}

// Call it once the layer hangs under its desk: without one, the check for other winners and the
// coin check are skipped.
void Layer_Win::refresh() {
    for (int chair = 0; chair < 4; ++chair) {
        m_scorePopupsWin[chair]->setScore(m_scores[chair]);
    }
    // The right-hand player's result ends at the screen's right edge.
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    Node_GetLoseScore* right = m_scorePopupsWin[3];
    // Depends on the score set above, since the digits' width follows from it. Digits 120 wide at
    // scale 0.5 on a 960 wide screen start at 960 - 60 = 900.
    right->setPositionX(visible.width -
                        right->digitsLabel()->getContentSize().width * right->getScale());
    playAnimation_WinOrLose();

    const GameDesk* table = desk();
    // The lose banner alone does not say whether the round was lost, drawn or paid out at the
    // end of the wall.
    m_summary->setVisible(!m_wonRound);
    if (!m_wonRound) {
        // True as soon as one of the players has won in the round, which lets the summary tell a
        // round without a winner from one won by others.
        bool anyWin = false;
        if (table) {
            for (const PLAYER_DATA& player : table->logic().m_PlayerData) {
                anyWin = anyWin || player.huCount != 0;
            }
        }
        m_summary->setString(DescribeRoundFor(m_huInfos, 0, anyWin, m_humanCoinsMoved));
    }
    // Having exactly the minimum is still enough; one coin less hides the button, and the details
    // button moves from 35% of the width to the middle because it now stands alone.
    if (table && GameDesk::record().m_coins < table->minCoins()) {
        // Too poor for this field: no next round here.
        m_againButton->setVisible(false);
        m_detailButton->setPositionX(0.5f * visible.width);
    }
}

void Layer_Win::playAnimation_WinOrLose() {
    const char* name = m_wonRound ? "fla_shengli" : "fla_shibai";
    // The previous animation goes first, so repeated calls do not stack banners, and the pointer
    // is cleared in case the new one cannot be created.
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
    m_animation->setPosition(visible.width / 2, visible.height / 2);
    m_animation->play("play");
    addChild(m_animation);
}

void Layer_Win::showDetails() {
    GameDesk* table = desk();
    auto* dialog = GameResultDialog::create();
    if (!table || !dialog) {
        return;
    }
    // The round and each chair's cards are handed over before showTab() picks the first page, so
    // that page has its data. The dialog receives pointers into the desk's engine, which must
    // therefore stay alive while it is open.
    dialog->Show(m_wonRound, m_names, m_huInfos);
    addChild(dialog, 10);
    CGameLogical& logic = table->logic();
    dialog->setRound(&logic);
    for (int chair = 0; chair < 4; ++chair) {
        dialog->setPlayerCards(chair, &logic.m_PlayerData[chair], &logic.m_StandCard[chair]);
    }
    dialog->showTab(0);
}

void Layer_Win::playAgain() {
    GameDesk* finished = desk();
    if (!finished) {
        return;
    }
    GameScene* scene = GameScene::create();
    // The scene and the desk are both created and checked before the running scene is touched, so
    // a failure leaves the player on this result screen.
    GameDesk* next = GameDesk::createGameDesk(finished->gameMode(), finished->logic().m_nBaseScore,
                                              finished->minCoins(), finished->maxCoins());
    if (!scene || !next) {
        return;
    }
    // The factory takes only the mode, the base score and the coin limits, so the remaining rule
    // settings are copied across before the desk joins its scene.
    next->logic().m_Config = finished->logic().m_Config;
    scene->addChild(next, 0, GameDesk::kName);
    // Replacing, not pushing, keeps the scene stack at the same depth, so one pop from the next
    // table still leads back to the screen beneath.
    engine::Director::getInstance()->replaceScene(scene);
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
