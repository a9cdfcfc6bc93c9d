// Where a desktop window lies and how big it is, in screen points (the window, and the
// preferences that remember it, share it).
#pragma once

namespace engine {

struct WindowPlacement {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const WindowPlacement&) const = default;
};

}  // namespace engine
