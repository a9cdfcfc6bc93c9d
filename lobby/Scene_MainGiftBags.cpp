// The lobby's gift bags: the offers, their buttons and the announcement of completed purchases.
#include "lobby/GiftBagOffers.h"
#include "lobby/PaidGiftQueue.h"
#include "lobby/Scene_Main.h"
#include "shell/AppDelegate.h"

// The coins are read after the announcement, so anything it changes in the record shows in the
// same frame.
void Scene_Main::update(float dt) {
    engine::Scene::update(dt);
    AnnounceNextPurchase(this, m_messageBox);
    refreshCoins();
}

// Makes one offer, never both: a due sign-in goes first, and the gift bag is left to the other
// case.
void Scene_Main::showStartUpOffer() {
    if (AppDelegate::getInstance()->getSaveData().canSign()) {
        openSignInPanel();
    } else {
        showGiftBagByStartupTime();
    }
}

void Scene_Main::showGiftBagByStartupTime() {
    ShowGiftBagByStartupTime(this);
}

void Scene_Main::showGiftBag_Happy() {
    ShowGiftBag(this, kHappyGiftBag);
}

void Scene_Main::showGiftBag_TimeLimit() {
    ShowGiftBag(this, kTimeLimitGiftBag);
}

void Scene_Main::showGiftBag_Luxury() {
    ShowGiftBag(this, kLuxuryGiftBag);
}

void Scene_Main::onGiftBagPressed() {
    showGiftBag_Happy();
}

// Takes the Once route and passes the message strip along, unlike showGiftBag_TimeLimit, which
// shows the bag directly.
void Scene_Main::onTimeLimitGiftBagPressed() {
    ShowTimeLimitGiftBagOnce(this, m_messageBox);
}

void Scene_Main::onLuxuryGiftBagPressed() {
    showGiftBag_Luxury();
}
