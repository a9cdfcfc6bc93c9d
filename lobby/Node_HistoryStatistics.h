// 战绩, the statistics page of the history screen, drawn with the engine: a table per mode of
// the kept rounds (rounds, rounds won, win rate, coins won and lost, self-drawn wins, the
// biggest fan and its hand) with the record's all-time tally below it, a bar chart of the hand
// types won and the coin curve of the kept rounds (a column per round, from the zero line to
// the coins won or lost so far: green above, red below).
#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "lobby/RoundStatistics.h"

class SaveData;

class Node_HistoryStatistics : public engine::Node {
  public:
    static constexpr float kWidth = 875;
    static constexpr float kHeight = 405;

    static Node_HistoryStatistics* create(const RoundStatistics& statistics,
                                          const SaveData& record);
    const char* typeName() const override { return "Node_HistoryStatistics"; }

    // The chart's bars, 平胡 first, and the curve's columns, oldest first (for tests).
    const std::vector<engine::Node*>& handBars() const { return m_handBars; }
    const std::vector<engine::Node*>& curveColumns() const { return m_curveColumns; }

  protected:
    Node_HistoryStatistics() = default;

  private:
    bool build(const RoundStatistics& statistics, const SaveData& record);
    bool addTable(const RoundStatistics& statistics, const SaveData& record);
    bool addHandChart(const RoundStatistics& statistics);
    bool addCoinCurve(const RoundStatistics& statistics);

    std::vector<engine::Node*> m_handBars;
    std::vector<engine::Node*> m_curveColumns;
};
