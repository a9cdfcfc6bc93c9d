/*
 * Turns node transforms in design units into SDL draw calls in output pixels. drawFrame refreshes
 * the stored pixel map, resets the counters and clips, clears to black and visits the tree; nodes
 * drawn on that visit call back into drawTexture, which multiplies their transform by the stored
 * map, as fillRect and pushClip do. Upright quads take SDL's copy and fill calls, while rotated or
 * mirrored ones become two triangles. A new renderer also registers itself as the current one and
 * installs the painter for solid rectangles.
 */
#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/DrawHooks.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

Renderer* g_current = nullptr;
// Ids start at 1 and are not reused, so a new renderer can be told from a destroyed one even if it
// gets the same address.
uint64_t g_lastId = 0;

constexpr float kAxisEpsilon = 1e-4f;
// How far a copy's size may differ from its source and still be a plain blit.
constexpr float kBlitTolerance = 0.01f;

// The matrix maps to pixels with y down, so an upright quad has a positive a and a negative d. A
// mirrored sprite has a negative a, fails here and goes down the geometry path.
bool isAxisAligned(const AffineTransform& m) {
    return std::fabs(m.b) < kAxisEpsilon && std::fabs(m.c) < kAxisEpsilon && m.a > 0 && m.d < 0;
}

SDL_Color toSdl(const Color4B& c) {
    return SDL_Color{c.r, c.g, c.b, c.a};
}

// Wraps fillRect as a plain function, so that it can be registered through setSolidRectPainter
// without the scene code calling the renderer class.
void paintSolidRect(Renderer* renderer, const AffineTransform& world, const Size& size,
                    const Color4B& color) {
    renderer->fillRect(world, size, color);
}

}  // namespace

std::unique_ptr<Renderer> Renderer::createHeadless(int widthPixels, int heightPixels) {
    // A zero or negative size is raised to 1 pixel.
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(
        0, std::max(1, widthPixels), std::max(1, heightPixels), 32, SDL_PIXELFORMAT_ARGB8888);
    if (!target) {
        logMessage("render: cannot make an offscreen surface (%s)", SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    if (!renderer) {
        logMessage("render: cannot make a software renderer (%s)", SDL_GetError());
        SDL_FreeSurface(target);
        return nullptr;
    }
    return std::unique_ptr<Renderer>(new Renderer(renderer, target, true));
}

std::unique_ptr<Renderer> Renderer::createForWindow(SDL_Window* window) {
    bool software = false;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) {
        software = true;
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer) {
        logMessage("render: cannot make a renderer for the window (%s)", SDL_GetError());
        return nullptr;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0) {
        // The driver's own flags are read back as well, so software_ is also set when the first
        // request already ended up with a software driver.
        software = software || (info.flags & SDL_RENDERER_SOFTWARE);
    }
    return std::unique_ptr<Renderer>(new Renderer(renderer, nullptr, software));
}

Renderer::Renderer(SDL_Renderer* renderer, SDL_Surface* target, bool software)
    : renderer_(renderer), target_(target), software_(software), id_(++g_lastId) {
    // This governs fillRect. SDL's default draw mode does not blend, so a translucent fill would
    // overwrite what lies beneath it.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    pixelMap_ = toPixels();
    g_current = this;
    setSolidRectPainter(&paintSolidRect);
}

Renderer::~Renderer() {
    // Only the registered renderer removes the painter; destroying an older one must leave the
    // newer one's registration in place.
    if (g_current == this) {
        g_current = nullptr;
        setSolidRectPainter(nullptr);
    }
    // The software renderer draws into target_, so it goes first and the surface after it.
    SDL_DestroyRenderer(renderer_);
    if (target_) {
        SDL_FreeSurface(target_);
    }
}

Renderer* Renderer::current() {
    return g_current;
}

int Renderer::pixelWidth() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int Renderer::pixelHeight() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

float Renderer::pixelsPerUnit() const {
    // An output 1920 pixels wide with a design width of 960 gives 2. A design width of zero or
    // less falls back to 1 instead of dividing by it.
    return designWidth_ > 0 ? static_cast<float>(pixelWidth()) / designWidth_ : 1.0f;
}

Size Renderer::visibleDesignSize() const {
    return Size(designWidth_, static_cast<float>(pixelHeight()) / pixelsPerUnit());
}

AffineTransform Renderer::toPixels() const {
    // Scales and flips y, with the origin moved to the bottom edge. For a 1920 x 1080 output at
    // scale 2, design (0, 0) lands on pixel (0, 1080) and design (0, 540) on (0, 0).
    float s = pixelsPerUnit();
    AffineTransform m;
    m.a = s;
    m.d = -s;
    m.ty = static_cast<float>(pixelHeight());
    return m;
}

void Renderer::renderFrame(Node* root) {
    drawFrame(root);
    present();
}

void Renderer::drawFrame(Node* root) {
    // The output size is asked once a frame, not once a quad.
    pixelMap_ = toPixels();
    stats_ = Stats();
    clips_.clear();
    applyClip();
    clear(Color4B::BLACK);
    if (root) {
        // A scene laid out for an earlier window size is fitted into this one.
        const auto* scene = dynamic_cast<const Scene*>(root);
        root->visit(this,
                    scene ? Director::getInstance()->sceneFit(scene) : AffineTransform::identity(),
                    DrawState());
    }
    // Clips the tree pushed and did not pop end here, so they cannot limit drawing done after the
    // frame.
    clips_.clear();
    applyClip();
}

void Renderer::clear(const Color4B& color) {
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderClear(renderer_);
}

void Renderer::present() {
    if (!target_) {
        SDL_RenderPresent(renderer_);
    }
}

bool Renderer::clippedAway() const {
    return !clips_.empty() && clips_.back().w <= 0;
}

void Renderer::drawTexture(Texture* texture, const Rect& source, const AffineTransform& world,
                           const Size& quad, const Color4B& tint) {
    if (!texture || tint.a == 0 || quad.width <= 0 || quad.height <= 0 || source.size.width <= 0 ||
        source.size.height <= 0 || clippedAway()) {
        return;
    }
    SDL_Texture* sdlTexture = texture->textureFor(*this);
    if (!sdlTexture) {
        return;
    }
    // Applied right to left: node space to design units, then design units to pixels.
    const AffineTransform m = pixelMap_ * world;
    if (isAxisAligned(m)) {
        texture->setModulation(tint);
        const float w = m.a * quad.width;
        const float h = -m.d * quad.height;
        // Since m.d is negative, the top edge is ty + d * height. At scale 2 on a 1080 pixel high
        // output, a 100 x 50 quad at design (10, 20) has ty = 1040, so left = 20, top = 940, w =
        // 200 and h = 100.
        const float left = m.tx;
        const float top = m.ty + m.d * quad.height;
        const SDL_Rect src{static_cast<int>(source.origin.x), static_cast<int>(source.origin.y),
                           static_cast<int>(source.size.width),
                           static_cast<int>(source.size.height)};
        if (std::fabs(w - source.size.width) < kBlitTolerance &&
            std::fabs(h - source.size.height) < kBlitTolerance) {
            // The source's own whole-number size is reused and only the position is rounded, so
            // texels map one to one and nothing is resampled.
            const SDL_Rect dst{static_cast<int>(std::lround(left)),
                               static_cast<int>(std::lround(top)), src.w, src.h};
            SDL_RenderCopy(renderer_, sdlTexture, &src, &dst);
            ++stats_.blits;
        } else {
            // Edges on whole pixels: pieces that meet (a nine-slice's rows) share an edge, and
            // no fraction of a width or height is cut off, which would leave a gap between them.
            const float x0 = std::round(left), y0 = std::round(top);
            // With left = 10.4 and w = 20.3 the edges round to 10 and 31, a width of 21; a
            // neighbour starting at 30.7 also begins at 31.
            const SDL_FRect dst{x0, y0, std::round(left + w) - x0, std::round(top + h) - y0};
            SDL_RenderCopyF(renderer_, sdlTexture, &src, &dst);
            ++stats_.stretches;
        }
        return;
    }
    // Vertex colours carry the tint here; the texture's own modulation must not count twice.
    texture->setModulation(Color4B::WHITE);
    const float tw = static_cast<float>(texture->getPixelsWide());
    const float th = static_cast<float>(texture->getPixelsHigh());
    const float u0 = source.origin.x / tw, u1 = source.getMaxX() / tw;
    const float vTop = source.origin.y / th, vBottom = source.getMaxY() / th;
    const Vec2 corners[4] = {m.apply(Vec2(0, 0)), m.apply(Vec2(quad.width, 0)),
                             m.apply(Vec2(quad.width, quad.height)), m.apply(Vec2(0, quad.height))};
    // The corners run bottom left, bottom right, top right, top left in node space, where y points
    // up. Texture v grows downwards, so the first two corners take vBottom.
    const SDL_FPoint uv[4] = {{u0, vBottom}, {u1, vBottom}, {u1, vTop}, {u0, vTop}};
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i) {
        vertices[i] = SDL_Vertex{SDL_FPoint{corners[i].x, corners[i].y}, toSdl(tint), uv[i]};
    }
    // Two triangles that share the diagonal from corner 0 to corner 2.
    static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, sdlTexture, vertices, 4, kIndices, 6);
    ++stats_.geometry;
}

void Renderer::fillRect(const AffineTransform& world, const Size& size, const Color4B& color) {
    if (color.a == 0 || size.width <= 0 || size.height <= 0 || clippedAway()) {
        return;
    }
    const AffineTransform m = pixelMap_ * world;
    if (isAxisAligned(m)) {
        SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
        // The top edge is found as in drawTexture, but the edges are passed on unrounded.
        const SDL_FRect r{m.tx, m.ty + m.d * size.height, m.a * size.width, -m.d * size.height};
        SDL_RenderFillRectF(renderer_, &r);
        return;
    }
    const Vec2 corners[4] = {m.apply(Vec2(0, 0)), m.apply(Vec2(size.width, 0)),
                             m.apply(Vec2(size.width, size.height)), m.apply(Vec2(0, size.height))};
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i) {
        vertices[i] =
            SDL_Vertex{SDL_FPoint{corners[i].x, corners[i].y}, toSdl(color), SDL_FPoint{0, 0}};
    }
    static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, nullptr, vertices, 4, kIndices, 6);
}

void Renderer::pushClip(const AffineTransform& world, const Size& size) {
    // SDL clips only to upright rectangles, so a rotated area is clipped to its bounding box.
    // Rounding goes outwards to keep partly covered pixels: 10.4 to 30.2 becomes 10 to 31, a width
    // of 21.
    const Rect box = (pixelMap_ * world).apply(Rect(0, 0, size.width, size.height));
    SDL_Rect clip{static_cast<int>(std::floor(box.getMinX())),
                  static_cast<int>(std::floor(box.getMinY())), 0, 0};
    clip.w = static_cast<int>(std::ceil(box.getMaxX())) - clip.x;
    clip.h = static_cast<int>(std::ceil(box.getMaxY())) - clip.y;
    if (!clips_.empty()) {
        SDL_Rect inside;
        if (SDL_IntersectRect(&clips_.back(), &clip, &inside)) {
            clip = inside;
        } else {
            // Disjoint clips are stored as a zero-sized entry, which makes clippedAway true until
            // the matching popClip. Clips pushed inside it meet an empty rectangle and stay empty
            // too.
            clip = SDL_Rect{0, 0, 0, 0};
        }
    }
    clips_.push_back(clip);
    applyClip();
}

void Renderer::popClip() {
    if (!clips_.empty()) {
        clips_.pop_back();
    }
    // Reapplied even when the stack was already empty, so an extra pop just leaves drawing
    // unclipped.
    applyClip();
}

void Renderer::applyClip() {
    // An empty clip is handled by drawing nothing (clippedAway); SDL would read it as "no clip".
    if (clips_.empty() || clips_.back().w <= 0 || clips_.back().h <= 0) {
        SDL_RenderSetClipRect(renderer_, nullptr);
    } else {
        SDL_RenderSetClipRect(renderer_, &clips_.back());
    }
}

// Call this after drawFrame and before present: SDL does not keep a window's back buffer valid
// once it has been shown.
SDL_Surface* Renderer::readPixels() const {
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, pixelWidth(), pixelHeight(), 32,
                                                       SDL_PIXELFORMAT_ARGB8888);
    if (!shot) {
        return nullptr;
    }
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels,
                             shot->pitch) != 0) {
        logMessage("render: cannot read the frame (%s)", SDL_GetError());
        SDL_FreeSurface(shot);
        return nullptr;
    }
    return shot;
}

bool Renderer::saveScreenshot(const std::string& path) const {
    SDL_Surface* shot = readPixels();
    if (!shot) {
        return false;
    }
    // What the player sees is opaque, whatever alpha the offscreen surface kept.
    SDL_SetSurfaceBlendMode(shot, SDL_BLENDMODE_NONE);
    // With blending off, the conversion copies the colours as they are and drops the alpha.
    SDL_Surface* opaque = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(shot);
    bool ok = opaque && IMG_SavePNG(opaque, path.c_str()) == 0;
    if (!ok) {
        logMessage("render: cannot write the screenshot %s (%s)", path.c_str(), SDL_GetError());
    }
    // SDL_FreeSurface accepts null, so a failed conversion needs no separate branch.
    SDL_FreeSurface(opaque);
    return ok;
}

}  // namespace engine
