// The TrueType font every label uses: a CJK font found through fontconfig, unless the game
// names one (a setting) or $MAHJONG_FONT does. Fonts are opened once per pixel size.
#pragma once

#include <string>

typedef struct _TTF_Font TTF_Font;

namespace engine {

// "" goes back to $MAHJONG_FONT and then to discovery.
void setSystemFontPath(const std::string& path);
// The font file in use; "" (logged once) when none is found.
const std::string& systemFontPath();
// The system font at that pixel size, or nullptr (logged once) when it cannot be opened.
TTF_Font* systemFont(int pixelSize);
// Pixels of output per design unit of text: a high-DPI window renders text sharper.
void setTextPixelScale(float scale);
float textPixelScale();

}  // namespace engine
