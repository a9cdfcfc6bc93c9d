/*
 * Builds the settings panel: the player's name, two volume sliders, a grid of play-aid choices and
 * a service button. init works out the grid and the panel's height first, because every row is
 * then placed by its depth below the panel's top edge. The two kinds of setting are stored
 * differently: a slider changes the audio engine at once and reaches the player record only in
 * close, while a click on a choice writes the preference and saves it immediately. While open, the
 * layer keeps touches and keys from what lies behind it; close resumes the director, tells the
 * opener through m_onClosed and removes the panel.
 */
#include "table/GameSet.h"

#include <algorithm>
#include <cmath>

#include "base/WriteLog.h"
#include "engine/audio/AudioEngine.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/render/Label.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "profile/Preferences.h"
#include "profile/serviceDialog.h"
#include "shell/AppDelegate.h"
#include "shell/SaveData.h"

namespace {

using engine::ui::Widget;

// Border of the panel's frame, on each side, that keeps its size when the frame is stretched.
constexpr float kPanelCap = 100;
constexpr float kRowTextSize = 20;
const engine::Color4B kRowTextColour(180, 60, 0, 255);
const engine::Color4B kNameColour(90, 45, 15, 255);
const engine::Color4B kServiceCaptionColour(100, 40, 0, 255);
constexpr float kNameBoxMargin = 8;
// The play-aid rows stand two (or three, ChoiceGrid) to a line and closer than the name row: their
// boxes are drawn narrower and lower, their texts smaller; the title stands at the left of its
// column, the box at its right.
constexpr float kChoiceBoxScaleX = 0.45f;
constexpr float kChoiceBoxScaleY = 0.8f;
constexpr float kChoiceTextSize = 18;
// Both distances count from ChoiceGrid::columnX: the title's left edge stands 96 to the left of
// it, the middle of the box 42 to the right.
constexpr float kChoiceTitleFromColumnMiddle = 96;
constexpr float kChoiceBoxFromColumnMiddle = 42;
// The service button in its place on the last line.
constexpr float kServiceScale = 0.6f;

// A stored volume is a whole percent; the engine holds it as a fraction. Rounded so that a
// percent read back from the engine is the one the slider set.
uint8_t toPercent(float volume) {
    // 0.296 gives 30, where a bare cast would give 29. The clamp keeps the result within 0 to 100,
    // so it fits the byte: 1.2 is stored as 100.
    return static_cast<uint8_t>(std::lround(std::clamp(volume, 0.0f, 1.0f) * 100));
}

}  // namespace

// The stretched frame shows a seam at odd heights.
static_assert(static_cast<int>(GameSet::ChoiceGrid{}.panelHeight(1)) % 2 == 0 &&
              static_cast<int>(GameSet::kChoiceRowStep) % 2 == 0);

// Keeps the default grid while its row step is at least the smallest comfortable touch size;
// beyond that it takes a wider panel with four columns and taller rows.
GameSet::ChoiceGrid GameSet::ChoiceGrid::forTouchSize(float minimumTouch) {
    if (minimumTouch <= kChoiceRowStep) {
        return {};
    }
    // Four columns keep the panel as low as the two lines of aids allow: with a third line it
    // would not fit a phone's 444 units beside the close button's overhang unshrunk. Each
    // column holds a title and its box, 196 units, clear of the frame's border.
    constexpr int kColumns = 4;
    constexpr float kWidth = 900;
    constexpr float kInset = 28;
    // Even, as the panel's height must be.
    const float step = 2 * std::ceil(minimumTouch / 2);
    // The step is rounded up to the next even number and so never falls below the touch size: 45
    // becomes 46, 44 stays 44.
    return {kColumns, step, kWidth, kInset};
}

// The order here is the order on the panel, and a row's index is its slot in the grid. read and
// write deal in indices into the row's choices, so the texts must stand in the order of the stored
// values. With four columns the seven rows and the service button fill exactly two lines; one more
// row would start a third.
std::vector<GameSet::ChoiceRow> GameSet::choiceRows() {
    // Index 0 is off and 1 is on, matching what the read functions below return.
    const std::vector<std::string> offOn = {"关", "开"};
    return {
        {"出牌提示", "discardHint", offOn,
         [] { return Preferences::current().discardHint ? 1 : 0; },
         [](int choice) { Preferences::current().discardHint = choice == 1; }},
        {"超时托管", "autoPlayAfterTimeOuts", offOn,
         [] { return Preferences::current().autoPlayAfterTimeOuts ? 1 : 0; },
         [](int choice) { Preferences::current().autoPlayAfterTimeOuts = choice == 1; }},
        // In the order of Preferences::kRobotStrengths.
        {"电脑强度",
         "robotStrength",
         {"简单", "普通", "困难", "大师"},
         [] { return Preferences::current().robotStrength; },
         [](int choice) { Preferences::current().robotStrength = choice; }},
        {"动画速度",
         "animationSpeed",
         {"正常", "快速"},
         [] { return Preferences::current().fastTable ? 1 : 0; },
         [](int choice) { Preferences::current().fastTable = choice == 1; }},
        {"自动胡", "autoHu", offOn, [] { return Preferences::current().autoHu ? 1 : 0; },
         [](int choice) { Preferences::current().autoHu = choice == 1; }},
        {"再点出牌", "tapAgainDiscards", offOn,
         [] { return Preferences::current().tapAgainDiscards ? 1 : 0; },
         [](int choice) { Preferences::current().tapAgainDiscards = choice == 1; }},
        {"大号牌字", "largeTiles", offOn, [] { return Preferences::current().largeTiles ? 1 : 0; },
         [](int choice) { Preferences::current().largeTiles = choice == 1; }},
    };
}

// Fails without an application object, since the volumes and the name come from its save data.
bool GameSet::init() {
    if (!engine::LayerColor::initWithColor(engine::Color4B(0, 0, 0, 150))) {
        return false;
    }
    AppDelegate* app = AppDelegate::getInstance();
    if (!app) {
        WriteLog("没有应用对象, 设置面板不打开");
        return false;
    }
    // Points at the application's own save data, not at a copy, so what close writes there is seen
    // by everything else that uses it.
    m_record = &app->getSaveData();
    setName("GameSet");
    engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile("Image/Common.plist");
    std::vector<ChoiceRow> rows = choiceRows();
    const int rowCount = static_cast<int>(rows.size());
    // Grid and height have to be known before addPanel, as all the rows below compute their y from
    // m_panelHeight.
    m_grid = ChoiceGrid::forTouchSize(engine::Director::getInstance()->minimumTouchSizeInScene());
    m_panelHeight = m_grid.panelHeight(rowCount);

    engine::Node* panel = addPanel();
    addNameRow(panel);
    // The slider must be in its member before its percentage is set or changed, because
    // slideCallback tells the two sliders apart by these pointers.
    m_musicSlider = makeVolumeRow(panel, kRowDepth[1], "音乐");
    m_musicSlider->setName("music");
    m_musicSlider->setPercent(m_record->m_musicVolume);
    m_effectSlider = makeVolumeRow(panel, kRowDepth[2], "音效");
    m_effectSlider->setName("effect");
    m_effectSlider->setPercent(m_record->m_effectVolume);
    for (int row = 0; row < rowCount; ++row) {
        addChoiceRow(panel, row, std::move(rows[row]));
    }
    // Takes the slot after the last aid, so it moves along when rows are added.
    addServiceButton(panel, rowCount);
    holdInput();
    return true;
}

// Returns the node that all the rows are added to. Its y runs upwards from the bottom edge, so a
// depth counted from the top becomes height - depth.
engine::Node* GameSet::addPanel() {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const float height = m_panelHeight;
    const float width = m_grid.panelWidth;
    engine::SpriteFrame* frame = engine::findSpriteFrame("img_sz_bg.png");
    engine::Rect caps;
    if (frame) {
        const engine::Size original = frame->getOriginalSize();
        // The stretchable middle is what remains inside the borders: for a frame of 300 by 260 it
        // is 100 by 60, starting at (100, 100).
        caps = engine::Rect(kPanelCap, kPanelCap, original.width - 2 * kPanelCap,
                            original.height - 2 * kPanelCap);
    }
    auto* panel = engine::Scale9Sprite::createWithSpriteFrame(frame, caps);
    panel->setName("panel");
    panel->setPreferredSize(engine::Size(width, height));
    panel->setPosition(visible.width / 2, visible.height / 2);
    addChild(panel);

    auto* header = engine::Sprite::createWithSpriteFrameName("img_tk_ding.png");
    // Leaves the top 6 percent of the header standing above the panel's edge.
    header->setAnchorPoint(engine::Vec2(0.5f, 0.94f));
    header->setPosition(width / 2, height);
    panel->addChild(header, 1);
    auto* title = engine::Sprite::createWithSpriteFrameName("img_sz_zi_sz.png");
    const engine::Size headerSize = header->getContentSize();
    title->setPosition(0.5f * headerSize.width, 0.6f * headerSize.height);
    header->addChild(title);

    auto* closeButton = engine::ui::Button::create("btn_normal_x.png", "btn_pressed_x.png", "",
                                                   Widget::TextureResType::PLIST);
    closeButton->setName("close");
    // A third of the button sticks out over the panel's corner in both directions.
    closeButton->setAnchorPoint(engine::Vec2(2.0f / 3, 2.0f / 3));
    closeButton->setPosition(width, height);
    closeButton->addClickEventListener([this](engine::Ref*) { close(); });
    panel->addChild(closeButton, 2);

    for (float row : kRowDepth) {
        // Half a row step below the row's middle, which puts the line at the row's lower edge.
        const float depth = row + kRowStep / 2;
        auto* divider = engine::Sprite::createWithSpriteFrameName("img_sz_bg03.png");
        divider->setPosition(width / 2, height - depth);
        panel->addChild(divider);
    }
    return panel;
}

void GameSet::addNameRow(engine::Node* panel) {
    addRowLabel(panel, kRowDepth[0], "用户名");
    auto* nameBox = engine::Sprite::createWithSpriteFrameName("img_sz_bg04.png");
    // The name and volume rows use fractions of kPanelWidth, not of the grid's panelWidth: on the
    // wider panel they keep their layout and are only shifted by rowsLeft.
    nameBox->setPosition(m_grid.rowsLeft() + 0.575f * kPanelWidth, m_panelHeight - kRowDepth[0]);
    panel->addChild(nameBox);
    auto* name = engine::Label::createWithSystemFont(m_record->name(), "Arial", kRowTextSize);
    name->setName("name");
    // The box is light: white text would vanish on it.
    name->setTextColor(kNameColour);
    name->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // The label is a child of the box, so its position and its greatest width are in the box's own
    // coordinates.
    const engine::Size boxSize = nameBox->getContentSize();
    name->setPosition(boxSize.width / 2, boxSize.height / 2);
    name->setFitWidth(boxSize.width - 2 * kNameBoxMargin, 0.6f);  // a long name drawn smaller
    nameBox->addChild(name);
}

void GameSet::addServiceButton(engine::Node* panel, int slot) {
    auto* service = engine::ui::Button::create("btn_normal_huangse.png", "btn_normal_huangse.png",
                                               "", Widget::TextureResType::PLIST);
    service->setName("service");
    service->setScale(kServiceScale);
    service->setPosition(m_grid.columnX(slot), m_panelHeight - m_grid.depth(slot));
    service->addClickEventListener([](engine::Ref*) { serviceDialog::Show(); });
    panel->addChild(service);
    // As a child of the button it is scaled along with it: size 30 times 0.6 is drawn at 18, the
    // size of the choice texts.
    auto* caption = engine::Label::createWithSystemFont("联系客服", "Arial", 30);
    caption->setName("serviceCaption");
    // Dark brown on the yellow button: white there is hard to read.
    caption->setTextColor(kServiceCaptionColour);
    caption->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    const engine::Size serviceSize = service->getContentSize();
    caption->setPosition(serviceSize.width / 2, serviceSize.height / 2 + 8);
    service->addChild(caption, 1);
}

// Both listeners belong to this layer. Accepting and swallowing every touch that reaches it keeps
// the table behind from reacting.
void GameSet::holdInput() {
    auto* touches = engine::EventListenerTouchOneByOne::create();
    touches->setSwallowTouches(true);
    touches->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](engine::KeyCode key, engine::Event* event) {
        // Comes before close, which runs the opener's callback and removes the panel. Keys other
        // than Back are stopped as well.
        event->stopPropagation();
        if (key == engine::KeyCode::Back) {
            close();
        }
    };
    // Presses are held back too, or a listener behind the panel would see a press without its
    // release.
    keys->onKeyPressed = [](engine::KeyCode, engine::Event* event) { event->stopPropagation(); };
    auto* dispatcher = engine::EventDispatcher::getInstance();
    dispatcher->addEventListenerWithSceneGraphPriority(touches, this);
    dispatcher->addEventListenerWithSceneGraphPriority(keys, this);
}

// depth is the distance from the panel's top edge to the row's middle; the text is aligned to the
// left.
void GameSet::addRowLabel(engine::Node* panel, float depth, const char* title) {
    auto* label = engine::Label::createWithSystemFont(title, "Arial", kRowTextSize);
    label->setTextColor(kRowTextColour);
    label->setAnchorPoint(engine::Vec2(0, 0.5f));
    label->setPosition(m_grid.rowsLeft() + 0.075f * kPanelWidth, m_panelHeight - depth);
    panel->addChild(label);
}

// Adds one play aid: a title, a box to click and the current choice as text. Each click moves on
// to the next choice and returns to the first after the last.
void GameSet::addChoiceRow(engine::Node* panel, int slot, ChoiceRow row) {
    const float y = m_panelHeight - m_grid.depth(slot);
    const float middle = m_grid.columnX(slot);
    auto* label = engine::Label::createWithSystemFont(row.title, "Arial", kChoiceTextSize);
    label->setTextColor(kRowTextColour);
    label->setAnchorPoint(engine::Vec2(0, 0.5f));
    label->setPosition(middle - kChoiceTitleFromColumnMiddle, y);
    panel->addChild(label);
    auto* box = engine::ui::Button::create("img_sz_bg04.png", "img_sz_bg04.png", "",
                                           Widget::TextureResType::PLIST);
    // The box carries the row's name and the text the same name with "Value" added, as in autoHu
    // and autoHuValue, so either can be found by name.
    box->setName(row.name);
    box->setScale(kChoiceBoxScaleX, kChoiceBoxScaleY);
    box->setPosition(middle + kChoiceBoxFromColumnMiddle, y);
    panel->addChild(box);
    // On the panel rather than in the box, which is drawn narrower than high.
    auto* value = engine::Label::createWithSystemFont("", "Arial", kChoiceTextSize);
    value->setName(std::string(row.name) + "Value");
    value->setTextColor(kNameColour);
    value->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    value->setPosition(box->getPosition());
    panel->addChild(value, 1);
    // Every row needs at least one choice: with none, the clamp below would have crossed bounds
    // and the click would divide by zero.
    const int count = static_cast<int>(row.choices.size());
    // Asks for the stored value each time instead of remembering an index. A value out of range is
    // pulled to the nearest choice: with four choices, 7 shows as the last one, index 3.
    const auto shown = [read = row.read, count] { return std::clamp(read(), 0, count - 1); };
    value->setString(row.choices[shown()]);
    // Outlives this function, so it holds its own copies of the texts and of the read and write
    // functions; row itself is gone by then.
    box->addClickEventListener([=, choices = row.choices, write = row.write](engine::Ref*) {
        // With four choices, index 3 leads to (3 + 1) % 4 = 0.
        const int next = (shown() + 1) % count;
        write(next);
        value->setString(choices[next]);
        // Has to follow write, so that the new choice is part of what is saved.
        Preferences::save();
    });
}

// Used for music and effects alike. The caller has to keep the returned slider in the matching
// member, or slideCallback will not recognise it as a sender.
engine::ui::Slider* GameSet::makeVolumeRow(engine::Node* panel, float depth, const char* title) {
    addRowLabel(panel, depth, title);
    const float y = m_panelHeight - depth;
    const float left = m_grid.rowsLeft();
    auto* quiet = engine::Sprite::createWithSpriteFrameName("img_sz_bg02.png");
    quiet->setPosition(left + 0.24f * kPanelWidth, y);
    panel->addChild(quiet);
    auto* loud = engine::Sprite::createWithSpriteFrameName("img_sz_bg01.png");
    loud->setPosition(left + 0.92f * kPanelWidth, y);
    panel->addChild(loud);

    auto* slider = engine::ui::Slider::create();
    slider->loadBarTexture("img_sz_djt_bg.png", Widget::TextureResType::PLIST);
    slider->loadProgressBarTexture("img_sz_djt.png", Widget::TextureResType::PLIST);
    slider->loadSlidBallTextures("dice_1.png", "", "", Widget::TextureResType::PLIST);
    slider->setAnchorPoint(engine::Vec2(0, 0.5f));
    // Anchored at its left end, the slider starts at 0.32 of the row's width, between the pictures
    // at 0.24 and 0.92.
    slider->setPosition(left + 0.32f * kPanelWidth, y);
    slider->addEventListener([this](engine::Ref* sender, engine::ui::Slider::EventType type) {
        slideCallback(sender, type);
    });
    panel->addChild(slider, 1);
    return slider;
}

// Passes the new volume to the audio engine while the ball is still moving, so the change is heard
// at once: 40 percent becomes 0.4. The player record stays untouched until close.
void GameSet::slideCallback(engine::Ref* sender, engine::ui::Slider::EventType type) {
    if (type != engine::ui::Slider::EventType::ON_PERCENTAGE_CHANGED) {
        return;
    }
    auto& audio = engine::AudioEngine::getInstance();
    if (sender == m_musicSlider) {
        audio.setBackgroundMusicVolume(m_musicSlider->getPercent() * 0.01f);
        WriteLog("音乐音量%f", audio.getBackgroundMusicVolume());
    } else if (sender == m_effectSlider) {
        audio.setEffectsVolume(m_effectSlider->getPercent() * 0.01f);
        WriteLog("音效音量%f", audio.getEffectsVolume());
    }
}

// Takes the volumes from the audio engine, not from the sliders, so what is stored is what the
// engine holds at this moment. A failed save is only logged; the panel closes all the same and the
// record in memory keeps the new values.
void GameSet::close() {
    const auto& audio = engine::AudioEngine::getInstance();
    m_record->m_musicVolume = toPercent(audio.getBackgroundMusicVolume());
    m_record->m_effectVolume = toPercent(audio.getEffectsVolume());
    if (!m_record->save()) {
        WriteLog("音量保存失败");
    }
    WriteLog("%d,%d", m_record->m_musicVolume, m_record->m_effectVolume);
    // Done before m_onClosed, so the callback finds the director already resumed.
    engine::Director::getInstance()->resume();
    // The panel may be the last holder of itself and of the callback.
    engine::RefPtr<GameSet> keep(this);
    if (m_onClosed) {
        m_onClosed();
    }
    // Comes last; keep holds the object until the function returns, whatever the callback or this
    // removal lets go of.
    removeFromParent();
}
