/*
 * Draws a string either as a picture rendered by SDL_ttf or glyph by glyph from an atlas; charMap_
 * being set decides which. Setters that alter the layout call refresh, which renders the text,
 * cuts it to the fit width, sets the content size and then the scale, in that order. draw mixes
 * the colours and passes on to drawText or drawCharMap. drawText may render a second picture, kept
 * in onScreen_, when the size on screen differs from the one refresh rendered for. renderText
 * reads shown_, not text_, so shown_ must be set before it is called.
 */
#include "engine/render/Label.h"

#include <SDL_ttf.h>

#include <cmath>

#include "base/Json.h"
#include "base/Utf8Text.h"
#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/SystemFont.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {

int ttfAlignment(TextHAlignment alignment) {
    switch (alignment) {
        case TextHAlignment::CENTER:
            return TTF_WRAPPED_ALIGN_CENTER;
        case TextHAlignment::RIGHT:
            return TTF_WRAPPED_ALIGN_RIGHT;
        default:
            return TTF_WRAPPED_ALIGN_LEFT;
    }
}

// Takes 0 for the start, 1 for the middle and 2 for the end. With room 100 and used 60 the offsets
// are 0, 20 and 40; text larger than its room gets a negative offset for 1 and 2.
float alignedOffset(float room, float used, int alignment) {
    return alignment == 0 ? 0 : alignment == 1 ? (room - used) / 2 : room - used;
}

}  // namespace

Label* Label::create() {
    return createWith(new Label(), [](Label* l) { return l->init(); });
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& fontName,
                                   float fontSize, const Size& dimensions,
                                   TextHAlignment hAlignment, TextVAlignment vAlignment) {
    return createWith(new Label(), [&](Label* l) {
        if (!l->init()) {
            return false;
        }
        // The fields are set directly instead of through the setters, so the text is rendered by
        // the one refresh below and not once per property.
        l->text_ = text;
        l->fontName_ = fontName;
        l->fontSize_ = fontSize;
        l->dimensions_ = dimensions;
        l->hAlignment_ = hAlignment;
        l->vAlignment_ = vAlignment;
        l->refresh();
        return true;
    });
}

Label* Label::createWithCharMap(const std::string& file, int glyphWidth, int glyphHeight,
                                int firstChar) {
    return createWith(new Label(), [&](Label* l) {
        return l->init() && l->setCharMap(file, glyphWidth, glyphHeight, firstChar);
    });
}

bool Label::init() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return Node::init();
}

bool Label::setCharMap(const std::string& file, int glyphWidth, int glyphHeight, int firstChar) {
    Texture* atlas = TextureCache::getInstance().addImage(file);
    if (!atlas) {
        return false;
    }
    // Both checks come before a member is touched, so a refused atlas leaves the label as it was.
    // A positive width here also keeps the division in drawCharMap valid.
    if (glyphWidth <= 0 || glyphHeight <= 0 || glyphWidth > atlas->getPixelsWide() ||
        glyphHeight > atlas->getPixelsHigh()) {
        logMessage("render: char map %s does not hold %d x %d glyphs", file.c_str(), glyphWidth,
                   glyphHeight);
        return false;
    }
    charMap_ = atlas;
    charMapFile_ = file;
    glyphWidth_ = glyphWidth;
    glyphHeight_ = glyphHeight;
    firstChar_ = firstChar;
    rendered_ = nullptr;
    refresh();
    return true;
}

void Label::setString(const std::string& text) {
    // Setting the same text again costs nothing; rendering is the expensive part, so the setters
    // compare first.
    if (text != text_) {
        text_ = text;
        refresh();
    }
}

void Label::setSystemFontSize(float size) {
    if (size != fontSize_) {
        fontSize_ = size;
        refresh();
    }
}

void Label::setDimensions(float width, float height) {
    if (Size(width, height) != dimensions_) {
        dimensions_ = Size(width, height);
        refresh();
    }
}

void Label::setHorizontalAlignment(TextHAlignment alignment) {
    if (alignment != hAlignment_) {
        hAlignment_ = alignment;
        refresh();  // the lines of a wrapped text are aligned inside its picture
    }
}

void Label::refresh() {
    if (charMap_) {
        // The width counts bytes, not characters, matching drawCharMap, which advances one glyph
        // per byte.
        setContentSize(
            Size(static_cast<float>(text_.size() * glyphWidth_), static_cast<float>(glyphHeight_)));
        return;
    }
    ++renderCount_;
    rendered_ = nullptr;
    renderedSize_ = Size();
    // Clearing the on-screen picture and its size forces drawText to render again. Otherwise a new
    // text at an unchanged pixel size would still show the old picture.
    onScreen_ = nullptr;
    onScreenPixels_ = 0;
    const float scale = textPixelScale();
    // A font size of 20 at a scale of 1.5 is rendered at 30 pixels; the picture is divided by the
    // same scale below to get back to design units.
    renderedPixels_ = static_cast<int>(std::lround(fontSize_ * scale));
    shown_ = text_;
    rendered_ = renderText(renderedPixels_, dimensions_.width * scale);
    if (rendered_) {
        renderedSize_ =
            Size(rendered_->getPixelsWide() / scale, rendered_->getPixelsHigh() / scale);
    }
    // Cutting may replace rendered_ and renderedSize_, so it has to come before the content size
    // is taken from them.
    cutToFitWidth(scale);
    setContentSize(Size(dimensions_.width > 0 ? dimensions_.width : renderedSize_.width,
                        dimensions_.height > 0 ? dimensions_.height : renderedSize_.height));
    applyFitWidth();
}

void Label::setFitWidth(float width, float smallestScale) {
    if (width == fitWidth_ && smallestScale == smallestFitScale_) {
        return;
    }
    const bool wasFitted = fitWidth_ > 0;
    fitWidth_ = width;
    smallestFitScale_ = smallestScale;
    if (!charMap_) {
        refresh();  // a text cut for the old width may fit whole now
    }
    // Scale is reset only when fitting is switched off after being on, so a label that was never
    // fitted keeps the scale its owner gave it.
    if (wasFitted && fitWidth_ <= 0) {
        setScale(1);
    }
}

// Finds the longest start of the text that fits by dropping one character at a time and rendering
// again. A fit width of 100 with a smallest scale of 0.5 allows a picture 200 wide, which
// applyFitWidth then halves. With a smallest scale of 0 nothing is cut. The loop also ends when no
// characters are left, which leaves "…" alone.
void Label::cutToFitWidth(float pixelScale) {
    if (fitWidth_ <= 0 || smallestFitScale_ <= 0) {
        return;
    }
    const float widest = fitWidth_ / smallestFitScale_;
    std::string_view kept = text_;
    while (rendered_ && renderedSize_.width > widest && !kept.empty()) {
        // Asking for one byte less than the current length and cutting at a whole character
        // removes the last character, even if it takes several bytes.
        kept = mjtext::Utf8WholePrefix(kept, kept.size() - 1);
        shown_ = std::string(kept) + "…";
        rendered_ = renderText(renderedPixels_, 0);
        renderedSize_ = rendered_ ? Size(rendered_->getPixelsWide() / pixelScale,
                                         rendered_->getPixelsHigh() / pixelScale)
                                  : Size();
    }
}

void Label::applyFitWidth() {
    const float width = getContentSize().width;
    if (fitWidth_ > 0) {
        // A content width of 150 in a fit width of 100 gives a scale of about 0.67; narrower text
        // is drawn at 1, never enlarged.
        setScale(width > fitWidth_ ? fitWidth_ / width : 1.0f);
    }
}

// Gives null for an empty text or a font size that is not positive, so callers must check the
// result.
RefPtr<Texture> Label::renderText(int fontPixels, float wrapPixels) const {
    TTF_Font* font = shown_.empty() || fontPixels <= 0 ? nullptr : systemFont(fontPixels);
    if (!font) {
        return nullptr;
    }
    // Alignment is a setting of the font object, so it is set before each rendering and does not
    // depend on what an earlier one left there.
    TTF_SetFontWrappedAlign(font, ttfAlignment(hAlignment_));
    const Uint32 wrap = wrapPixels > 0 ? static_cast<Uint32>(std::lround(wrapPixels)) : 0;
    // Rendered in white so that the tint given at draw time yields the exact text colour. A wrap
    // of 0 breaks lines at newlines only.
    return Texture::createWithSurface(
        TTF_RenderUTF8_Blended_Wrapped(font, shown_.c_str(), SDL_Color{255, 255, 255, 255}, wrap));
}

void Label::draw(Renderer* renderer, const AffineTransform& worldTransform,
                 const DrawState& state) {
    if (!renderer) {
        return;
    }
    // Each channel is a product scaled back to 0..255: an opacity of 128 with a text alpha of 128
    // gives 64.
    const Color4B tint(static_cast<uint8_t>(state.color.r * textColor_.r / 255),
                       static_cast<uint8_t>(state.color.g * textColor_.g / 255),
                       static_cast<uint8_t>(state.color.b * textColor_.b / 255),
                       static_cast<uint8_t>(state.opacity * textColor_.a / 255));
    if (charMap_) {
        drawCharMap(renderer, worldTransform, tint);
    } else {
        drawText(renderer, worldTransform, tint);
    }
}

void Label::drawText(Renderer* renderer, const AffineTransform& world, const Color4B& tint) {
    if (!rendered_) {
        return;
    }
    // Output pixels per unit of the label's own space.
    const float pixels = std::hypot(world.a, world.b) * renderer->pixelsPerUnit();
    const int fontPixels = static_cast<int>(std::lround(fontSize_ * pixels));
    Texture* picture = rendered_.get();
    Size size = renderedSize_;
    drawnPixels_ = renderedPixels_;
    // For example, a 20-unit font rendered at 40 pixels but covering 20 on screen gets its own
    // 20-pixel picture instead of a shrunken one.
    if (fontPixels != renderedPixels_ && fontPixels > 0 && pixels > 0) {
        if (fontPixels != onScreenPixels_) {
            // Remembered before rendering, so a size that fails is not tried again on each frame;
            // rendered_ is then drawn stretched in its place.
            onScreenPixels_ = fontPixels;
            onScreen_ = renderText(fontPixels, dimensions_.width * pixels);
        }
        if (onScreen_) {
            picture = onScreen_.get();
            size = Size(onScreen_->getPixelsWide() / pixels, onScreen_->getPixelsHigh() / pixels);
            drawnPixels_ = fontPixels;
        }
    }
    const Size box = getContentSize();
    // Offsets are taken inside the content box, which may be larger than the picture when
    // dimensions_ fixes it.
    const float x = alignedOffset(box.width, size.width, static_cast<int>(hAlignment_));
    // Top alignment puts the text at the top of the box: the largest y.
    const float y = alignedOffset(box.height, size.height, 2 - static_cast<int>(vAlignment_));
    renderer->drawTexture(picture, Rect(Vec2(), picture->getContentSize()),
                          world * AffineTransform::translation(x, y), size, tint);
}

void Label::drawCharMap(Renderer* renderer, const AffineTransform& world, const Color4B& tint) {
    const int glyphs = charMap_->getPixelsWide() / glyphWidth_;
    const Size glyph(static_cast<float>(glyphWidth_), static_cast<float>(glyphHeight_));
    for (size_t i = 0; i < text_.size(); ++i) {
        // The cast keeps bytes above 127 from turning negative where char is signed. With
        // firstChar_ 48, the byte '7' (55) gives index 7, the eighth glyph of the atlas's top row.
        const int index = static_cast<unsigned char>(text_[i]) - firstChar_;
        if (index < 0 || index >= glyphs) {
            continue;  // outside the atlas: blank, but it keeps its width
        }
        renderer->drawTexture(charMap_.get(), Rect(Vec2(glyph.width * index, 0), glyph),
                              world * AffineTransform::translation(glyph.width * i, 0), glyph,
                              tint);
    }
}

void Label::dumpProperties(mjjson::Json& node) const {
    // The whole text, not the cut one in shown_.
    node["text"] = text_;
    if (charMap_) {
        node["charMap"] = charMapFile_;
    }
}

}  // namespace engine
