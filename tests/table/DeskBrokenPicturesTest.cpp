// A table whose pictures are broken on disk must not take the game down with it.
#include "engine/platform/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "table/GameDesk.h"
#include "tests/table/DeskFixture.h"

namespace {

using DeskBrokenPicturesTest = DeskFixture;

TEST_F(DeskBrokenPicturesTest, ADigitAtlasThatCannotBeDecodedLeavesTheRoundUndealt) {
    for (const char* picture : {"img_yxz_shuzi.png", "img_ddz_jb_nub.png"}) {
        SCOPED_TRACE(picture);
        testutil::TempDir broken;
        broken.write(picture, "not a picture at all");
        auto& files = engine::FileUtils::getInstance();
        files.setSearchPaths({broken.path(), "Image/Number", "Image"});
        engine::TextureCache::getInstance().removeAllTextures();

        GameDesk* desk = openTable(1, 5);
        ASSERT_NE(desk, nullptr);
        m_bot.advance(3);
        EXPECT_EQ(desk->deskState(), DS_GAME_OVER);
        EXPECT_EQ(desk->myCards(), nullptr);
        const int32_t coins = record().m_coins;
        EXPECT_EQ(desk->SettleFlight(), 0) << "leaving a table that never dealt costs nothing";
        EXPECT_EQ(record().m_coins, coins);

        files.setSearchPaths({"Image/Number", "Image"});
        engine::TextureCache::getInstance().removeAllTextures();
        engine::Director::getInstance()->reset();
    }
}

}  // namespace
