// The char-map labels cut their atlas into cells of a fixed size starting at '0'; a strip of
// another size would show shifted or cut digits.
#include <gtest/gtest.h>

#include <string>

#include "tests/assets/ShippedAssets.h"

namespace {

struct DigitCase {
    const char* file;
    int glyphWidth;
    int glyphHeight;
};

constexpr DigitCase kDigitAtlases[] = {
    {"img_yxz_zi_sz.png", 11, 17},    {"img_yxz_shuzi.png", 25, 40}, {"img_ddz_jb_nub.png", 36, 49},
    {"img_ddz_jb_nub01.png", 36, 49}, {"img_qd_sz-h.png", 13, 17},   {"img_qd_sz-l.png", 13, 17},
    {"img_qd_zi_sz.png", 18, 25},     {"img_sc_zi_sz.png", 17, 22},
};

TEST(DigitAtlasTest, EachStripHoldsTheTenDigitsAtItsGlyphSize) {
    for (const DigitCase& c : kDigitAtlases) {
        const auto size = assets_test::pngSize(std::string("Image/Number/") + c.file);
        ASSERT_TRUE(size.has_value()) << c.file;
        EXPECT_EQ(size->first, 10 * c.glyphWidth) << c.file;
        EXPECT_EQ(size->second, c.glyphHeight) << c.file;
    }
}

}  // namespace
