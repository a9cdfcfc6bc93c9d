// The mall: four coin packs, each bought through the host's payment. The mall never credits
// anything itself; the bridge credits a completed purchase and queues it, and the mall's frame
// update announces what it finds in the queue and shows the balance every frame.
#pragma once

#include "engine/render/Label.h"
#include "engine/scene/Scene.h"
#include "lobby/PanelScreen.h"
#include "profile/ButtonEx.h"
#include "shell/Sprite_MessageBox.h"
#include "shell/Sprite_MoneyBar.h"

class Scene_Mall : public engine::Scene {
  public:
    // Card i sells product i + 1.
    static constexpr int kCardCount = 4;
    static constexpr const char* kServiceLine = "如果支付有问题，请联系客服：";
    // Without a service number configured the footer points to the settings' service page.
    static constexpr const char* kServiceLineWithoutPhone = "如果支付有问题，请在设置中联系客服";

    ENGINE_CREATE_FUNC(Scene_Mall)
    bool init() override;
    const char* typeName() const override { return "Scene_Mall"; }
    // Announces at most one completed purchase a frame (PaidGiftQueue.h), then shows the
    // balance.
    void update(float dt) override;

    Sprite_MoneyBar* m_moneyBar = nullptr;
    ButtonEx* m_pageTab = nullptr;
    Sprite_MessageBox* m_messageBox = nullptr;

  protected:
    Scene_Mall() = default;

  private:
    bool addCard(int index);
    bool addFooter();

    PanelScreen m_frame;
};
