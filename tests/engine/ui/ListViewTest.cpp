#include "engine/ui/ListView.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "tests/engine/ui/UiFixture.h"

using engine::Vec2;
using engine::ui::ListView;

namespace {

class ListViewTest : public UiFixture {
  protected:
    // A 100 x 100 list at (50, 10) of ten 80 x 40 items, 10 apart: 490 tall, 390 to scroll.
    ListView* makeList() {
        ListView* list = ListView::create();
        list->setContentSize(engine::Size(100, 100));
        list->setPosition(50, 10);
        list->setItemsMargin(10);
        const std::string red = solidPicture("red.png", 80, 40, testart::kRed);
        const std::string blue = solidPicture("blue.png", 80, 40, testart::kBlue);
        for (int i = 0; i < 10; ++i) {
            engine::ui::Button* item = engine::ui::Button::create(i % 2 ? blue : red);
            item->addClickEventListener([this, i](engine::Ref*) { clicked_.push_back(i); });
            list->pushBackCustomItem(item);
        }
        root_->addChild(list);
        return list;
    }
    std::vector<int> clicked_;
};

TEST_F(ListViewTest, ItemsStackFromTheTopAndOnlyTheWindowIsDrawn) {
    ListView* list = makeList();
    EXPECT_FLOAT_EQ(list->getMaxScroll(), 390);
    EXPECT_FLOAT_EQ(list->getScrollOffset(), 0);
    render();
    // On screen the list covers 50..150 x 10..110. Item 0 (red) fills y 70..110, item 1 (blue)
    // 20..60, item 2 would reach from -30 to 10 and is clipped away.
    testart::expectPixels(frame_,
                          {{100, 105, testart::kRed},
                           {100, 75, testart::kRed},
                           {100, 65, testart::kBlack},
                           {100, 25, testart::kBlue},
                           {100, 15, testart::kBlack},
                           {100, 5, testart::kBlack},
                           {55, 100, testart::kBlack},
                           {100, 111, testart::kBlack}},
                          0);

    list->jumpToBottom();
    render();
    // Item 9 at the bottom (blue, 10..50), item 8 above it (red, 60..100), item 7 clipped above.
    testart::expectPixels(frame_,
                          {{100, 15, testart::kBlue},
                           {100, 5, testart::kBlack},
                           {100, 80, testart::kRed},
                           {100, 105, testart::kBlack},
                           {100, 115, testart::kBlack}},
                          0);
}

TEST_F(ListViewTest, DraggingAnItemScrollsInsteadOfClicking) {
    ListView* list = makeList();
    engine::ui::Button* first = static_cast<engine::ui::Button*>(list->getItem(0));
    touch(engine::TouchPhase::Began, 100, 90);
    EXPECT_TRUE(first->isHighlighted());
    frames(1);
    touch(engine::TouchPhase::Moved, 100, 95);
    EXPECT_TRUE(first->isHighlighted()) << "a small wobble is still a tap";
    frames(1);
    touch(engine::TouchPhase::Moved, 100, 130);
    EXPECT_FALSE(first->isHighlighted());
    touch(engine::TouchPhase::Ended, 100, 130);
    EXPECT_TRUE(clicked_.empty());
    EXPECT_GT(list->getScrollOffset(), 20);

    // A tap on an item still clicks it, and items scrolled out of the window cannot be hit.
    list->jumpToTop();
    touch(engine::TouchPhase::Began, 100, 30);
    touch(engine::TouchPhase::Ended, 100, 30);
    touch(engine::TouchPhase::Began, 100, 0);  // where item 2 is, below the window
    touch(engine::TouchPhase::Ended, 100, 0);
    EXPECT_EQ(clicked_, std::vector<int>{1});
}

TEST_F(ListViewTest, PullsPastTheEndsSpringBackAndFlicksGlide) {
    struct Case {
        const char* name;
        float dragBy;    // finger travel, up is positive
        int steps;       // frames the drag takes
        float settleAt;  // scroll offset once everything stops
    };
    for (Case c : {Case{"pull down past the top", -300, 10, 0},
                   Case{"pull up past the bottom", 900, 10, 390}}) {
        SCOPED_TRACE(c.name);
        root_->removeAllChildren();
        ListView* list = makeList();
        drag(Vec2(10 + 50, 60), Vec2(60, 60 + c.dragBy), c.steps);
        frames(240);
        EXPECT_FALSE(list->isScrolling());
        EXPECT_FLOAT_EQ(list->getScrollOffset(), c.settleAt);
    }

    root_->removeAllChildren();
    ListView* list = makeList();
    drag(Vec2(60, 20), Vec2(60, 80), 3);  // a quick flick up: 60 units in 3 frames
    const float released = list->getScrollOffset();
    frames(10);
    EXPECT_GT(list->getScrollOffset(), released + 20) << "it glides on";
    frames(600);
    EXPECT_FALSE(list->isScrolling());
    EXPECT_GE(list->getScrollOffset(), 0);
    EXPECT_LE(list->getScrollOffset(), 390);

    // Without bounce the list never leaves its range, even mid-drag.
    list->setBounceEnabled(false);
    list->jumpToTop();
    touch(engine::TouchPhase::Began, 60, 60);
    touch(engine::TouchPhase::Moved, 60, 20);
    EXPECT_FLOAT_EQ(list->getScrollOffset(), 0);
    touch(engine::TouchPhase::Ended, 60, 20);
}

TEST_F(ListViewTest, RemovingItemsKeepsTheRestInPlace) {
    ListView* list = makeList();
    list->removeItem(0);
    list->removeItem(99);
    EXPECT_EQ(list->getItems().size(), 9u);
    EXPECT_FLOAT_EQ(list->getMaxScroll(), 340);
    list->removeAllItems();
    EXPECT_FLOAT_EQ(list->getMaxScroll(), 0);
    render();
    testart::expectPixels(frame_, {{100, 60, testart::kBlack}}, 0);
}

}  // namespace
