// Small buttons reach a finger: with a minimum touch size set, a touch beside a button drawn
// smaller still presses it, the nearest of two neighbours wins, and nothing is reached through
// a panel that takes every touch.
#include <string>
#include <vector>

#include "engine/input/EventListener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "tests/engine/ui/UiFixture.h"

using engine::TouchPhase;
using engine::ui::Button;

namespace {

class TouchReachTest : public UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        director().setMinimumTouchSize(44);  // the window shows one design unit a point
    }
    // A 40 x 20 button centred at (x, y) on `parent`, counting its clicks under its name.
    Button* button(const std::string& name, float x, float y, engine::Node* parent = nullptr) {
        Button* b = Button::create(solidPicture(name + ".png", 40, 20, testart::kRed));
        b->setName(name);
        b->setPosition(x, y);
        b->addClickEventListener([this, name](engine::Ref*) { clicked_.push_back(name); });
        (parent ? parent : root_.get())->addChild(b);
        return b;
    }
    // A tap at (x, y); gives the names clicked by it.
    std::vector<std::string> tap(float x, float y) {
        clicked_.clear();
        touch(TouchPhase::Began, x, y);
        touch(TouchPhase::Ended, x, y);
        return clicked_;
    }
    std::vector<std::string> clicked_;
};

using Names = std::vector<std::string>;

TEST_F(TouchReachTest, ATouchBesideASmallButtonPressesItOnlyWhenAMinimumIsSet) {
    button("b", 100, 60);  // drawn 80..120 x 50..70, reached 76..124 x 26..94
    struct Case {
        float minimum;
        float x, y;
        Names clicked;
    };
    const std::vector<Case> cases = {
        {44, 100, 60, {"b"}}, {44, 100, 93, {"b"}}, {44, 100, 27, {"b"}},
        {44, 123, 60, {"b"}}, {44, 100, 96, {}},    {44, 126, 60, {}},
        {0, 100, 60, {"b"}},  {0, 100, 72, {}},     {60, 100, 109, {"b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "minimum " << c.minimum << " at " << c.x << "," << c.y);
        director().setMinimumTouchSize(c.minimum);
        EXPECT_EQ(tap(c.x, c.y), c.clicked);
    }
}

TEST_F(TouchReachTest, TheMinimumIsInWindowPointsWhateverTheScale) {
    Button* b = button("b", 100, 60);
    director().setFrameSize(480, 270);         // half a point a design unit: 44 points are 88 units
    const engine::Rect area = b->touchArea();  // short by 48 x 68 units: that much each side
    EXPECT_FLOAT_EQ(area.size.width, 40 + 2 * 48);
    EXPECT_FLOAT_EQ(area.size.height, 20 + 2 * 68);
    EXPECT_FLOAT_EQ(area.getMidX(), 100);
    EXPECT_FLOAT_EQ(area.getMidY(), 60);
    EXPECT_EQ(tap(100, 137), Names{"b"});
    EXPECT_EQ(tap(100, 139), Names{});
    director().setFrameSize(960, 540);
    EXPECT_EQ(tap(100, 137), Names{});
}

TEST_F(TouchReachTest, TheNearerOfTwoNeighboursWinsAndATouchOnOneIsAlwaysItsOwn) {
    // Drawn 50..70 and 74..94 high, 4 units apart; each reaches well into the other. The upper
    // one is drawn later, so it hears first.
    button("lower", 100, 60);
    button("upper", 100, 84);
    struct Case {
        float y;
        Names clicked;
    };
    const std::vector<Case> cases = {
        {60, {"lower"}},  // on the lower one, inside the upper one's reach
        {68, {"lower"}}, {71, {"lower"}},
        {73, {"upper"}}, {76, {"upper"}},  // on the upper one, inside the lower one's reach
        {96, {"upper"}}, {45, {"lower"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        EXPECT_EQ(tap(100, c.y), c.clicked);
        auto* target =
            engine::EventDispatcher::getInstance()->touchTargetAt(engine::Vec2(100, c.y));
        ASSERT_NE(target, nullptr);
        EXPECT_EQ(target->getNode()->getName(), c.clicked.front());
    }
}

TEST_F(TouchReachTest, APanelTakingEveryTouchHidesWhatLiesBehindButItsOwnButtonsReach) {
    button("behind", 100, 20);  // drawn 10..30, reached -14..54
    engine::Node* panel = engine::Node::create();
    root_->addChild(panel);
    int panelTouches = 0;
    auto* all = engine::EventListenerTouchOneByOne::create();
    all->setSwallowTouches(true);
    all->onTouchBegan = [&panelTouches](engine::Touch*, engine::Event*) {
        ++panelTouches;
        return true;
    };
    engine::EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(all, panel);
    button("close", 100, 90, panel);  // drawn 80..120 x 80..100, reached 76..124 x 56..124

    EXPECT_EQ(tap(100, 20), Names{});  // on the button behind: the panel's
    EXPECT_EQ(tap(100, 40), Names{});  // in its margin: the panel's too
    EXPECT_EQ(panelTouches, 2);
    // In the close button's margin, nearer the button behind: the close button's.
    EXPECT_EQ(tap(100, 57), Names{"close"});
    EXPECT_EQ(panelTouches, 2);
}

TEST_F(TouchReachTest, DisabledHiddenEmptyAndClippedWidgetsReachNothing) {
    Button* disabled = button("disabled", 100, 84);
    disabled->setEnabled(false);
    button("lower", 100, 60);
    // Nearer the disabled one, yet the enabled one takes it.
    EXPECT_EQ(tap(100, 76), Names{});  // on the disabled one: nothing
    EXPECT_EQ(tap(100, 72), Names{"lower"});

    Button* hidden = button("hidden", 300, 60);
    hidden->setVisible(false);
    EXPECT_EQ(tap(300, 72), Names{});

    Button* empty = Button::create();
    empty->setPosition(500, 60);
    int emptyClicks = 0;
    empty->addClickEventListener([&emptyClicks](engine::Ref*) { ++emptyClicks; });
    root_->addChild(empty);
    tap(501, 61);
    tap(505, 65);
    EXPECT_EQ(emptyClicks, 0);

    // A clipping parent's edge bounds the margin: 700..740 x 50..70 inside a clip 690..750 x
    // 40..80.
    auto* clip = engine::ui::Layout::create();
    clip->setContentSize(engine::Size(60, 40));
    clip->setPosition(690, 40);
    clip->setClippingEnabled(true);
    root_->addChild(clip);
    button("clipped", 30, 20, clip);
    EXPECT_EQ(tap(720, 76), Names{"clipped"});
    EXPECT_EQ(tap(720, 81), Names{});
}

TEST_F(TouchReachTest, AFingerBegunInTheMarginStaysOnTheButtonWhileItRestsThere) {
    Button* b = button("b", 100, 60);
    clicked_.clear();
    touch(TouchPhase::Began, 100, 78);
    EXPECT_TRUE(b->isHighlighted());
    touch(TouchPhase::Moved, 101, 80);
    EXPECT_TRUE(b->isHighlighted());
    touch(TouchPhase::Ended, 101, 80);
    EXPECT_EQ(clicked_, Names{"b"});

    clicked_.clear();
    touch(TouchPhase::Began, 100, 78);
    touch(TouchPhase::Moved, 100, 100);
    EXPECT_FALSE(b->isHighlighted());
    touch(TouchPhase::Ended, 100, 100);
    EXPECT_EQ(clicked_, Names{});
}

}  // namespace
