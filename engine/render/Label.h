// Text on screen, in one of two kinds:
// - system-font text (the CJK TrueType font) at a size, with line breaks ("\n") and an
//   optional box width to wrap in; its picture is rendered once per change of text, size or
//   box, and colour changes only tint it. A label drawn scaled is rendered once more at the
//   pixel size it covers on screen, so small text keeps its strokes in every output;
// - char-map text, each byte drawn as a glyph of a digit atlas (ATLAS_FORMAT.md).
#pragma once

#include <string>

#include "engine/base/RefPtr.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

class Label : public Node {
  public:
    static Label* create();
    // `fontName` is kept for the record; every label draws with the one system font.
    static Label* createWithSystemFont(const std::string& text, const std::string& fontName,
                                       float fontSize, const Size& dimensions = Size(),
                                       TextHAlignment hAlignment = TextHAlignment::LEFT,
                                       TextVAlignment vAlignment = TextVAlignment::TOP);
    // nullptr when the atlas cannot be read.
    static Label* createWithCharMap(const std::string& file, int glyphWidth, int glyphHeight,
                                    int firstChar);

    bool init() override;
    const char* typeName() const override { return "Label"; }

    // Switches to char-map text; false (the label unchanged) when the atlas cannot be used.
    bool setCharMap(const std::string& file, int glyphWidth, int glyphHeight, int firstChar);
    bool isCharMap() const { return charMap_ != nullptr; }

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setSystemFontSize(float size);
    float getSystemFontSize() const { return fontSize_; }
    void setSystemFontName(const std::string& name) { fontName_ = name; }
    // Multiplies with the node's colour and opacity.
    void setTextColor(const Color4B& color) { textColor_ = color; }
    const Color4B& getTextColor() const { return textColor_; }
    // A width > 0 wraps the text to it; a height > 0 fixes the box height. 0 fits the text.
    void setDimensions(float width, float height);
    void setWidth(float width) { setDimensions(width, dimensions_.height); }
    // For names and other one-line text of any length in a box: a width > 0 draws a text wider
    // than it scaled down to fit it (the label sets its own scale), but no smaller than
    // `smallestScale`; a text that still does not fit is cut at a whole character and ends in
    // "…" (getString keeps the whole text). A width of 0 draws the text whole at its size.
    void setFitWidth(float width, float smallestScale = 0);
    void setHorizontalAlignment(TextHAlignment alignment);
    void setVerticalAlignment(TextVAlignment alignment) { vAlignment_ = alignment; }
    void setAlignment(TextHAlignment h, TextVAlignment v) {
        setHorizontalAlignment(h);
        setVerticalAlignment(v);
    }

    // How many times the text picture has been rendered; it changes only with the text.
    int getRenderCount() const { return renderCount_; }
    // Font size in output pixels of the picture the last frame drew (0 before any).
    int getDrawnPixelSize() const { return drawnPixels_; }

    void draw(Renderer* renderer, const AffineTransform& worldTransform,
              const DrawState& state) override;
    void dumpProperties(mjjson::Json& node) const override;

  protected:
    Label() = default;

  private:
    void refresh();
    void applyFitWidth();
    void cutToFitWidth(float pixelScale);
    // The text at a font size in pixels, wrapped at a width in pixels (0: no wrap).
    RefPtr<Texture> renderText(int fontPixels, float wrapPixels) const;
    void drawText(Renderer* renderer, const AffineTransform& world, const Color4B& tint);
    void drawCharMap(Renderer* renderer, const AffineTransform& world, const Color4B& tint);

    std::string text_;
    std::string fontName_;
    float fontSize_ = 20;
    Color4B textColor_ = Color4B::WHITE;
    Size dimensions_;
    float fitWidth_ = 0;
    float smallestFitScale_ = 0;
    std::string shown_;  // text_, or its cut start when it does not fit the fit width
    TextHAlignment hAlignment_ = TextHAlignment::LEFT;
    TextVAlignment vAlignment_ = TextVAlignment::TOP;

    RefPtr<Texture> rendered_;
    Size renderedSize_;  // design units
    int renderCount_ = 0;
    int renderedPixels_ = 0;  // font size in pixels of rendered_
    // The same text at the size a scaled label covers on screen, made when first drawn so.
    RefPtr<Texture> onScreen_;
    int onScreenPixels_ = 0;
    int drawnPixels_ = 0;

    RefPtr<Texture> charMap_;
    std::string charMapFile_;
    int glyphWidth_ = 0;
    int glyphHeight_ = 0;
    int firstChar_ = 0;
};

}  // namespace engine
