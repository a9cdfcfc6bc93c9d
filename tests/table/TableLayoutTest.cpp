// The table laid out at its fullest: every tile and panel inside the screen, and no seat's
// hand, melds, discards or panel covering another's or the wall counter, at 16:9 and at 4:3. Also
// the kept screenshot: any picture missing from the shipped art fails it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "tests/table/FullTable.h"

namespace {

using tabletest::TableLayoutCase;

struct Box {
    std::string group;
    engine::Rect rect;
};

engine::Rect worldBox(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    const engine::AffineTransform toWorld = node->getNodeToWorldTransform();
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (engine::Vec2 corner :
         {engine::Vec2(0, 0), engine::Vec2(size.width, 0), engine::Vec2(0, size.height),
          engine::Vec2(size.width, size.height)}) {
        const engine::Vec2 p = toWorld.apply(corner);
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    return engine::Rect(minX, minY, maxX - minX, maxY - minY);
}

bool shownOnScreen(const engine::Node* node) {
    for (; node; node = node->getParent()) {
        if (!node->isVisible()) {
            return false;
        }
    }
    return true;
}

void addShown(std::vector<Box>& boxes, const std::string& group, const engine::Node* node) {
    if (node && shownOnScreen(node)) {
        boxes.push_back({group, worldBox(node)});
    }
}

std::vector<Box> tableBoxes(const tabletest::TableScreen& screen, const tabletest::TableViews& v) {
    std::vector<Box> boxes;
    addShown(boxes, "wall counter", screen.scene()->getChildByName(tabletest::kWallCounterName));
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
    return boxes;
}

struct Shape {
    TableLayoutCase layout;
    float height;
};

class TableLayoutTest : public ::testing::TestWithParam<Shape> {};

TEST_P(TableLayoutTest, NothingLeavesTheScreenOrCoversAnotherSeat) {
    tabletest::TableScreen screen(MAHJONG_TEST_ASSETS, GetParam().height);
    const auto views = tabletest::buildTable(screen, GetParam().layout);
    const auto boxes = tableBoxes(screen, views);
    ASSERT_GT(boxes.size(), 100u);
    constexpr float kSlack = 0.5f;
    for (const Box& b : boxes) {
        EXPECT_GE(b.rect.getMinX(), -kSlack) << b.group;
        EXPECT_LE(b.rect.getMaxX(), 960 + kSlack) << b.group;
        EXPECT_GE(b.rect.getMinY(), -kSlack) << b.group;
        EXPECT_LE(b.rect.getMaxY(), GetParam().height + kSlack) << b.group;
    }
    for (size_t i = 0; i < boxes.size(); ++i) {
        for (size_t j = i + 1; j < boxes.size(); ++j) {
            if (boxes[i].group == boxes[j].group) {
                continue;  // tiles of one row or stack may touch or lie on each other
            }
            engine::Rect a = boxes[i].rect, b = boxes[j].rect;
            const bool overlap =
                a.getMaxX() - kSlack > b.getMinX() && b.getMaxX() - kSlack > a.getMinX() &&
                a.getMaxY() - kSlack > b.getMinY() && b.getMaxY() - kSlack > a.getMinY();
            EXPECT_FALSE(overlap) << boxes[i].group << " covers " << boxes[j].group << " at ("
                                  << a.getMinX() << ", " << a.getMinY() << ")";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TableLayoutTest,
    ::testing::Values(Shape{TableLayoutCase::Fullest, 540}, Shape{TableLayoutCase::Fullest, 720},
                      Shape{TableLayoutCase::FullHands, 540},
                      Shape{TableLayoutCase::FullHands, 720},
                      Shape{TableLayoutCase::AfterWins, 540},
                      Shape{TableLayoutCase::AfterWins, 720}, Shape{TableLayoutCase::Mixed, 540},
                      Shape{TableLayoutCase::Mixed, 720}, Shape{TableLayoutCase::Overflow, 540}));

TEST(TableScreenshotTest, TheFullestTableDrawsEveryPicture) {
    tabletest::TableScreen screen(MAHJONG_TEST_ASSETS);
    tabletest::buildTable(screen, TableLayoutCase::Fullest);
    const std::string path =
        (std::filesystem::temp_directory_path() / "mahjong-table-fullest.png").string();
    ASSERT_TRUE(screen.screenshot(path));
    EXPECT_GT(std::filesystem::file_size(path), 10000u);
    std::filesystem::remove(path);
    EXPECT_TRUE(screen.missing().empty()) << *screen.missing().begin();
    for (const std::string& line : screen.logLines()) {
        ADD_FAILURE() << "engine said: " << line;
    }
}

}  // namespace
