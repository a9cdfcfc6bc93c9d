/*
 * Gives the modal dialogs their shared behaviour: blocking input, going over the running scene and
 * a close button for full pages. BlockInputBelow ties both listeners to the dialog node itself, so
 * their turn in the hearing order follows the dialog's place in the scene. ShowOverRunningScene
 * gives it that place.
 */
#include "profile/DialogInput.h"

#include "base/WriteLog.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"

void BlockInputBelow(engine::Node* dialog) {
    auto* touches = engine::EventListenerTouchOneByOne::create();
    touches->onTouchBegan = [](engine::Touch*, engine::Event* event) {
        event->stopPropagation();
        // Returning false leaves the touch unclaimed, so its moves and end do not come to this
        // listener; stopping the event is what keeps the nodes beneath from hearing it.
        return false;
    };
    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyPressed = [](engine::KeyCode, engine::Event* event) { event->stopPropagation(); };
    keys->onKeyReleased = [](engine::KeyCode, engine::Event* event) { event->stopPropagation(); };
    auto* dispatcher = engine::EventDispatcher::getInstance();
    dispatcher->addEventListenerWithSceneGraphPriority(touches, dialog);
    dispatcher->addEventListenerWithSceneGraphPriority(keys, dialog);
}

bool ShowOverRunningScene(engine::Node* dialog) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) {
        WriteLog("没有运行中的场景, 对话框不显示");
        return false;
    }
    scene->addChild(dialog, kDialogZOrder);
    return true;
}

void AddPageCloseButton(engine::Node* page) {
    // The close button's picture is one of the shared ones.
    engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile("Image/Common.plist");
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    auto* close = engine::ui::Button::create("btn_normal_x.png", "btn_normal_x.png", "",
                                             engine::ui::Widget::TextureResType::PLIST);
    close->setName("close");
    // With a visible size of 960 x 540 the button lands at (910, 490).
    close->setPosition(visible.width - 50, visible.height - 50);
    close->addClickEventListener([page](engine::Ref*) { page->removeFromParent(); });
    page->addChild(close, 1);
}
