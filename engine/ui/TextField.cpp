/*
 * Edits one UTF-8 string shown in a label, which shows the placeholder while the string is empty.
 * A tap on the field attaches it to text input and a tap elsewhere detaches it; insertText() and
 * deleteBackward() do nothing unless attached. An edit first asks the delegate, whose true answer
 * refuses it, then changes text_, refreshes the label through showText() and fires the callback
 * last. setString() asks nobody and fires nothing.
 */
#include "engine/ui/TextField.h"

#include <algorithm>

#include "base/Json.h"
#include "base/Utf8Text.h"
#include "engine/input/Touch.h"

namespace engine::ui {

// Counts characters, not bytes. The step is at least 1, so a sequence length of 0 can't stall the
// loop.
size_t utf8Length(const std::string& text) {
    size_t count = 0;
    for (size_t i = 0; i < text.size(); ++count) {
        i += std::max<size_t>(mjtext::Utf8SequenceLength(text, i), 1);
    }
    return count;
}

// Tries the shortest ending first: in "aé" one byte back is the middle of é, and two back starts a
// sequence of exactly 2. When no start fits, 1 still lets a deletion make progress.
size_t lastUtf8CharacterSize(const std::string& text) {
    if (text.empty()) {
        return 0;
    }
    // A character is at most four bytes: the last one starts at one of the last four.
    for (size_t size = 1; size <= std::min<size_t>(4, text.size()); ++size) {
        if (mjtext::Utf8SequenceLength(text, text.size() - size) == size) {
            return size;
        }
    }
    return 1;
}

TextField* TextField::create(const std::string& placeholder, const std::string& fontName,
                             float fontSize) {
    return createWith(new TextField(),
                      [&](TextField* f) { return f->init(placeholder, fontName, fontSize); });
}

TextField::~TextField() {
    // Goes straight to stopTextInput(), since detachWithIME() could be refused by the delegate and
    // would run the callback on an object being destroyed.
    stopTextInput(this);
}

bool TextField::init(const std::string& placeholder, const std::string& fontName, float fontSize) {
    if (!Widget::init()) {
        return false;
    }
    setTouchEnabled(true);
    // Taps elsewhere must reach this field too (to detach), so it never swallows.
    setSwallowTouches(false);
    label_ = Label::createWithSystemFont("", fontName, fontSize);
    label_->setAnchorPoint(Vec2(0, 0.5f));
    addChild(label_);
    placeholder_ = placeholder;
    showText();
    return true;
}

void TextField::onExit() {
    detachWithIME();
    Widget::onExit();
}

void TextField::setPlaceHolder(const std::string& text) {
    placeholder_ = text;
    showText();
}

void TextField::setPlaceHolderColor(const Color4B& color) {
    placeholderColor_ = color;
    showText();
}

void TextField::setTextColor(const Color4B& color) {
    textColor_ = color;
    showText();
}

void TextField::setString(const std::string& text) {
    text_ = text;
    showText();
}

void TextField::setContentSize(const Size& size) {
    Widget::setContentSize(size);
    if (label_) {
        label_->setPosition(0, size.height / 2);
        label_->setFitWidth(size.width);
    }
}

void TextField::showText() {
    const bool empty = text_.empty();
    label_->setString(empty ? placeholder_ : text_);
    label_->setTextColor(empty ? placeholderColor_ : textColor_);
    // Without a chosen box the field is as big as what it shows.
    const Size shown = label_->getContentSize();
    const Size size = getContentSize();
    if (size.width <= 0 || size.height <= 0) {
        // Called on the base class, because the override would also give the label a fit width,
        // taken here from the label's own size. An empty label still yields a width of 1.
        Widget::setContentSize(Size(std::max(shown.width, 1.0f), shown.height));
    }
    label_->setPosition(0, getContentSize().height / 2);
}

void TextField::fire(EventType type) {
    if (callback_) {
        // The callback may drop the last other reference to this field, and callback_ must survive
        // its own call. The field may be gone once fire() returns, so callers touch no member
        // after it.
        RefPtr<TextField> keepAlive(this);
        callback_(this, type);
    }
}

bool TextField::attachWithIME() {
    if (attached_) {
        return true;
    }
    // True from the delegate means refuse: the state stays unchanged and no event fires.
    if (delegate_ && delegate_->onTextFieldAttachWithIME(this)) {
        return false;
    }
    attached_ = true;
    startTextInput(this);
    fire(EventType::ATTACH_WITH_IME);
    return true;
}

bool TextField::detachWithIME() {
    if (!attached_) {
        return true;
    }
    if (delegate_ && delegate_->onTextFieldDetachWithIME(this)) {
        return false;
    }
    attached_ = false;
    stopTextInput(this);
    fire(EventType::DETACH_WITH_IME);
    return true;
}

void TextField::insertText(const std::string& typed) {
    if (!attached_ || typed.empty()) {
        return;
    }
    if (typed == "\n" || typed == "\r") {
        detachWithIME();  // Enter ends the entry, as on a phone keyboard
        return;
    }
    std::string text = typed;
    if (maxLengthEnabled_ && maxLength_ > 0) {
        const size_t have = utf8Length(text_);
        if (have >= maxLength_) {
            return;
        }
        // Keep whole characters up to the limit.
        size_t allowed = maxLength_ - have, bytes = 0;
        // The limit counts characters, while bytes tracks where to cut: with a limit of 5 and 3
        // characters present, "abc" becomes "ab".
        while (allowed > 0 && bytes < text.size()) {
            bytes += std::max<size_t>(mjtext::Utf8SequenceLength(text, bytes), 1);
            --allowed;
        }
        text.resize(bytes);
    }
    if (delegate_ && delegate_->onTextFieldInsertText(this, text)) {
        return;
    }
    text_ += text;
    showText();
    fire(EventType::INSERT_TEXT);
}

void TextField::deleteBackward() {
    if (!attached_ || text_.empty()) {
        return;
    }
    const size_t size = lastUtf8CharacterSize(text_);
    const std::string deleted = text_.substr(text_.size() - size);
    if (delegate_ && delegate_->onTextFieldDeleteBackward(this, deleted)) {
        return;
    }
    text_.resize(text_.size() - size);
    showText();
    fire(EventType::DELETE_BACKWARD);
}

// Returns false on every path, so the field acts when the finger goes down and never claims the
// touch.
bool TextField::onTouchBegan(Touch* touch) {
    if (!isEnabled() || !isTouchEnabled()) {
        return false;
    }
    if (!touchLands(touch)) {
        detachWithIME();
        return false;
    }
    attachWithIME();
    return false;  // the tap is all it needs; whatever is behind may hear it too
}

void TextField::dumpProperties(mjjson::Json& node) const {
    Widget::dumpProperties(node);
    node["text"] = text_;
    node["placeholder"] = placeholder_;
}

}  // namespace engine::ui
