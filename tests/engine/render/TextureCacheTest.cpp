// Pictures from disk that cannot or must not be drawn: refused once, never retried.
#include <string>

#include "tests/support/RenderFixture.h"

namespace {

using TextureCacheTest = RenderFixture;

// A valid PNG whose header is then made to claim another size.
std::string claimSize(const std::string& bytes, uint32_t width, uint32_t height) {
    std::string patched = bytes;
    for (int i = 0; i < 4; ++i) {
        patched[16 + i] = static_cast<char>(width >> (24 - 8 * i));
        patched[20 + i] = static_cast<char>(height >> (24 - 8 * i));
    }
    return patched;
}

TEST_F(TextureCacheTest, PicturesTooLargeOrUnreadableAreRefusedOnceAndNotTriedAgain) {
    int logLines = 0;
    engine::setLogSink([&](const std::string&) { ++logLines; });
    solidPicture("small.png", 4, 4, engine::Color4B(1, 2, 3, 255));
    const std::string small = testutil::readFile(dir_.path() + "small.png");
    dir_.write("huge.png", claimSize(small, 65535, 65535));
    dir_.write("wide.png", claimSize(small, 4097, 4));
    dir_.write("garbage.png", "\x89PNG but nothing more");
    solidPicture("largest.png", engine::TextureCache::kMaxPictureSide, 1,
                 engine::Color4B(1, 2, 3, 255));

    auto& cache = engine::TextureCache::getInstance();
    for (const char* refused : {"huge.png", "wide.png", "garbage.png"}) {
        SCOPED_TRACE(refused);
        logLines = 0;
        for (int attempt = 0; attempt < 3; ++attempt) {
            EXPECT_EQ(cache.addImage(refused), nullptr);
        }
        EXPECT_EQ(logLines, 2) << "one reason and one missing picture, for all three attempts";
        EXPECT_EQ(engine::missingPictures().count(refused), 1u);
    }
    EXPECT_NE(cache.addImage("largest.png"), nullptr);
    EXPECT_NE(cache.addImage("small.png"), nullptr);

    // Clearing the cache forgets the failures: a mended file is read.
    cache.removeAllTextures();
    solidPicture("garbage.png", 2, 2, engine::Color4B(1, 2, 3, 255));
    EXPECT_NE(cache.addImage("garbage.png"), nullptr);
}

}  // namespace
