/*
 * Draws the host's toasts and modal sheets into whichever scene is running. Each entry point first
 * asks for that scene and gives up when there is none; otherwise it builds a node, names it and
 * adds it at kZOrder, so the scene holds it from then on. The toast alone is remembered
 * afterwards, and only weakly; a sheet takes its callbacks along and handles the answer itself.
 */
#include "host/EnginePresenter.h"

#include "base/WriteLog.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "host/HostSheet.h"

namespace {

// Returns null after logging when nothing is running; `what` serves only to name the dropped item
// in the log.
engine::Scene* runningScene(const char* what) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) {
        WriteLog("没有运行中的场景, %s不显示", what);
    }
    return scene;
}

}  // namespace

void EnginePresenter::showToast(const std::string& text) {
    engine::Scene* scene = runningScene("提示");
    if (!scene) {
        return;
    }
    // The scene holds the strip, so the weak pointer is null once the earlier toast has timed out
    // and been destroyed.
    if (engine::Node* old = m_toast.get()) {
        old->removeFromParent();
    }
    engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile("Image/Common.plist");
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    auto* strip = engine::Sprite::createWithSpriteFrameName("messagebox.png");
    strip->setName("HostToast");
    strip->setPosition(visible.width / 2, visible.height / 2);
    auto* label = engine::Label::createWithSystemFont(text, "Arial", 24);
    label->setName("text");
    label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    label->setHorizontalAlignment(engine::TextHAlignment::CENTER);
    const engine::Size size = strip->getContentSize();
    // With the label centred, 40 units less than the strip leaves a margin of 20 on either side.
    label->setDimensions(size.width - 40, 0);
    label->setPosition(size.width / 2, size.height / 2);
    strip->addChild(label);
    scene->addChild(strip, kZOrder);
    strip->runAction(engine::Sequence::create(
        {engine::DelayTime::create(kToastSeconds), engine::RemoveSelf::create()}));
    m_toast = strip;
}

void EnginePresenter::showExitDialog(std::function<void()> onConfirm) {
    engine::Scene* scene = runningScene("退出对话框");
    if (!scene) {
        return;
    }
    // The empty cancel callback means that declining just closes the sheet.
    if (HostSheet* sheet = HostSheet::create("img_tck_zi_wxts.png", true, kExitQuestion,
                                             std::move(onConfirm), {})) {
        sheet->setName("HostExitDialog");
        scene->addChild(sheet, kZOrder);
    }
}

void EnginePresenter::showPaySheet(const SandboxProduct& product, std::function<void()> onConfirm,
                                   std::function<void()> onCancel) {
    engine::Scene* scene = runningScene("支付");
    if (!scene) {
        // The store is waiting for an answer; a sheet that cannot open is a cancelled one.
        if (onCancel) {
            onCancel();
        }
        return;
    }
    if (HostSheet* sheet = HostSheet::create("支付", false, payText(product), std::move(onConfirm),
                                             std::move(onCancel))) {
        sheet->setName("HostPaySheet");
        scene->addChild(sheet, kZOrder);
    }
}

// Product 1 gives "商品：60000金币", then "价格：6元", then the notice that no money is charged.
std::string EnginePresenter::payText(const SandboxProduct& product) {
    return "商品：" + product.name + "\n价格：" + std::to_string(product.priceYuan) +
           "元\n（桌面版模拟支付，不会扣款）";
}
