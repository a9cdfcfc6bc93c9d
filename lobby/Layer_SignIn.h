// The daily sign-in panel. Opening it is the sign-in: building it runs the daily reset, checks
// the streak, pays the day's reward (saved at once) and shows the seven-day ladder with a short
// reward banner and a coin shower. It keeps no state of its own; the record holds everything.
#pragma once

#include <array>
#include <cstdint>

#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/scene/LayerColor.h"
#include "engine/ui/Button.h"

class Layer_SignIn : public engine::LayerColor {
  public:
    static constexpr const char* kName = "Layer_SignIn";
    static constexpr int kDays = 7;
    // Coins by day index: 200 on the first day, 250 more on each following one.
    static constexpr std::array<int32_t, kDays> kRewards = {200, 450, 700, 950, 1200, 1450, 1700};
    static constexpr float kCoinShowerDelay = 1.0f;
    static constexpr float kBannerGrowTime = 0.3f;
    static constexpr float kBannerShowTime = 1.5f;

    // One day of the ladder: a card that takes no touches, its coin picture, its reward in
    // digits and its caption plate.
    struct DayCard {
        engine::ui::Button* card = nullptr;
        engine::Sprite* coin = nullptr;
        engine::Label* reward = nullptr;
        engine::Sprite* plate = nullptr;
        engine::Label* caption = nullptr;
    };

    ENGINE_CREATE_FUNC(Layer_SignIn)
    bool init() override;
    const char* typeName() const override { return "Layer_SignIn"; }

    // The close button: on the lobby the start-up gift-bag offer follows; then the panel goes.
    void close();

    // The day of the ladder this opening stands on (0 to 6).
    int dayIndex() const { return m_dayIndex; }
    // Coins paid by this opening; 0 when today's sign-in had already been made.
    int32_t paidReward() const { return m_paid; }
    const DayCard& dayCard(int i) const { return m_cards[i]; }
    engine::Sprite* background() const { return m_background; }
    engine::ui::Button* closeButton() const { return m_closeButton; }

  protected:
    Layer_SignIn() = default;

  private:
    bool buildFrame();
    bool buildDayCard(int i);
    void signIn();
    void showRewardBanner();
    void playCoinShower();

    engine::Sprite* m_background = nullptr;
    engine::ui::Button* m_closeButton = nullptr;
    std::array<DayCard, kDays> m_cards{};
    int m_dayIndex = 0;
    int32_t m_paid = 0;
};
