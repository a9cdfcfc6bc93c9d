// The main lobby: the root of every other screen. It is built once per run, by the start-up
// screen, and stays at the bottom of the scene stack; the field screens, the tables and the
// other screens are pushed over it and return to it, panels are laid over it.
//
// Each time it becomes the running scene it shows the coins, offers the bankruptcy aid to a
// player with fewer than 100 coins and plays the lobby music; every frame it announces one
// completed purchase from the record's queue.
//
// Every button has one handler below.
#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Scene.h"

namespace engine {
class Label;
class Node;
class Sprite;
namespace ui {
class Button;
}
}  // namespace engine

class Sprite_MessageBox;
class Sprite_MoneyBar;

class Scene_Main : public engine::Scene {
  public:
    // One field of a mode: where it stands and whom it admits.
    struct FieldAttr {
        int32_t mode = 0;   // 1 blood battle to the end, 2 blood flowing into a river
        int32_t level = 0;  // 0 to 3, rising stakes
        int32_t baseStake = 0;
        int32_t minCoins = 0;
        int32_t maxCoins = 0;  // INT32_MAX: no upper limit
    };

    static constexpr int32_t kLobbyAidThreshold = 100;
    // The profile panel: above the lobby's buttons, below the gift bags and the message strip.
    static constexpr int kPanelZOrder = 10;
    static constexpr const char* kMusic = "sound/gaming.OGG";

    ENGINE_CREATE_FUNC(Scene_Main)
    bool init() override;
    const char* typeName() const override { return "Scene_Main"; }
    // Laid out again at every change of the visible area, panels shrunk to fit.
    void relayout(const engine::Size& visible) override;
    void onEnter() override;
    // Announces one completed purchase, then shows the coins.
    void update(float dt) override;

    // The gift-bag buttons show exactly when `visible` and the host's IsShowIcon switch are on.
    void setNodeVisible(bool visible);
    // The offer of the lobby's first display when no sign-in is due: every IsShowStart-th
    // start-up, the time-limited bag (the luxury bag once that was bought).
    void showGiftBagByStartupTime();
    void showGiftBag_Happy();
    void showGiftBag_TimeLimit();
    void showGiftBag_Luxury();
    // Puts the record's coins on the money bar.
    void refreshCoins();
    // Puts the record's name and gender on the name label and the head button.
    void refreshPlayerInfo();

    // Starts a round at once: a game table pushed over the running scene, which the table
    // returns to. False (logged) when the table cannot be built or another screen change is
    // already under way.
    static bool playGameAtOnce(int32_t mode, uint16_t baseStake, int32_t minCoins,
                               int32_t maxCoins);
    // Quick start: a field of the mode (0: either mode) that admits the player's coins, drawn
    // with the engine's shared generator. False when no field admits them.
    static bool playGameAtOnceRandom(int32_t mode);
    // Why the quick start of the mode finds no field: the cheapest field's refusal, as its field
    // screen words it. Empty when a field admits the player's coins.
    static std::string quickStartRefusal(int32_t mode);
    // 0 when the player holds at least minCoins. Otherwise 1, and the aid panel is laid over
    // `parent` while claims are left today, else `messageBox` (either may be null) says none is.
    static int showBankruptcyLayer(int32_t minCoins, engine::Node* parent,
                                   Sprite_MessageBox* messageBox);

    // ---- The buttons' handlers ------------------------------------------------------------
    void onBloodFightPressed();
    void onBloodFlowPressed();
    void onQuickStartPressed();
    void onMallPressed();
    void onAddCoinsPressed();
    void onGiftBagPressed();
    void onTimeLimitGiftBagPressed();
    void onLuxuryGiftBagPressed();
    void onMissionPressed();
    void onHelpPressed();
    void onSettingsPressed();
    void onBackPressed();
    void onHeadPressed();
    // The first display's offer: the sign-in panel when a sign-in is due, else the gift bag
    // of showGiftBagByStartupTime (which the sign-in panel also calls when it closes).
    void showStartUpOffer();
    void openSignInPanel();
    // The first display tells what became of a round the last run left unfinished.
    void showLeftRoundNotice();

    Sprite_MessageBox* messageBox() const { return m_messageBox; }
    Sprite_MoneyBar* moneyBar() const { return m_moneyBar; }

  protected:
    Scene_Main() = default;

  private:
    engine::ui::Button* addButton(const char* name, const char* normal, const char* pressed,
                                  float x, float y, float anchorY, void (Scene_Main::*handler)());
    void buildBackground();
    void buildButtons();
    void buildPlayerBar();
    void pushScreen(engine::Scene* screen, const char* what);

    engine::ui::Button* m_headButton = nullptr;
    engine::Label* m_nameLabel = nullptr;
    Sprite_MoneyBar* m_moneyBar = nullptr;
    Sprite_MessageBox* m_messageBox = nullptr;
    engine::ui::Button* m_bloodFightButton = nullptr;
    engine::ui::Button* m_bloodFlowButton = nullptr;
    engine::ui::Button* m_quickStartButton = nullptr;
    engine::ui::Button* m_mallButton = nullptr;
    engine::ui::Button* m_giftBagButton = nullptr;
    engine::ui::Button* m_missionButton = nullptr;
    engine::ui::Button* m_timeLimitGiftBagButton = nullptr;
    engine::ui::Button* m_luxuryGiftBagButton = nullptr;
    engine::ui::Button* m_helpButton = nullptr;
    engine::ui::Button* m_settingsButton = nullptr;
    engine::ui::Button* m_backButton = nullptr;
    engine::Sprite* m_cornerDecoration = nullptr;
    engine::Sprite* m_hostess = nullptr;
    bool m_displayed = false;
};
