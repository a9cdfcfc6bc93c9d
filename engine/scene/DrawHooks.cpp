/*
 * Keeps one process-wide painter pointer, null until set, that LayerColor reads at each draw.
 */
#include "engine/scene/DrawHooks.h"

namespace engine {
namespace {

SolidRectPainter g_solidRectPainter = nullptr;

}  // namespace

void setSolidRectPainter(SolidRectPainter painter) {
    g_solidRectPainter = painter;
}

SolidRectPainter getSolidRectPainter() {
    return g_solidRectPainter;
}

}  // namespace engine
