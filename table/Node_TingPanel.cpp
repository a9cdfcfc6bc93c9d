/*
 * Polls a source for the list of winning tiles and redraws the panel when that list differs from
 * the one shown. update compares and calls show, which stores the list, sizes the panel and
 * rebuilds each cell under m_columns. The background and the all-gone line sit outside m_columns,
 * so they survive the rebuild and are only resized, moved or hidden.
 */
#include "table/Node_TingPanel.h"

#include <string>

#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/scene/LayerColor.h"
#include "rules/CommonFunction.h"
#include "table/TileAtlases.h"

namespace {

// The face-up picture of the bottom seat's discards, beside its two lines of text.
constexpr CARDTYPE kTilePicture = 12;
constexpr float kTileScale = 0.38f;
constexpr float kTileX = 12;  // from a cell's left edge
constexpr float kTextX = 40;
constexpr float kLineGap = 12;
constexpr float kTextSize = 12;
const engine::Color4B kBackColour(20, 30, 25, 190);
const engine::Color3B kGone(110, 110, 110);
constexpr uint8_t kGoneOpacity = 150;
const engine::Color4B kFanColour(255, 214, 90, 255);
const engine::Color4B kLeftColour(255, 255, 255, 255);
const engine::Color4B kGoneText(150, 150, 150, 255);

engine::Label* makeText(const std::string& text, const engine::Color4B& colour, float x, float y) {
    auto* label = engine::Label::createWithSystemFont(text, "Arial", kTextSize);
    label->setTextColor(colour);
    label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    label->setPosition(x, y);
    return label;
}

}  // namespace

Node_TingPanel* Node_TingPanel::create(std::function<WinningTiles()> source) {
    return engine::createWith(new Node_TingPanel(), [&](Node_TingPanel* panel) {
        return panel->initWithSource(std::move(source));
    });
}

bool Node_TingPanel::initWithSource(std::function<WinningTiles()> source) {
    if (!engine::Node::init()) {
        return false;
    }
    loadTableAtlases();
    setName(kName);
    m_source = std::move(source);
    m_back = engine::LayerColor::create(kBackColour);
    addChild(m_back);
    m_columns = engine::Node::create();
    addChild(m_columns, 1);
    setAnchorPoint(engine::Vec2(1, 0));  // placed by its bottom-right corner
    m_allGone = makeText(kAllGoneText, kLeftColour, 0, 0);
    m_allGone->setName("allGone");
    addChild(m_allGone, 1);
    setVisible(false);
    scheduleUpdate();
    return true;
}

void Node_TingPanel::update(float) {
    if (!m_source) {
        return;
    }
    const WinningTiles now = m_source();
    // Rebuilding sprites and labels is kept to the frames where the list changed.
    if (!(now == m_shown)) {
        show(now);
    }
}

void Node_TingPanel::show(const WinningTiles& tiles) {
    // Stored before the empty-list return below, so an emptied list also counts as shown and is
    // not handled again on the next frame.
    m_shown = tiles;
    // Drops the old cells, so a pointer got from unseenLabel must not be kept across a call to
    // show.
    m_columns->removeAllChildren();
    setVisible(tiles.count > 0);
    if (tiles.count == 0) {
        return;
    }
    const bool allGone = tiles.allGone();
    // Cells fill the rows from the top, two to a row; the all-gone line takes a row above them.
    const int rows = (tiles.count + kColumns - 1) / kColumns + (allGone ? 1 : 0);
    // Three tiles make two rows and a height of 2 * 2 + 25 * 2 = 54; with the all-gone line it is
    // three rows and 79.
    const float height = 2 * kMargin + kRowHeight * rows;
    setContentSize(engine::Size(kWidth, height));
    m_back->setContentSize(getContentSize());
    const float firstRowTop = height - kMargin - (allGone ? kRowHeight : 0);
    for (int i = 0; i < tiles.count; ++i) {
        const WinningTile& entry = tiles.tiles[i];
        const float left = kMargin + kCellWidth * (i % kColumns);
        // The integer division gives the row and the half moves to its middle. For three tiles the
        // first row's top is at 52 with or without the all-gone line, so tile 2 (second row, left
        // column) is centred at 52 - 25 * 1.5 = 14.5.
        const float middle = firstRowTop - kRowHeight * (i / kColumns + 0.5f);
        auto* face = engine::Sprite::createWithSpriteFrameName(
            CommonFunction::GetImageByByte(kTilePicture, entry.tile));
        face->setScale(kTileScale);
        face->setPosition(left + kTileX, middle);
        const bool gone = entry.unseen == 0;
        if (gone) {
            face->setColor(kGone);
            face->setOpacity(kGoneOpacity);
        }
        m_columns->addChild(face);
        m_columns->addChild(makeText(std::to_string(entry.fan) + "番",
                                     gone ? kGoneText : kFanColour, left + kTextX,
                                     middle + kLineGap / 2));
        auto* unseen =
            makeText(std::to_string(entry.unseen) + " 张", gone ? kGoneText : kLeftColour,
                     left + kTextX, middle - kLineGap / 2);
        // The name carries the list index, which is how unseenLabel finds the text again.
        unseen->setName("unseen" + std::to_string(i));
        m_columns->addChild(unseen);
    }
    m_allGone->setVisible(allGone);
    // The middle of the row kept free above the tiles: 79 - 2 - 12.5 = 64.5 in the three-tile
    // case.
    m_allGone->setPosition(kWidth / 2, height - kMargin - kRowHeight / 2);
}

// Null when the list shown has no tile at `index`.
engine::Label* Node_TingPanel::unseenLabel(int index) const {
    return dynamic_cast<engine::Label*>(
        m_columns->getChildByName("unseen" + std::to_string(index)));
}
