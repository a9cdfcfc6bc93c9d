// The message strip, the coin bar and the modal confirm dialog.
#include <gtest/gtest.h>

#include <climits>

#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "shell/Layer_MessageBox.h"
#include "shell/Sprite_MessageBox.h"
#include "shell/Sprite_MoneyBar.h"
#include "tests/support/HeadlessScreen.h"

namespace {

using testutil::HeadlessScreen;

// Drives the strip, the coin bar and the dialog on a headless screen, where time moves only
// through advance and input comes from dispatched touches and keys. The strip and bar tests build
// a screen of their own. The dialog tests share a fixture that puts a listening table node below
// the dialog and counts what reaches it, so a count of zero shows that the dialog kept the input.
// They set m_modal before sending input, because that flag decides who gets it.
TEST(MessageBoxStripTest, ASecondMessageRestartsTheTime) {
    HeadlessScreen screen;
    Sprite_MessageBox* strip = Sprite_MessageBox::create();
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->getLocalZOrder(), Sprite_MessageBox::kZOrder);
    // Hidden to begin with, so the visibility checked below has to come from showMessage.
    strip->setVisible(false);
    screen.scene()->addChild(strip);
    strip->showMessage("first", 2, false);
    screen.advance(1);
    strip->showMessage("second", 2, false);
    // Now 2.9 seconds after the first message but only 1.9 after the second. A timer left running
    // from the first would have hidden the strip at 2; the next 0.2 takes the second to 2.1, past
    // its time.
    screen.advance(1.9);
    EXPECT_TRUE(strip->isVisible());
    EXPECT_EQ(strip->label()->getString(), "second");
    screen.advance(0.2);
    EXPECT_FALSE(strip->isVisible());
    EXPECT_EQ(strip->getParent(), screen.scene());  // hidden, still attached
}

TEST(MessageBoxStripTest, CanRemoveItselfWhenDone) {
    HeadlessScreen screen;
    // The reference held here keeps the strip alive once it has left the scene, so getParent can
    // still be called on it.
    engine::RefPtr<Sprite_MessageBox> strip = Sprite_MessageBox::create();
    screen.scene()->addChild(strip.get());
    strip->showMessage("bye", 0.5f, true);
    screen.advance(0.6);
    EXPECT_EQ(strip->getParent(), nullptr);
}

TEST(MoneyBarTest, ShowsAnyAmount) {
    HeadlessScreen screen;
    Sprite_MoneyBar* bar = Sprite_MoneyBar::create();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->m_amount->getString(), "0");
    for (auto [amount, text] : {std::pair{-5, "-5"}, std::pair{INT_MAX, "2147483647"}}) {
        bar->setCoin(amount);
        EXPECT_EQ(bar->m_amount->getString(), text);
    }
    // Measured after the ten-digit amount was set, so the places below also hold with a long text:
    // icon 8 from the left, button 12 in from the right edge, amount in the middle.
    const engine::Size size = bar->getContentSize();
    EXPECT_FLOAT_EQ(bar->m_coinIcon->getPositionX(), 8);
    EXPECT_FLOAT_EQ(bar->m_addButton->getPositionX(), size.width - 12);
    EXPECT_FLOAT_EQ(bar->m_amount->getPositionX(), size.width / 2);
}

class ConfirmDialogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The table below the dialog, listening to every touch and key.
        table_ = engine::Node::create();
        screen_.scene()->addChild(table_);
        auto* touches = engine::EventListenerTouchOneByOne::create();
        // Returning true claims the touch. Only the beginning is counted, so one tap adds one.
        touches->onTouchBegan = [this](engine::Touch*, engine::Event*) {
            ++tableTouches_;
            return true;
        };
        auto* keys = engine::EventListenerKeyboard::create();
        keys->onKeyPressed = [this](engine::KeyCode, engine::Event*) { ++tableKeys_; };
        auto* input = engine::EventDispatcher::getInstance();
        input->addEventListenerWithSceneGraphPriority(touches, table_);
        input->addEventListenerWithSceneGraphPriority(keys, table_);
        dialog_ = Layer_MessageBox::create();
        // A fatal failure in SetUp makes the test framework skip the test body, so the tests can
        // use dialog_ without checking it.
        ASSERT_NE(dialog_, nullptr);
        screen_.scene()->addChild(dialog_, 100);
    }
    void tapAt(engine::Vec2 at) {
        HeadlessScreen::touch(engine::TouchPhase::Began, at);
        HeadlessScreen::touch(engine::TouchPhase::Ended, at);
    }

    HeadlessScreen screen_;
    engine::Node* table_ = nullptr;
    Layer_MessageBox* dialog_ = nullptr;
    int tableTouches_ = 0;
    int tableKeys_ = 0;
};

TEST_F(ConfirmDialogTest, AModalDialogKeepsTouchesAndKeysFromTheTable) {
    dialog_->m_modal = true;
    tapAt({20, 20});
    engine::EventDispatcher::getInstance()->dispatchKey(engine::KeyCode::Back, true);
    EXPECT_EQ(tableTouches_, 0);
    EXPECT_EQ(tableKeys_, 0);

    dialog_->m_modal = false;
    // The same tap and key as before, with only the flag changed. The counters still stand at 0,
    // so 1 means that this input alone got through.
    tapAt({20, 20});
    engine::EventDispatcher::getInstance()->dispatchKey(engine::KeyCode::Back, true);
    EXPECT_EQ(tableTouches_, 1);
    EXPECT_EQ(tableKeys_, 1);
}

// The back key answers a modal question as its cancel button does; without the modal flag the
// key is the table's.
TEST_F(ConfirmDialogTest, TheBackKeyCancelsAModalQuestion) {
    int confirmed = 0, cancelled = 0;
    dialog_->m_confirm->addClickEventListener([&](engine::Ref*) { ++confirmed; });
    dialog_->m_cancel->addClickEventListener([&](engine::Ref*) { ++cancelled; });
    auto& input = *engine::EventDispatcher::getInstance();
    dialog_->m_modal = true;
    input.dispatchKey(engine::KeyCode::Back, true);
    // Press and release are both sent, so a dialog that answered to each of them would show 2
    // here.
    input.dispatchKey(engine::KeyCode::Back, false);
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(confirmed, 0);
    EXPECT_EQ(tableKeys_, 0);

    dialog_->m_modal = false;
    input.dispatchKey(engine::KeyCode::Back, true);
    input.dispatchKey(engine::KeyCode::Back, false);
    // The counts run on from the modal half: cancelled stays at 1, while the table gets its first
    // key.
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(tableKeys_, 1);
}

TEST_F(ConfirmDialogTest, ButtonsRunTheActionsTheirUserAttached) {
    dialog_->m_modal = true;
    dialog_->m_text->setString("返回主界面吗？");
    int confirmed = 0, cancelled = 0;
    dialog_->m_confirm->addClickEventListener([&](engine::Ref*) { ++confirmed; });
    dialog_->m_cancel->addClickEventListener([&](engine::Ref*) { ++cancelled; });
    tapAt(HeadlessScreen::centreOf(dialog_->m_confirm));
    EXPECT_EQ(confirmed, 1);
    // Cancel still answers after confirm was tapped, so a click runs the attached action and
    // leaves the dialog in place.
    tapAt(HeadlessScreen::centreOf(dialog_->m_cancel));
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(tableTouches_, 0);
    EXPECT_FLOAT_EQ(dialog_->m_confirm->getScale(), 0.8f);
    // The title is scaled up by 1 / 0.8 = 1.25 inside a button scaled to 0.8, and 0.8 x 1.25 = 1,
    // so the text keeps its natural size.
    EXPECT_FLOAT_EQ(dialog_->m_confirm->titleSprite()->getScale(), 1 / 0.8f);
    EXPECT_EQ(dialog_->m_confirm->titleSprite()->getSpriteFrame()->getName(), "img_tck_zi_qr.png");
    EXPECT_EQ(dialog_->getOpacity(), 128);
    EXPECT_TRUE(engine::missingPictures().empty());
}

}  // namespace
