/*
 * Keeps the run's seed and derives the others from it. When a seed is fixed, a source's seed comes
 * from mixing that seed with a hash of its name, so the order in which sources ask does not
 * matter. Series add a per-name counter to the name before the same derivation. Both ways of
 * starting a run clear the counters and reseed the shared generators, so they belong before the
 * first draw.
 */
#include "engine/base/RunSeed.h"

#include <charconv>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

#include "engine/base/Random.h"

namespace engine {
namespace {

// Empty means the run is seeded from the clock.
std::optional<uint64_t> g_fixedSeed;
// The transparent comparison lets nextSeedFor() look up a string_view without building a string.
std::map<std::string, uint64_t, std::less<>> g_seriesPositions;

uint64_t clockSeed() {
    return static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

// FNV-1a, so a source's seed depends only on the run's seed and the source's name.
uint64_t hashName(std::string_view name) {
    uint64_t hash = 0xcbf29ce484222325ULL;
    for (unsigned char c : name) {
        hash = (hash ^ c) * 0x100000001b3ULL;
    }
    return hash;
}

void seedEverything(uint64_t seed) {
    sharedRandom().setSeed(seed);
    // srand48 takes just the low 32 bits, so seeds that differ only above them give the same C
    // library stream.
    srand48(static_cast<long>(seed));
}

}  // namespace

void fixRunSeed(uint64_t seed) {
    g_fixedSeed = seed;
    g_seriesPositions.clear();
    seedEverything(seed);
}

void seedRunFromClock() {
    g_fixedSeed.reset();
    g_seriesPositions.clear();
    seedEverything(clockSeed());
}

std::optional<uint64_t> fixedRunSeed() {
    return g_fixedSeed;
}

uint64_t seedFor(std::string_view source) {
    if (!g_fixedSeed) {
        return clockSeed() ^ hashName(source);
    }
    Random mixer(*g_fixedSeed ^ hashName(source));
    return mixer.nextU64();
}

uint64_t nextSeedFor(std::string_view source) {
    auto it = g_seriesPositions.find(source);
    if (it == g_seriesPositions.end()) {
        it = g_seriesPositions.emplace(std::string(source), 0).first;
    }
    std::string name(source);
    name += '#';
    // The counter is used and then advanced: the third call for "wall" asks seedFor() for
    // "wall#2".
    name += std::to_string(it->second++);
    return seedFor(name);
}

std::optional<uint64_t> parseSeedOption(int argc, const char* const* argv) {
    // Stops one short of the end, so a trailing --seed with no value counts as absent.
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--seed") != 0) {
            continue;
        }
        const char* text = argv[i + 1];
        const char* end = text + std::strlen(text);
        uint64_t value = 0;
        auto [ptr, error] = std::from_chars(text, end, value);
        // The whole word must be an unsigned number that fits 64 bits: "12x" leaves ptr short of
        // end, while "-5" and an overflowing value set error.
        if (error != std::errc() || ptr != end || ptr == text) {
            return std::nullopt;
        }
        return value;
    }
    return std::nullopt;
}

}  // namespace engine
