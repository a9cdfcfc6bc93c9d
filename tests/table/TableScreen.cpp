/*
 * Lays the felt into the scene once the headless base screen has been built.
 */
#include "tests/table/TableScreen.h"

#include "table/preview/FullTable.h"

namespace tabletest {

TableScreen::TableScreen(const std::string& assets, float height)
    : HeadlessScreen(testutil::ScreenOptions{height, assets}) {
    table_preview::layFelt(scene());
}

}  // namespace tabletest
