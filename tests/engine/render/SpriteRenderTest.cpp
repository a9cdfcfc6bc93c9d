// Small scenes drawn headless and checked pixel by pixel.
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/scene/LayerColor.h"
#include "tests/support/RenderFixture.h"

using engine::Color4B;
using engine::Vec2;
using testart::kBlack;
using testart::kBlue;
using testart::kGreen;
using testart::kRed;
using testart::kWhite;

namespace {

class SpriteRenderTest : public RenderFixture {
  protected:
    // 20 x 10: red left half, blue right half.
    std::string halves() {
        return picture("halves.png", 20, 10, [](int x, int) { return x < 10 ? kRed : kBlue; });
    }
};

TEST_F(SpriteRenderTest, NestedRotationAndScaleCompose) {
    // Parent at (100, 60) turned 90 degrees clockwise; the child sits 30 units along the
    // parent's x axis, which now points down the screen, and is turned another 90 degrees.
    engine::Node* parent = engine::Node::create();
    parent->setPosition(100, 60);
    parent->setRotation(90);
    root_->addChild(parent);
    // The 20 x 10 picture at scale 2 covers 80 to 120 across and 20 to 40 up, so the probes at 81
    // and 119 lie just inside its ends, and those at y 15 and 45 lie outside.
    engine::Sprite* child = engine::Sprite::create(halves());
    child->setPosition(30, 0);
    child->setRotation(90);
    child->setScale(2);
    parent->addChild(child);
    render();
    // Two quarter turns: the child is upside down, centred at (100, 30), 40 x 20 in size;
    // its red half is now on the right.
    testart::expectPixels(frame_, {{90, 30, kBlue},
                                   {110, 30, kRed},
                                   {81, 25, kBlue},
                                   {119, 35, kRed},
                                   {100, 45, kBlack},
                                   {100, 15, kBlack},
                                   {100, 60, kBlack}});
    // The rotated sprite is the only thing drawn; the plain parent node adds no drawing of its
    // own.
    EXPECT_EQ(renderer_->stats().geometry, 1);
}

TEST_F(SpriteRenderTest, EveryDrawingPathPutsThePictureInTheSamePlace) {
    struct Case {
        const char* name;
        float rotation;
        float scale;
        // A pointer to a counter in Stats, so one test body can check a different path for each
        // row.
        int engine::Renderer::Stats::*path;
    };
    // The plain blit, the stretch and the geometry path must agree on where pixels land.
    for (Case c : {Case{"blit", 0, 1, &engine::Renderer::Stats::blits},
                   Case{"stretch", 0, 2, &engine::Renderer::Stats::stretches},
                   Case{"geometry", 0.01f, 1, &engine::Renderer::Stats::geometry}}) {
        // The sprite of the previous row would otherwise be drawn again and be counted.
        root_->removeAllChildren();
        engine::Sprite* sprite = engine::Sprite::create(halves());
        sprite->setAnchorPoint(Vec2(0, 0));
        sprite->setPosition(50, 40);
        // 0.01 degrees is enough to leave the plain blit, yet over 20 units it moves an edge by
        // only about 0.0035 of a unit, far less than a pixel.
        sprite->setRotation(c.rotation);
        sprite->setScale(c.scale);
        root_->addChild(sprite);
        render();
        SCOPED_TRACE(c.name);
        // Shows that the intended path really was taken; without it the rows could agree because
        // they all used the same one.
        EXPECT_EQ(renderer_->stats().*c.path, 1);
        // Probes in the picture's own units. Texel boundaries may fall a pixel apart between
        // paths; the picture's edges may not.
        const int k = static_cast<int>(c.scale);
        // Turns picture units, counted from the lower left corner, into a frame pixel. At scale 2,
        // at(8, 9) is (50 + 16, 40 + 18) = (66, 58).
        auto at = [&](int u, int v, engine::Color4B colour) {
            return testart::Probe{50 + u * k, 40 + v * k, colour};
        };
        // The probes keep clear of columns 9 and 10, where red meets blue, and of column 20 and
        // row 10, just past the edge, but allow no difference in colour.
        testart::expectPixels(
            frame_,
            {at(0, 0, kRed), at(8, 9, kRed), at(11, 0, kBlue), at(19, 9, kBlue), at(-1, 5, kBlack),
             at(21, 5, kBlack), at(5, -1, kBlack), at(5, 11, kBlack)},
            0);
    }
}

TEST_F(SpriteRenderTest, OpacityAndColourCascadeButColourLayersKeepTheirOwn) {
    const std::string white = solidPicture("white.png", 10, 10, kWhite);
    // Puts a white 10 x 10 square with its lower left corner at (x, 10) in the parent. The sprite
    // is returned so that another can be nested in it.
    auto place = [&](engine::Node* parent, float x, uint8_t opacity) {
        engine::Sprite* s = engine::Sprite::create(white);
        s->setAnchorPoint(Vec2(0, 0));
        s->setPosition(x, 10);
        s->setOpacity(opacity);
        parent->addChild(s);
        return s;
    };
    engine::Node* half = engine::Node::create();
    half->setOpacity(128);
    root_->addChild(half);
    place(half, 0, 255);
    // Opacities multiply down the tree: 128 x 128 / 255 is about 64, which is the grey expected at
    // (25, 15). The square nested in this one has full opacity of its own and so shows the same
    // 64.
    engine::Sprite* halfOfHalf = place(half, 20, 128);
    place(halfOfHalf, 30, 255);  // at (50, 20): inherits 128 * 128

    engine::Node* tinted = engine::Node::create();
    // The tint multiplies the child's own colour, so a white square comes out pure red.
    tinted->setColor(engine::Color3B(255, 0, 0));
    root_->addChild(tinted);
    place(tinted, 80, 255);

    engine::Node* noCascade = engine::Node::create();
    noCascade->setOpacity(0);
    // With the cascade off, the parent's opacity of 0 does not reach the child, which is drawn in
    // full white.
    noCascade->setCascadeOpacityEnabled(false);
    root_->addChild(noCascade);
    place(noCascade, 100, 255);

    // The layer's half-opaque blue gives 128 over black, but the white square inside it stays
    // fully white and opaque: the layer passes on neither its colour nor its opacity.
    engine::LayerColor* panel = engine::LayerColor::create(Color4B(0, 0, 255, 128), 40, 40);
    panel->setPosition(140, 0);
    root_->addChild(panel);
    place(panel, 10, 255);
    render();
    // The tolerance of 3 allows for rounding in the blends.
    testart::expectPixels(frame_,
                          {{5, 15, Color4B(128, 128, 128, 255)},
                           {25, 15, Color4B(64, 64, 64, 255)},
                           {55, 25, Color4B(64, 64, 64, 255)},
                           {85, 15, kRed},
                           {105, 15, kWhite},
                           {145, 5, Color4B(0, 0, 128, 255)},
                           {155, 15, kWhite}},
                          3);
}

TEST_F(SpriteRenderTest, NineSliceKeepsCornersAndStretchesEdges) {
    // 30 x 30: red 10 x 10 corners, green edges, blue centre.
    const std::string framed = picture("framed.png", 30, 30, [](int x, int y) {
        // A pixel in both edge bands belongs to a corner, in one band to an edge, and in neither
        // to the centre.
        const bool edgeX = x < 10 || x >= 20, edgeY = y < 10 || y >= 20;
        return edgeX && edgeY ? kRed : (edgeX || edgeY) ? kGreen : kBlue;
    });
    // The rectangle is the part that stretches; what lies around it leaves caps of 10 on each
    // side.
    engine::Scale9Sprite* panel =
        engine::Scale9Sprite::create(framed, engine::Rect(10, 10, 10, 10));
    panel->setAnchorPoint(Vec2(0, 0));
    panel->setPosition(10, 10);
    // The panel covers 10 to 130 across and 10 to 70 up. Its corners keep their size of 10, which
    // leaves 20 to 120 by 20 to 60 for the blue centre. The probes at 19 and 20, 119 and 120, and
    // 129 and 130 sit on either side of a seam.
    panel->setPreferredSize(engine::Size(120, 60));
    root_->addChild(panel);
    // Smaller than its caps: they shrink together and the centre vanishes.
    engine::Scale9Sprite* tiny = engine::Scale9Sprite::create(framed, engine::Rect(10, 10, 10, 10));
    tiny->setAnchorPoint(Vec2(0, 0));
    tiny->setPosition(150, 10);
    // Two caps of 10 need 20 units, but there are only 10, so each shrinks to 5. The probes at
    // (150, 10) and (159, 19) therefore both fall on red corners.
    tiny->setPreferredSize(engine::Size(10, 10));
    root_->addChild(tiny);
    render();
    testart::expectPixels(frame_,
                          {{10, 10, kRed},
                           {19, 19, kRed},
                           {20, 15, kGreen},
                           {119, 15, kGreen},
                           {120, 15, kRed},
                           {129, 69, kRed},
                           {15, 40, kGreen},
                           {125, 40, kGreen},
                           {70, 65, kGreen},
                           {70, 40, kBlue},
                           {21, 21, kBlue},
                           {118, 58, kBlue},
                           {130, 40, kBlack},
                           {150, 10, kRed},
                           {159, 19, kRed},
                           {160, 15, kBlack}},
                          0);
}

TEST_F(SpriteRenderTest, MissingPictureGivesAnEmptySpriteReportedOnce) {
    std::vector<std::string> log;
    engine::setLogSink([&](const std::string& line) { log.push_back(line); });
    // The second round asks for the same two names again, making four failed requests in total.
    for (int i = 0; i < 2; ++i) {
        engine::Sprite* s = engine::Sprite::create("absent.png");
        // A missing picture still gives a usable node of zero size, so callers can position it or
        // add it without a null check.
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->getContentSize(), engine::Size());
        root_->addChild(s);
        engine::Sprite* f = engine::Sprite::createWithSpriteFrameName("absent_frame.png");
        ASSERT_NE(f, nullptr);
        root_->addChild(f);
    }
    render();
    // One line per name, not per request. A file name and a sprite frame name are recorded in the
    // same set.
    EXPECT_EQ(log.size(), 2u);
    EXPECT_EQ(engine::missingPictures(), (std::set<std::string>{"absent.png", "absent_frame.png"}));
}

// A high-DPI output: twice the pixels of the design, so every design unit is 2 x 2 pixels.
TEST_F(SpriteRenderTest, DoubleDensityOutputScalesEverythingByTwo) {
    // Replaces the fixture's renderer, so the render() below draws into a frame of twice the size.
    renderer_ = engine::Renderer::createHeadless(2 * kWidth, 2 * kHeight);
    // 2 x kWidth pixels shared among kWidth design units gives 2 pixels per unit.
    renderer_->setDesignWidth(kWidth);
    EXPECT_FLOAT_EQ(renderer_->pixelsPerUnit(), 2);
    EXPECT_EQ(renderer_->visibleDesignSize(), engine::Size(kWidth, kHeight));
    // 20 x 10 units become 40 x 20 pixels. Starting at pixel 20, red meets blue at pixel 40, which
    // the probes at 39 and 41 straddle.
    engine::Sprite* sprite = engine::Sprite::create(halves());
    sprite->setAnchorPoint(Vec2(0, 0));
    sprite->setPosition(10, 10);
    root_->addChild(sprite);
    render();
    // Design (10, 10)-(30, 20) covers pixels (20, 20)-(60, 40), counted from the bottom.
    testart::expectPixels(frame_,
                          {{20, 20, kRed},
                           {39, 39, kRed},
                           {41, 20, kBlue},
                           {59, 39, kBlue},
                           {61, 30, kBlack},
                           {30, 41, kBlack}},
                          0);
}

}  // namespace
