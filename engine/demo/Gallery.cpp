/*
 * Builds one crowded scene of widgets and runs it in a window, under a script, or for a short
 * fixed time. The helpers in the unnamed namespace each fill one region at fixed coordinates, and
 * GalleryScene::init() calls them after drawing the pictures they refer to by name.
 * runGalleryIfAsked() reads the arguments, loads the script, opens the window if wanted, runs the
 * scene, takes the screenshot and then resets the director. A failure on the way ends in exit code
 * 1.
 */
#include "engine/demo/Gallery.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "engine/armature/Armature.h"
#include "engine/demo/GalleryArt.h"
#include "engine/render/Label.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Sprite.h"
#include "engine/render/Window.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/testing/ScreenshotCommand.h"
#include "engine/testing/ScriptPlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"
#include "engine/ui/WebView.h"

namespace engine::demo {

namespace {

using ui::Widget;
// Tells the widgets that a picture name is a sprite frame in the cache, which is where
// makeGalleryArt() puts them, and not a file.
constexpr auto kFrame = Widget::TextureResType::PLIST;

Label* caption(Node* parent, const std::string& text, float x, float y) {
    Label* label = Label::createWithSystemFont(text, "", 16);
    label->setTextColor(Color4B(200, 220, 210, 255));
    label->setPosition(x, y);
    parent->addChild(label);
    return label;
}

ui::Button* greenButton(const std::string& title) {
    // The pictures are, in order, for the normal, pressed and disabled states.
    ui::Button* b = ui::Button::create("gallery_btn_green.png", "gallery_btn_green_pressed.png",
                                       "gallery_btn_grey.png", kFrame);
    b->setTitleText(title);
    return b;
}

void addButtons(Node* scene) {
    ui::Button* ok = greenButton("确定");
    ok->setPosition(110, 450);
    scene->addChild(ok);
    ui::Button* disabled = greenButton("不可用");
    disabled->setEnabled(false);
    disabled->setPosition(110, 375);
    scene->addChild(disabled);
    ui::Button* wide = ui::Button::create("gallery_btn_blue.png", "", "", kFrame);
    wide->setScale9Enabled(true);
    // The picture is 180 x 64, so this centre leaves 32 pixels left and right (32 + 116 + 32) and
    // 10 above and below. The capsule's ends have a radius of 32 and therefore lie wholly in the
    // unstretched side parts.
    wide->setCapInsets(Rect(32, 10, 116, 44));
    wide->setContentSize(Size(200, 50));
    wide->setTitleText("九宫格按钮");
    wide->setTitleFontSize(20);
    wide->setPosition(110, 305);
    scene->addChild(wide);
    caption(scene, "按钮：正常 / 禁用 / 九宫格", 110, 265);
}

void addTransforms(Node* scene) {
    Node* spinner = Sprite::createWithSpriteFrameName("gallery_square.png");
    spinner->setPosition(300, 440);
    spinner->setRotation(30);
    scene->addChild(spinner);
    Sprite* child = Sprite::createWithSpriteFrameName("gallery_tile.png");
    child->setPosition(80, 30);
    child->setRotation(45);
    child->setScale(0.8f);
    // Transforms add up down the chain: the tile appears turned by 30 + 45 = 75 degrees, and the
    // faded tile inside it takes on that angle and the 0.8 scale as well.
    spinner->addChild(child);
    Sprite* faded = Sprite::createWithSpriteFrameName("gallery_tile.png");
    faded->setPosition(20, -10);
    faded->setOpacity(128);
    child->addChild(faded);
    caption(scene, "嵌套旋转与透明度", 310, 370);

    // The centre is the middle third of the 60 x 60 picture. Its border is 16 pixels wide and so
    // fits inside the 20-pixel corners, which keep their shape while the rest stretches.
    Scale9Sprite* panel =
        Scale9Sprite::createWithSpriteFrameName("gallery_panel.png", Rect(20, 20, 20, 20));
    panel->setPreferredSize(Size(220, 110));
    panel->setPosition(320, 290);
    scene->addChild(panel);
    Label* inside = Label::createWithSystemFont("九宫格面板", "", 20);
    inside->setTextColor(Color4B(90, 50, 20, 255));
    // Half of the panel's 220 x 110, which centres the text.
    inside->setPosition(110, 55);
    panel->addChild(inside);
}

void addText(Node* scene) {
    Label* title =
        Label::createWithSystemFont("四川麻将\n血战到底", "", 30, Size(), TextHAlignment::CENTER);
    title->setPosition(540, 450);
    scene->addChild(title);
    Label* paragraph = Label::createWithSystemFont(
        "系统字体的文字会在给定宽度内自动换行，并按左对齐显示。", "", 18, Size(230, 0));
    paragraph->setTextColor(Color4B(255, 235, 180, 255));
    paragraph->setPosition(540, 355);
    scene->addChild(paragraph);
    // The 20 x 30 cells and the starting character must match the strip drawn by addDigitStrip():
    // '7' is the eighth cell, at x = 140. If no label comes back, the scene simply goes without
    // the digits.
    Label* digits = Label::createWithCharMap("gallery_digits.png", 20, 30, '0');
    if (digits) {
        digits->setString("1234567890");
        digits->setPosition(540, 290);
        scene->addChild(digits);
    }
    caption(scene, "文字 / 字符图数字", 540, 262);
}

void addArmature(Node* scene) {
    Armature* peng = Armature::create("fla_peng");
    peng->setPosition(790, 400);
    peng->setScale(0.6f);
    // Plays the movement that has just ended again, so the animation loops for as long as the
    // scene runs.
    peng->setCompletionCallback([](Armature* self, const std::string& name) { self->play(name); });
    peng->play("play");
    scene->addChild(peng);
    caption(scene, "骨骼动画 fla_peng", 790, 300);
}

void addLists(Node* scene) {
    ui::ListView* list = ui::ListView::create();
    list->setContentSize(Size(200, 200));
    list->setPosition(10, 20);
    list->setItemsMargin(8);
    list->setBackGroundColor(Color3B(20, 50, 45), 200);
    // Eight items of 44 with gaps of 8 need 8 * 44 + 7 * 8 = 408 units, about twice the list's
    // height of 200, so there is something to scroll.
    for (int i = 1; i <= 8; ++i) {
        ui::Button* item = ui::Button::create("gallery_btn_blue.png", "", "", kFrame);
        item->setScale9Enabled(true);
        item->setContentSize(Size(180, 44));
        item->setTitleText("列表第" + std::to_string(i) + "项");
        item->setTitleFontSize(18);
        list->pushBackCustomItem(item);
    }
    scene->addChild(list);
    caption(scene, "列表（可拖动）", 110, 232);

    ui::Layout* framed = ui::Layout::create();
    framed->setContentSize(Size(260, 200));
    framed->setBackGroundImage("gallery_panel.png", kFrame);
    framed->setBackGroundImageScale9Enabled(true);
    framed->setBackGroundImageCapInsets(Rect(20, 20, 20, 20));
    framed->setPosition(225, 20);
    scene->addChild(framed);

    ui::Slider* slider = ui::Slider::create();
    slider->loadBarTexture("gallery_track.png", kFrame);
    slider->loadProgressBarTexture("gallery_fill.png", kFrame);
    slider->loadSlidBallTextures("gallery_thumb.png", "", "", kFrame);
    // Brings the 240-pixel track down to 204, which fits inside the 260-wide frame.
    slider->setScale(0.85f);
    slider->setPercent(60);
    slider->setPosition(130, 160);
    framed->addChild(slider);
    ui::LoadingBar* bar = ui::LoadingBar::create("gallery_fill.png", kFrame, 70);
    bar->setScale(0.85f);
    bar->setPosition(130, 120);
    framed->addChild(bar);
    ui::TextField* field = ui::TextField::create("请输入昵称", "", 20);
    field->setTouchSize(Size(200, 32));
    field->setTextColor(Color4B(60, 30, 10, 255));
    field->setPosition(130, 70);
    framed->addChild(field);
    Label* hint = Label::createWithSystemFont("滑块 60 / 进度条 70 / 输入框", "", 15);
    hint->setTextColor(Color4B(90, 50, 20, 255));
    hint->setPosition(130, 32);
    framed->addChild(hint);
}

void addWebView(Node* scene) {
    ui::WebView* web = ui::WebView::create(Size(420, 200));
    web->setPosition(510, 20);
    web->loadURL("https://example.com/privacy.html");
    scene->addChild(web);
}

}  // namespace

bool GalleryScene::init() {
    if (!Scene::init()) {
        return false;
    }
    // Must come before the helpers: they create sprites and buttons by frame name, and those names
    // exist only once the art is registered.
    makeGalleryArt();
    // Added first so that it is drawn behind everything that follows.
    addChild(LayerColor::create(Color4B(25, 70, 60, 255)));
    addButtons(this);
    addTransforms(this);
    addText(this);
    addArmature(this);
    addLists(this);
    addWebView(this);
    return true;
}

// True means the gallery handled the run, even when it failed, and exitCode is then set. On false,
// exitCode is left as it was.
bool runGalleryIfAsked(int argc, char** argv, int& exitCode) {
    bool gallery = false, window = false;
    std::string script, screenshot;
    // Words it does not know are passed over, because main() calls this before checking the
    // arguments itself. An option that needs a value is ignored when it is the last word.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--gallery") == 0) {
            gallery = true;
        } else if (std::strcmp(argv[i], "--window") == 0) {
            window = true;
        } else if (std::strcmp(argv[i], "--script") == 0 && i + 1 < argc) {
            script = argv[++i];
        } else if (std::strcmp(argv[i], "--screenshot") == 0 && i + 1 < argc) {
            screenshot = argv[++i];
        }
    }
    if (!gallery) {
        return false;
    }
    registerScreenshotCommand();
    ScriptPlayer player;
    // Loaded before the window opens, so an unreadable script ends the run without one appearing.
    if (!script.empty() && !player.loadFile(script)) {
        std::fprintf(stderr, "engine-demo: %s\n", player.error().c_str());
        exitCode = 1;
        return true;
    }
    std::unique_ptr<Window> shown;
    if (window && !(shown = Window::open("引擎组件展示"))) {
        exitCode = 1;
        return true;
    }
    Director* director = Director::getInstance();
    director->runWithScene(GalleryScene::create());
    bool ok = true;
    if (shown) {
        // With a script, the player acts ahead of each frame; without one, the window gets an
        // empty function. Capturing the player by reference is fine because run() returns before
        // it goes out of scope.
        shown->run(script.empty() ? std::function<void()>() : [&player] { player.beforeFrame(); });
        ok = !player.failed();
    } else if (!script.empty()) {
        ok = runHeadless(player);
    } else {
        for (int frame = 0; frame < 30; ++frame) {  // half a second: the animation is under way
            director->mainLoop();
        }
    }
    // Taken before reset(), while the gallery is still the running scene, and only after a
    // successful run. A picture that cannot be saved turns the exit code to 1.
    if (ok && !screenshot.empty()) {
        ok = saveScreenshot(screenshot);
    }
    if (player.failed()) {
        std::fprintf(stderr, "engine-demo: %s\n", player.error().c_str());
    }
    director->reset();
    exitCode = ok ? 0 : 1;
    return true;
}

}  // namespace engine::demo
