// The tiles a chair cannot see, dealt one way they may lie: into the other chairs' concealed
// hands and the wall, as many as each holds, so that what the table has shown stays true. A
// chair that has thrown a tile outside its void suit holds none of that suit (the void suit
// goes first); the partner of the exchange still holds the tiles it was given unless it has
// shown them since; a blood-flow winner holds a hand that wins on the tile it won with. The
// rest is dealt evenly. 大师 plays each deal to the end to weigh its choices.
#pragma once

#include <cstdint>

#include "rules/GameRecords.h"
#include "rules/SeatView.h"
#include "rules/TileEfficiency.h"

// A generator of its own (SplitMix64): sampling touches no other generator and gives the same
// numbers on every platform.
class SampleRandom {
  public:
    explicit SampleRandom(uint64_t seed) : m_state(seed) {}
    uint64_t Next() {
        uint64_t z = (m_state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // Uniform in [0, bound); bound > 0.
    uint32_t Below(uint32_t bound) { return static_cast<uint32_t>(((Next() >> 32) * bound) >> 32); }

  private:
    uint64_t m_state;
};

struct UnseenDeal {
    // The concealed tiles of every other chair (the dealing chair's own entry stays empty).
    efficiency::Counts hands[GAME_PLAYER] = {};
    // Before play the dealer holds a fourteenth tile apart from its hand (255 for the others).
    uint8_t drawn[GAME_PLAYER] = {INVALID_BYTE, INVALID_BYTE, INVALID_BYTE, INVALID_BYTE};
    // The wall in drawing order.
    uint8_t wall[ALL_CARD_COUNT] = {};
    int wallCount = 0;
};

class UnseenDealer {
  public:
    explicit UnseenDealer(const SeatView& view);
    // False when the tiles the view cannot see do not match the places that hide them; then
    // there is nothing to deal.
    bool Valid() const { return m_valid; }
    void Deal(SampleRandom& random, UnseenDeal* deal) const;

  private:
    // A hand of `size` tiles from `pool` that wins on `winTile` within two suits that hold
    // `meldSuits`; false (pool unchanged) when the tries find none.
    static bool ReadyHand(SampleRandom& random, uint8_t winTile, unsigned meldSuits, int size,
                          efficiency::Counts pool, efficiency::Counts hand);

    // The hand of a chair in play: of the tries, the one fewest draws from a win (players
    // keep what builds their hands and throw the rest, so a hand of the middle of a round is
    // seldom as loose as an even deal would make it); `hand` holds the known tiles already.
    void BuiltHand(SampleRandom& random, uint8_t chair, int size, efficiency::Counts pool,
                   efficiency::Counts hand) const;
    int DrawsOf(uint8_t chair, const efficiency::Counts hand) const;

    bool m_valid = false;
    bool m_inPlay = false;
    int m_tries = 3;
    // Per chair in play: its melds (-1 for the seat's own and for chairs that have left) and
    // its declared void suit.
    int m_laid[GAME_PLAYER] = {-1, -1, -1, -1};
    uint8_t m_voidSuit[GAME_PLAYER] = {INVALID_BYTE, INVALID_BYTE, INVALID_BYTE, INVALID_BYTE};
    uint8_t m_chair = 0;
    efficiency::Counts m_pool = {};
    int m_size[GAME_PLAYER] = {};
    // Another chair that deals holds its first tile apart until play begins.
    uint8_t m_drawnChair = INVALID_BYTE;
    // Per chair: the void suit it can no longer hold (255 when it may hold any tile).
    uint8_t m_noSuit[GAME_PLAYER] = {INVALID_BYTE, INVALID_BYTE, INVALID_BYTE, INVALID_BYTE};
    // Per chair: the tile a blood-flow winner's hand wins on (255 for any other chair), and
    // the suits of its melds.
    uint8_t m_winsOn[GAME_PLAYER] = {INVALID_BYTE, INVALID_BYTE, INVALID_BYTE, INVALID_BYTE};
    unsigned m_meldSuits[GAME_PLAYER] = {};
    // Tiles the exchange partner is known to hold.
    uint8_t m_partner = INVALID_BYTE;
    efficiency::Counts m_partnerHolds = {};
    int m_wallCount = 0;
};
