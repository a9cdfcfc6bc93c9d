#include "lobby/Scene_RoundHistory.h"

#include "engine/input/EventDispatcher.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/ui/Layout.h"
#include "lobby/LobbyScreens.h"
#include "lobby/Node_HistoryStatistics.h"
#include "lobby/RoundHistoryText.h"
#include "shell/AppDelegate.h"
#include "table/GameDesk.h"
#include "table/GameScene.h"

namespace {

using engine::Vec2;

const engine::Size kListSize(875, 405);
constexpr float kListTop = 0.83f;  // of the panel's height
constexpr float kRowsMargin = 6;
const engine::Size kRowSize(860, 62);
constexpr float kFontSize = 22;
constexpr float kTabDrop = 4;    // below the panel's top edge
constexpr float kArrowDrop = 5;  // below the selected tab
const engine::Color3B kInk(90, 45, 20);
const engine::Color3B kTabInk(255, 240, 200);
// Where each column starts on a row, left-aligned, and its colour.
constexpr float kDateX = 28, kModeX = 190, kFieldX = 320, kCoinsX = 450, kWinX = 610;

engine::Label* AddText(engine::Node* parent, const std::string& text, engine::Color3B colour,
                       Vec2 at, float size = kFontSize) {
    engine::Label* label = engine::Label::createWithSystemFont(text, "", size);
    if (label) {
        label->setColor(colour);
        label->setAnchorPoint(Vec2(0, 0.5f));
        label->setPosition(at);
        parent->addChild(label);
    }
    return label;
}

engine::ui::Button* MakeTab(const char* title) {
    engine::ui::Button* tab = engine::ui::Button::create("btn_normal_nonCurrentPage.png",
                                                         "btn_pressed_nonCurrentPage.png", "",
                                                         engine::ui::Widget::TextureResType::PLIST);
    if (tab) {
        tab->setTitleText(title);
        tab->setTitleFontSize(24);
        tab->setTitleColor(kTabInk);
        tab->setAnchorPoint(Vec2(1, 1));
    }
    return tab;
}

}  // namespace

bool Scene_RoundHistory::init() {
    if (!Scene::init() || !AppDelegate::getInstance() || !buildPanel() || !buildTabs() ||
        !buildRows()) {
        return false;
    }
    selectTab(Tab::Rounds);
    m_onRowOpened = [](const KeptRound& round) {
        GameScene* scene = GameScene::create();
        GameDesk* desk = GameDesk::createReplay(round);
        if (scene && desk) {
            scene->addChild(desk, 0, GameDesk::kName);
            engine::Director::getInstance()->pushScene(scene);
        }
    };
    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](engine::KeyCode key, engine::Event* event) {
        if (key == engine::KeyCode::Back) {
            event->stopPropagation();
            goBack();
        }
    };
    engine::EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(keys, this);
    return true;
}

bool Scene_RoundHistory::buildPanel() {
    auto& frames = engine::SpriteFrameCache::getInstance();
    frames.addSpriteFramesWithFile("Image/Common.plist");
    frames.addSpriteFramesWithFile("Image/Mission.plist");
    const engine::Size screen = engine::Director::getInstance()->getVisibleSize();
    engine::Sprite* background = engine::Sprite::createWithSpriteFrameName("img_zjm_bg.png");
    engine::LayerColor* shade = engine::LayerColor::create(engine::Color4B(0, 0, 0, 128));
    m_panel = engine::Sprite::createWithSpriteFrameName("img_rw_bg.png");
    m_backButton = engine::ui::Button::create("btn_normal_back.png", "btn_pressed_back.png", "",
                                              engine::ui::Widget::TextureResType::PLIST);
    m_list = engine::ui::ListView::create();
    if (!background || !shade || !m_panel || !m_backButton || !m_list) {
        return false;
    }
    background->setPosition(screen.width / 2, screen.height / 2);
    addChild(background);
    addChild(shade);
    m_panel->setAnchorPoint(Vec2(0.5f, 1));
    m_panel->setPosition(screen.width / 2, screen.height);
    addChild(m_panel);
    const engine::Size panel = m_panel->getContentSize();
    m_backButton->setName("back");
    m_backButton->setPosition(0.054f * panel.width, 0.936f * panel.height);
    m_backButton->addClickEventListener([this](engine::Ref*) { goBack(); });
    m_panel->addChild(m_backButton);
    m_list->setName("rounds");
    m_list->setContentSize(kListSize);
    m_list->setAnchorPoint(Vec2(0.5f, 1));
    m_list->setItemsMargin(kRowsMargin);
    m_list->setBounceEnabled(true);
    m_list->setPosition(0.5f * panel.width, kListTop * panel.height);
    m_panel->addChild(m_list);
    return true;
}

bool Scene_RoundHistory::buildTabs() {
    m_roundsTab = MakeTab("牌局记录");
    m_statisticsTab = MakeTab("战绩");
    m_arrow = engine::Sprite::createWithSpriteFrameName("img_rw_jiantou.png");
    if (!m_roundsTab || !m_statisticsTab || !m_arrow) {
        return false;
    }
    const engine::Size panel = m_panel->getContentSize();
    m_roundsTab->setName("roundsTab");
    m_statisticsTab->setName("statisticsTab");
    m_roundsTab->setPosition(Vec2(panel.width * 5 / 6, panel.height - kTabDrop));
    m_statisticsTab->setPosition(Vec2(panel.width, panel.height - kTabDrop));
    m_roundsTab->addClickEventListener([this](engine::Ref*) { selectTab(Tab::Rounds); });
    m_statisticsTab->addClickEventListener([this](engine::Ref*) { selectTab(Tab::Statistics); });
    m_panel->addChild(m_roundsTab);
    m_panel->addChild(m_statisticsTab);
    m_arrow->setAnchorPoint(Vec2(0.5f, 1));
    m_panel->addChild(m_arrow, 2);
    return true;
}

bool Scene_RoundHistory::buildRows() {
    const auto& rounds = AppDelegate::getInstance()->getRoundHistory().rounds();
    for (auto round = rounds.rbegin(); round != rounds.rend(); ++round) {
        engine::Node* row = makeRow(*round);
        if (!row) {
            return false;
        }
        m_list->pushBackCustomItem(row);
        m_rowRounds.push_back(&*round);
    }
    const engine::Size panel = m_panel->getContentSize();
    m_empty = AddText(m_panel, kEmptyText, kInk, Vec2(0.5f * panel.width, 0.5f * panel.height), 28);
    if (!m_empty) {
        return false;
    }
    m_empty->setName("empty");
    m_empty->setAnchorPoint(Vec2(0.5f, 0.5f));

    AppDelegate& app = *AppDelegate::getInstance();
    auto* statistics = Node_HistoryStatistics::create(
        ReadRoundStatistics(app.getRoundHistory().rounds()), app.getSaveData());
    if (!statistics) {
        return false;
    }
    statistics->setName("statistics");
    statistics->setAnchorPoint(Vec2(0.5f, 1));
    statistics->setPosition(0.5f * panel.width, kListTop * panel.height);
    m_panel->addChild(statistics);
    m_statistics = statistics;
    return true;
}

engine::Node* Scene_RoundHistory::makeRow(const KeptRound& round) {
    auto* row = engine::ui::Layout::create();
    if (!row) {
        return nullptr;
    }
    row->setBackGroundImageScale9Enabled(true);
    row->setBackGroundImage("img_rw_bg01.png", engine::ui::Widget::TextureResType::PLIST);
    row->setContentSize(kRowSize);
    const float middle = kRowSize.height / 2;
    const int64_t result = round.results[0];
    const bool texts =
        AddText(row, history_text::Date(round.when), kInk, Vec2(kDateX, middle)) &&
        AddText(row, history_text::ModeName(round.round.mode), kInk, Vec2(kModeX, middle)) &&
        AddText(row, history_text::FieldName(round.round.mode, round.round.base), kInk,
                Vec2(kFieldX, middle)) &&
        AddText(row, history_text::Coins(result), history_text::CoinsColour(result),
                Vec2(kCoinsX, middle)) &&
        AddText(row, history_text::BiggestWin(round), kInk, Vec2(kWinX, middle));
    if (!texts) {
        return nullptr;
    }
    const size_t index = m_rowRounds.size();
    row->setTouchEnabled(true);
    row->setSwallowTouches(false);
    row->addClickEventListener([this, index](engine::Ref*) { openRow(index); });
    return row;
}

void Scene_RoundHistory::openRow(size_t index) {
    if (index < m_rowRounds.size() && m_onRowOpened && AcceptsInput(this)) {
        m_onRowOpened(*m_rowRounds[index]);
    }
}

void Scene_RoundHistory::selectTab(Tab tab) {
    m_tab = tab;
    for (Tab each : {Tab::Rounds, Tab::Statistics}) {
        engine::ui::Button* button = tabButton(each);
        const bool selected = each == tab;
        button->setLocalZOrder(selected ? 1 : 0);
        if (selected) {
            button->loadTextures("btn_normal_currentPage.png", "btn_pressed_currentPage.png", "",
                                 engine::ui::Widget::TextureResType::PLIST);
        } else {
            button->loadTextures("btn_normal_nonCurrentPage.png", "btn_pressed_nonCurrentPage.png",
                                 "", engine::ui::Widget::TextureResType::PLIST);
        }
    }
    m_list->setVisible(tab == Tab::Rounds);
    m_empty->setVisible(tab == Tab::Rounds && m_rowRounds.empty());
    m_statistics->setVisible(tab == Tab::Statistics);
    const engine::ui::Button* selected = tabButton(tab);
    const engine::Size size = selected->getContentSize();
    m_arrow->setPosition(selected->getPositionX() - size.width / 2,
                         selected->getPositionY() - size.height - kArrowDrop);
}

void Scene_RoundHistory::goBack() {
    if (AcceptsInput(this)) {
        engine::Director::getInstance()->popScene();
    }
}
