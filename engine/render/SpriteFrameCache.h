// Every sprite frame the game can name. Atlases (a property list beside its PNG, described in
// ATLAS_FORMAT.md) add their frames to one global set of names.
#pragma once

#include <set>
#include <string>
#include <unordered_map>

#include "engine/base/RefPtr.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

class SpriteFrameCache {
  public:
    static SpriteFrameCache& getInstance();

    // Loads the atlas's frames; loading the same atlas again changes nothing. False (logged)
    // when the atlas or its picture cannot be read; bad frames are skipped with a log line.
    bool addSpriteFramesWithFile(const std::string& plist);
    // A name already taken keeps its first frame (logged).
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    // nullptr when no atlas loaded has that name (not logged here: callers report it).
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    bool isSpriteFramesWithFileLoaded(const std::string& plist) const;
    void removeSpriteFrames();

  private:
    SpriteFrameCache() = default;
    std::unordered_map<std::string, RefPtr<SpriteFrame>> frames_;
    std::set<std::string> loadedAtlases_;  // by full path
};

}  // namespace engine
