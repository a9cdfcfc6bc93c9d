// Pictures the game asked for and did not get. Each is logged once and drawn as nothing; the
// smoke tests read the list to fail on any gap in the shipped art.
#pragma once

#include <set>
#include <string>

namespace engine {

// `what` says which kind of name it is ("picture", "sprite frame", "atlas").
void reportMissingPicture(const std::string& what, const std::string& name);
const std::set<std::string>& missingPictures();
void clearMissingPictures();

}  // namespace engine
