// One of the game's own text pages (the user agreement, the privacy policy) on a white
// full-screen layer over the running scene: its title on top, the text in a list that scrolls,
// and a close button that removes it.
#pragma once

#include <string>

#include "engine/scene/LayerColor.h"

namespace engine {
class Label;
namespace ui {
class ListView;
}
}  // namespace engine

class textDialog : public engine::LayerColor {
  public:
    static constexpr const char* kUserAgreementFile = "pages/user-agreement.txt";
    static constexpr const char* kPrivacyPolicyFile = "pages/privacy-policy.txt";

    // Builds the dialog over the running scene and returns at once. `file` is a UTF-8 text
    // file of the assets; one that cannot be read shows a line saying so.
    static void Show(const std::string& title, const std::string& file);
    // A page of the agreement or the policy: in the web view when the deployment set an
    // address for it, else the game's own text.
    static void ShowPage(const std::string& address, const std::string& title,
                         const std::string& file);

    static textDialog* create(const std::string& title, const std::string& file);
    const char* typeName() const override { return "textDialog"; }

    engine::ui::ListView* list() const { return m_list; }
    engine::Label* text() const { return m_text; }

  protected:
    textDialog() = default;

  private:
    bool init(const std::string& title, const std::string& file);

    engine::ui::ListView* m_list = nullptr;
    engine::Label* m_text = nullptr;
};
