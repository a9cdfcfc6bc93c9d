// The lobby's buttons that open the mall, the help screen and the profile, and what the lobby
// shows once the profile closes.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "engine/render/Label.h"
#include "engine/render/TextInput.h"
#include "engine/testing/NodeDump.h"
#include "engine/testing/NodeQuery.h"
#include "engine/ui/Button.h"
#include "lobby/Layer_PersonalInfo.h"
#include "lobby/Scene_Help.h"
#include "lobby/Scene_Mall.h"
#include "shell/Sprite_MoneyBar.h"
#include "tests/lobby/GameScreensFixture.h"

namespace {

using LobbyOpens = GameScreensFixture;

void typeText(const char* text) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    std::strncpy(event.text.text, text, sizeof event.text.text - 1);
    engine::deliverTextInput(event);
}

TEST_F(LobbyOpens, MallAndHelpArePushedOverTheLobbyAndReturnToIt) {
    Scene_Main* lobby = openLobby(5000);
    ASSERT_NE(lobby, nullptr);
    const struct {
        const char* what;
        std::function<const engine::Node*()> button;
        const char* screen;
        const char* logged;
    } cases[] = {
        {"mall", [] { return find("mall"); }, "Scene_Mall", "显示商城界面"},
        {"add", [] { return static_cast<Sprite_MoneyBar*>(find("moneyBar"))->m_addButton; },
         "Scene_Mall", "显示商城界面,买金币也就商城里面有"},
        {"help", [] { return find("help"); }, "Scene_Help", "显示问号界面"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const long before = traced(c.logged);
        ASSERT_TRUE(tap(c.button()));
        m_bot.advanceFrames(1);
        ASSERT_NE(running(), lobby);
        EXPECT_STREQ(running()->typeName(), c.screen);
        EXPECT_EQ(traced(c.logged), before + 1);
        ASSERT_TRUE(tap(find("back")));
        m_bot.advanceFrames(1);
        EXPECT_EQ(running(), lobby);
    }
}

// The longest name the record holds stays on the lobby's corner plate, clear of the gift bags.
TEST_F(LobbyOpens, TheLongestNameStaysOnTheCornerPlate) {
    Scene_Main* lobby = openLobby(5000);
    ASSERT_NE(lobby, nullptr);
    record().setName(std::string(SaveData::kNameSize - 1, 'W'));
    lobby->refreshPlayerInfo();  // as when the profile closes
    auto* name = dynamic_cast<engine::Label*>(find("name"));
    ASSERT_NE(name, nullptr);
    const float right = name->convertToWorldSpace({name->getContentSize().width, 0}).x;
    EXPECT_LE(right, 420);
    EXPECT_GT(right, 300) << "drawn no smaller than it needs";
}

TEST_F(LobbyOpens, TheProfileCommitsItsNameToTheLobbyAndTheBackKeyKeepsTheGender) {
    Scene_Main* lobby = openLobby(5000);
    ASSERT_NE(lobby, nullptr);
    record().m_gender = 1;
    ASSERT_TRUE(tap(find("head")));
    EXPECT_EQ(traced("显示个人信息"), 1);
    auto* panel = dynamic_cast<Layer_PersonalInfo*>(find("Layer_PersonalInfo"));
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(tap(find("nameBox")));
    panel->m_nameField->setString("");
    typeText("雀神");
    ASSERT_TRUE(tap(find("close")));
    EXPECT_EQ(find("Layer_PersonalInfo"), nullptr);
    auto* name = dynamic_cast<engine::Label*>(find("name"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getString(), "雀神");

    ASSERT_TRUE(tap(find("head")));
    panel = dynamic_cast<Layer_PersonalInfo*>(find("Layer_PersonalInfo"));
    ASSERT_NE(panel, nullptr);
    panel->chooseGender(Layer_PersonalInfo::kFemale);
    ASSERT_TRUE(m_bot.keyBack());
    EXPECT_EQ(find("Layer_PersonalInfo"), nullptr);
    EXPECT_EQ(running(), lobby);
    EXPECT_EQ(record().m_gender, 0);
    EXPECT_EQ(name->getString(), "雀神");
    // The lobby's head picture follows the gender saved before the back key.
    const std::string head = engine::dumpNodeTree(find("head"));
    EXPECT_NE(head.find("\"frame\": \"img_headimage_female.png\""), std::string::npos) << head;
    // The back key closed the panel only: the lobby asked the host for no exit dialog.
    EXPECT_TRUE(m_host.journal.empty());
}

}  // namespace
