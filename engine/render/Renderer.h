// Draws the scene graph through an SDL renderer: a window's renderer, or a software renderer
// writing into an offscreen surface for headless runs. Both take the same calls.
//
// Nodes hand over transforms in design units (origin bottom left, y up); the renderer maps
// them to output pixels with the fixed-width rule: the design width spans the output width.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/AffineTransform.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;
struct SDL_Rect;

namespace engine {

class Node;
class Texture;

class Renderer {
  public:
    // A software renderer on an offscreen surface of the given size in pixels; no display needed.
    static std::unique_ptr<Renderer> createHeadless(int widthPixels, int heightPixels);
    // The window's renderer (accelerated when possible, software otherwise).
    static std::unique_ptr<Renderer> createForWindow(SDL_Window* window);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // The renderer textures are made for: the one created last and still alive.
    static Renderer* current();
    uint64_t id() const { return id_; }
    SDL_Renderer* sdl() const { return renderer_; }
    bool isSoftware() const { return software_; }

    // Output size in pixels (the window's drawable size, high-DPI included).
    int pixelWidth() const;
    int pixelHeight() const;
    // Design width that spans the output (960 unless the game says otherwise).
    void setDesignWidth(float width) {
        designWidth_ = width;
        pixelMap_ = toPixels();
    }
    // Pixels per design unit and the visible design size, for the present output size.
    float pixelsPerUnit() const;
    Size visibleDesignSize() const;

    // Clears and draws the tree; then, for a window, shows it.
    void renderFrame(Node* root);
    // Clears and draws the tree without showing it (screenshots read it back).
    void drawFrame(Node* root);
    void clear(const Color4B& color);
    void present();

    // Draws the `source` pixels of a texture stretched over the rectangle (0, 0, quad) of a
    // node's space mapped by `world`, tinted (colour and opacity multiply).
    void drawTexture(Texture* texture, const Rect& source, const AffineTransform& world,
                     const Size& quad, const Color4B& tint);
    void fillRect(const AffineTransform& world, const Size& size, const Color4B& color);

    // Clips drawing to the screen box around (0, 0, size) under `world`, inside any clip
    // already pushed; pops restore the previous one.
    void pushClip(const AffineTransform& world, const Size& size);
    void popClip();

    // What has been drawn so far, as an ARGB surface the caller frees; nullptr on failure.
    SDL_Surface* readPixels() const;
    // Writes what has been drawn to a PNG; false (logged) on failure.
    bool saveScreenshot(const std::string& path) const;

    // Counters of the last frame, for benchmarks and tests of the fast path.
    struct Stats {
        int blits = 0;      // unscaled, unrotated copies
        int stretches = 0;  // axis-aligned scaled copies
        int geometry = 0;   // rotated or mirrored quads
    };
    const Stats& stats() const { return stats_; }

  private:
    Renderer(SDL_Renderer* renderer, SDL_Surface* target, bool software);
    // Design units of the world to output pixels (y down), for the present output size.
    AffineTransform toPixels() const;
    void applyClip();
    // True inside a clip that leaves nothing visible.
    bool clippedAway() const;

    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* target_ = nullptr;  // headless only; owned
    bool software_ = false;
    uint64_t id_ = 0;
    float designWidth_ = 960;
    AffineTransform pixelMap_;  // toPixels() as of the frame being drawn
    std::vector<SDL_Rect> clips_;
    Stats stats_;
};

}  // namespace engine
