// A push button: normal, pressed and disabled pictures (files or atlas frames), drawn at their
// size or nine-sliced to a chosen size, with a title text or a title picture on top.
// Without a pressed picture the normal one shows while pressed; without a disabled picture the
// normal one is greyed.
#pragma once

#include <string>

#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

class Button : public Widget {
  public:
    static Button* create();
    static Button* create(const std::string& normal, const std::string& pressed = "",
                          const std::string& disabled = "",
                          TextureResType type = TextureResType::LOCAL);
    bool init() override;
    const char* typeName() const override { return "Button"; }

    void loadTextures(const std::string& normal, const std::string& pressed,
                      const std::string& disabled = "",
                      TextureResType type = TextureResType::LOCAL);
    void loadTextureNormal(const std::string& name, TextureResType type = TextureResType::LOCAL);
    void loadTexturePressed(const std::string& name, TextureResType type = TextureResType::LOCAL);
    void loadTextureDisabled(const std::string& name, TextureResType type = TextureResType::LOCAL);

    // Nine-slicing draws every picture at the content size (setContentSize) with these caps.
    void setScale9Enabled(bool enabled);
    void setCapInsets(const Rect& capInsets);
    void setContentSize(const Size& size) override;

    void setTitleText(const std::string& text);
    std::string getTitleText() const;
    void setTitleFontSize(float size);
    float getTitleFontSize() const;
    void setTitleColor(const Color3B& color);
    void setTitleFontName(const std::string& name);
    Label* getTitleRenderer() const { return title_; }
    // A picture shown centred on the button instead of (or beside) a title text.
    void setTitleImage(const std::string& name, TextureResType type = TextureResType::LOCAL);

    // The picture showing now (for tests and dumps): "normal", "pressed" or "disabled".
    const char* shownState() const;

    void dumpProperties(mjjson::Json& node) const override;

  protected:
    Button() = default;
    void onStateChanged() override;

  private:
    enum State { kNormal, kPressed, kDisabled, kStates };
    void rebuildPictures();
    void layoutChildren();

    RefPtr<SpriteFrame> frames_[kStates];
    Node* pictures_[kStates] = {};
    bool scale9_ = false;
    bool sizeChosen_ = false;
    Rect capInsets_;
    Label* title_ = nullptr;
    Sprite* titleImage_ = nullptr;
};

}  // namespace engine::ui
