/*
 * Shows the player's saved profile on a panel over the screen and lets them change nickname and
 * gender. init builds the rows through helpers that return false when a part is missing, then
 * claims the input and selects the saved gender. A gender is saved the moment it is chosen; a
 * nickname is saved only by the close button, through commitAndClose, once it is cut to size and
 * holds no blocked word. The input claim's closing callback goes to close directly and leaves the
 * saved name as it was. The text field reports its keyboard events to this layer.
 */
#include "lobby/Layer_PersonalInfo.h"

#include <algorithm>
#include <string>

#include "base/Utf8Text.h"
#include "base/WriteLog.h"
#include "engine/input/Touch.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Label.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "lobby/LobbyScreens.h"
#include "lobby/PanelInput.h"
#include "lobby/Scene_RoundHistory.h"
#include "profile/SensitiveWords.h"
#include "shell/AppDelegate.h"

namespace {

constexpr const char* kPanelFolder = "Image/JoinRoom";
constexpr float kFontSize = 24;
constexpr float kMessageSeconds = 2;
// The constants ending in X or Y are fractions of the panel's size, resolved by Fraction;
// kFieldInset and kRecordGap are plain lengths.
constexpr float kCaptionX = 0.342f;
constexpr float kValueX = 0.442f;
constexpr float kNameRowY = 0.72f;
constexpr float kGenderRowY = 0.6f;
constexpr float kCoinsRowY = 0.48f;
constexpr float kRecordRowY = 0.36f;
constexpr float kWinRateRowY = 0.24f;
constexpr float kFieldInset = 10;
constexpr float kRecordGap = 5;
// The button shares the record row's height, so this has to stay clear of the win and loss counts,
// which grow to the right from kValueX.
constexpr float kHistoryButtonX = 0.78f;
constexpr float kHistoryButtonScale = 0.8f;
const engine::Color3B kCaptionColour(155, 35, 15);
const engine::Color3B kCoinsColour(255, 132, 0);
const engine::Color3B kWinsColour(200, 100, 50);
const engine::Color3B kLossesColour(70, 150, 200);
const engine::Color4B kNameColour(90, 45, 20, 255);

// Hands out the live record by reference: a change through it is seen by other users of the record
// at once, but is stored only by a call of save().
SaveData& Record() {
    return AppDelegate::getInstance()->getSaveData();
}

// Makes a label anchored at the middle of its left edge, so `at` is where the text begins and
// After can continue behind it. Gives null when no label could be made; the row builders turn that
// into a failed init.
engine::Label* AddText(engine::Node* parent, const std::string& text, engine::Color3B colour,
                       engine::Vec2 at) {
    engine::Label* label = engine::Label::createWithSystemFont(text, "", kFontSize);
    if (label) {
        label->setColor(colour);
        label->setAnchorPoint(engine::Vec2(0, 0.5f));
        label->setPosition(at);
        parent->addChild(label);
    }
    return label;
}

// Turns fractions of a node's own size into a position for its children: 0.5 and 0.6 on a node 200
// by 50 give (100, 30).
engine::Vec2 Fraction(const engine::Node* panel, float x, float y) {
    const engine::Size size = panel->getContentSize();
    return engine::Vec2(x * size.width, y * size.height);
}

// Just right of a label anchored middle-left.
engine::Vec2 After(const engine::Label* label) {
    // A label at x = 100 that is 40 wide gives 145. The content width ignores scaling, so this
    // holds for labels left at their natural size.
    return engine::Vec2(label->getPositionX() + label->getContentSize().width + kRecordGap,
                        label->getPositionY());
}

}  // namespace

// Every value but 0 gives the male picture, so there is no gender without a head to show.
const char* Layer_PersonalInfo::headPicture(int gender) {
    return gender != 0 ? "img_headimage_male.png" : "img_headimage_female.png";
}

bool Layer_PersonalInfo::init() {
    if (!initWithColor(engine::Color4B(0, 0, 0, 128))) {
        return false;
    }
    setName("Layer_PersonalInfo");
    auto& files = engine::FileUtils::getInstance();
    const auto& paths = files.getSearchPaths();
    // The search paths outlive the panel, so the folder is added only when absent; otherwise each
    // opening would lengthen the list. The panel's background below is asked for by its bare file
    // name.
    if (std::find(paths.begin(), paths.end(), kPanelFolder) == paths.end()) {
        files.addSearchPath(kPanelFolder);
    }
    auto& frames = engine::SpriteFrameCache::getInstance();
    frames.addSpriteFramesWithFile("Image/Common.plist");
    frames.addSpriteFramesWithFile("Image/SceneMain.plist");
    frames.addSpriteFramesWithFile("Image/PersonalInfo.plist");

    engine::Sprite* panel = engine::Sprite::create("img_jrfj_bg.png");
    engine::Sprite* plate = engine::Sprite::createWithSpriteFrameName("img_tk_ding.png");
    engine::Sprite* title = engine::Sprite::createWithSpriteFrameName("img_grxx_zi_grxx.png");
    m_head = engine::Sprite::createWithSpriteFrameName(headPicture(Record().m_gender));
    m_messageBox = Sprite_MessageBox::create();
    auto* closeButton = engine::ui::Button::create("btn_normal_x.png", "btn_pressed_x.png", "",
                                                   engine::ui::Widget::TextureResType::PLIST);
    if (!panel || !plate || !title || !m_head || !m_messageBox || !closeButton) {
        return false;
    }
    const engine::Size screen = engine::Director::getInstance()->getVisibleSize();
    panel->setName("panel");
    panel->setPosition(screen.width / 2, screen.height / 2);
    addChild(panel);
    const engine::Size size = panel->getContentSize();
    // The plate hangs from the panel's top edge, with the upper 6 percent of its height standing
    // out above it.
    plate->setAnchorPoint(engine::Vec2(0.5f, 0.94f));
    plate->setPosition(size.width / 2, size.height);
    panel->addChild(plate);
    title->setPosition(Fraction(plate, 0.5f, 0.6f));
    plate->addChild(title);
    m_head->setName("head");
    m_head->setPosition(Fraction(panel, 0.18f, 0.587f));
    panel->addChild(m_head);

    // The rows are built in this order and the first failure ends init. They need the panel's size
    // for their positions, so they come after it is created.
    if (!addNameRow(panel) || !addGenderRow(panel) || !addFigures(panel) ||
        !addHistoryButton(panel)) {
        return false;
    }

    // Attached after the rows so that a message lies over them, and hidden until refuseName shows
    // one.
    m_messageBox->setName("messageBox");
    m_messageBox->setVisible(false);
    m_messageBox->setPosition(size.width / 2, size.height / 2);
    panel->addChild(m_messageBox);
    closeButton->setName("close");
    closeButton->setAnchorPoint(engine::Vec2(2.0f / 3, 2.0f / 3));
    closeButton->setPosition(size.width, size.height);
    closeButton->addClickEventListener([this](engine::Ref*) { commitAndClose(); });
    panel->addChild(closeButton);

    ClaimInputForPanel(
        this,
        [this](engine::Touch* touch) {
            // The field's bounding box is in the coordinates of its parent, the name box, so the
            // touch is converted into that space and not into the field's own.
            const engine::Vec2 at =
                m_nameField->getParent()->convertToNodeSpace(touch->getLocation());
            if (m_nameField->getBoundingBox().containsPoint(at)) {
                m_nameField->attachWithIME();
            } else {
                // A touch beside the field ends the editing, and onTextFieldDetachWithIME then
                // checks the name.
                m_nameField->detachWithIME();
            }
        },
        [this] { close(); });

    // Comes last because it uses both radio buttons and the head, which must exist by now. It also
    // writes the record once at each opening, with the gender it already had.
    chooseGender(Record().m_gender);
    return true;
}

// Builds the nickname row. The field is a child of the box picture, so its position and touch size
// are worked out from the box and not from the panel.
bool Layer_PersonalInfo::addNameRow(engine::Sprite* panel) {
    engine::Sprite* box = engine::Sprite::createWithSpriteFrameName("img_grxx_bg02.png");
    m_nameField = engine::ui::TextField::create("请输入昵称", "", kFontSize);
    if (!box || !m_nameField ||
        !AddText(panel, "昵称:", kCaptionColour, Fraction(panel, kCaptionX, kNameRowY))) {
        return false;
    }
    box->setName("nameBox");
    box->setPosition(Fraction(panel, 0.589f, kNameRowY));
    panel->addChild(box);
    const engine::Size boxSize = box->getContentSize();
    m_nameField->setName("nameField");
    // Leaves the inset free on both sides: a box 300 wide gives a touch width of 280.
    m_nameField->setTouchSize(engine::Size(boxSize.width - 2 * kFieldInset, boxSize.height));
    m_nameField->setAnchorPoint(engine::Vec2(0, 0.5f));
    m_nameField->setPosition(kFieldInset, boxSize.height / 2);
    m_nameField->setTextColor(kNameColour);
    m_nameField->setString(Record().name());
    m_nameField->setDelegate(this);
    box->addChild(m_nameField);
    return true;
}

// Builds the two gender buttons. Their listeners only call chooseGender, which sets both sides, so
// that at most one is selected is decided there and not by the buttons.
bool Layer_PersonalInfo::addGenderRow(engine::Sprite* panel) {
    m_male = Sprite_GenderRadioButton::create();
    m_female = Sprite_GenderRadioButton::create();
    if (!m_male || !m_female ||
        !AddText(panel, "性别:", kCaptionColour, Fraction(panel, kCaptionX, kGenderRowY))) {
        return false;
    }
    m_male->setName("male");
    m_male->setChoice("男", "img_grxx_nan.png");
    m_male->setPosition(Fraction(panel, 0.53f, kGenderRowY));
    m_male->m_button->addClickEventListener([this](engine::Ref*) { chooseGender(kMale); });
    panel->addChild(m_male);
    m_female->setName("female");
    m_female->setChoice("女", "img_grxx_nv.png");
    m_female->setPosition(Fraction(panel, 0.78f, kGenderRowY));
    m_female->m_button->addClickEventListener([this](engine::Ref*) { chooseGender(kFemale); });
    panel->addChild(m_female);
    return true;
}

// Adds the coins, the win and loss counts and the win rate. The figures are read once, here, so a
// change of the record while the panel is open does not show.
bool Layer_PersonalInfo::addFigures(engine::Sprite* panel) {
    const SaveData& record = Record();
    const bool captions =
        AddText(panel, "财富:", kCaptionColour, Fraction(panel, kCaptionX, kCoinsRowY)) &&
        AddText(panel, "战绩:", kCaptionColour, Fraction(panel, kCaptionX, kRecordRowY)) &&
        AddText(panel, "胜率:", kCaptionColour, Fraction(panel, kCaptionX, kWinRateRowY));
    engine::Label* coins = AddText(panel, std::to_string(record.m_coins), kCoinsColour,
                                   Fraction(panel, kValueX, kCoinsRowY));
    engine::Label* wins = AddText(panel, std::to_string(record.m_winCount) + "胜", kWinsColour,
                                  Fraction(panel, kValueX, kRecordRowY));
    // After reads its label, so each part is made only when the one before it exists. A failure
    // anywhere in the chain leaves losses null, which is why the check below does not name wins or
    // slash.
    engine::Label* slash = wins ? AddText(panel, "/", kCaptionColour, After(wins)) : nullptr;
    engine::Label* losses = slash ? AddText(panel, std::to_string(record.m_loseCount) + "负",
                                            kLossesColour, After(slash))
                                  : nullptr;
    engine::Label* rate = AddText(panel, std::to_string(record.winRate_Percent()) + "%",
                                  kWinsColour, Fraction(panel, kValueX, kWinRateRowY));
    if (!captions || !coins || !losses || !rate) {
        return false;
    }
    coins->setName("coins");
    wins->setName("wins");
    losses->setName("losses");
    rate->setName("winRate");
    return true;
}

// Adds the button that opens the round history. The history is pushed over the running scene, so
// this panel is still there on return.
bool Layer_PersonalInfo::addHistoryButton(engine::Sprite* panel) {
    auto* button = engine::ui::Button::create("btn_normal_lanse.png", "btn_pressed_lanse.png", "",
                                              engine::ui::Widget::TextureResType::PLIST);
    if (!button) {
        return false;
    }
    button->setName("history");
    button->setTitleText("牌局记录");
    button->setTitleFontSize(kFontSize);
    button->setScale(kHistoryButtonScale);
    button->setPosition(Fraction(panel, kHistoryButtonX, kRecordRowY));
    button->addClickEventListener([](engine::Ref*) {
        engine::Scene* running = engine::Director::getInstance()->getRunningScene();
        // Asked at the tap and not when the panel is built, since the running scene and its
        // readiness for input may have changed since.
        if (!running || !AcceptsInput(running)) {
            return;
        }
        if (Scene_RoundHistory* history = Scene_RoundHistory::create()) {
            engine::Director::getInstance()->pushScene(history);
        }
    });
    panel->addChild(button);
    return true;
}

// Sets the radio buttons, the head picture and the saved record together so that they agree. It
// saves at once, so the choice stays however the panel is closed.
void Layer_PersonalInfo::chooseGender(int g) {
    m_male->setSelected(g == kMale);
    m_female->setSelected(g == kFemale);
    m_head->setSpriteFrame(headPicture(g));
    SaveData& record = Record();
    // The record holds the gender in one byte: g has to lie within 0 to 255, as 256 would be
    // stored as 0.
    record.m_gender = static_cast<uint8_t>(g);
    record.save();
}

// Shows the refusal and puts the saved name back into the field. The panel stays open, so the
// player can try another name.
void Layer_PersonalInfo::refuseName() {
    m_messageBox->showMessage(kBlockedNameMessage, kMessageSeconds, false);
    m_nameField->setString(Record().name());
}

// Saves the nickname and closes, or refuses it and stays open. The order matters: the name is cut
// first, then checked, so the check sees exactly the text that would be stored.
void Layer_PersonalInfo::commitAndClose() {
    // The limit counts bytes, not characters. Were kNameSize 32, there would be 31 bytes: ten
    // Chinese characters of three bytes fit, and the eleventh is dropped whole instead of leaving
    // a broken one at the end.
    const std::string name(
        mjtext::Utf8WholePrefix(m_nameField->getString(), SaveData::kNameSize - 1));
    if (SensitiveWords::instance.containSensitive(name)) {
        refuseName();
        return;
    }
    SaveData& record = Record();
    record.setName(name);
    record.save();
    close();
}

// Ends the panel without touching the saved name. A second call returns at the flag, so m_onClosed
// runs at most once.
void Layer_PersonalInfo::close() {
    if (m_closed) {
        return;
    }
    // Set before the callback and the removal, as onTextFieldDetachWithIME reads it to tell
    // closing from the end of an edit.
    m_closed = true;
    if (m_onClosed) {
        // Runs while the panel is still attached to its parent.
        m_onClosed();
    }
    // Stays the last step: the parent may hold the last reference, so no member may be used after
    // it.
    removeFromParent();
}

// Only logs; like the other three field callbacks it returns false.
bool Layer_PersonalInfo::onTextFieldAttachWithIME(engine::ui::TextField*) {
    WriteLog("onTextFieldAttachWithIME()");
    return false;
}

// Checks the name as soon as editing ends, so a blocked one is replaced by the saved name while
// the panel is still open. The whole text is checked here, before the cut that commitAndClose
// makes.
bool Layer_PersonalInfo::onTextFieldDetachWithIME(engine::ui::TextField* sender) {
    WriteLog("onTextFieldDetachWithIME()");
    // Closing detaches the field too; the panel is going, there is nothing to put back.
    if (!m_closed && SensitiveWords::instance.containSensitive(sender->getString())) {
        refuseName();
    }
    return false;
}

bool Layer_PersonalInfo::onTextFieldInsertText(engine::ui::TextField*, const std::string& text) {
    // size() counts bytes, so one typed Chinese character is logged as 3 in UTF-8.
    WriteLog("insert %zu %s", text.size(), text.c_str());
    return false;
}

bool Layer_PersonalInfo::onTextFieldDeleteBackward(engine::ui::TextField*,
                                                   const std::string& deleted) {
    // Bytes again, here of the text that was removed.
    WriteLog("delete %zu %s", deleted.size(), deleted.c_str());
    return false;
}
