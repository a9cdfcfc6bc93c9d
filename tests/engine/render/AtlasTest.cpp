// Atlases: frames named globally, drawn from the right rectangle, bad entries refused.
#include "engine/render/Sprite.h"
#include "tests/support/RenderFixture.h"

using testart::kBlue;
using testart::kGreen;
using testart::kRed;

namespace {

// Builds one entry of the frames dictionary. The rectangle is inserted as given, so a test can
// pass odd spacing or cut-off text.
std::string frameEntry(const std::string& name, const std::string& rect, bool rotated = false) {
    return "<key>" + name + "</key><dict><key>frame</key><string>" + rect +
           "</string><key>offset</key><string>{0,0}</string><key>rotated</key>" +
           (rotated ? "<true/>" : "<false/>") + "</dict>";
}

// Wraps the entries in a complete atlas. The picture name goes into the metadata, where the loader
// finds which image the rectangles refer to.
std::string atlas(const std::string& picture, const std::string& frames) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist "
           "version=\"1.0\"><dict><key>frames</key><dict>" +
           frames + "</dict><key>metadata</key><dict><key>format</key><integer>2</integer>" +
           "<key>textureFileName</key><string>" + picture + "</string></dict></dict></plist>";
}

class AtlasTest : public RenderFixture {
  protected:
    void SetUp() override {
        RenderFixture::SetUp();
        engine::setLogSink([this](const std::string& line) { log_.push_back(line); });
        // 40 x 20: red, green, blue columns of 10, then 10 transparent.
        picture("Image/sheet.png", 40, 20, [](int x, int) {
            return x < 10 ? kRed : x < 20 ? kGreen : x < 30 ? kBlue : engine::Color4B(0, 0, 0, 0);
        });
    }
    // The cache is shared and looks frames up by name alone, whichever atlas they came from. This
    // is why two atlases can clash over a name.
    engine::SpriteFrameCache& cache() { return engine::SpriteFrameCache::getInstance(); }
    std::vector<std::string> log_;
};

TEST_F(AtlasTest, FramesAreDrawnFromTheirRectangles) {
    // The picture is stored as Image/sheet.png but named sheet.png here, so it is looked up beside
    // the atlas. The second rectangle has extra spaces, which must not matter.
    dir_.write("Image/sheet.plist",
               atlas("sheet.png", frameEntry("red.png", "{{0,0},{10,20}}") +
                                      frameEntry("blue.png", "{ {20, 0}, {10, 20} }")));
    ASSERT_TRUE(cache().addSpriteFramesWithFile("Image/sheet.plist"));
    engine::Sprite* blue = engine::Sprite::createWithSpriteFrameName("blue.png");
    EXPECT_EQ(blue->getContentSize(), engine::Size(10, 20));
    // The frame is 10 by 20 and centred on its position, so blue covers x 45 to 55 and y 40 to 60.
    // The points checked below lie just inside opposite corners, and x 56 lies just outside. Red
    // is 20 further right, from 65 to 75.
    blue->setPosition(50, 50);
    root_->addChild(blue);
    engine::Sprite* red = engine::Sprite::createWithSpriteFrameName("red.png");
    red->setPosition(70, 50);
    root_->addChild(red);
    render();
    testart::expectPixels(frame_,
                          {{46, 42, kBlue},
                           {54, 58, kBlue},
                           {56, 50, testart::kBlack},
                           {66, 42, kRed},
                           {74, 58, kRed}},
                          0);
    EXPECT_TRUE(log_.empty());
}

TEST_F(AtlasTest, BadEntriesAreSkippedAndFirstDefinitionsKept) {
    dir_.write("Image/a.plist", atlas("sheet.png", frameEntry("shared.png", "{{0,0},{10,20}}")));
    // The picture is 40 wide, so a frame starting at 35 with width 10 would end at 45 and is
    // refused. The turned frame would fit, so only its rotation flag rules it out. The shared name
    // is already taken by the first atlas.
    dir_.write("Image/b.plist",
               atlas("sheet.png", frameEntry("shared.png", "{{10,0},{10,20}}") +
                                      frameEntry("turned.png", "{{0,0},{20,10}}", true) +
                                      frameEntry("outside.png", "{{35,0},{10,20}}") +
                                      frameEntry("garbled.png", "{{0,0},{10") +
                                      frameEntry("good.png", "{{20,0},{10,20}}")));
    ASSERT_TRUE(cache().addSpriteFramesWithFile("Image/a.plist"));
    // Bad entries do not fail the atlas: the call still succeeds and the good frame is usable.
    ASSERT_TRUE(cache().addSpriteFramesWithFile("Image/b.plist"));
    EXPECT_EQ(log_.size(), 4u) << "duplicate, rotated, outside and garbled frames are each logged";
    log_.clear();
    // The name shared.png is taken this time as well, but by the same atlas, so it does not count
    // as a clash.
    ASSERT_TRUE(cache().addSpriteFramesWithFile("Image/a.plist"));
    EXPECT_TRUE(log_.empty()) << "loading an atlas again is silent";

    // The first atlas put this frame at x 0 and the second at x 10, so 0 shows that the first
    // definition was kept.
    EXPECT_EQ(cache().getSpriteFrameByName("shared.png")->getRect().origin.x, 0);
    EXPECT_NE(cache().getSpriteFrameByName("good.png"), nullptr);
    for (const char* refused : {"turned.png", "outside.png", "garbled.png"}) {
        EXPECT_EQ(cache().getSpriteFrameByName(refused), nullptr) << refused;
    }
}

TEST_F(AtlasTest, UnusableAtlasesAreRefused) {
    struct Case {
        const char* file;
        std::string contents;
    };
    // Here the atlas as a whole fails, not a single frame. Cutting at 40 characters leaves the 38
    // of the XML declaration and the first two of the plist tag.
    const Case cases[] = {
        {"Image/escape.plist", atlas("../outside.png", frameEntry("x.png", "{{0,0},{1,1}}"))},
        {"Image/nopicture.plist", atlas("absent.png", frameEntry("x.png", "{{0,0},{1,1}}"))},
        {"Image/truncated.plist", atlas("sheet.png", "").substr(0, 40)},
        {"Image/empty.plist", ""},
    };
    // This picture exists where ../outside.png leads from the Image folder, and the 1 by 1 frame
    // fits it. The refusal can therefore only come from the path leaving the atlas's folder.
    picture("outside.png", 4, 4, [](int, int) { return kRed; });
    for (const Case& c : cases) {
        dir_.write(c.file, c.contents);
        EXPECT_FALSE(cache().addSpriteFramesWithFile(c.file)) << c.file;
    }
    EXPECT_FALSE(cache().addSpriteFramesWithFile("Image/never.plist"));
    // The refused atlases that list x.png must not leave it behind in the shared cache.
    EXPECT_EQ(cache().getSpriteFrameByName("x.png"), nullptr);
}

}  // namespace
