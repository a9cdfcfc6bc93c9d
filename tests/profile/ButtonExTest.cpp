// The picture-caption button: its caption follows the finger and keeps its natural size.
#include <gtest/gtest.h>

#include "engine/render/SpriteFrameCache.h"
#include "profile/ButtonEx.h"
#include "tests/support/HeadlessScreen.h"

namespace {

using testutil::HeadlessScreen;

// Checks which caption picture the button shows in each touch state, and how large it is drawn.
// SetUp puts one button with green textures into a headless scene. Each test then fills the
// button's style fields, calls redraw() so that they take effect, and reads the caption back by
// its frame name. Touches are injected at scene positions, so they pass through the button's real
// touch handling.
class ButtonExTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // PLIST textures are looked up by frame name, so the atlases have to be in the cache
        // before loadTextures() runs.
        engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile("Image/Common.plist");
        engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile("Image/MessageBox.plist");
        button_ = ButtonEx::create();
        ASSERT_NE(button_, nullptr);
        button_->loadTextures("btn_normal_lvse.png", "btn_pressed_lvse.png", "",
                              engine::ui::Widget::TextureResType::PLIST);
        button_->setPosition(300, 200);
        button_->addClickEventListener([this](engine::Ref*) { ++clicks_; });
        screen_.scene()->addChild(button_);
    }
    std::string caption() const { return button_->titleSprite()->getSpriteFrame()->getName(); }

    HeadlessScreen screen_;
    // Not deleted here: the scene holds the button once SetUp has added it.
    ButtonEx* button_ = nullptr;
    int clicks_ = 0;
};

TEST_F(ButtonExTest, TheCaptionFollowsTheFingerInAndOut) {
    button_->m_style.normal = ButtonEx::CharMapAttr("img_tck_zi_qr.png", 0, 0, '0');
    button_->m_style.pressed = ButtonEx::CharMapAttr("img_tck_zi_qr01.png", 0, 0, '0');
    button_->redraw();
    EXPECT_EQ(caption(), "img_tck_zi_qr.png");
    const engine::Vec2 inside = HeadlessScreen::centreOf(button_);
    // 400 units to the right has to clear the button's edge, or the Moved touch would not count as
    // leaving it.
    const engine::Vec2 outside = inside + engine::Vec2(400, 0);

    HeadlessScreen::touch(engine::TouchPhase::Began, inside);
    EXPECT_EQ(caption(), "img_tck_zi_qr01.png");
    EXPECT_TRUE(button_->isPressedDown());
    HeadlessScreen::touch(engine::TouchPhase::Moved, outside);
    EXPECT_EQ(caption(), "img_tck_zi_qr.png");
    // Coming back in before the release makes the touch end inside, which is what lets the single
    // click count.
    HeadlessScreen::touch(engine::TouchPhase::Moved, inside);
    EXPECT_EQ(caption(), "img_tck_zi_qr01.png");
    HeadlessScreen::touch(engine::TouchPhase::Ended, inside);
    EXPECT_EQ(caption(), "img_tck_zi_qr.png");
    EXPECT_FALSE(button_->isPressedDown());
    EXPECT_EQ(clicks_, 1);  // the button's own click handling is unchanged
}

TEST_F(ButtonExTest, AnEmptyPressedCaptionKeepsTheNormalOne) {
    button_->m_style.normal = ButtonEx::CharMapAttr("img_tck_zi_qx.png", 0, 0, '0');
    button_->redraw();
    // The pressed caption was left at its default, so the press has no picture to switch to.
    HeadlessScreen::touch(engine::TouchPhase::Began, HeadlessScreen::centreOf(button_));
    EXPECT_EQ(caption(), "img_tck_zi_qx.png");
    HeadlessScreen::touch(engine::TouchPhase::Cancelled, HeadlessScreen::centreOf(button_));
    EXPECT_EQ(caption(), "img_tck_zi_qx.png");
}

TEST_F(ButtonExTest, TheCaptionKeepsItsSizeOnAScaledButton) {
    button_->setScale(0.85f, 0.5f);
    button_->m_style.normal = ButtonEx::CharMapAttr("img_tck_zi_qr.png", 0, 0, '0');
    button_->redraw();
    // The caption inherits the button's scale, so it carries the inverse on each axis: 0.85 * (1 /
    // 0.85) = 1 and 0.5 * 2 = 1.
    EXPECT_FLOAT_EQ(button_->titleSprite()->getScaleX(), 1 / 0.85f);
    EXPECT_FLOAT_EQ(button_->titleSprite()->getScaleY(), 2.0f);
    const engine::Size size = button_->getContentSize();
    EXPECT_FLOAT_EQ(button_->titleSprite()->getPositionX(), size.width / 2);
    EXPECT_FLOAT_EQ(button_->titleSprite()->getPositionY(), size.height / 2);
}

TEST_F(ButtonExTest, TheSecondStyleIsUsedOnlyWhenSelected) {
    button_->m_style.normal = ButtonEx::CharMapAttr("img_tck_zi_qr.png", 0, 0, '0');
    button_->m_secondStyle.normal = ButtonEx::CharMapAttr("img_tck_zi_qx.png", 0, 0, '0');
    button_->redraw();
    EXPECT_EQ(caption(), "img_tck_zi_qr.png");
    // Filling the second style changed nothing above; this flag selects it, and the redraw applies
    // it.
    button_->m_useSecondStyle = true;
    button_->redraw();
    EXPECT_EQ(caption(), "img_tck_zi_qx.png");
}

}  // namespace
