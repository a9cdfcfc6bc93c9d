// The one place where the seeds of a run are fixed. `--seed N` calls fixRunSeed(N) before anything
// draws; every random source of the game then takes its seed from here (seedFor), so the whole run
// repeats. Without it, seeds come from the clock.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// Fixes the run's seed and reseeds the engine's shared generator and the C library's
// srand48 stream from it.
void fixRunSeed(uint64_t seed);
// Seeds everything from the clock, as a run without --seed does at start-up.
void seedRunFromClock();
std::optional<uint64_t> fixedRunSeed();

// A seed for one named random source: derived from the run's seed when it is fixed (different per
// name, stable across runs), else from the clock.
uint64_t seedFor(std::string_view source);
// The next of a series of seeds for a source that reseeds again and again (a wash per round):
// each call gives a new seed, and with a fixed run seed the whole series repeats from run to
// run. fixRunSeed() starts every series again.
uint64_t nextSeedFor(std::string_view source);

// Reads the number after --seed; nullopt when the option is absent or not a number.
std::optional<uint64_t> parseSeedOption(int argc, const char* const* argv);

}  // namespace engine
