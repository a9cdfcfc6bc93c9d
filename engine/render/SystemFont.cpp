/*
 * Resolves one font path and hands out the fonts opened from it, all kept in a single process-wide
 * state. The path is worked out on the first request and then remembered, as is the result for
 * each size, failures included. Changing the path closes the fonts and makes the next request
 * resolve again. The text pixel scale sits in the same state but affects neither path nor fonts
 * here.
 */
#include "engine/render/SystemFont.h"

#include <SDL_ttf.h>
#ifndef __EMSCRIPTEN__
#include <fontconfig/fontconfig.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <map>

#include "engine/base/Log.h"

namespace engine {

namespace {

struct FontState {
    std::string overridePath;
    std::string resolvedPath;
    // Kept apart from the path because an empty resolvedPath is also a finished answer; without
    // the flag a failed discovery would run again on every call.
    bool resolved = false;
    std::map<int, TTF_Font*> fonts;
    float pixelScale = 1;

    ~FontState() { closeFonts(); }
    void closeFonts() {
        for (auto& [size, font] : fonts) {
            if (font) {
                TTF_CloseFont(font);
            }
        }
        fonts.clear();
    }
};

FontState& state() {
    static FontState s;
    return s;
}

// The best Chinese sans-serif font fontconfig knows, checked to hold Chinese characters. A
// browser page has no fonts of the machine to look through; it names the one it ships.
std::string discoverCjkFont() {
#ifdef __EMSCRIPTEN__
    return std::string();
#else
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) {
        return std::string();
    }
    std::string path;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif:lang=zh-cn"));
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    // FcFontMatch gives the nearest font even when none covers Chinese, hence the character check
    // below.
    FcPattern* match = FcFontMatch(config, pattern, &result);
    if (match) {
        FcChar8* file = nullptr;
        FcCharSet* chars = nullptr;
        const bool hasFile = FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch;
        const bool hasChinese =
            FcPatternGetCharSet(match, FC_CHARSET, 0, &chars) == FcResultMatch &&
            FcCharSetHasChar(chars, 0x4E2D);  // 中
        if (hasFile && hasChinese) {
            // Copied now, as the string belongs to match and is freed with it.
            path = reinterpret_cast<const char*>(file);
        }
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    FcConfigDestroy(config);
    return path;
#endif
}

}  // namespace

void setSystemFontPath(const std::string& path) {
    FontState& s = state();
    // Font pointers handed out by systemFont are invalid from here on, so callers must fetch them
    // again.
    s.closeFonts();
    s.overridePath = path;
    s.resolved = false;
}

const std::string& systemFontPath() {
    FontState& s = state();
    if (!s.resolved) {
        const char* fromEnvironment = std::getenv("MAHJONG_FONT");
        if (!s.overridePath.empty()) {
            s.resolvedPath = s.overridePath;
        } else if (fromEnvironment && *fromEnvironment) {
            s.resolvedPath = fromEnvironment;
        } else {
            s.resolvedPath = discoverCjkFont();
        }
        s.resolved = true;
        if (s.resolvedPath.empty()) {
            logOnce("no-cjk-font",
                    "render: no Chinese font found (install fonts-wqy-zenhei or set MAHJONG_FONT)");
        }
    }
    return s.resolvedPath;
}

TTF_Font* systemFont(int pixelSize) {
    // 900 becomes 512 and 0 becomes 1, so out-of-range sizes share the end entries of the map.
    pixelSize = std::clamp(pixelSize, 1, 512);
    FontState& s = state();
    auto found = s.fonts.find(pixelSize);
    if (found != s.fonts.end()) {
        return found->second;
    }
    TTF_Font* font = nullptr;
    const std::string& path = systemFontPath();
    if (!path.empty() && (TTF_WasInit() || TTF_Init() == 0)) {
        font = TTF_OpenFont(path.c_str(), pixelSize);
        if (!font) {
            logOnce("font:" + path, "render: cannot open the font %s (%s)", path.c_str(),
                    TTF_GetError());
        }
    }
    // A nullptr is stored too: a size that failed stays failed until setSystemFontPath clears the
    // map.
    s.fonts[pixelSize] = font;
    return font;
}

void setTextPixelScale(float scale) {
    FontState& s = state();
    // Keeps the scale positive: 0.1 or a negative value becomes 0.25.
    s.pixelScale = std::max(scale, 0.25f);
}

float textPixelScale() {
    return state().pixelScale;
}

}  // namespace engine
