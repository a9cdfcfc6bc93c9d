// The start-up screen: a plain colour, then the logo, the health notice and the start button.
// It asks the host for the privacy consent (opening the consent dialog when it is missing) and
// then asks once a second whether the store account is logged in; once it is, the lobby
// replaces this screen. The start button asks the host to log in.
#pragma once

#include "engine/scene/Scene.h"

class Scene_Login : public engine::Scene {
  public:
    static constexpr const char* kStartLayerName = "initStart";
    // The waits of the start-up, in seconds.
    static constexpr float kAtlasDelay = 0.3f;
    static constexpr float kAfterConsentDelay = 2;
    static constexpr float kConsentGivenDelay = 3;
    static constexpr float kLoginCheckInterval = 1;

    ENGINE_CREATE_FUNC(Scene_Login)
    bool init() override;
    const char* typeName() const override { return "Scene_Login"; }
    void onEnter() override;

    // The logo screen, the consent query and what follows from its answer.
    void initGameLogo();
    // Opens the lobby when the host reports a login, asks again a second later otherwise.
    void checkIsSDKLogin(float dt);

  protected:
    Scene_Login() = default;

  private:
    void loadAtlasesAndShowLogo();
    void scheduleLoginCheck(float delay);

    bool m_lobbyStarted = false;
    bool m_entered = false;
};
