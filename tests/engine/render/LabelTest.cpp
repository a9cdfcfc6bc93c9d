// System-font labels (the CJK font) and char-map labels.
#include "engine/render/Label.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/SystemFont.h"
#include "tests/support/RenderFixture.h"

using engine::Label;
using testart::kBlack;
using testart::kBlue;
using testart::kGreen;
using testart::kRed;

namespace {

// Checks how labels measure, fit, cut and draw their text, both with glyphs from a system font and
// with cells of a picture. A test makes a label, changes it and reads its content size and scale;
// where the pixels matter it adds the label to root_, renders and reads frame_. The font path, the
// text pixel scale and the MAHJONG_FONT variable are shared by the whole process, so the tests
// that change them put them back before they end.
class LabelTest : public RenderFixture {};

// Every machine draws the same glyphs: the game's own font, whatever else is installed, unless
// a setting or $MAHJONG_FONT names another file (the setting first).
TEST_F(LabelTest, DrawsWithTheGamesOwnFontUnlessOneIsNamed) {
    const char* before = std::getenv("MAHJONG_FONT");
    // Copied because the calls that change the environment below may invalidate the text getenv()
    // points to; after them `before` is only tested for null.
    const std::string saved = before ? before : "";
    const std::string named = dir_.path() + "named.ttc";
    // A second path to the same font gives a name that can be told apart from the game's own path
    // and still opens.
    std::filesystem::create_symlink(engine::kGameFontFile, named);

    ::unsetenv("MAHJONG_FONT");
    engine::setSystemFontPath("");
    EXPECT_EQ(engine::systemFontPath(), engine::kGameFontFile);
    ASSERT_NE(engine::systemFont(24), nullptr);
    // The family name is read from the opened font, so this checks the file itself and not just
    // its path.
    EXPECT_STREQ(TTF_FontFaceFamilyName(engine::systemFont(24)), "WenQuanYi Zen Hei");
    Label* label = Label::createWithSystemFont("四川麻将", "", 24);
    EXPECT_EQ(label->getContentSize().width, 4 * 24) << "a full-width character is 1 em";

    ::setenv("MAHJONG_FONT", named.c_str(), 1);
    engine::setSystemFontPath("");
    EXPECT_EQ(engine::systemFontPath(), named);
    // The variable still names the link here, so getting the game's file back shows that the
    // setting wins over it.
    engine::setSystemFontPath(engine::kGameFontFile);
    EXPECT_EQ(engine::systemFontPath(), engine::kGameFontFile);

    // A variable that was not set is removed again, not left behind with an empty value.
    if (before) {
        ::setenv("MAHJONG_FONT", saved.c_str(), 1);
    } else {
        ::unsetenv("MAHJONG_FONT");
    }
    engine::setSystemFontPath("");
}

TEST_F(LabelTest, RendersOncePerChangeOfText) {
    Label* label = Label::createWithSystemFont("血战到底", "", 20);
    // Read after creation, so only renders caused by the later calls are counted.
    const int first = label->getRenderCount();
    label->setString("血战到底");
    label->setTextColor(engine::Color4B(255, 0, 0, 255));
    label->setColor(engine::Color3B(0, 255, 0));
    label->setSystemFontSize(20);
    root_->addChild(label);
    render();
    render();
    // The same text, the same size, new colours and repeated frames all reuse the picture already
    // made.
    EXPECT_EQ(label->getRenderCount(), first);
    label->setString("血流成河");
    label->setSystemFontSize(30);
    // New text and a new size cost one render each, counted here without another frame being
    // drawn.
    EXPECT_EQ(label->getRenderCount(), first + 2);
}

TEST_F(LabelTest, LineBreaksAndBoxWidthShapeTheText) {
    // The height of a line comes from the font and need not be 20, so one line is measured as the
    // unit for the checks below.
    const float line = Label::createWithSystemFont("一", "", 20)->getContentSize().height;
    Label* twoLines = Label::createWithSystemFont("一\n二", "", 20);
    EXPECT_NEAR(twoLines->getContentSize().height, 2 * line, line * 0.3);

    // A height of 0 lets the box grow with its text. Three characters of 20 fit in 70, so ten need
    // four lines, while the reported width stays the box's 70 and not the 60 of the text.
    Label* boxed = Label::createWithSystemFont("一二三四五六七八九十", "", 20, engine::Size(70, 0));
    EXPECT_EQ(boxed->getContentSize().width, 70);
    EXPECT_GE(boxed->getContentSize().height, 3 * line * 0.9)
        << "ten characters of 20 wrap in 70 units";

    Label* fixedBox = Label::createWithSystemFont("一", "", 20, engine::Size(100, 50));
    EXPECT_EQ(fixedBox->getContentSize(), engine::Size(100, 50));
}

// A name of any length in its box: wider text is drawn smaller, whole; text that fits after a
// change, or once the width is taken away, is drawn at its size.
TEST_F(LabelTest, AFitWidthShrinksOnlyTextWiderThanIt) {
    Label* label = Label::createWithSystemFont("WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW", "", 20);
    const float natural = label->getContentSize().width;
    // The checks below mean something only if the text is wider than the limit.
    ASSERT_GT(natural, 120);
    label->setFitWidth(120);
    // The content size stays unscaled and the scale does the shrinking, so the width on screen is
    // their product.
    EXPECT_NEAR(label->getContentSize().width * label->getScaleX(), 120, 0.01);
    EXPECT_FLOAT_EQ(label->getScaleX(), label->getScaleY());
    label->setString("WW");
    EXPECT_FLOAT_EQ(label->getScale(), 1);
    // The limit outlives a change of text: it applies again without another setFitWidth().
    label->setString("WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW");
    EXPECT_NEAR(label->getContentSize().width * label->getScaleX(), 120, 0.01);
    label->setFitWidth(0);
    EXPECT_FLOAT_EQ(label->getScale(), 1);
}

// Below the smallest scale the text is cut at a whole character and ends in "…"; the label still
// holds the whole text, and a wider box shows it whole again.
TEST_F(LabelTest, TextThatWouldBeDrawnTooSmallIsCutWithAnEllipsis) {
    const std::string name = "一二三四五六七八九十一二三四五六七八九十";
    Label* label = Label::createWithSystemFont(name, "", 20);
    const float whole = label->getContentSize().width;
    // Twenty characters of 20 are about 400 wide and would need a scale of 0.25. The smallest
    // allowed is 0.5, so the text is cut to at most 100 / 0.5 = 200.
    label->setFitWidth(100, 0.5f);
    EXPECT_EQ(label->getString(), name);
    const float cut = label->getContentSize().width;
    EXPECT_LE(cut, 200) << "drawn at half size it fits 100";
    // With a whole width of 400 the bound is 200 - 2 * 20 = 160, which leaves room for the
    // ellipsis and one character that did not fit.
    EXPECT_GT(cut, 200 - 2 * whole / 20) << "as many whole characters as fit, and the ellipsis";
    EXPECT_NEAR(cut * label->getScale(), 100, 0.01);
    root_->addChild(label);
    render();
    label->setFitWidth(whole, 0.5f);
    EXPECT_FLOAT_EQ(label->getContentSize().width, whole);
    EXPECT_FLOAT_EQ(label->getScale(), 1);
    // A broken tail never makes the cut split or loop.
    label->setString("一二三四五六七八九十一二三四五六七八九十\xe4\xb8");
    // A smallest scale of 1 forbids shrinking, so the cut alone must bring the text down to 40,
    // about two characters.
    label->setFitWidth(40, 1);
    EXPECT_LE(label->getContentSize().width, 40.5f);
}

// Two characters of 20 make 40 units of ink in a box 200 wide, so they cover x from 0 to 40 on the
// left and from 160 to 200 on the right.
TEST_F(LabelTest, TextIsDrawnTintedWhereItsAlignmentPutsIt) {
    struct Case {
        engine::TextHAlignment alignment;
        int inkFrom;
        int inkTo;
    };
    for (Case c : {Case{engine::TextHAlignment::LEFT, 0, 40},
                   Case{engine::TextHAlignment::RIGHT, 160, 200}}) {
        // Removes the label of the previous case, whose ink would count as outside.
        root_->removeAllChildren();
        Label* label =
            Label::createWithSystemFont("田田", "", 20, engine::Size(200, 40), c.alignment);
        // With its corner at the frame's origin, the label's x is also the pixel's x.
        label->setAnchorPoint(engine::Vec2(0, 0));
        label->setTextColor(engine::Color4B(255, 0, 0, 255));
        root_->addChild(label);
        render();
        int inkInside = 0, inkOutside = 0;
        for (int x = 0; x < kWidth; ++x) {
            for (int y = 0; y < 40; ++y) {
                const engine::Color4B p = testart::pixelAt(frame_, x, y);
                EXPECT_TRUE(p.g == 0 && p.b == 0) << "red text only";
                (x >= c.inkFrom && x < c.inkTo ? inkInside : inkOutside) += p.r > 128;
            }
        }
        EXPECT_GT(inkInside, 40);
        EXPECT_EQ(inkOutside, 0);
    }
}

// The bytes cover values that never occur in UTF-8, characters broken off before their last byte
// and continuation bytes with no lead. The last render() has no expectation after it; the test
// passes if drawing such text returns.
TEST_F(LabelTest, InvalidUtf8AndEmptyTextAreHarmless) {
    Label* label =
        Label::createWithSystemFont(std::string("\xff\xfe\xe4\xb8", 4) + "ok\xc3", "", 20);
    root_->addChild(label);
    label->setString("");
    EXPECT_EQ(label->getContentSize().width, 0);
    label->setString(std::string("\x80\x80", 2));
    render();
}

TEST_F(LabelTest, MissingFontLeavesLabelsBlank) {
    std::vector<std::string> log;
    engine::setLogSink([&](const std::string& line) { log.push_back(line); });
    engine::setSystemFontPath(dir_.path() + "no-such-font.ttf");
    Label* label = Label::createWithSystemFont("字", "", 20);
    // The second label meets the same missing font, yet one log line is expected for both.
    Label::createWithSystemFont("字", "", 20);
    engine::setSystemFontPath("");
    // Read after the path is put back: a label made without a font stays blank, and only a new one
    // gets the glyphs.
    EXPECT_EQ(label->getContentSize().width, 0);
    EXPECT_EQ(log.size(), 1u);
    EXPECT_GT(Label::createWithSystemFont("字", "", 20)->getContentSize().width, 0)
        << "the game's font again";
}

TEST_F(LabelTest, CharMapDrawsGlyphsAndBlanksUnknownCharacters) {
    // Glyphs '0' red, '1' green, '2' blue, each 8 x 12.
    picture("digits.png", 24, 12, [](int x, int) {
        return x < 8 ? kRed : x < 16 ? kGreen : kBlue;
    });
    Label* number = Label::createWithCharMap("digits.png", 8, 12, '0');
    ASSERT_NE(number, nullptr);
    number->setString("2x10");
    // The unknown 'x' is blank but still takes a cell, so the width is 4 * 8 = 32.
    EXPECT_EQ(number->getContentSize(), engine::Size(32, 12));
    number->setAnchorPoint(engine::Vec2(0, 0));
    number->setPosition(10, 10);
    root_->addChild(number);
    render();
    // From x = 10 the cells start at 10, 18, 26 and 34, and each probe hits the middle of one. The
    // last, at 42, is the first pixel past the text.
    testart::expectPixels(
        frame_,
        {{14, 15, kBlue}, {22, 15, kBlack}, {30, 15, kGreen}, {38, 15, kRed}, {42, 15, kBlack}}, 0);

    // A missing picture, a cell without width and a cell taller than the 12-pixel picture each
    // give null instead of a label.
    EXPECT_EQ(Label::createWithCharMap("absent.png", 8, 12, '0'), nullptr);
    EXPECT_EQ(Label::createWithCharMap("digits.png", 0, 12, '0'), nullptr);
    EXPECT_EQ(Label::createWithCharMap("digits.png", 8, 13, '0'), nullptr);
}

TEST_F(LabelTest, SharperTextKeepsItsDesignSize) {
    const engine::Size normal = Label::createWithSystemFont("清晰文字", "", 20)->getContentSize();
    // The scale is set before the second label is made and reset before the checks. Glyphs made
    // with twice the pixels round differently, hence the 2 units of tolerance.
    engine::setTextPixelScale(2);
    const engine::Size sharp = Label::createWithSystemFont("清晰文字", "", 20)->getContentSize();
    engine::setTextPixelScale(1);
    EXPECT_NEAR(sharp.width, normal.width, 2);
    EXPECT_NEAR(sharp.height, normal.height, 2);
}

// A label drawn scaled down shows the pixels of the same label made at its final size: scaling
// the bigger picture down would drop strokes of small characters ("玩家" at 13 and 0.75).
TEST_F(LabelTest, ScaledTextIsDrawnAtTheSizeItAppears) {
    // The ink of the frame, cut to its bounding box, one luminance byte per pixel.
    auto ink = [this](float fontSize, float scale) {
        root_->removeAllChildren();
        Label* label = Label::createWithSystemFont("玩家", "", fontSize);
        label->setAnchorPoint(engine::Vec2(0, 0));
        label->setPosition(20, 20);
        label->setScale(scale);
        root_->addChild(label);
        render();
        // 13 * 0.75 and 9.75 * 1 both come to 9.75, which is rounded to 10 pixels.
        EXPECT_EQ(label->getDrawnPixelSize(), 10);
        // The box starts inside out, so the first inked pixel sets all four sides. Without ink it
        // stays that way and the copy loops below do not run.
        int left = kWidth, right = -1, top = kHeight, bottom = -1;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                if (testart::pixelAt(frame_, x, y).r > 0) {
                    left = std::min(left, x), right = std::max(right, x);
                    top = std::min(top, y), bottom = std::max(bottom, y);
                }
            }
        }
        std::vector<uint8_t> pixels;
        for (int y = top; y <= bottom; ++y) {
            for (int x = left; x <= right; ++x) {
                pixels.push_back(testart::pixelAt(frame_, x, y).r);
            }
        }
        // Two blank frames would compare equal, so each must hold a fair amount of ink.
        EXPECT_GT(pixels.size(), 100u);
        return pixels;
    };
    // Cutting to the bounding box ignores where the ink lies, and the pixels themselves must then
    // match exactly.
    EXPECT_EQ(ink(13, 0.75f), ink(9.75f, 1));

    // Drawn at its own size again, the label uses the picture made with its text.
    Label* label = Label::createWithSystemFont("玩家", "", 13);
    root_->addChild(label);
    render();
    EXPECT_EQ(label->getDrawnPixelSize(), 13);
}

}  // namespace
