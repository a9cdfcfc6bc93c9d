// The settings panel over a running screen: live volumes, stored on close, the service dialog.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/render/Label.h"
#include "engine/testing/NodeQuery.h"
#include "profile/Preferences.h"
#include "shell/AppDelegate.h"
#include "shell/PanelFit.h"
#include "table/GameSet.h"
#include "tests/support/HeadlessScreen.h"
#include "tests/table/SliderDrag.h"

namespace {

// Drives the settings panel with simulated drags, taps and back keys on a headless scene, then
// compares what the panel shows, what the audio engine plays, what the record in memory holds and
// what the files contain. Volumes take effect while a slider moves but reach the record and the
// save file only on close, whereas the choice rows store at each tap through Preferences. The
// fixture starts the record from known volumes, and most tests find nodes by name, so those names
// are part of what the tests rely on. A second fixture repeats the layout checks on a phone-shaped
// screen.
class GameSetTest : public ::testing::Test {
  protected:
    // The members are already built when this body runs, so record() may be used here. 40 and 70
    // differ on purpose: a panel that mixed up music and effects would fail the slider checks.
    GameSetTest() {
        record().defaultValue();
        record().m_musicVolume = 40;
        record().m_effectVolume = 70;
    }

    SaveData& record() { return app.getSaveData(); }
    engine::Node* find(const char* name) { return engine::findNodeByName(screen.scene(), name); }
    // The pointer is for use while the panel is open. Tests that close it read the slider values
    // they need first, and afterwards look at the record or search the scene again.
    GameSet* open() {
        GameSet* panel = GameSet::create();
        screen.scene()->addChild(panel);
        return panel;
    }
    void slide(engine::ui::Slider* slider, int percent) {
        dragSliderTo(screen.bot, slider, percent);
    }

    // Members are built in this order and destroyed in reverse, so the screen exists before the
    // AppDelegate and outlives it.
    testutil::HeadlessScreen screen;
    AppDelegate app;
    engine::AudioEngine& audio = engine::AudioEngine::getInstance();
};

TEST_F(GameSetTest, SlidersStartAtTheStoredVolumesAndShowTheName) {
    // The byte 0xff occurs in no valid UTF-8 text. The label is compared with what the record
    // returns rather than with this literal, so the panel has to show the stored name unchanged.
    record().setName("\xe5\xb0\x8f\xe6\x98\x8e\xff");  // a broken tail is only drawn
    GameSet* panel = open();
    EXPECT_EQ(panel->m_musicSlider->getPercent(), 40);
    EXPECT_EQ(panel->m_effectSlider->getPercent(), 70);
    EXPECT_EQ(dynamic_cast<engine::Label*>(find("name"))->getString(), record().name());
    screen.bot.advanceFrames(1);
}

TEST_F(GameSetTest, TheLongestNameStaysInsideItsBox) {
    // W is among the widest letters, so a full-length row of them strains the box the most. Both
    // ends are compared in world space because the label and its parent box measure in different
    // local coordinates.
    record().setName(std::string(SaveData::kNameSize - 1, 'W'));
    open();
    const engine::Node* name = find("name");
    const engine::Node* box = name->getParent();
    EXPECT_GT(name->convertToWorldSpace({0, 0}).x, box->convertToWorldSpace({0, 0}).x);
    EXPECT_LT(name->convertToWorldSpace({name->getContentSize().width, 0}).x,
              box->convertToWorldSpace({box->getContentSize().width, 0}).x);
}

TEST_F(GameSetTest, SlidersActAtOnceAndCloseStoresAndSaves) {
    const std::string path = SaveData::defaultPath();
    // Puts the starting volumes into the file, so the load made while the panel is open has
    // something to read and can show that it still holds 40.
    ASSERT_TRUE(record().save());
    GameSet* panel = open();
    int closed = 0;
    panel->setOnClosed([&] { ++closed; });

    slide(panel->m_musicSlider, 90);
    // The tolerance lets the drag land one percent off: 0.89 to 0.91 passes for 90. That is why
    // the later checks use the percent read back from the slider and not the 90 that was asked
    // for.
    EXPECT_NEAR(audio.getBackgroundMusicVolume(), 0.90f, 0.011f);
    slide(panel->m_effectSlider, 10);
    EXPECT_NEAR(audio.getEffectsVolume(), 0.10f, 0.011f);
    const int music = panel->m_musicSlider->getPercent();
    const int effect = panel->m_effectSlider->getPercent();
    // Nothing is stored while the panel is open.
    EXPECT_EQ(record().m_musicVolume, 40);
    SaveData onDisk;
    ASSERT_TRUE(onDisk.load(path));
    EXPECT_EQ(onDisk.m_musicVolume, 40);

    ASSERT_TRUE(screen.tap(find("close")));
    EXPECT_EQ(find("GameSet"), nullptr);
    // The callback has to run exactly once for a close, so a counter is used and not a flag.
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(record().m_musicVolume, music);
    EXPECT_EQ(record().m_effectVolume, effect);
    ASSERT_TRUE(onDisk.load(path));
    EXPECT_EQ(onDisk.m_musicVolume, music);
    EXPECT_EQ(onDisk.m_effectVolume, effect);
    EXPECT_EQ(screen.touchesBeneath, 0);

    // The next panel starts where this one was left.
    panel = open();
    EXPECT_EQ(panel->m_musicSlider->getPercent(), music);
    EXPECT_EQ(panel->m_effectSlider->getPercent(), effect);
}

// The engine's volumes are set after the panel opens and no slider is touched, so close has to
// store what the engine holds at that moment. Rounding matters: 29 * 0.01f lies just below 0.29,
// and cutting off the fraction could store 28. The effects run the other way, 100 - percent, so
// the two values differ everywhere except at 50 and swapped fields would show.
TEST_F(GameSetTest, EveryPercentSurvivesTheRoundTrip) {
    for (int percent = 0; percent <= 100; ++percent) {
        GameSet* panel = open();
        audio.setBackgroundMusicVolume(percent * 0.01f);
        audio.setEffectsVolume((100 - percent) * 0.01f);
        panel->close();
        ASSERT_EQ(record().m_musicVolume, percent);
        ASSERT_EQ(record().m_effectVolume, 100 - percent);
    }
}

TEST_F(GameSetTest, BackKeyClosesAndNothingBeneathHearsIt) {
    // Paused by hand, as the table is while its settings are open. The check after the key shows
    // that closing also ends the pause and does not merely remove the panel.
    engine::Director::getInstance()->pause();
    GameSet* panel = open();
    audio.setBackgroundMusicVolume(0.25f);
    ASSERT_TRUE(screen.bot.tap(20, 20));
    ASSERT_TRUE(screen.bot.keyBack());
    EXPECT_EQ(find("GameSet"), nullptr);
    EXPECT_EQ(record().m_musicVolume, 25);
    EXPECT_FALSE(engine::Director::getInstance()->isPaused());
    EXPECT_EQ(screen.touchesBeneath, 0);
    EXPECT_EQ(screen.keysBeneath, 0);
    (void)panel;
}

TEST_F(GameSetTest, ServiceButtonOpensTheServiceDialogAboveThePanel) {
    open();
    ASSERT_TRUE(screen.tap(find("service")));
    ASSERT_NE(find("serviceDialog"), nullptr);
    // The dialog takes the back key: the panel stays open beneath it.
    ASSERT_TRUE(screen.bot.keyBack());
    // One press must reach one layer only; had both acted on it, the panel would be gone too.
    EXPECT_NE(find("GameSet"), nullptr);
}

TEST_F(GameSetTest, TheHintRowShowsTheStoredChoiceAndATapStoresTheOther) {
    // Preferences are shared by the whole process, so changes from an earlier test could still be
    // in memory. Reloading takes the values from the file before the panel reads them.
    Preferences::reload();
    open();
    // The same label is read again after the tap, so a row has to change its text in place;
    // rebuilding the row would leave this pointer stale.
    auto* value = dynamic_cast<engine::Label*>(find("discardHintValue"));
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->getString(), "关");
    ASSERT_TRUE(screen.tap(find("discardHint")));
    EXPECT_EQ(value->getString(), "开");
    EXPECT_TRUE(Preferences::current().discardHint);
    Preferences::reload();  // read back from the file
    EXPECT_TRUE(Preferences::current().discardHint);
    ASSERT_TRUE(screen.tap(find("discardHint")));
    EXPECT_FALSE(Preferences::current().discardHint);
}

TEST_F(GameSetTest, TheAutoPlayRowStoresItsOwnKeyOnly) {
    Preferences::reload();
    open();
    auto* value = dynamic_cast<engine::Label*>(find("autoPlayAfterTimeOutsValue"));
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->getString(), "关");
    ASSERT_TRUE(screen.tap(find("autoPlayAfterTimeOuts")));
    EXPECT_EQ(value->getString(), "开");
    Preferences::reload();
    EXPECT_TRUE(Preferences::current().autoPlayAfterTimeOuts);
    // Checked after the reload, so it covers the file as well: switching one row on must not write
    // the other row's choice.
    EXPECT_FALSE(Preferences::current().discardHint);
    ASSERT_TRUE(screen.tap(find("autoPlayAfterTimeOuts")));
    EXPECT_FALSE(Preferences::current().autoPlayAfterTimeOuts);
}

TEST_F(GameSetTest, TheStrengthRowGoesRoundItsFourLevelsAndStoresEach) {
    Preferences::reload();
    open();
    auto* value = dynamic_cast<engine::Label*>(find("robotStrengthValue"));
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->getString(), "简单");
    // The texts expected after each tap, starting from the first level. The fourth tap wraps round
    // to where the row began, which is why the stored level must be 0 after the loop.
    for (const char* shown : {"普通", "困难", "大师", "简单"}) {
        ASSERT_TRUE(screen.tap(find("robotStrength")));
        EXPECT_EQ(value->getString(), shown);
        // Taken before the reload, so the comparison sets the value in memory against the one read
        // from the file.
        const int stored = Preferences::current().robotStrength;
        Preferences::reload();  // read back from the file
        EXPECT_EQ(Preferences::current().robotStrength, stored) << shown;
    }
    EXPECT_EQ(Preferences::current().robotStrength, 0);
}

TEST_F(GameSetTest, EveryRowAndButtonLiesWithinThePanelAndThePanelOnTheScreen) {
    open();
    screen.bot.advanceFrames(1);
    const engine::Node* panel = find("panel");
    ASSERT_NE(panel, nullptr);
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const engine::Rect screenRect(0, 0, visible.width, visible.height);
    const engine::Rect panelRect = panel->getBoundingBox();
    // Header, close button and all: nothing pokes off the screen.
    for (const engine::Node* child : panel->getChildren()) {
        // A bounding box is in the parent's coordinates, here the panel's, so both corners go
        // through the panel to world space before they are compared with the screen.
        const engine::Rect box = child->getBoundingBox();
        EXPECT_TRUE(
            screenRect.containsPoint(panel->convertToWorldSpace(box.origin)) &&
            screenRect.containsPoint(panel->convertToWorldSpace({box.getMaxX(), box.getMaxY()})))
            << child->getName();
    }
    // The play-aid boxes and the service button: each inside the panel, none over another or
    // over a divider of the rows above.
    std::vector<std::pair<std::string, engine::Rect>> boxes;
    // The boxes come from the panel's own table of rows, so a row added there is checked too,
    // provided its node carries the row's name.
    for (const auto& row : GameSet::choiceRows()) {
        boxes.emplace_back(row.name, find(row.name)->getBoundingBox());
    }
    boxes.emplace_back("service", find("service")->getBoundingBox());
    // Heights count upwards from the panel's bottom while row depths count down from its top,
    // hence the subtraction. The divider is taken as half a row step below the third row, and
    // every box must end beneath it.
    const float lowestDivider =
        panel->getContentSize().height - GameSet::kRowDepth[2] - GameSet::kRowStep / 2;
    for (size_t i = 0; i < boxes.size(); ++i) {
        const auto& [name, box] = boxes[i];
        EXPECT_GT(box.getMinX(), 0) << name;
        EXPECT_LT(box.getMaxX(), GameSet::kPanelWidth) << name;
        EXPECT_GT(box.getMinY(), 0) << name;
        EXPECT_LT(box.getMaxY(), lowestDivider) << name;
        // Starting at i + 1 compares each pair once and never a box with itself.
        for (size_t j = i + 1; j < boxes.size(); ++j) {
            EXPECT_FALSE(box.intersectsRect(boxes[j].second)) << name << " " << boxes[j].first;
        }
    }
    EXPECT_GE(panelRect.getMinY(), 0);
    EXPECT_LE(panelRect.getMaxY(), visible.height);
    // The service button stands clear of the frame's border, its caption dark on the yellow.
    EXPECT_GE(find("service")->getBoundingBox().getMinY(), 20);
    const auto* caption = dynamic_cast<const engine::Label*>(find("serviceCaption"));
    ASSERT_NE(caption, nullptr);
    const engine::Color4B& ink = caption->getTextColor();
    // The three channels add up to 765 for white and 0 for black, so a pale caption fails.
    EXPECT_LT(ink.r + ink.g + ink.b, 400);
}

TEST_F(GameSetTest, ScreenshotShowsEveryPicture) {
    record().setName("雀神小明");
    open();
    screen.bot.advanceFrames(1);
    EXPECT_TRUE(screen.screenshot("settings-panel.png"));
    // The streamed name is evaluated only when the check fails, so begin() is not dereferenced on
    // an empty collection.
    EXPECT_TRUE(screen.missing().empty()) << *screen.missing().begin();
}

// A phone held sideways (844 x 390 CSS pixels is 960 x 444 design units) asks for touch
// targets of 50 units: the play aids stand four to a line on a wider panel, every box a
// finger's target from its neighbours, and the panel fits the screen without shrinking.
class GameSetOnAPhoneTest : public ::testing::Test {
  protected:
    // 960 / 844 * 390 is about 443.6, rounded up to a height of 444 design units.
    testutil::HeadlessScreen screen{444};
    AppDelegate app;
};

TEST_F(GameSetOnAPhoneTest, ThePlayAidsStandAFingersTargetApartOnAPanelThatFits) {
    constexpr float kTarget = 50;
    // Set before the panel is created, so that the layout can take the minimum into account while
    // it is being built.
    engine::Director::getInstance()->setMinimumTouchSize(kTarget);
    app.getSaveData().defaultValue();
    GameSet* layer = GameSet::create();
    screen.scene()->addChild(layer);
    // As the screens that open it do: a panel with a part off the screen would shrink.
    FitPanelToScreen(layer);
    screen.bot.advanceFrames(1);
    const engine::Node* panel = engine::findNodeByName(screen.scene(), "panel");
    ASSERT_NE(panel, nullptr);
    // A scale of 1 shows that the fitting call found nothing to shrink, so the sizes below are the
    // panel's own.
    EXPECT_EQ(panel->getScaleX(), 1);
    EXPECT_EQ(panel->getScaleY(), 1);
    const engine::Rect panelRect = panel->getBoundingBox();
    EXPECT_GT(panelRect.size.width, GameSet::kPanelWidth);

    std::vector<std::pair<std::string, engine::Rect>> boxes;
    for (const auto& row : GameSet::choiceRows()) {
        boxes.emplace_back(row.name,
                           engine::findNodeByName(screen.scene(), row.name)->getBoundingBox());
    }
    boxes.emplace_back("service",
                       engine::findNodeByName(screen.scene(), "service")->getBoundingBox());
    for (size_t i = 0; i < boxes.size(); ++i) {
        const auto& [name, box] = boxes[i];
        EXPECT_GT(box.getMinX(), 0) << name;
        // Measured against the actual width, since the panel is wider here than kPanelWidth.
        EXPECT_LT(box.getMaxX(), panelRect.size.width) << name;
        EXPECT_GT(box.getMinY(), 0) << name;
        for (size_t j = i + 1; j < boxes.size(); ++j) {
            const engine::Rect& other = boxes[j].second;
            // Boxes with a horizontal gap between them pass at once. Those sharing some width must
            // have their centres 50 units apart in height: centres at 30 and 80 pass, at 30 and 70
            // they fail. The 0.01 absorbs float rounding.
            const bool besideEachOther =
                box.getMaxX() < other.getMinX() || other.getMaxX() < box.getMinX();
            EXPECT_TRUE(besideEachOther ||
                        std::fabs(box.getMidY() - other.getMidY()) >= kTarget - 0.01f)
                << name << " " << boxes[j].first;
        }
    }
    EXPECT_TRUE(screen.screenshot("settings-panel-phone.png"));
}

}  // namespace
