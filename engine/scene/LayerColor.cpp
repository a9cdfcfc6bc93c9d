/*
 * Fills a node-sized rectangle by handing its displayed colour and opacity to the installed
 * painter; both creators end in the sized initWithColor, which splits the colour into node colour
 * and opacity.
 */
#include "engine/scene/LayerColor.h"

#include "base/Json.h"
#include "engine/scene/Director.h"
#include "engine/scene/DrawHooks.h"

namespace engine {

LayerColor* LayerColor::create(const Color4B& color) {
    return createWith(new LayerColor(), [&](LayerColor* l) { return l->initWithColor(color); });
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    return createWith(new LayerColor(),
                      [&](LayerColor* l) { return l->initWithColor(color, width, height); });
}

bool LayerColor::initWithColor(const Color4B& color) {
    Size visible = Director::getInstance()->getVisibleSize();
    return initWithColor(color, visible.width, visible.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    if (!Layer::init()) {
        return false;
    }
    // Must follow Layer::init, which sets the size to the visible area and would overwrite this
    // one.
    setContentSize(Size(width, height));
    setColor(Color3B(color.r, color.g, color.b));
    setOpacity(color.a);
    setCascadeOpacityEnabled(false);
    setCascadeColorEnabled(false);
    return true;
}

void LayerColor::draw(Renderer* renderer, const AffineTransform& worldTransform,
                      const DrawState& state) {
    SolidRectPainter painter = getSolidRectPainter();
    // Uses the displayed state, not the node's own values, so a fading parent fades the fill too.
    // At opacity 0 the painter is not called.
    if (painter && renderer && state.opacity > 0) {
        painter(renderer, worldTransform, getContentSize(), Color4B(state.color, state.opacity));
    }
}

void LayerColor::dumpProperties(mjjson::Json& node) const {
    const Color3B& c = getColor();
    node["color"] = {c.r, c.g, c.b};
}

}  // namespace engine
