// A tile sprite: one picture of the tile atlases and the tile code it shows.
#pragma once

#include <cstdint>
#include <string>

#include "engine/render/Sprite.h"
#include "rules/GameRecords.h"

class Card : public engine::Sprite {
  public:
    // Created hidden; nullptr when the sprite cannot be built.
    static Card* cardWithFrameName(const std::string& name);

    const char* typeName() const override { return "Card"; }

    // Takes the picture of that sprite frame and shows the sprite.
    virtual void setDisplayFrameName(const std::string& name);

    uint8_t m_tile = INVALID_BYTE;
    // The picture shows the tile's face (not its back).
    bool m_faceUp = false;

  protected:
    Card() = default;
    bool initWithFrameName(const std::string& name);
};
