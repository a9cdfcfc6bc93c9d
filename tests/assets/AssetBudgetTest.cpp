// The shipped assets must stay small enough for a phone download.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>

#include "tests/assets/ShippedAssets.h"

namespace {

TEST(AssetBudgetTest, AllAssetsTogetherStayWithinTwentyMegabytes) {
    std::uintmax_t total = 0;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(assets_test::assetPath(""))) {
        if (entry.is_regular_file()) {
            total += entry.file_size();
        }
    }
    EXPECT_LE(total, std::uintmax_t{20} * 1024 * 1024);
}

}  // namespace
