// Tells the player what the record could not do (an unreadable record kept as it is, a save
// that failed): each notice the record leaves is shown once, in a message strip over whatever
// screen runs when it comes.
#pragma once

#include <string>

#include "engine/base/Ref.h"

class SaveData;

class RecordNotices : public engine::Ref {
  public:
    static constexpr float kSeconds = 4;

    explicit RecordNotices(SaveData& record) : m_record(record) {}
    ~RecordNotices() override;

    // Looks for a notice once per frame from now on.
    void start();
    // Shows the waiting notice on the running scene; a notice that comes while no scene runs
    // waits for the first one.
    void showWaiting();

  private:
    SaveData& m_record;
    std::string m_waiting;
};
