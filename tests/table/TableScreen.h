// The tests' headless screen set for the table views: the table's atlas loaded and its felt
// beneath the views.
#pragma once

#include <string>

#include "tests/support/HeadlessScreen.h"

namespace tabletest {

class TableScreen : public testutil::HeadlessScreen {
  public:
    // `assets` is the resource root; `height` the visible height in design units.
    explicit TableScreen(const std::string& assets = MAHJONG_TEST_ASSETS, float height = 540);
};

}  // namespace tabletest
