/*
 * Opens the guided practice table as a scene pushed over the current one, and asks a new player
 * whether to play it. Both buttons of the question go through Answered, which records the answer
 * and takes the box away; confirming then continues into OpenGuidedRound.
 */
#include "lobby/GuidedRound.h"

#include "base/WriteLog.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Director.h"
#include "profile/Preferences.h"
#include "shell/Layer_MessageBox.h"
#include "table/GameDesk.h"
#include "table/GameScene.h"
#include "table/GuideRound.h"

bool OpenGuidedRound() {
    engine::Director* director = engine::Director::getInstance();
    // A second tap before the first table has opened must not stack a second one.
    if (director->isSceneChangePending()) {
        return false;
    }
    GameScene* scene = GameScene::create();
    GameDesk* desk = GameDesk::createGuide(guide_round::Lesson::BloodFight);
    if (!scene || !desk) {
        WriteLog("%s", "新手教学牌桌创建失败");
        return false;
    }
    scene->addChild(desk, 0, GameDesk::kName);
    director->pushScene(scene);
    return true;
}

namespace {

constexpr const char* kOfferText =
    "第一次来？先玩一局新手教学吧：\n换三张、定缺、出牌、碰杠和胡牌，\n一步一步带您学会。\n"
    "（取消：以后在帮助里随时可以打开）";
// Over the sign-in panel and the start-up gift bag, which wait beneath it.
constexpr int kOfferZOrder = 1000;

void Answered(Layer_MessageBox* box) {
    // Set on an answer and not when the box appears, so a player who quits with the question still
    // open is asked again.
    Preferences::current().guideOffered = true;
    Preferences::save();
    box->setVisible(false);
    // The box hides at once but leaves through an action, since this runs inside the click
    // listener of one of its own buttons.
    box->runAction(engine::RemoveSelf::create());
}

}  // namespace

engine::Node* OfferGuidedRoundOnce(engine::Node* screen) {
    if (!screen || Preferences::current().guideOffered) {
        return nullptr;
    }
    Layer_MessageBox* box = Layer_MessageBox::create();
    if (!box) {
        return nullptr;
    }
    box->setName("guideOffer");
    box->m_confirm->setName("guideNow");
    box->m_cancel->setName("guideLater");
    box->m_modal = true;
    box->m_text->setString(kOfferText);
    box->m_confirm->addClickEventListener([box](engine::Ref*) {
        // The answer is saved first, so a table that fails to open does not bring the question
        // back.
        Answered(box);
        OpenGuidedRound();
    });
    box->m_cancel->addClickEventListener([box](engine::Ref*) { Answered(box); });
    screen->addChild(box, kOfferZOrder);
    return box;
}
