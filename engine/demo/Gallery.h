// The gallery: one screen with every widget and drawing feature of the engine, for screenshot
// checks and for trying the widgets by hand.
//   engine-demo --gallery [--window] [--script FILE] [--screenshot FILE.png]
#pragma once

#include "engine/scene/Scene.h"

namespace engine::demo {

class GalleryScene : public Scene {
  public:
    ENGINE_CREATE_FUNC(GalleryScene)
    const char* typeName() const override { return "GalleryScene"; }
    bool init() override;
};

// When the arguments ask for the gallery, runs it and sets `exitCode`; false otherwise.
bool runGalleryIfAsked(int argc, char** argv, int& exitCode);

}  // namespace engine::demo
