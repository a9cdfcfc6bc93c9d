// The `screenshot` script command: what the player would see, at the window's size.
#include "engine/testing/ScreenshotCommand.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Automation.h"
#include "tests/support/RenderFixture.h"

namespace {

class ScreenshotTest : public RenderFixture {
  protected:
    void SetUp() override {
        RenderFixture::SetUp();
        renderer_.reset();  // the command makes its own
        // The Director is a singleton, so a scene or frame size left by an earlier test would show
        // up here.
        engine::Director::getInstance()->reset();
        engine::registerScreenshotCommand();
    }
    void TearDown() override {
        // The scene goes first, while what the base fixture set up still exists.
        engine::Director::getInstance()->reset();
        RenderFixture::TearDown();
    }
};

TEST_F(ScreenshotTest, ScriptWritesTheFrameAtTheWindowSize) {
    struct Case {
        float frameWidth, frameHeight;
        int redX, redY;  // pixel (y down) where the sprite lands
    };
    const std::string red = solidPicture("red.png", 40, 40, testart::kRed);
    // The design width stays 960, so the sprite at (100, 100) scales with the window's width. At
    // 480 x 270 it lands at x 50 and y 270 - 50 = 220; at 960 x 720 the scale stays 1 and y is 720
    // - 100 = 620.
    for (Case c : {Case{960, 540, 100, 440}, Case{480, 270, 50, 220}, Case{960, 720, 100, 620}}) {
        engine::Director* director = engine::Director::getInstance();
        director->reset();
        director->setFrameSize(c.frameWidth, c.frameHeight);
        engine::Scene* scene = engine::Scene::create();
        engine::Sprite* sprite = engine::Sprite::create(red);
        sprite->setPosition(100, 100);
        scene->addChild(sprite);
        director->runWithScene(scene);

        const std::string shot = dir_.path() + "shot.png";
        engine::Automation bot;
        // The wait lets frames run before the picture is taken.
        ASSERT_TRUE(bot.run("wait 0.1\nscreenshot " + shot)) << bot.error();
        SDL_Surface* loaded = IMG_Load(shot.c_str());
        ASSERT_NE(loaded, nullptr);
        // Converted to one known pixel layout, whatever layout the PNG loader chose.
        SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
        EXPECT_EQ(image->w, static_cast<int>(c.frameWidth));
        EXPECT_EQ(image->h, static_cast<int>(c.frameHeight));
        // pixelAt counts y from the bottom.
        testart::expectPixels(image, {{c.redX, image->h - 1 - c.redY, testart::kRed},
                                      {c.redX * 2, image->h - 1 - c.redY, testart::kBlack}});
        SDL_FreeSurface(image);
    }
    engine::Automation bot;
    // A folder that does not exist and a missing file name both make the script fail.
    EXPECT_FALSE(bot.run("screenshot " + dir_.path() + "no/such/folder/x.png"));
    EXPECT_FALSE(bot.run("screenshot"));
}

}  // namespace
