/*
 * Keeps one frame per state in frames_ and builds a picture node from each, together with a title
 * label and a title sprite drawn above them. Loading a texture, switching nine-slicing or changing
 * the caps goes through rebuildPictures, which recreates the nodes, settles the content size,
 * places the children and then lets onStateChanged pick the visible one. The title nodes are made
 * in init, so the title setters need a button that has been initialised.
 */
#include "engine/ui/Button.h"

#include "base/Json.h"
#include "engine/render/Scale9Sprite.h"

namespace engine::ui {

namespace {

constexpr Color3B kGrey{128, 128, 128};
// Pictures go below zero, so children added at the default order still draw over them.
constexpr int kPictureZ = -2;
constexpr int kTitleZ = 1;

}  // namespace

Button* Button::create() {
    return createWith(new Button(), [](Button* b) { return b->init(); });
}

Button* Button::create(const std::string& normal, const std::string& pressed,
                       const std::string& disabled, TextureResType type) {
    Button* button = create();
    if (button) {
        button->loadTextures(normal, pressed, disabled, type);
    }
    return button;
}

bool Button::init() {
    if (!Widget::init()) {
        return false;
    }
    setTouchEnabled(true);
    // The grey look of a disabled button is its own; the title keeps its colour.
    setCascadeColorEnabled(false);
    title_ = Label::createWithSystemFont("", "", 24);
    addChild(title_, kTitleZ);
    titleImage_ = Sprite::create();
    addChild(titleImage_, kTitleZ);
    return true;
}

void Button::loadTextures(const std::string& normal, const std::string& pressed,
                          const std::string& disabled, TextureResType type) {
    // Each state is replaced, so a null result clears the picture that state had before.
    frames_[kNormal] = loadWidgetPicture(normal, type);
    frames_[kPressed] = loadWidgetPicture(pressed, type);
    frames_[kDisabled] = loadWidgetPicture(disabled, type);
    rebuildPictures();
}

void Button::loadTextureNormal(const std::string& name, TextureResType type) {
    frames_[kNormal] = loadWidgetPicture(name, type);
    rebuildPictures();
}

void Button::loadTexturePressed(const std::string& name, TextureResType type) {
    frames_[kPressed] = loadWidgetPicture(name, type);
    rebuildPictures();
}

void Button::loadTextureDisabled(const std::string& name, TextureResType type) {
    frames_[kDisabled] = loadWidgetPicture(name, type);
    rebuildPictures();
}

void Button::setScale9Enabled(bool enabled) {
    // A rebuild recreates every picture node, so an unchanged value is skipped.
    if (enabled != scale9_) {
        scale9_ = enabled;
        rebuildPictures();
    }
}

void Button::setCapInsets(const Rect& capInsets) {
    // The caps reach a nine-slice only when it is created, hence the rebuild.
    capInsets_ = capInsets;
    rebuildPictures();
}

void Button::setContentSize(const Size& size) {
    // Records that the size came from a caller, which stops rebuildPictures from replacing it
    // while nine-slicing is on.
    sizeChosen_ = true;
    Widget::setContentSize(size);
    layoutChildren();
}

// The frames outlive the nodes: frames_ holds references, while pictures_ holds plain pointers to
// children that the button owns through addChild. Each pointer is cleared as its node is removed,
// so a state without a frame stays null.
void Button::rebuildPictures() {
    for (Node*& picture : pictures_) {
        if (picture) {
            picture->removeFromParent();
            picture = nullptr;
        }
    }
    for (int state = 0; state < kStates; ++state) {
        SpriteFrame* frame = frames_[state].get();
        if (!frame) {
            continue;
        }
        if (scale9_) {
            pictures_[state] = Scale9Sprite::createWithSpriteFrame(frame, capInsets_);
        } else {
            pictures_[state] = Sprite::createWithSpriteFrame(frame);
        }
        addChild(pictures_[state], kPictureZ);
    }
    // The normal frame gives the size unless a nine-sliced button has a chosen one. With a 120x40
    // frame and a chosen 300x60, nine-slicing keeps 300x60 and plain drawing returns to 120x40.
    // The base setter is called so that sizeChosen_ stays untouched.
    if ((!scale9_ || !sizeChosen_) && frames_[kNormal]) {
        Widget::setContentSize(frames_[kNormal]->getOriginalSize());
    }
    layoutChildren();
    // The nodes are new, so visibility and tint have to be applied again.
    onStateChanged();
}

void Button::layoutChildren() {
    const Size size = getContentSize();
    const Vec2 centre(size.width / 2, size.height / 2);
    for (Node* picture : pictures_) {
        if (picture) {
            picture->setPosition(centre);
            if (scale9_) {
                // The cast holds because pictures are Scale9Sprite exactly when scale9_ is set;
                // whoever changes the flag must rebuild before laying out.
                static_cast<Scale9Sprite*>(picture)->setPreferredSize(size);
            }
        }
    }
    // The size may be set before init has made the title nodes.
    if (title_) {
        title_->setPosition(centre);
        titleImage_->setPosition(centre);
    }
}

// Reports "disabled" also when the greyed normal picture stands in for a missing disabled one.
const char* Button::shownState() const {
    if (!isBright()) {
        return "disabled";
    }
    return isHighlighted() && frames_[kPressed] ? "pressed" : "normal";
}

// Leaves at most one picture visible. A button that is not bright never shows the pressed picture,
// even while highlighted.
void Button::onStateChanged() {
    State shown = kNormal;
    if (!isBright() && frames_[kDisabled]) {
        shown = kDisabled;
    } else if (isBright() && isHighlighted() && frames_[kPressed]) {
        shown = kPressed;
    }
    for (int state = 0; state < kStates; ++state) {
        if (pictures_[state]) {
            pictures_[state]->setVisible(state == shown);
        }
    }
    if (pictures_[kNormal]) {
        const bool greyed = shown == kNormal && !isBright();
        // White is set explicitly to undo an earlier grey once the button is bright again.
        pictures_[kNormal]->setColor(greyed ? kGrey : Color3B::WHITE);
    }
}

void Button::setTitleText(const std::string& text) {
    title_->setString(text);
}
std::string Button::getTitleText() const {
    return title_->getString();
}
void Button::setTitleFontSize(float size) {
    title_->setSystemFontSize(size);
}
float Button::getTitleFontSize() const {
    return title_->getSystemFontSize();
}
void Button::setTitleColor(const Color3B& color) {
    title_->setTextColor(Color4B(color, 255));
}
void Button::setTitleFontName(const std::string& name) {
    title_->setSystemFontName(name);
}

void Button::setTitleImage(const std::string& name, TextureResType type) {
    titleImage_->setSpriteFrame(loadWidgetPicture(name, type));
}

void Button::dumpProperties(mjjson::Json& node) const {
    Widget::dumpProperties(node);
    node["title"] = title_->getString();
    node["shown"] = shownState();
    if (frames_[kNormal]) {
        node["frame"] = frames_[kNormal]->getName();
    }
}

}  // namespace engine::ui
