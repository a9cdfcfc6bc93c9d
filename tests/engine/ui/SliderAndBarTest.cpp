/*
 * Checks how the two percentage widgets turn a value into pixels, and how the slider turns a
 * finger position back into a value. The slider test feeds touches and compares both the
 * percentage and the list of reported changes, then renders once. The bar test renders a fresh bar
 * per case and scans a row of pixels across it.
 */
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Slider.h"
#include "tests/engine/ui/UiFixture.h"

using engine::TouchPhase;
using engine::ui::Slider;

namespace {

class SliderAndBarTest : public UiFixture {};

TEST_F(SliderAndBarTest, SliderFollowsTheFingerWithinZeroToHundred) {
    Slider* slider = Slider::create();
    slider->loadBarTexture(solidPicture("track.png", 100, 10, testart::kBlue));
    slider->loadProgressBarTexture(solidPicture("fill.png", 100, 10, testart::kGreen));
    slider->loadSlidBallTextures(solidPicture("thumb.png", 12, 12, testart::kRed));
    slider->setPosition(100, 60);  // track 50..150
    std::vector<int> changes;
    slider->addEventListener(
        [&](engine::Ref*, Slider::EventType) { changes.push_back(slider->getPercent()); });
    root_->addChild(slider);

    slider->setPercent(150);
    EXPECT_EQ(slider->getPercent(), 100);
    slider->setPercent(-3);
    EXPECT_EQ(slider->getPercent(), 0);
    EXPECT_TRUE(changes.empty()) << "only the finger reports changes";

    struct Step {
        TouchPhase phase;
        float x;
        int percent;
    };
    // The track is 100 wide from x 50, so the percentage is x minus 50: 75 gives 25 and 130 gives
    // 80. Past the ends it is clamped, so 400 gives 100 and 10 gives 0.
    for (Step s : {Step{TouchPhase::Began, 75, 25}, Step{TouchPhase::Moved, 75.2f, 25},
                   Step{TouchPhase::Moved, 130, 80}, Step{TouchPhase::Moved, 400, 100},
                   Step{TouchPhase::Moved, 10, 0}, Step{TouchPhase::Ended, 10, 0}}) {
        touch(s.phase, s.x, 60);
        EXPECT_EQ(slider->getPercent(), s.percent) << "at " << s.x;
    }
    // Six touches leave four entries: 75.2 still reads as 25, and lifting at 10 leaves 0
    // unchanged, so neither is reported.
    EXPECT_EQ(changes, (std::vector<int>{25, 80, 100, 0}));

    slider->setPercent(50);
    render();
    // At 50 the fill ends at x 100, where the thumb covers the seam; 60 shows fill and 140 bare
    // track.
    testart::expectPixels(
        frame_, {{60, 60, testart::kGreen}, {140, 60, testart::kBlue}, {100, 60, testart::kRed}},
        0);
}

TEST_F(SliderAndBarTest, LoadingBarFillsFromItsEdge) {
    struct Case {
        engine::ui::LoadingBar::Direction direction;
        float percent;
        int filledFrom, filledTo;  // screen x
    };
    const std::string picture = solidPicture("bar.png", 100, 10, testart::kGreen);
    // The bar spans 50 to 150. At 30 percent LEFT fills 50 to 80 and RIGHT fills 120 to 150; 250
    // is clamped to the full width, and -5 gives an empty range.
    for (Case c : {Case{engine::ui::LoadingBar::Direction::LEFT, 30, 50, 80},
                   Case{engine::ui::LoadingBar::Direction::RIGHT, 30, 120, 150},
                   Case{engine::ui::LoadingBar::Direction::LEFT, 250, 50, 150},
                   Case{engine::ui::LoadingBar::Direction::LEFT, -5, 0, 0}}) {
        root_->removeAllChildren();
        auto* bar = engine::ui::LoadingBar::create(
            picture, engine::ui::Widget::TextureResType::LOCAL, c.percent);
        bar->setDirection(c.direction);
        bar->setPosition(100, 60);
        root_->addChild(bar);
        render();
        // The scan starts 5 pixels before the bar and runs 5 past it, so drawing outside the bar
        // fails too.
        for (int x = 45; x < 155; ++x) {
            const bool filled = x >= c.filledFrom && x < c.filledTo;
            EXPECT_TRUE(testart::near(testart::pixelAt(frame_, x, 60),
                                      filled ? testart::kGreen : testart::kBlack, 0))
                << "x " << x << " at " << c.percent << "%";
        }
    }
}

}  // namespace
