// Tells the player what the record and the round history could not do (an unreadable file kept
// as it is, a save that failed): each notice they leave is shown once, in a message strip over
// whatever screen runs when it comes.
#pragma once

#include <string>

#include "engine/base/Ref.h"

class RoundHistoryFile;
class SaveData;

class RecordNotices : public engine::Ref {
  public:
    static constexpr float kSeconds = 4;

    RecordNotices(SaveData& record, RoundHistoryFile& history)
        : m_record(record), m_history(history) {}
    ~RecordNotices() override;

    // Looks for a notice once per frame from now on.
    void start();
    // Shows the waiting notice on the running scene; a notice that comes while no scene runs
    // waits for the first one.
    void showWaiting();

  private:
    SaveData& m_record;
    RoundHistoryFile& m_history;
    std::string m_waiting;
};
