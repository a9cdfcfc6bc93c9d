/*
 * Carries the window's place and fullscreen state between the preferences and the window.
 */
#include "app/desktop/WindowPreferences.h"

#include "engine/render/Window.h"
#include "profile/Preferences.h"

void RestoreWindow(engine::Window& window) {
    const Preferences& preferences = Preferences::current();
    if (preferences.window) {
        window.place(*preferences.window);
    }
    window.setFullscreen(preferences.fullscreen);
    // Attached after the stored state is applied, so restoring does not trigger this save.
    window.setFullscreenListener([](bool on) {
        Preferences::current().fullscreen = on;
        Preferences::save();
    });
}

void RememberWindowPlace(const engine::Window& window) {
    const engine::WindowPlacement now = window.placement();
    Preferences& preferences = Preferences::current();
    // An empty size never replaces a stored place, and an unchanged one costs no write.
    if (now.width <= 0 || now.height <= 0 || preferences.window == now) {
        return;
    }
    preferences.window = now;
    Preferences::save();
}
