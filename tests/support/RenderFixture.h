// A headless renderer of a small frame (one design unit per pixel), a temporary resource
// folder for test pictures, and a root node to hang the scene on.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/MissingPictures.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Node.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestArt.h"

class RenderFixture : public ::testing::Test {
  protected:
    static constexpr int kWidth = 200;
    static constexpr int kHeight = 120;

    void SetUp() override {
        savedRoot_ = engine::FileUtils::getInstance().getResourceRoot();
        engine::FileUtils::getInstance().setResourceRoot(dir_.path());
        renderer_ = engine::Renderer::createHeadless(kWidth, kHeight);
        ASSERT_NE(renderer_, nullptr);
        renderer_->setDesignWidth(kWidth);
        root_ = engine::Node::create();
    }
    void TearDown() override {
        if (frame_) {
            SDL_FreeSurface(frame_);
        }
        root_ = nullptr;
        engine::AutoreleasePool::drain();
        engine::SpriteFrameCache::getInstance().removeSpriteFrames();
        engine::TextureCache::getInstance().removeAllTextures();
        engine::clearMissingPictures();
        renderer_.reset();
        engine::setLogSink(nullptr);
        engine::FileUtils::getInstance().setResourceRoot(savedRoot_);
    }

    // Writes a test picture below the resource folder; gives its name there.
    std::string picture(const std::string& name, int w, int h,
                        const std::function<engine::Color4B(int, int)>& paint) {
        dir_.write(name, "");  // makes the folders
        testart::writePng(dir_.path() + name, w, h, paint);
        return name;
    }
    std::string solidPicture(const std::string& name, int w, int h, const engine::Color4B& c) {
        return picture(name, w, h, [c](int, int) { return c; });
    }

    // Renders the root and keeps the frame for pixel checks.
    SDL_Surface* render() {
        renderer_->renderFrame(root_.get());
        if (frame_) {
            SDL_FreeSurface(frame_);
        }
        frame_ = renderer_->readPixels();
        return frame_;
    }

    testutil::TempDir dir_;
    std::string savedRoot_;
    std::unique_ptr<engine::Renderer> renderer_;
    engine::RefPtr<engine::Node> root_;
    SDL_Surface* frame_ = nullptr;
};
