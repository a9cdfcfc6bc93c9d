// The profile panel over the lobby: its figures, the gender saved at once, the nickname typed
// through SDL's text input (input-method text included), the focus rule, the word filter at
// detach and at commit, and the cut at whole characters.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/render/TextInput.h"
#include "engine/testing/NodeQuery.h"
#include "lobby/Layer_PersonalInfo.h"
#include "tests/lobby/LobbyScreen.h"

namespace {

using lobbytest::LobbyScreen;

class PersonalInfoTest : public ::testing::Test {
  protected:
    // Opens the panel over the lobby as its head-picture button does.
    Layer_PersonalInfo* open() {
        panel = Layer_PersonalInfo::create();
        if (panel) {
            panel->setOnClosed([this] { ++closed; });
            screen.scene()->addChild(panel, 100);
            screen.frame();
        }
        return panel;
    }
    engine::Node* find(const std::string& path) const {
        return engine::findNodeByPath(panel, "panel/" + path);
    }
    std::string text(const std::string& path) const {
        auto* label = dynamic_cast<engine::Label*>(find(path));
        return label ? label->getString() : "(none)";
    }
    bool isOpen() const { return screen.scene()->getChildByName("Layer_PersonalInfo") != nullptr; }

    // What the window's event pump hands over: typed or input-method text, and Backspace.
    static void type(const std::string& text) {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        std::strncpy(event.text.text, text.c_str(), sizeof event.text.text - 1);
        engine::deliverTextInput(event);
    }
    static void backspace(int times) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = SDLK_BACKSPACE;
        for (int i = 0; i < times; ++i) {
            engine::deliverTextInput(event);
        }
    }
    // Taps the name field and types a new name over the old one.
    void retype(const std::string& name) {
        ASSERT_TRUE(screen.tap(panel->m_nameField));
        ASSERT_TRUE(panel->m_nameField->isAttached());
        backspace(40);
        // SDL hands text over in pieces of at most 31 bytes.
        for (size_t at = 0; at < name.size(); at += 24) {
            type(name.substr(at, 24));
        }
    }
    void tapClose() { ASSERT_TRUE(screen.tap(find("close"))); }

    LobbyScreen screen;
    Layer_PersonalInfo* panel = nullptr;
    int closed = 0;
};

TEST_F(PersonalInfoTest, FiguresAreReadFromTheRecord) {
    const struct {
        int32_t wins, losses;
        const char* rate;
    } cases[] = {{1, 2, "33%"}, {0, 0, "0%"}, {3, 0, "100%"}, {2, 1, "66%"}};
    for (const auto& c : cases) {
        screen.record().m_winCount = c.wins;
        screen.record().m_loseCount = c.losses;
        screen.record().m_coins = 123456;
        ASSERT_NE(open(), nullptr);
        EXPECT_EQ(text("wins"), std::to_string(c.wins) + "胜");
        EXPECT_EQ(text("losses"), std::to_string(c.losses) + "负");
        EXPECT_EQ(text("winRate"), c.rate);
        EXPECT_EQ(text("coins"), "123456");
        // Wins, slash and losses follow one another on the row without touching.
        const engine::Rect wins = find("wins")->getBoundingBox();
        const engine::Rect losses = find("losses")->getBoundingBox();
        EXPECT_GT(losses.getMinX(), wins.getMaxX() + 10);
        EXPECT_EQ(panel->m_nameField->getString(), SaveData::kDefaultName);
        EXPECT_TRUE(screen.missing().empty());
        panel->removeFromParent();
    }
}

TEST_F(PersonalInfoTest, GenderIsSavedAtOnceAndTheBackKeyKeepsTheOldName) {
    screen.record().m_gender = 1;
    ASSERT_NE(open(), nullptr);
    auto* male = dynamic_cast<Sprite_GenderRadioButton*>(find("male"));
    auto* female = dynamic_cast<Sprite_GenderRadioButton*>(find("female"));
    ASSERT_TRUE(male && female);
    EXPECT_TRUE(male->isSelected());
    EXPECT_FALSE(female->isSelected());
    EXPECT_EQ(male->m_label->getString(), "男");
    EXPECT_EQ(female->m_label->getString(), "女");

    retype("新名字");
    ASSERT_TRUE(screen.tap(female->m_button));
    EXPECT_TRUE(female->isSelected());
    EXPECT_FALSE(male->isSelected());
    EXPECT_EQ(screen.stored().m_gender, 0);
    // Only the round button reacts: a tap on the word of the male plate changes nothing.
    ASSERT_TRUE(screen.tap(male->m_label));
    EXPECT_TRUE(female->isSelected());

    ASSERT_TRUE(screen.bot.keyBack());
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(screen.keysBeneath, 0);
    const SaveData stored = screen.stored();
    EXPECT_EQ(stored.m_gender, 0);
    EXPECT_EQ(stored.name(), SaveData::kDefaultName);
}

TEST_F(PersonalInfoTest, NamesAreStoredOrRefusedAtTheCloseButton) {
    const std::string chinese11 = "一二三四五六七八九十百";  // 33 bytes
    const struct {
        const char* what;
        std::string typed;
        bool accepted;
        std::string stored;
    } cases[] = {
        {"40 letters", std::string(40, 'a'), true, std::string(31, 'a')},
        {"Chinese past 31 bytes", chinese11, true, "一二三四五六七八九十"},
        {"emoji across the limit", std::string(29, 'b') + "😀", true, std::string(29, 'b')},
        {"empty", "", true, ""},
        {"mixed", "Tom汤姆", true, "Tom汤姆"},
        {"invalid bytes",
         "ab\xff\xfe"
         "cd",
         true,
         "ab\xff\xfe"
         "cd"},
        {"blocked word inside", "超级管理员小王", false, SaveData::kDefaultName},
        {"exactly a blocked word", "客服", false, SaveData::kDefaultName},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        screen.record().setName(SaveData::kDefaultName);
        screen.record().save();
        closed = 0;
        ASSERT_NE(open(), nullptr);
        retype(c.typed);
        EXPECT_EQ(panel->m_nameField->getString(), c.typed);
        tapClose();
        EXPECT_EQ(screen.stored().name(), c.stored);
        EXPECT_EQ(isOpen(), !c.accepted);
        EXPECT_EQ(closed, c.accepted ? 1 : 0);
        if (!c.accepted) {
            EXPECT_EQ(LobbyScreen::shown(panel->m_messageBox), "出现敏感词,请重新输入");
            EXPECT_EQ(panel->m_nameField->getString(), SaveData::kDefaultName);
            panel->removeFromParent();
        }
        screen.frame();
    }
}

TEST_F(PersonalInfoTest, TapsAttachAndDetachTheFieldAndDetachingChecksTheWords) {
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(engine::textInputReceiver(), nullptr);
    ASSERT_TRUE(screen.tap(find("nameBox")));
    EXPECT_EQ(engine::textInputReceiver(), panel->m_nameField);
    backspace(10);
    // Text an input method composed and committed arrives as one piece.
    type("张三丰");
    EXPECT_EQ(panel->m_nameField->getString(), "张三丰");
    EXPECT_EQ(screen.trace.countContaining("insert 9 张三丰"), 1);

    // A tap elsewhere on the panel detaches; the touch stops at the panel.
    ASSERT_TRUE(screen.tap(find("head")));
    EXPECT_EQ(engine::textInputReceiver(), nullptr);
    EXPECT_EQ(panel->m_nameField->getString(), "张三丰");
    EXPECT_EQ(screen.touchesBeneath, 0);
    // Nothing is saved by detaching.
    EXPECT_EQ(screen.stored().name(), SaveData::kDefaultName);

    ASSERT_TRUE(screen.tap(find("nameBox")));
    type("GM");
    ASSERT_TRUE(screen.bot.tap(20, 20));
    EXPECT_EQ(LobbyScreen::shown(panel->m_messageBox), "出现敏感词,请重新输入");
    EXPECT_EQ(panel->m_nameField->getString(), SaveData::kDefaultName);
    EXPECT_TRUE(isOpen());
    EXPECT_EQ(screen.touchesBeneath, 0);
}

TEST_F(PersonalInfoTest, ABrokenNameFromElsewhereLoadsAndDraws) {
    // Written by an older game that cut inside a character: 10 characters and a lone byte.
    std::memcpy(screen.record().m_name, "一二三四五六七八九十\xe7", 31);
    screen.record().m_name[31] = '\0';
    screen.record().save();
    ASSERT_TRUE(screen.record().load());
    ASSERT_NE(open(), nullptr);
    EXPECT_TRUE(screen.screenshot("profile_broken_name.png"));
    // Closing without an edit keeps the bytes as they were: nothing is lost or added.
    tapClose();
    EXPECT_EQ(screen.stored().name(), "一二三四五六七八九十\xe7");
}

// The longest name the record holds, in wide letters, is drawn whole inside its box, stored or
// typed, and in the lobby's header beside the head picture.
TEST_F(PersonalInfoTest, TheLongestNameStaysInsideItsBox) {
    const auto left = [](const engine::Node* node) { return node->convertToWorldSpace({0, 0}).x; };
    const auto right = [](const engine::Node* node) {
        return node->convertToWorldSpace({node->getContentSize().width, 0}).x;
    };
    screen.record().setName(std::string(SaveData::kNameSize - 1, 'W'));
    ASSERT_NE(open(), nullptr);
    const engine::Node* box = find("nameBox");
    const engine::Label* shown = panel->m_nameField->getLabel();
    EXPECT_GE(left(shown), left(box));
    EXPECT_LE(right(shown), right(box));
    EXPECT_GT(right(shown) - left(shown), 0.8f * (right(box) - left(box)))
        << "no smaller than needed";
    EXPECT_TRUE(screen.screenshot("profile_longest_name.png"));

    retype(std::string(SaveData::kNameSize - 1, 'M'));
    screen.frame();
    EXPECT_LE(right(shown), right(box));
    tapClose();
    EXPECT_EQ(screen.stored().name(), std::string(SaveData::kNameSize - 1, 'M'));
}

TEST_F(PersonalInfoTest, ScreenshotsOfBothGenders) {
    screen.record().m_winCount = 1;
    screen.record().m_loseCount = 2;
    screen.record().m_gender = 1;
    screen.record().setName("张三丰");
    ASSERT_NE(open(), nullptr);
    EXPECT_TRUE(screen.screenshot("profile_male.png"));
    ASSERT_TRUE(screen.tap(dynamic_cast<Sprite_GenderRadioButton*>(find("female"))->m_button));
    EXPECT_TRUE(screen.screenshot("profile_female.png"));
    EXPECT_TRUE(screen.missing().empty());
}

}  // namespace
