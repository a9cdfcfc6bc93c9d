/*
 * Exercises text entry from the tap that attaches a field to the text input, through typing and
 * deleting, to the ways it detaches. A field under test reports to a recording delegate, whose
 * journal gives the order of calls and whose flags veto a step. Tests type either through the
 * global input receiver, as attached input would arrive, or on the field directly. The last parts
 * check the UTF-8 counting behind the length limit and deletion.
 */
#include "engine/ui/TextField.h"

#include "tests/engine/ui/UiFixture.h"

using engine::ui::TextField;

namespace {

// Writes every call into a journal and refuses what it is told to.
class RecordingDelegate : public engine::ui::TextFieldDelegate {
  public:
    bool onTextFieldAttachWithIME(TextField*) override { return note("attach", refuseAttach); }
    bool onTextFieldDetachWithIME(TextField*) override { return note("detach", refuseDetach); }
    bool onTextFieldInsertText(TextField*, const std::string& text) override {
        return note("insert " + text, refuseInsert);
    }
    bool onTextFieldDeleteBackward(TextField*, const std::string& deleted) override {
        return note("delete " + deleted, false);
    }
    // The return value means refusal, so true blocks the step and false lets it go on. The call is
    // journalled either way.
    bool note(const std::string& what, bool refuse) {
        journal.push_back(what);
        return refuse;
    }
    std::vector<std::string> journal;
    bool refuseAttach = false, refuseDetach = false, refuseInsert = false;
};

class TextFieldTest : public UiFixture {
  protected:
    TextField* makeField() {
        TextField* field = TextField::create("请输入昵称", "", 20);
        field->setTouchSize(engine::Size(120, 30));
        field->setPosition(100, 60);  // 40..160 x 45..75
        field->setDelegate(&delegate_);
        root_->addChild(field);
        return field;
    }
    // The field is handed this object's address, so it lives in the fixture and outlasts the
    // factory call.
    RecordingDelegate delegate_;
};

TEST_F(TextFieldTest, TapsAttachTypingGoesThroughTheDelegate) {
    TextField* field = makeField();
    EXPECT_EQ(field->getLabel()->getString(), "请输入昵称");
    // The delegate is not asked either: the journal checked at the end starts with the later
    // attach.
    field->insertText("x");
    EXPECT_EQ(field->getString(), "") << "nothing is typed into a detached field";

    touch(engine::TouchPhase::Began, 100, 60);
    touch(engine::TouchPhase::Ended, 100, 60);
    ASSERT_TRUE(field->isAttached());
    EXPECT_EQ(engine::textInputReceiver(), field);
    engine::textInputReceiver()->insertText("雀");
    engine::textInputReceiver()->insertText("ab");
    engine::textInputReceiver()->deleteBackward();
    engine::textInputReceiver()->deleteBackward();
    EXPECT_EQ(field->getString(), "雀");
    EXPECT_EQ(field->getLabel()->getString(), "雀");

    // The touch area spans 40 to 160 by 45 to 75, so (10, 10) misses it and ends the entry.
    touch(engine::TouchPhase::Began, 10, 10);  // elsewhere
    touch(engine::TouchPhase::Ended, 10, 10);
    EXPECT_FALSE(field->isAttached());
    EXPECT_EQ(engine::textInputReceiver(), nullptr);
    EXPECT_EQ(delegate_.journal, (std::vector<std::string>{"attach", "insert 雀", "insert ab",
                                                           "delete b", "delete a", "detach"}));
}

TEST_F(TextFieldTest, DelegateMayRefuseEachStep) {
    TextField* field = makeField();
    delegate_.refuseAttach = true;
    EXPECT_FALSE(field->attachWithIME());
    delegate_.refuseAttach = false;
    ASSERT_TRUE(field->attachWithIME());
    delegate_.refuseInsert = true;
    field->insertText("no");
    EXPECT_EQ(field->getString(), "");
    delegate_.refuseDetach = true;
    EXPECT_FALSE(field->detachWithIME());
    EXPECT_TRUE(field->isAttached());
    delegate_.refuseDetach = false;
    // Inserts are still being refused here, yet the newline detaches the field, so ending the
    // entry does not depend on that veto.
    field->insertText("\n");
    EXPECT_FALSE(field->isAttached()) << "Enter ends the entry";
}

TEST_F(TextFieldTest, LengthLimitAndDeletionWorkInCharacters) {
    TextField* field = makeField();
    field->setMaxLengthEnabled(true);
    field->setMaxLength(4);
    field->attachWithIME();
    field->insertText("四川");
    // Two characters are in and the limit is 4, so the text is cut to its first two characters
    // instead of being dropped whole.
    field->insertText("麻将牌");  // only 麻将 fits
    EXPECT_EQ(field->getString(), "四川麻将");
    field->deleteBackward();
    EXPECT_EQ(field->getString(), "四川麻");
    // The byte \xe9 opens a three-byte character but one continuation byte follows. Deletion then
    // takes a single byte, leaving "a\xe9".
    field->setString(std::string("a\xe9\x9b", 3));  // a truncated character at the end
    field->deleteBackward();
    EXPECT_EQ(field->getString(), std::string("a\xe9", 2));

    struct Case {
        std::string text;
        size_t characters;
        size_t lastSize;
    };
    // Well-formed sequences count as one character whatever their byte length, so the four-byte
    // one gives 1 and 4. Malformed bytes count one by one: four stray continuation bytes give 4
    // characters, the last of size 1. Empty text gives 0 for both.
    for (const Case& c :
         {Case{"", 0, 0}, Case{"abc", 3, 1}, Case{"雀牌", 2, 3}, Case{"\xf0\x9f\x80\x84", 1, 4},
          Case{"\xff\xfe", 2, 1}, Case{"\x80\x80\x80\x80", 4, 1}}) {
        EXPECT_EQ(engine::ui::utf8Length(c.text), c.characters) << c.text;
        EXPECT_EQ(engine::ui::lastUtf8CharacterSize(c.text), c.lastSize) << c.text;
    }
}

TEST_F(TextFieldTest, LeavingTheSceneDetaches) {
    TextField* field = makeField();
    field->attachWithIME();
    // The field is still attached when it leaves, so the global receiver must be cleared or it
    // would go on pointing at a field outside the scene.
    field->removeFromParent();
    EXPECT_EQ(engine::textInputReceiver(), nullptr);
}

}  // namespace
