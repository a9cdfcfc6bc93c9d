/*
 * Draws the whole statistics page once, from a RoundStatistics and the player record; nothing is
 * refreshed afterwards. build() fixes the page size and then adds the table on the left and the
 * hand chart and coin curve on the right, as labels and coloured boxes that are direct children of
 * the node. AddText() and AddBox() return null when a part can't be made, and the first null ends
 * the build with false. Positions are measured from the lower left corner, with y growing upwards.
 */
#include "lobby/Node_HistoryStatistics.h"

#include <algorithm>
#include <string>

#include "engine/render/Label.h"
#include "engine/scene/LayerColor.h"
#include "lobby/RoundHistoryText.h"
#include "shell/SaveData.h"

namespace {

using engine::Vec2;

const engine::Color3B kInk(90, 45, 20);
const engine::Color3B kCaptionInk(155, 35, 15);
const engine::Color4B kBarColour(210, 120, 30, 255);
const engine::Color4B kGainColour(40, 150, 60, 255);
const engine::Color4B kLossColour(200, 50, 40, 255);
const engine::Color4B kZeroLineColour(120, 100, 80, 255);

// The table: a caption column and one column per mode.
constexpr float kCaptionX = 12, kModeX[2] = {150, 290};
// The headings stand at 385 and the seven rows run from 352 down to 154, with the tally below them
// at about 111.
constexpr float kTableTop = 385, kRowStep = 33;
// The charts on the right half.
constexpr float kChartLeft = 450, kChartRight = 865;
// The first bar is centred at 368 and the others follow 15 apart. Twelve fit: the twelfth is at
// 203, while a thirteenth at 188 would run into the curve's title at 190.
constexpr float kHandsTop = 388, kHandRowStep = 15, kHandNameWidth = 72, kHandBarHeight = 11;
constexpr float kCurveTitleY = 190, kCurveBottom = 12, kCurveTop = 172, kCurveLeft = 530;

// The default anchor is the middle of the left edge, so text starts at the given x and is centred
// on y; the curve's labels pass a right anchor to end there instead.
engine::Label* AddText(engine::Node* parent, const std::string& text, engine::Color3B colour,
                       Vec2 at, float size, Vec2 anchor = Vec2(0, 0.5f)) {
    engine::Label* label = engine::Label::createWithSystemFont(text, "", size);
    if (label) {
        label->setColor(colour);
        label->setAnchorPoint(anchor);
        label->setPosition(at);
        parent->addChild(label);
    }
    return label;
}

// x and y are the lower left corner, so a caller that centres a box on a row must subtract half
// its height.
engine::Node* AddBox(engine::Node* parent, const engine::Color4B& colour, float x, float y,
                     float width, float height) {
    engine::LayerColor* box = engine::LayerColor::create(colour, width, height);
    if (box) {
        box->setPosition(x, y);
        parent->addChild(box);
    }
    return box;
}

// A biggest hand of 0 means no win to show, and the cell gets a dash.
std::string BiggestText(const ModeStatistics& mode) {
    return mode.biggestHand == 0 ? "—"
                                 : history_text::HandName(mode.biggestHand) + " " +
                                       std::to_string(mode.biggestFan) + "番";
}

}  // namespace

Node_HistoryStatistics* Node_HistoryStatistics::create(const RoundStatistics& statistics,
                                                       const SaveData& record) {
    return engine::createWith(new Node_HistoryStatistics(), [&](Node_HistoryStatistics* node) {
        return node->build(statistics, record);
    });
}

bool Node_HistoryStatistics::build(const RoundStatistics& statistics, const SaveData& record) {
    if (!engine::Node::init()) {
        return false;
    }
    setContentSize(engine::Size(kWidth, kHeight));
    return addTable(statistics, record) && addHandChart(statistics) && addCoinCurve(statistics);
}

bool Node_HistoryStatistics::addTable(const RoundStatistics& statistics, const SaveData& record) {
    // The curve has one entry per kept round, so its length is the number of rounds.
    const std::string kept = std::to_string(statistics.coinCurve.size());
    if (!AddText(this, "最近" + kept + "局", kCaptionInk, Vec2(kCaptionX, kTableTop), 20)) {
        return false;
    }
    for (int mode = 0; mode < 2; ++mode) {
        // Mode names are numbered from 1, the columns and statistics.modes from 0.
        if (!AddText(this, history_text::ModeName(mode + 1), kCaptionInk,
                     Vec2(kModeX[mode], kTableTop), 20)) {
            return false;
        }
    }
    // One caption and one function that turns a mode's figures into text. The lambdas capture
    // nothing, which lets them convert to the plain function pointer; an added row pushes the
    // tally down by one step.
    struct Row {
        const char* caption;
        std::string (*value)(const ModeStatistics&);
    };
    const Row rows[] = {
        {"局数", [](const ModeStatistics& m) { return std::to_string(m.rounds); }},
        {"胜局", [](const ModeStatistics& m) { return std::to_string(m.roundsWon); }},
        {"胜率", [](const ModeStatistics& m) { return std::to_string(m.winRatePercent()) + "%"; }},
        {"赢得金币", [](const ModeStatistics& m) { return std::to_string(m.coinsWon); }},
        {"输掉金币", [](const ModeStatistics& m) { return std::to_string(m.coinsLost); }},
        {"自摸", [](const ModeStatistics& m) { return std::to_string(m.selfDrawnWins); }},
        {"最大番", BiggestText},
    };
    float y = kTableTop;
    for (const Row& row : rows) {
        y -= kRowStep;
        if (!AddText(this, row.caption, kCaptionInk, Vec2(kCaptionX, y), 20)) {
            return false;
        }
        for (int mode = 0; mode < 2; ++mode) {
            if (!AddText(this, row.value(statistics.modes[mode]), kInk, Vec2(kModeX[mode], y),
                         19)) {
                return false;
            }
        }
    }
    // These totals come from the record, not from the kept rounds, so they need not agree with the
    // table above. y still holds the height of the last row.
    const std::string tally = "全部牌局: " + std::to_string(record.m_winCount) + "胜 " +
                              std::to_string(record.m_loseCount) + "负 " +
                              std::to_string(record.m_drawCount) + "平";
    return AddText(this, tally, kCaptionInk, Vec2(kCaptionX, y - 1.3f * kRowStep), 20) != nullptr;
}

bool Node_HistoryStatistics::addHandChart(const RoundStatistics& statistics) {
    if (!AddText(this, "胡牌牌型", kCaptionInk, Vec2(kChartLeft, kHandsTop), 18)) {
        return false;
    }
    // At least 1, so that the division below holds when no hand has been won.
    const int most =
        std::max(1, *std::max_element(statistics.handsWon.begin(), statistics.handsWon.end()));
    const float barLeft = kChartLeft + kHandNameWidth;
    const float longest = kChartRight - barLeft - 30;  // room for the count
    for (int i = 0; i < RoundStatistics::kHands; ++i) {
        const float y = kHandsTop - 20 - i * kHandRowStep;
        const int wins = statistics.handsWon[i];
        // The longest bar is 865 - 522 - 30 = 313. With a top count of 4, one win gives about 78;
        // a very small share is raised to 2 to stay visible. A hand without wins still gets a box
        // of no width, which keeps m_handBars in step with the hand index.
        const float length = wins == 0 ? 0 : std::max(2.0f, longest * wins / most);
        engine::Node* bar =
            AddBox(this, kBarColour, barLeft, y - kHandBarHeight / 2, length, kHandBarHeight);
        if (!bar ||
            !AddText(this, history_text::HandName(RoundStatistics::kFirstHand + i), kInk,
                     Vec2(kChartLeft, y), 13) ||
            !AddText(this, std::to_string(wins), kInk, Vec2(barLeft + length + 5, y), 13)) {
            return false;
        }
        m_handBars.push_back(bar);
    }
    return true;
}

bool Node_HistoryStatistics::addCoinCurve(const RoundStatistics& statistics) {
    if (!AddText(this, "金币走势", kCaptionInk, Vec2(kChartLeft, kCurveTitleY), 18)) {
        return false;
    }
    const std::vector<int64_t>& curve = statistics.coinCurve;
    // Both limits start at 0, so the zero line stays inside the chart even when all the totals are
    // gains or all are losses.
    int64_t low = 0, high = 0;
    for (int64_t coins : curve) {
        low = std::min(low, coins);
        high = std::max(high, coins);
    }
    // At least 1 for an empty or flat curve, and a double so that yOf() doesn't divide whole
    // numbers. With low -200 and high 600 the span is 800, which puts zero at 12 + 200 / 800 * 160
    // = 52 and the highest total at 172.
    const double span = std::max<int64_t>(1, high - low);
    const float height = kCurveTop - kCurveBottom;
    const auto yOf = [&](int64_t coins) {
        return kCurveBottom + static_cast<float>((coins - low) / span * height);
    };
    const float zero = yOf(0);
    if (!AddText(this, history_text::Coins(high), kInk, Vec2(kCurveLeft - 6, kCurveTop), 13,
                 Vec2(1, 0.5f)) ||
        !AddText(this, history_text::Coins(low), kInk, Vec2(kCurveLeft - 6, kCurveBottom), 13,
                 Vec2(1, 0.5f)) ||
        !AddBox(this, kZeroLineColour, kCurveLeft, zero - 0.5f, kChartRight - kCurveLeft, 1)) {
        return false;
    }
    // The 335 units of width are shared among the rounds: 20 rounds give steps of 16.75 and
    // columns of 15.75, with a gap of 1. An empty curve counts as 1 here to avoid dividing by
    // zero.
    const float step = (kChartRight - kCurveLeft) / std::max<size_t>(curve.size(), 1);
    const float width = std::max(1.0f, step - 1);
    for (size_t i = 0; i < curve.size(); ++i) {
        const float top = yOf(curve[i]);
        const bool gain = curve[i] >= 0;
        // A box grows upwards from its y, so a gain starts at the zero line and a loss starts at
        // its own value and reaches up to zero. In the example above, -200 starts at 12 and is 40
        // high. A total of exactly 0 counts as a gain and is drawn 1 high.
        engine::Node* column =
            AddBox(this, gain ? kGainColour : kLossColour, kCurveLeft + i * step, gain ? zero : top,
                   width, std::max(1.0f, gain ? top - zero : zero - top));
        if (!column) {
            return false;
        }
        m_curveColumns.push_back(column);
    }
    return true;
}
