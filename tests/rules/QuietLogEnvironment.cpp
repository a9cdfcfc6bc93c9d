// The decisions and lookups under test write diagnostic lines; the tests do not read them,
// so the trace is switched off for the whole test program.
#include <gtest/gtest.h>

#include "base/WriteLog.h"

namespace {

class QuietLog : public ::testing::Environment {
  public:
    void SetUp() override { mjlog::SetEnabled(false); }
};

const auto* const kQuietLog = ::testing::AddGlobalTestEnvironment(new QuietLog);

}  // namespace
