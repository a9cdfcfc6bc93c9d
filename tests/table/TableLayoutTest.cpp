// The table laid out at its fullest: every tile and panel inside the screen, and no seat's
// hand, melds, discards or panel, nor the claim buttons, covering another's or the wall counter,
// at 16:9 and at 4:3. The side seats' lying tiles (discards, laid-down hands) show whole faces of
// a readable size. Also the kept screenshot: any picture missing from the shipped art fails it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/ui/Button.h"
#include "profile/Preferences.h"
#include "table/GameMenu.h"
#include "table/preview/FullTable.h"
#include "tests/support/TempDir.h"
#include "tests/table/TableScreen.h"
#include "tests/table/WorldBox.h"

namespace {

using table_preview::TableLayoutCase;

struct Box {
    std::string group;
    engine::Rect rect;
};

using tabletest::shownOnScreen;
using tabletest::worldBox;

void addShown(std::vector<Box>& boxes, const std::string& group, const engine::Node* node) {
    if (node && shownOnScreen(node)) {
        boxes.push_back({group, worldBox(node)});
    }
}

std::vector<Box> tableBoxes(const tabletest::TableScreen& screen,
                            const table_preview::TableViews& v) {
    std::vector<Box> boxes;
    addShown(boxes, "wall counter",
             screen.scene()->getChildByName(table_preview::kWallCounterName));
    for (int seat = 0; seat < 4; ++seat) {
        const std::string s = std::to_string(seat);
        for (const auto& card : v.desk->handSprites(seat)) {
            addShown(boxes, "hand " + s, card.get());
        }
        addShown(boxes, "hand " + s, v.desk->drawnSprite(seat));
        for (const auto& card : v.desk->meldSprites(seat)) {
            addShown(boxes, "melds " + s, card.get());
        }
        for (const auto& card : v.desk->discardSprites(seat)) {
            addShown(boxes, "discards " + s, card.get());
        }
        Sprite_PlayerInfo* panel = v.marks->panel(seat);
        addShown(boxes, "panel " + s, panel);
        addShown(boxes, "panel " + s, panel->huMark());
        addShown(boxes, "panel " + s, panel->huCount());
        if (seat != 0) {
            addShown(boxes, "panel " + s, panel->choosingSign());
        }
    }
    for (const auto& card : v.hand->getCards()) {
        addShown(boxes, "hand 0", card.get());
    }
    addShown(boxes, "timer", v.timer->dial());
    for (ActionBatch::ButtonId id : {ActionBatch::BTN_PENG, ActionBatch::BTN_GANG,
                                     ActionBatch::BTN_HU, ActionBatch::BTN_PASS}) {
        addShown(boxes, "claim menu", v.actions->button(id));
    }
    return boxes;
}

constexpr float kSlack = 0.5f;

bool boxesOverlap(const engine::Rect& a, const engine::Rect& b) {
    return a.getMaxX() - kSlack > b.getMinX() && b.getMaxX() - kSlack > a.getMinX() &&
           a.getMaxY() - kSlack > b.getMinY() && b.getMaxY() - kSlack > a.getMinY();
}

void expectOnScreen(const engine::Rect& box, float height, const std::string& what) {
    EXPECT_GE(box.getMinX(), -kSlack) << what;
    EXPECT_LE(box.getMaxX(), 960 + kSlack) << what;
    EXPECT_GE(box.getMinY(), -kSlack) << what;
    EXPECT_LE(box.getMaxY(), height + kSlack) << what;
}

float overlapLength(float minA, float maxA, float minB, float maxB) {
    return std::max(0.0f, std::min(maxA, maxB) - std::max(minA, minB));
}

// A side seat's lying tiles of one kind, as they are drawn.
std::vector<engine::Rect> shownBoxes(const std::vector<engine::RefPtr<Card>>& cards,
                                     bool faceUpOnly) {
    std::vector<engine::Rect> boxes;
    for (const auto& card : cards) {
        if (shownOnScreen(card.get()) && (!faceUpOnly || card->m_faceUp)) {
            boxes.push_back(worldBox(card.get()));
        }
    }
    return boxes;
}

// Each tile is covered by its neighbours no more than its front edge (6 of the picture's 48
// units), and what shows of it is large enough to tell 一萬 from 七萬.
void expectWholeReadableFaces(const std::vector<engine::Rect>& tiles, const std::string& what) {
    constexpr float kFrontEdge = 6.0f / 48;
    constexpr float kReadableWidth = 32, kReadableHeight = 20;
    for (size_t i = 0; i < tiles.size(); ++i) {
        const engine::Rect& a = tiles[i];
        float covered = 0;
        for (size_t j = 0; j < tiles.size(); ++j) {
            const engine::Rect& b = tiles[j];
            if (j != i && overlapLength(a.getMinX(), a.getMaxX(), b.getMinX(), b.getMaxX()) > 1) {
                covered = std::max(
                    covered, overlapLength(a.getMinY(), a.getMaxY(), b.getMinY(), b.getMaxY()));
            }
        }
        EXPECT_LE(covered, kFrontEdge * a.size.height + 0.5f) << what << " tile " << i;
        EXPECT_GE(a.size.width, kReadableWidth) << what << " tile " << i;
        EXPECT_GE(a.size.height - covered, kReadableHeight) << what << " tile " << i;
    }
}

// The larger tiles and text of the preferences for one test, the plain ones again afterwards.
class LargeTiles {
  public:
    explicit LargeTiles(bool on) { Preferences::current().largeTiles = on; }
    ~LargeTiles() { Preferences::current().largeTiles = false; }
    LargeTiles(const LargeTiles&) = delete;
    LargeTiles& operator=(const LargeTiles&) = delete;
};

struct Shape {
    TableLayoutCase layout;
    float height;
    bool large = false;
};

class TableLayoutTest : public ::testing::TestWithParam<Shape> {
  protected:
    LargeTiles m_large{GetParam().large};
};

TEST_P(TableLayoutTest, NothingLeavesTheScreenOrCoversAnotherSeat) {
    tabletest::TableScreen screen(MAHJONG_TEST_ASSETS, GetParam().height);
    const auto views = table_preview::buildTable(screen.scene(), GetParam().layout);
    const auto boxes = tableBoxes(screen, views);
    ASSERT_GT(boxes.size(), 100u);
    for (const Box& b : boxes) {
        expectOnScreen(b.rect, GetParam().height, b.group);
    }
    for (size_t i = 0; i < boxes.size(); ++i) {
        for (size_t j = i + 1; j < boxes.size(); ++j) {
            if (boxes[i].group == boxes[j].group) {
                continue;  // tiles of one row or stack may touch or lie on each other
            }
            const engine::Rect& a = boxes[i].rect;
            EXPECT_FALSE(boxesOverlap(a, boxes[j].rect))
                << boxes[i].group << " covers " << boxes[j].group << " at (" << a.getMinX() << ", "
                << a.getMinY() << ")";
        }
    }
}

// The left seat's melds hang from the top of its column, by its own panel: its first two lie
// nearer that panel than the human's and wholly above the human's, so whose they are is plain.
TEST_P(TableLayoutTest, TheLeftSeatsMeldsStandByItsOwnPanel) {
    tabletest::TableScreen screen(MAHJONG_TEST_ASSETS, GetParam().height);
    const auto views = table_preview::buildTable(screen.scene(), GetParam().layout);
    const engine::Rect human = worldBox(views.marks->panel(0));
    const engine::Rect own = worldBox(views.marks->panel(1));
    const auto& melds = views.desk->meldSprites(1);
    for (size_t i = 0; i < melds.size(); ++i) {
        if (!shownOnScreen(melds[i].get())) {
            continue;
        }
        const engine::Rect tile = worldBox(melds[i].get());
        if (i < 8) {
            EXPECT_GT(tile.getMinY(), human.getMaxY()) << "meld tile " << i;
            EXPECT_LT(std::abs(tile.getMidY() - own.getMidY()),
                      std::abs(tile.getMidY() - human.getMidY()))
                << "meld tile " << i;
        }
    }
}

TEST_P(TableLayoutTest, SideSeatsShowWholeReadableFaces) {
    tabletest::TableScreen screen(MAHJONG_TEST_ASSETS, GetParam().height);
    const auto views = table_preview::buildTable(screen.scene(), GetParam().layout);
    for (int seat : {1, 3}) {
        const std::string s = " of seat " + std::to_string(seat);
        std::vector<engine::Rect> laidDown = shownBoxes(views.desk->handSprites(seat), true);
        const Card* winning = views.desk->drawnSprite(seat);
        if (shownOnScreen(winning) && winning->m_faceUp) {
            laidDown.push_back(worldBox(winning));
        }
        expectWholeReadableFaces(laidDown, "laid-down hand" + s);
        expectWholeReadableFaces(shownBoxes(views.desk->discardSprites(seat), false),
                                 "discards" + s);
    }
}

// The winning-tile panel at its widest stays on screen and covers no tile, panel or the timer;
// only the claim buttons may stand where it lies, since it steps aside while they show. A raised
// tile of the hand (the Revealed case) is among the tiles it must leave clear.
TEST_P(TableLayoutTest, TheWidestWinningTilePanelCoversNothing) {
    tabletest::TableScreen screen(MAHJONG_TEST_ASSETS, GetParam().height);
    const auto views = table_preview::buildTable(screen.scene(), GetParam().layout);
    screen.advance(1);
    const Node_TingPanel* panel = table_preview::addWidestTingPanel(screen.scene());
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->isVisible());
    const engine::Rect box = worldBox(panel);
    expectOnScreen(box, GetParam().height, "the panel");
    for (const Box& b : tableBoxes(screen, views)) {
        EXPECT_TRUE(b.group == "claim menu" || !boxesOverlap(box, b.rect))
            << "the panel covers " << b.group << " at (" << b.rect.getMinX() << ", "
            << b.rect.getMinY() << ")";
    }
}

// The claim buttons stand clear of the human's hand with a tile raised out of it, as after a
// draw that offers a concealed gang or a self-drawn win.
// The left seat's 选缺中 stands clear of the leave button in the top-left corner and of every
// seat's panel at every height: a phone held sideways (444 units), 16:9 and 4:3.
TEST(ChoosingSignTest, TheLeftSeatsSignStandsClearOfTheLeaveButton) {
    for (const float height : {444.0f, 540.0f, 720.0f}) {
        SCOPED_TRACE(height);
        tabletest::TableScreen screen(MAHJONG_TEST_ASSETS, height);
        const auto views = table_preview::buildTable(screen.scene(), TableLayoutCase::FullHands);
        engine::Node* sign = views.marks->panel(1)->choosingSign();
        ASSERT_NE(sign, nullptr);
        sign->setVisible(true);
        const engine::SpriteFrame* leave = engine::findSpriteFrame("btn_normal_back.png");
        ASSERT_NE(leave, nullptr);
        const engine::Size size = leave->getOriginalSize();
        const engine::Rect leaveBox(GameMenu::kCornerMargin,
                                    height - GameMenu::kCornerMargin - size.height, size.width,
                                    size.height);
        const engine::Rect box = worldBox(sign);
        EXPECT_FALSE(boxesOverlap(box, leaveBox))
            << "the sign at (" << box.getMinX() << ", " << box.getMinY() << ")";
        for (int seat = 0; seat < 4; ++seat) {
            Sprite_PlayerInfo* panel = views.marks->panel(seat);
            const engine::Rect panelBox =
                panel->getParent()->getNodeToWorldTransform().apply(panel->getBoundingBox());
            EXPECT_FALSE(boxesOverlap(box, panelBox)) << "the panel of seat " << seat;
        }
        expectOnScreen(box, height, "the left seat's sign");
    }
}

TEST(ClaimMenuTest, StandsClearOfARaisedTile) {
    for (bool large : {false, true}) {
        const LargeTiles sized(large);
        tabletest::TableScreen screen(MAHJONG_TEST_ASSETS);
        const auto views = table_preview::buildTable(screen.scene(), TableLayoutCase::Revealed);
        screen.advance(1);
        const MyCard* raised = views.hand->getCards().back().get();
        ASSERT_EQ(raised->getCardState(), MyCard::CS_RAISED);
        const engine::Rect tile = worldBox(raised);
        for (ActionBatch::ButtonId id : {ActionBatch::BTN_PENG, ActionBatch::BTN_GANG,
                                         ActionBatch::BTN_HU, ActionBatch::BTN_PASS}) {
            const engine::Rect button = worldBox(views.actions->button(id));
            ASSERT_TRUE(shownOnScreen(views.actions->button(id)));
            EXPECT_GE(button.getMinY(), tile.getMaxY() - 0.5f) << "button " << id << " " << large;
        }
    }
}

// The hint arrow touches the button it points at and lies on no other claim button.
TEST(ClaimMenuTest, TheHintArrowPointsAtItsButtonOnly) {
    tabletest::TableScreen screen(MAHJONG_TEST_ASSETS);
    const auto views = table_preview::buildTable(screen.scene(), TableLayoutCase::Revealed);
    const ActionBatch::ButtonId claims[] = {ActionBatch::BTN_PENG, ActionBatch::BTN_GANG,
                                            ActionBatch::BTN_HU, ActionBatch::BTN_PASS};
    for (ActionBatch::ButtonId hinted : claims) {
        views.actions->showHint(hinted);
        const engine::Rect arrow = worldBox(views.actions->hintMark());
        for (ActionBatch::ButtonId id : claims) {
            const engine::Rect button = worldBox(views.actions->button(id));
            const float across =
                overlapLength(arrow.getMinX(), arrow.getMaxX(), button.getMinX(), button.getMaxX());
            const float along =
                overlapLength(arrow.getMinY(), arrow.getMaxY(), button.getMinY(), button.getMaxY());
            if (id != hinted) {
                EXPECT_FALSE(across > 0.5f && along > 0.5f) << "hint " << hinted << " on " << id;
            } else {
                EXPECT_GT(across, 0) << "hint " << hinted;
                EXPECT_TRUE(std::abs(arrow.getMinY() - button.getMaxY()) < 0.5f ||
                            std::abs(arrow.getMaxY() - button.getMinY()) < 0.5f)
                    << "hint " << hinted << " touches its button";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TableLayoutTest,
    ::testing::Values(
        Shape{TableLayoutCase::Fullest, 540}, Shape{TableLayoutCase::Fullest, 720},
        Shape{TableLayoutCase::FullHands, 540}, Shape{TableLayoutCase::FullHands, 720},
        Shape{TableLayoutCase::AfterWins, 540}, Shape{TableLayoutCase::AfterWins, 720},
        Shape{TableLayoutCase::Mixed, 540}, Shape{TableLayoutCase::Mixed, 720},
        Shape{TableLayoutCase::Overflow, 540}, Shape{TableLayoutCase::Revealed, 540},
        Shape{TableLayoutCase::Revealed, 720},
        // The same with larger tiles and text.
        Shape{TableLayoutCase::Fullest, 540, true}, Shape{TableLayoutCase::Fullest, 720, true},
        Shape{TableLayoutCase::FullHands, 540, true}, Shape{TableLayoutCase::FullHands, 720, true},
        Shape{TableLayoutCase::AfterWins, 540, true}, Shape{TableLayoutCase::AfterWins, 720, true},
        Shape{TableLayoutCase::Mixed, 540, true}, Shape{TableLayoutCase::Mixed, 720, true},
        Shape{TableLayoutCase::Overflow, 540, true}, Shape{TableLayoutCase::Revealed, 540, true},
        Shape{TableLayoutCase::Revealed, 720, true}));

TEST(TableScreenshotTest, TheFullestTableDrawsEveryPicture) {
    tabletest::TableScreen screen(MAHJONG_TEST_ASSETS);
    table_preview::buildTable(screen.scene(), TableLayoutCase::Fullest);
    // A folder of this run's own: runs side by side on one machine never share the file.
    const testutil::TempDir dir;
    const std::string path = dir.path() + "table-fullest.png";
    ASSERT_TRUE(screen.screenshotAt(path));
    EXPECT_GT(std::filesystem::file_size(path), 10000u);
    EXPECT_TRUE(screen.missing().empty()) << *screen.missing().begin();
    for (const std::string& line : screen.engineLog()) {
        ADD_FAILURE() << "engine said: " << line;
    }
}

}  // namespace
