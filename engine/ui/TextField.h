// A one-line text entry: shows a placeholder while empty, takes typed text from the system's
// input method while attached (a tap on it attaches, a tap elsewhere detaches), and asks its
// delegate before every change.
#pragma once

#include <functional>
#include <string>

#include "engine/render/Label.h"
#include "engine/render/TextInput.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

class TextField;

// Each method may refuse what is about to happen by returning true.
class TextFieldDelegate {
  public:
    virtual ~TextFieldDelegate() = default;
    virtual bool onTextFieldAttachWithIME(TextField* sender) {
        (void)sender;
        return false;
    }
    virtual bool onTextFieldDetachWithIME(TextField* sender) {
        (void)sender;
        return false;
    }
    virtual bool onTextFieldInsertText(TextField* sender, const std::string& text) {
        (void)sender, (void)text;
        return false;
    }
    virtual bool onTextFieldDeleteBackward(TextField* sender, const std::string& deleted) {
        (void)sender, (void)deleted;
        return false;
    }
};

class TextField : public Widget, public TextInputReceiver {
  public:
    enum class EventType { ATTACH_WITH_IME, DETACH_WITH_IME, INSERT_TEXT, DELETE_BACKWARD };
    using Callback = std::function<void(Ref* sender, EventType type)>;

    static TextField* create(const std::string& placeholder = "", const std::string& fontName = "",
                             float fontSize = 24);
    ~TextField() override;
    const char* typeName() const override { return "TextField"; }
    void onExit() override;

    void setPlaceHolder(const std::string& text);
    void setPlaceHolderColor(const Color4B& color);
    void setTextColor(const Color4B& color);
    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    // Characters (not bytes); 0 means no limit.
    void setMaxLength(size_t length) { maxLength_ = length; }
    void setMaxLengthEnabled(bool enabled) { maxLengthEnabled_ = enabled; }
    // The text box: the field's touch area; text longer than its width is kept whole, not
    // wrapped, and drawn smaller to fit it.
    void setTouchSize(const Size& size) { setContentSize(size); }

    void setDelegate(TextFieldDelegate* delegate) { delegate_ = delegate; }
    void addEventListener(Callback callback) { callback_ = std::move(callback); }

    // Starts or ends receiving typed text; the delegate may refuse.
    bool attachWithIME();
    bool detachWithIME();
    bool isAttached() const { return attached_; }

    // Typed text and Backspace, from the input method (or a test).
    void insertText(const std::string& text) override;
    void deleteBackward() override;

    Label* getLabel() const { return label_; }
    void setContentSize(const Size& size) override;
    bool onTouchBegan(Touch* touch) override;
    void dumpProperties(mjjson::Json& node) const override;

  protected:
    TextField() = default;

  private:
    bool init(const std::string& placeholder, const std::string& fontName, float fontSize);
    void showText();
    void fire(EventType type);

    Label* label_ = nullptr;
    std::string text_;
    std::string placeholder_;
    Color4B textColor_ = Color4B::WHITE;
    Color4B placeholderColor_{160, 160, 160, 255};
    bool attached_ = false;
    size_t maxLength_ = 0;
    bool maxLengthEnabled_ = false;
    TextFieldDelegate* delegate_ = nullptr;
    Callback callback_;
};

// Characters in UTF-8 text; a byte that starts no valid character counts as one.
size_t utf8Length(const std::string& text);
// The byte length of the last character (1 for a stray byte, 0 for an empty text).
size_t lastUtf8CharacterSize(const std::string& text);

}  // namespace engine::ui
