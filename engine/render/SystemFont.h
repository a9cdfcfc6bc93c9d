// The TrueType font every label uses: the game's own font, named by its file, so that text looks
// and measures the same on every machine whatever other fonts it has. A setting
// (setSystemFontPath; the web page names the subset it ships) or $MAHJONG_FONT replaces it.
// Fonts are opened once per pixel size.
#pragma once

#include <string>

typedef struct _TTF_Font TTF_Font;

namespace engine {

// WenQuanYi Zen Hei where Debian's fonts-wqy-zenhei puts it; its first face is the one drawn.
inline constexpr const char* kGameFontFile = "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc";

// "" goes back to $MAHJONG_FONT and then to kGameFontFile.
void setSystemFontPath(const std::string& path);
// The font file in use.
const std::string& systemFontPath();
// The system font at that pixel size, or nullptr (logged once) when it cannot be opened.
TTF_Font* systemFont(int pixelSize);
// Pixels of output per design unit of text: a high-DPI window renders text sharper.
void setTextPixelScale(float scale);
float textPixelScale();

}  // namespace engine
