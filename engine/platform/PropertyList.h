// XML property lists (the Apple plist DTD): dict, array, string, integer, real, true and
// false. Resource files of every kind (atlases, name lists, skeletons) are read this way.
#pragma once

#include <string>
#include <string_view>

#include "engine/platform/Value.h"

namespace engine {

// Parses the text of a property list and gives its root value (the element inside <plist>,
// or the root element itself when there is no <plist> wrapper). Text that is not well-formed
// XML or not a property list gives a null Value and one log line naming sourceName.
// Elements of unknown kinds (date, data) are read as their text.
Value parsePropertyList(std::string_view xml, const std::string& sourceName);

}  // namespace engine
