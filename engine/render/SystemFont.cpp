/*
 * Picks one font file and keeps one opened font per pixel size in a shared static state.
 * systemFont gets the file from systemFontPath when a size is first asked for. setSystemFontPath
 * closes every cached font, so pointers handed out earlier must not be used after it.
 */
#include "engine/render/SystemFont.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <map>

#include "engine/base/Log.h"

namespace engine {

namespace {

struct FontState {
    std::string overridePath;
    std::string resolvedPath;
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

}  // namespace

void setSystemFontPath(const std::string& path) {
    FontState& s = state();
    s.closeFonts();
    s.overridePath = path;
    s.resolved = false;
}

const std::string& systemFontPath() {
    FontState& s = state();
    if (!s.resolved) {
        // The choice is kept until setSystemFontPath runs, so later changes to the variable go
        // unnoticed. An empty variable counts as unset.
        const char* fromEnvironment = std::getenv("MAHJONG_FONT");
        if (!s.overridePath.empty()) {
            s.resolvedPath = s.overridePath;
        } else if (fromEnvironment && *fromEnvironment) {
            s.resolvedPath = fromEnvironment;
        } else {
            s.resolvedPath = kGameFontFile;
        }
        s.resolved = true;
    }
    return s.resolvedPath;
}

TTF_Font* systemFont(int pixelSize) {
    // Clamped before the lookup, so sizes 0 and 1 share one entry.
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
            const bool ownFont = path == kGameFontFile;
            logOnce("font:" + path, "render: cannot open the font %s (%s)%s", path.c_str(),
                    TTF_GetError(),
                    ownFont ? "; install fonts-wqy-zenhei or set MAHJONG_FONT" : "");
        }
    }
    // A failure is stored as null too, so that size is not tried again until the path is set.
    s.fonts[pixelSize] = font;
    return font;
}

void setTextPixelScale(float scale) {
    FontState& s = state();
    s.pixelScale = std::max(scale, 0.25f);
}

float textPixelScale() {
    return state().pixelScale;
}

}  // namespace engine
