/*
 * Shows the bankruptcy aid panel over its parent and pays out the aid when the player claims it.
 * init lays out the pictures, texts and buttons and blocks touches to the screen behind. A claim
 * changes the shared save record, saves it, has the lobby refresh its coins and then removes the
 * layer; closing only removes it. The number of claims left is read once for display and again
 * when claiming.
 */
#include "lobby/Layer_Bankruptcy.h"

#include "base/WriteLog.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "lobby/Scene_Main.h"
#include "profile/ButtonEx.h"
#include "shell/AppDelegate.h"

namespace {

using engine::ui::Widget;

// The frame's atlas must already be loaded. The sprite is returned so that further pictures can be
// placed on it.
engine::Sprite* AddPicture(engine::Node* parent, const char* frame, float x, float y) {
    auto* sprite = engine::Sprite::createWithSpriteFrameName(frame);
    sprite->setPosition(x, y);
    parent->addChild(sprite);
    return sprite;
}

void AddText(engine::Node* parent, const char* text, float size, const engine::Color3B& colour,
             float x, float y) {
    auto* label = engine::Label::createWithSystemFont(text, "", size);
    label->setColor(colour);
    label->setPosition(x, y);
    parent->addChild(label);
}

SaveData& Record() {
    return AppDelegate::getInstance()->getSaveData();
}

}  // namespace

bool Layer_Bankruptcy::init() {
    if (!engine::LayerColor::initWithColor(engine::Color4B(0, 0, 0, 128))) {
        return false;
    }
    // Has to come before the first sprite, since the frames below are looked up by name.
    engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(kAtlas);
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();

    auto* panel = engine::Sprite::createWithSpriteFrameName("img_pcl_bg.png");
    panel->setName("panel");
    panel->setPosition(visible.width / 2, visible.height / 2);
    addChild(panel);
    const engine::Size size = panel->getContentSize();
    // Positions below are fractions of the panel's size, measured from its lower left corner, so
    // the layout follows the picture.
    const float w = size.width, h = size.height;

    // The purse overlaps the panel's left edge, so it stands in front of the panel.
    auto* purse = engine::Sprite::createWithSpriteFrameName("img_pcl_bg04.png");
    purse->setPosition(0.0968f * w, 0.5777f * h);
    panel->addChild(purse, 1);
    AddPicture(panel, "img_pcl_bg03.png", w / 2, h);
    engine::Sprite* plate = AddPicture(panel, "img_pcl_bg01.png", 0.565f * w, 0.665f * h);
    const engine::Size plateSize = plate->getContentSize();
    engine::Sprite* caption =
        AddPicture(plate, "img_pcl_zi_.png", plateSize.width / 2, plateSize.height / 2);
    // Only one and two have a digit picture; with any other count, zero included, the caption
    // stands without a number.
    const uint8_t left = Record().m_bankruptcyAidLeft;
    if (left == 1 || left == 2) {
        const engine::Size captionSize = caption->getContentSize();
        engine::Sprite* count =
            AddPicture(caption, left == 1 ? "img_pcl_zi_1.png" : "img_pcl_zi_2.png",
                       0.845f * captionSize.width, captionSize.height / 2);
        count->setName("claimsLeft");
    }
    AddText(panel, "免费领取金币", 24, engine::Color3B(160, 60, 6), 0.57f * w, 0.43f * h);
    AddText(panel, "(破产后才可以领取，每天两次)", 20, engine::Color3B(90, 50, 30), 0.583f * w,
            0.32f * h);

    m_closeButton = engine::ui::Button::create("btn_normal_x.png", "btn_pressed_x.png", "",
                                               Widget::TextureResType::PLIST);
    m_closeButton->setName("close");
    // The point two thirds across and up the button sits on the panel's upper right corner, so a
    // third of its width and height sticks out beyond the panel.
    m_closeButton->setAnchorPoint(engine::Vec2(2.0f / 3, 2.0f / 3));
    m_closeButton->setPosition(w, h);
    m_closeButton->addClickEventListener([this](engine::Ref*) { close(); });
    // Order 2 keeps the button in front of the purse, which has order 1, and of the pictures at
    // the default order.
    panel->addChild(m_closeButton, 2);

    m_claimButton = ButtonEx::create();
    m_claimButton->setName("claim");
    m_claimButton->loadTextures("btn_normal_lvse.png", "btn_pressed_lvse.png", "",
                                Widget::TextureResType::PLIST);
    // The caption styles are filled in first and then applied by redraw.
    m_claimButton->m_style.normal = ButtonEx::CharMapAttr("img_pcl_zi_lq.png", 0, 0, 48);
    m_claimButton->m_style.pressed = ButtonEx::CharMapAttr("img_pcl_zi_lq01.png", 0, 0, 48);
    m_claimButton->redraw();
    m_claimButton->setPosition(0.545f * w, 0.155f * h);
    m_claimButton->addClickEventListener([this](engine::Ref*) { claim(); });
    panel->addChild(m_claimButton, 2);

    // Taking every touch that gets past the buttons makes the panel modal; a tap beside it neither
    // reaches the lobby nor closes it.
    auto* touches = engine::EventListenerTouchOneByOne::create();
    touches->setSwallowTouches(true);
    touches->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    engine::EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(touches, this);
    return true;
}

void Layer_Bankruptcy::claim() {
    SaveData& record = Record();
    // No claims left means no coins, and the count cannot drop below zero. Without a parent the
    // layer has already been taken down, so a second click on the button pays nothing.
    if (record.m_bankruptcyAidLeft == 0 || !getParent()) {
        return;
    }
    // The count and the coins change together before the one save, so the stored record never has
    // the coins without the used claim.
    record.m_bankruptcyAidLeft -= 1;
    record.addCoins(kAidCoins);
    // A failed save is only logged: the coins stay in the record in memory and the claim carries
    // on.
    if (!record.save()) {
        WriteLog("破产补助保存失败");
    }
    WriteLog("领取破产补助, 剩余%d次", record.m_bankruptcyAidLeft);
    // The parent has to be asked before the layer is removed, as it has none afterwards. Under a
    // parent other than Scene_Main the coins are still credited, just not redrawn here.
    if (auto* lobby = dynamic_cast<Scene_Main*>(getParent())) {
        lobby->refreshCoins();
    }
    // Kept last because removal may destroy the layer.
    removeFromParent();
}

void Layer_Bankruptcy::close() {
    // Makes a repeated close harmless once the layer has left its parent.
    if (getParent()) {
        removeFromParent();
    }
}
