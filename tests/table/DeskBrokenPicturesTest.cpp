// A table whose pictures are broken on disk must not take the game down with it.
#include "engine/platform/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "table/GameDesk.h"
#include "tests/table/DeskFixture.h"

namespace {

using DeskBrokenPicturesTest = DeskFixture;

// Breaks one digit atlas per pass and plays a full round with it, so a failure names the picture
// at fault.
TEST_F(DeskBrokenPicturesTest, ADigitAtlasThatCannotBeDecodedLeavesPlainDigitsAndTheRoundPlays) {
    for (const char* picture : {"img_yxz_shuzi.png", "img_ddz_jb_nub.png"}) {
        SCOPED_TRACE(picture);
        testutil::TempDir broken;
        broken.write(picture, "not a picture at all");
        auto& files = engine::FileUtils::getInstance();
        // The broken file's folder comes first, so it is found ahead of the shipped picture of the
        // same name.
        files.setSearchPaths({broken.path(), "Image/Number", "Image"});
        // An atlas already in the cache would be used without reading the broken file.
        engine::TextureCache::getInstance().removeAllTextures();

        GameDesk* desk = openTable(1, 5);
        ASSERT_NE(desk, nullptr);
        m_bot.advance(3);
        EXPECT_NE(desk->myCards(), nullptr);
        EXPECT_EQ(desk->logic().m_sysPhase, PhaseExChange) << "the round was dealt";
        ASSERT_TRUE(playToTheEnd());

        // Undone before the temporary folder goes, so the next pass breaks only its own atlas.
        files.setSearchPaths({"Image/Number", "Image"});
        engine::TextureCache::getInstance().removeAllTextures();
        engine::Director::getInstance()->reset();
    }
}

}  // namespace
