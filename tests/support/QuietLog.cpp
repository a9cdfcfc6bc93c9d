// Switches the trace off for a whole test program: linked into programs whose code under test
// writes diagnostic lines that no test reads.
#include <gtest/gtest.h>

#include "base/WriteLog.h"

namespace {

class QuietLog : public ::testing::Environment {
  public:
    void SetUp() override { mjlog::SetEnabled(false); }
};

const auto* const kQuietLog = ::testing::AddGlobalTestEnvironment(new QuietLog);

}  // namespace
