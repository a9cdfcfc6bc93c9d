// Moves a slider the way a finger does: drags its thumb from where it stands to a percent of
// its track.
#pragma once

#include <gtest/gtest.h>

#include "engine/testing/Automation.h"
#include "engine/ui/Slider.h"

inline void dragSliderTo(engine::Automation& bot, engine::ui::Slider* slider, int percent) {
    const float width = slider->getContentSize().width;
    const float y = slider->getContentSize().height / 2;
    const engine::Vec2 from =
        slider->convertToWorldSpace(engine::Vec2(width * slider->getPercent() / 100, y));
    const engine::Vec2 to = slider->convertToWorldSpace(engine::Vec2(width * percent / 100, y));
    ASSERT_TRUE(bot.drag(from.x, from.y, to.x, to.y));
}
