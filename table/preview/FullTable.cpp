/*
 * Fills the real table views with fixed hands, melds, discards and marks, without playing a round.
 * layFelt loads two atlases and puts the felt at the bottom; buildTable then adds the surrounding
 * pictures and the five views, and a switch on the layout case gives them their content. The
 * human's chair 0 has its own hand view, while the desk takes arrays for all four chairs, so both
 * must be fed from the same players array. The scene holds the nodes, and the result only points
 * to them. addWidestTingPanel is a separate step that puts the winning-tile panel above the rest.
 */
#include "table/preview/FullTable.h"

#include <vector>

#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Automation.h"
#include "table/Node_NumberLabel.h"
#include "table/TableLayout.h"
#include "table/TileAtlases.h"
#include "table/preview/TableRecords.h"

namespace table_preview {
namespace {

engine::Size visible() {
    return engine::Director::getInstance()->getVisibleSize();
}

// A frame that yields no sprite is skipped, leaving the rest of the picture intact. The anchor is
// the point of the picture that lands on `at`: {1, 0} with x at the full width keeps a picture
// inside the bottom-right corner.
void addPicture(engine::Node* parent, const char* frame, engine::Vec2 at, engine::Vec2 anchor,
                int z) {
    if (engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame)) {
        sprite->setAnchorPoint(anchor);
        sprite->setPosition(at);
        parent->addChild(sprite, z);
    }
}

// The desk's own pictures around the views (wall counter, mode title, base stake) and the
// menu's two corner buttons, so the screenshot shows everything a player sees.
void addDeskDecor(engine::Node* scene) {
    const engine::Size size = visible();
    addPicture(scene, "img_yxz_grass.png", {0, 0}, {0, 0}, -5);
    addPicture(scene, "img_yxz_grass0.png", {size.width, 0}, {1, 0}, -5);
    if (engine::Sprite* caption = engine::Sprite::createWithSpriteFrameName("img_yxz_zi_sy.png")) {
        caption->setPosition(0.5f * size.width, 0.72f * size.height);
        caption->setName(kWallCounterName);
        engine::Label* remain = engine::Label::createWithSystemFont("36", "", 16);
        remain->setColor(engine::Color3B(255, 255, 150));
        // The number is a child of the caption, so its place is a fraction of the caption's size,
        // not of the screen's.
        remain->setPosition(0.59f * caption->getContentSize().width,
                            0.5f * caption->getContentSize().height);
        caption->addChild(remain);
        scene->addChild(caption, 1);
    }
    const engine::Vec2 title(0.48f * size.width, 0.4f * size.height);
    addPicture(scene, "img_yxz_zi_xzdd.png", title, {0.5f, 0.5f}, 0);
    if (Node_NumberLabel* stake = Node_NumberLabel::create()) {
        stake->setCharMap("img_yxz_zi_sz.png", 11, 17, '0');
        stake->setDigitSpacing(-3);
        stake->setInt(100);
        stake->setPosition(0.55f * size.width, title.y);
        scene->addChild(stake, 1);
        // The width is asked after setInt, so this picture starts where the digits end; with
        // another stake it moves along. Its left-middle anchor keeps it on the title's line.
        addPicture(scene, "img_yxz_zi_d.png",
                   {stake->getPositionX() + stake->integerWidth(), title.y}, {0, 0.5f}, 1);
    }
    addPicture(scene, "btn_normal_back.png", {15, size.height - 15}, {0, 1}, 10);
    addPicture(scene, "btn_normal_sz.png", {size.width - 15, size.height - 15}, {1, 1}, 10);
}

// A spread of tiles for discard rows.
std::vector<uint8_t> discardTiles(int count, int offset) {
    std::vector<uint8_t> tiles;
    for (int k = 0; k < count; ++k) {
        // Steps of 7 mix the suits within a row, and the remainder keeps each code valid: offset 5
        // starts 5, 12, 19.
        tiles.push_back(static_cast<uint8_t>((k * 7 + offset) % MAX_CARD_CODE));
    }
    return tiles;
}

// Discards are laid one by one, with n counting from 1 and the chair's whole list passed each
// time. The offset chair * 5 makes the four seats' rows start with different tiles: 0, 5, 10 and
// 15.
void fillDiscards(DeskCardsBatch* desk, int count) {
    for (uint8_t chair = 0; chair < 4; ++chair) {
        const auto tiles = discardTiles(count, chair * 5);
        for (int n = 1; n <= count; ++n) {
            desk->SetCardTable(chair, n, tiles.data());
        }
    }
}

}  // namespace

// The atlases must be loaded before the felt's frame is looked up by name. Depth -10 keeps the
// felt under the corner grass, which lies at -5.
void layFelt(engine::Scene* scene) {
    auto& frames = engine::SpriteFrameCache::getInstance();
    frames.addSpriteFramesWithFile("Image/Common.plist");
    frames.addSpriteFramesWithFile("Image/Playing.plist");
    if (engine::Sprite* felt = engine::Sprite::createWithSpriteFrameName("img_yxz_bg.png")) {
        felt->setPosition(visible().width / 2, visible().height / 2);
        scene->addChild(felt, -10);
    }
}

// Atlases come first, then the decor and views, and only then the content. The depths decide what
// covers what: desk 2, timer 3, marks 5, hand 6, claim buttons 9, so a button is drawn over a
// raised tile.
TableViews buildTable(engine::Scene* scene, TableLayoutCase layout) {
    const engine::Size size = visible();
    loadTableAtlases();
    addDeskDecor(scene);

    TableViews v;
    v.desk = DeskCardsBatch::create();
    v.timer = TimerSp::create();
    v.marks = MarkBatch::create();
    v.hand = MyCardsBatch::create();
    v.actions = ActionBatch::create();
    scene->addChild(v.desk, 2);
    v.timer->setPosition(0.5f * size.width, 0.56f * size.height);
    scene->addChild(v.timer, 3);
    scene->addChild(v.marks, 5);
    v.hand->setPosition(table_layout::handViewX(), 0);
    v.hand->setScale(table_layout::handViewScale());
    scene->addChild(v.hand, 6);
    scene->addChild(v.actions, 9);

    const char* names[4] = {"玩家", "王小二", "诸葛孔明", "欧阳锋"};
    // The last amount is the largest signed 32-bit number, ten digits long, to try the coin text
    // at great width beside the short ones.
    const int64_t coins[4] = {12800, 1100, 4500, 2147483647};
    for (uint8_t chair = 0; chair < 4; ++chair) {
        v.marks->SetMarkPerson(chair, names[chair], coins[chair], chair % 2);
    }
    v.marks->SetMarkZhuang(2);

    PLAYER_DATA players[4];
    STAND_CARD melds[4];
    switch (layout) {
        case TableLayoutCase::Fullest: {
            const uint8_t last[4] = {4, 13, 22, 8};
            for (uint8_t c = 0; c < 4; ++c) {
                // Four melds leave one tile in the hand, and the next code is the drawn one: chair
                // 0 holds 4 and draws 5. The melds show all four kinds on neighbouring codes, 6 to
                // 9 for chair 1.
                players[c] = playerWith({last[c]}, static_cast<uint8_t>(last[c] + 1));
                melds[c] = meldsOf({{MELD_KE, uint8_t(c * 6)},
                                    {MELD_MINGGANG, uint8_t(c * 6 + 1)},
                                    {MELD_ANGANG, uint8_t(c * 6 + 2)},
                                    {MELD_WANGANG, uint8_t(c * 6 + 3)}});
            }
            v.hand->SetMyCard(players[0]);
            v.hand->MoCardActive(players[0]);
            v.desk->SetCardHand(players);
            v.desk->SetCardStand(melds);
            // Starts at 1 because the hand view has already shown chair 0's drawn tile.
            for (uint8_t c = 1; c < 4; ++c) {
                v.desk->MoCardActive(c, players[c].drawnCard);
            }
            fillDiscards(v.desk, 27);
            for (uint8_t c = 0; c < 4; ++c) {
                v.marks->SetMarkDingQue(c, c % 3);
            }
            v.marks->SetMarkHU(1, 0, 2);
            v.actions->show(true, false, true, false, false);
            v.timer->SetTime(25, 0);
            // One chair pays the other three, so the amounts add up to zero: 3 * 400 - 1200.
            const int32_t amounts[4] = {-1200, 400, 400, 400};
            for (uint8_t c = 0; c < 4; ++c) {
                v.marks->showScorePopup(c, amounts[c]);
            }
            engine::Automation().advance(0.3);
            break;
        }
        case TableLayoutCase::FullHands: {
            players[0] = playerWith({0, 1, 2, 5, 9, 10, 11, 14, 18, 19, 20, 24, 26}, 7);
            players[1] = playerWith({0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24});
            players[2] = playerWith({1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25}, 3);
            players[3] = playerWith({2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26}, 6);
            for (auto& m : melds) {
                m = meldsOf({});
            }
            v.hand->SetMyCard(players[0]);
            v.hand->MoCardActive(players[0]);
            // Both codes are in the human's hand above; keep them so when changing it, or the
            // marks will have no tile to refer to.
            const uint8_t ting[2] = {5, 14};
            v.hand->refreshJiao(2, ting);
            v.desk->SetCardHand(players);
            v.desk->SetCardStand(melds);
            // The codes given here repeat the drawn tiles of chairs 2 and 3 above and must change
            // with them. Chair 1 has none, so the picture also shows a seat that is not holding a
            // drawn tile.
            v.desk->MoCardActive(2, 3);
            v.desk->MoCardActive(3, 6);
            fillDiscards(v.desk, 21);
            v.actions->showDingQue();
            v.marks->showDingQueSigns(true);
            v.timer->SetTime(9, 3);
            break;
        }
        case TableLayoutCase::AfterWins: {
            // Seven tiles and two melds make up a hand of 13. The drawn card is left invalid, so
            // the winning tiles are handed over separately, through setMoCard for the human and
            // SetHU for the others.
            players[0] = playerWith({0, 0, 1, 2, 3, 4, 5}, INVALID_BYTE, 1);
            players[1] = playerWith({9, 10, 11, 12, 12, 18, 19}, INVALID_BYTE, 1, PS_LEFT);
            players[2] = playerWith({20, 21, 22, 23, 23, 24, 25}, INVALID_BYTE, 1, PS_LEFT);
            players[3] = playerWith({2, 3, 4, 15, 15, 16, 17}, INVALID_BYTE, 1, PS_LEFT);
            for (uint8_t c = 0; c < 4; ++c) {
                melds[c] =
                    meldsOf({{MELD_KE, uint8_t(c * 5 + 2)}, {MELD_ANGANG, uint8_t(c * 5 + 4)}});
            }
            v.hand->setWon(true);
            v.hand->SetMyCard(players[0]);
            v.hand->setMoCard(6);
            // The hands were on the table (backs) before their chairs won and left.
            PLAYER_DATA playing[4];
            // Only the state and win count are reset in the copies; the tiles stay the same. The
            // two SetCardHand calls must keep this order, since the second carries the won hands
            // that the picture should end with.
            for (int c = 0; c < 4; ++c) {
                playing[c] = players[c];
                playing[c].state = PS_IDLE;
                playing[c].huCount = 0;
            }
            v.desk->SetCardHand(playing);
            v.desk->SetCardHand(players);
            v.desk->SetCardStand(melds);
            v.desk->SetHU(1, 13, true);
            v.desk->SetHU(2, 26, true);
            v.desk->SetHU(3, 14, true);
            fillDiscards(v.desk, 14);
            const uint8_t kinds[4] = {1, 0, 0, 1};
            const uint8_t counts[4] = {0, 2, 0, 3};
            for (uint8_t c = 0; c < 4; ++c) {
                v.marks->SetMarkHU(c, kinds[c], counts[c]);
            }
            OUTED_CARD out{0, 6};
            for (uint8_t c = 0; c < 4; ++c) {
                out.chair = c;
                out.card = static_cast<uint8_t>(c * 7);
                v.desk->OutCardAction(players, out);
            }
            // OutCardAction keeps one enlarged discard; show all four places for the picture.
            for (int seat = 0; seat < 4; ++seat) {
                v.desk->enlargedDiscard(seat)->setVisible(true);
            }
            v.timer->SetTime(0, 1);
            break;
        }
        case TableLayoutCase::Mixed: {
            players[0] = playerWith({0, 1, 2, 4, 6, 9, 11, 13, 15, 19, 21, 23, 25}, 8);
            players[1] = playerWith({1, 3, 5, 7, 10, 12, 14, 16, 20, 22}, 24);
            players[2] = playerWith({2, 4, 6, 11, 13, 18, 26});
            players[3] = playerWith({3, 5, 12, 14}, 17);
            for (uint8_t c = 0; c < 4; ++c) {
                melds[c] = meldsOf({});
                // Chair c gets c melds and 13 - 3c tiles, so chair 2 has seven tiles and two
                // melds. The code m * 9 + c puts each meld in another suit: chair 3 gets 3, 12 and
                // 21. The second meld is a concealed kong, the others are triplets.
                for (uint8_t m = 0; m < c; ++m) {
                    const uint8_t kind = m == 1 ? MELD_ANGANG : MELD_KE;
                    melds[c].meldKind[m] = kind;
                    melds[c].meldCard[m] = static_cast<uint8_t>(m * 9 + c);
                }
                melds[c].meldCount = c;
            }
            v.hand->SetMyCard(players[0]);
            v.hand->MoCardActive(players[0]);
            v.desk->SetCardHand(players);
            v.desk->SetCardStand(melds);
            // Only chairs 1 and 3 have a drawn tile here; the codes repeat those given to
            // playerWith.
            v.desk->MoCardActive(1, 24);
            v.desk->MoCardActive(3, 17);
            fillDiscards(v.desk, 24);
            v.marks->showScorePopup(2, 8800);
            v.timer->SetTime(30, 0);
            break;
        }
        case TableLayoutCase::Overflow: {
            for (uint8_t c = 0; c < 4; ++c) {
                // Four tiles and three melds again make 13, with no drawn tile. Taking the row
                // length from kDiscardSprites keeps this case at the desk's limit if that number
                // changes.
                players[c] = playerWith({uint8_t(c), uint8_t(c + 9), uint8_t(c + 18), 26});
                melds[c] = meldsOf({{MELD_KE, uint8_t(c * 6)},
                                    {MELD_KE, uint8_t(c * 6 + 1)},
                                    {MELD_MINGGANG, uint8_t(c * 6 + 2)}});
            }
            v.hand->SetMyCard(players[0]);
            v.desk->SetCardHand(players);
            v.desk->SetCardStand(melds);
            fillDiscards(v.desk, DeskCardsBatch::kDiscardSprites);
            v.timer->SetTime(30, 2);
            break;
        }
        case TableLayoutCase::Revealed: {
            // The longest laid-down hands: no melds, 13 tiles and the self-drawn winning tile.
            players[0] = playerWith({0, 1, 2, 4, 6, 9, 11, 13, 15, 19, 21, 23, 25}, 8);
            players[1] = playerWith({0, 0, 0, 6, 6, 6, 9, 10, 11, 12, 12, 12, 13}, 13);
            players[2] = playerWith({18, 18, 19, 20, 21, 22, 23, 24, 25, 26, 26, 26, 0}, 0);
            players[3] = playerWith({1, 2, 3, 4, 5, 6, 7, 8, 14, 14, 14, 15, 16}, 15);
            for (auto& m : melds) {
                m = meldsOf({});
            }
            v.hand->SetMyCard(players[0]);
            v.hand->MoCardActive(players[0]);
            // back() is the drawn tile only because MoCardActive came just before; earlier it
            // would be a tile of the 13.
            v.hand->getCards().back()->onTouchIn();  // the drawn tile, raised
            v.desk->SetCardHand(players);
            v.desk->SetCardStand(melds);
            // The desk gets no MoCardActive calls in this case: the winning tiles reach it inside
            // players, as the drawn cards.
            v.desk->RevealHands(players);
            fillDiscards(v.desk, DeskCardsBatch::kDiscardSprites);
            v.actions->show(true, true, true, true, true);
            v.timer->SetTime(12, 0);
            break;
        }
    }
    return v;
}

// Returns null when the panel cannot be created, and then adds nothing to the scene. Otherwise the
// scene holds the panel, at a depth above all that buildTable adds.
Node_TingPanel* addWidestTingPanel(engine::Scene* scene) {
    Node_TingPanel* panel = Node_TingPanel::create(nullptr);
    if (!panel) {
        return nullptr;
    }
    panel->setPosition(table_layout::tingPanelCorner());
    scene->addChild(panel, 20);
    WinningTiles nine;
    // The count must match the entries filled below. Fans run 2, 3, 4 and unseen copies 0 to 3, so
    // tile 4 gets fan 3 and no unseen copy; the panel thus shows exhausted tiles beside available
    // ones.
    nine.count = 9;
    for (uint8_t k = 0; k < 9; ++k) {
        nine.tiles[k] = {k, static_cast<uint8_t>(2 + k % 3), static_cast<uint8_t>(k % 4)};
    }
    panel->show(nine);
    return panel;
}

}  // namespace table_preview
