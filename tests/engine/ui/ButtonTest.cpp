/*
 * Drives a button with synthetic touches and checks three outcomes: the touch events it reports,
 * the clicks it counts and the pixels it draws. The fixture's factory puts one button in the scene
 * with listeners that append to shared recorders, so a test acts through touches and then reads
 * the recorders or a rendered frame. Further tests cover the disabled look, nine-slice sizing and
 * a button that removes itself from its own click callback.
 */
#include "engine/ui/Button.h"

#include "tests/engine/ui/UiFixture.h"

using engine::TouchPhase;
using engine::ui::Button;
using Type = engine::ui::Widget::TouchEventType;

namespace {

class ButtonTest : public UiFixture {
  protected:
    Button* makeButton() {
        // A different solid colour per state lets a single pixel tell which picture is showing.
        Button* b = Button::create(solidPicture("n.png", 40, 20, testart::kRed),
                                   solidPicture("p.png", 40, 20, testart::kGreen),
                                   solidPicture("d.png", 40, 20, testart::kBlue));
        b->setPosition(100, 60);  // covers 80..120 x 50..70
        b->addTouchEventListener([this](engine::Ref*, Type t) { events_.push_back(t); });
        b->addClickEventListener([this](engine::Ref*) { ++clicks_; });
        root_->addChild(b);
        return b;
    }
    std::vector<Type> events_;
    int clicks_ = 0;
};

TEST_F(ButtonTest, HighlightFollowsTheFingerAndOnlyAReleaseInsideClicks) {
    struct Step {
        TouchPhase phase;
        float x;
        bool highlighted;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::vector<Type> events;
        int clicks;
    };
    // The button spans x 80 to 120, so 150 is out and 110 is back in. A release at 110 ends the
    // touch and clicks, while a release at 150 turns into CANCELED without a click. A touch that
    // begins at 130 is not the button's, so moving it to 100 later reports nothing.
    const std::vector<Case> cases = {
        {"out and back in",
         {{TouchPhase::Began, 100, true},
          {TouchPhase::Moved, 150, false},
          {TouchPhase::Moved, 110, true},
          {TouchPhase::Ended, 110, false}},
         {Type::BEGAN, Type::MOVED, Type::MOVED, Type::ENDED},
         1},
        {"released outside",
         {{TouchPhase::Began, 100, true},
          {TouchPhase::Moved, 150, false},
          {TouchPhase::Ended, 150, false}},
         {Type::BEGAN, Type::MOVED, Type::CANCELED},
         0},
        {"cancelled",
         {{TouchPhase::Began, 100, true}, {TouchPhase::Cancelled, 100, false}},
         {Type::BEGAN, Type::CANCELED},
         0},
        {"began outside",
         {{TouchPhase::Began, 130, false},
          {TouchPhase::Moved, 100, false},
          {TouchPhase::Ended, 100, false}},
         {},
         0},
    };
    Button* b = makeButton();
    // The same button serves each case, so the recorders are cleared here and a case has to leave
    // the button unpressed for the next one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events_.clear();
        clicks_ = 0;
        for (const Step& s : c.steps) {
            touch(s.phase, s.x, 60);
            EXPECT_EQ(b->isHighlighted(), s.highlighted)
                << static_cast<int>(s.phase) << " at " << s.x;
            EXPECT_STREQ(b->shownState(), s.highlighted ? "pressed" : "normal");
        }
        EXPECT_EQ(events_, c.events);
        EXPECT_EQ(clicks_, c.clicks);
    }
}

TEST_F(ButtonTest, DisabledButtonsIgnoreTouchesAndLookGrey) {
    Button* b = makeButton();
    b->setEnabled(false);
    EXPECT_FALSE(touch(TouchPhase::Began, 100, 60));
    touch(TouchPhase::Ended, 100, 60);
    EXPECT_TRUE(events_.empty());
    render();
    testart::expectPixels(frame_, {{100, 60, testart::kBlue}}, 0);

    // The normal picture is red, so its greyed form is a darker red; the tolerance of 2 leaves
    // room for rounding.
    b->loadTextureDisabled("");  // no disabled picture: the normal one, greyed
    render();
    testart::expectPixels(frame_, {{100, 60, engine::Color4B(128, 0, 0, 255)}}, 2);

    b->setEnabled(true);
    EXPECT_TRUE(touch(TouchPhase::Began, 100, 60));
    render();
    testart::expectPixels(frame_, {{100, 60, testart::kGreen}}, 0);
    touch(TouchPhase::Ended, 100, 60);
    EXPECT_EQ(clicks_, 1);
}

TEST_F(ButtonTest, NineSlicedButtonTakesItsSizeAndCentresItsTitle) {
    Button* b = makeButton();
    b->setScale9Enabled(true);
    b->setContentSize(engine::Size(100, 40));  // now 50..150 x 40..80
    b->setTitleText("确定");
    EXPECT_EQ(b->getContentSize(), engine::Size(100, 40));
    // The title's position is in the button's own coordinates: half of 100 x 40 is (50, 20).
    EXPECT_EQ(b->getTitleRenderer()->getPosition(), engine::Vec2(50, 20));
    render();
    // Two points lie 2 units inside opposite corners and the third lies 2 units outside the left
    // edge.
    testart::expectPixels(
        frame_, {{52, 42, testart::kRed}, {148, 78, testart::kRed}, {48, 60, testart::kBlack}});
    EXPECT_TRUE(touch(TouchPhase::Began, 145, 75)) << "the touch area grows with the size";
    touch(TouchPhase::Ended, 145, 75);
    EXPECT_EQ(clicks_, 1);
}

TEST_F(ButtonTest, CallbackMayRemoveTheButton) {
    Button* b = makeButton();
    // The button leaves the tree in the middle of its own touch handling, so that handling has to
    // finish without counting on the parent's reference.
    b->addClickEventListener(
        [](engine::Ref* sender) { static_cast<Button*>(sender)->removeFromParent(); });
    touch(TouchPhase::Began, 100, 60);
    touch(TouchPhase::Ended, 100, 60);
    EXPECT_EQ(root_->getChildrenCount(), 0u);
    frames(1);
}

}  // namespace
