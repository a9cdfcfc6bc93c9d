// The guided first round: a desk dealt the guide's fixed round (GuideRound), its computer
// players playing it as written, the guide (DeskGuide) opening each step over the table. The
// human's coins are a purse of the desk's own, as in a replay; the end books nothing.
#include <climits>

#include "base/WriteLog.h"
#include "engine/scene/Director.h"
#include "shell/SaveData.h"
#include "table/DeskGuide.h"
#include "table/GameDesk.h"
#include "table/GameScene.h"
#include "table/GuideRound.h"
#include "table/MarkBatch.h"
#include "table/Node_AutoPlay.h"

GameDesk* GameDesk::createGuide(guide_round::Lesson lesson) {
    auto* desk = new GameDesk();
    desk->m_guide = std::make_unique<DeskGuide>(*desk, lesson);
    desk->m_logic.m_Config.m_nGameMode = guide_round::Mode(lesson);
    desk->m_logic.m_nBaseScore = guide_round::kBase;
    desk->m_minCoins = 0;
    desk->m_maxCoins = INT32_MAX;
    desk->m_coinAccount.holdInMemory(guide_round::kCoins);
    return engine::createWith(desk, [](GameDesk* d) { return d->init(); });
}

void GameDesk::seatGuideRound() {
    if (!m_guide->build()) {
        WriteLog("%s", "新手教学的提示无法创建, 本局不开始");
        m_deskState = DS_GAME_OVER;
        return;
    }
    // Auto-play would make the moves the guide waits for.
    if (m_autoPlayView) {
        m_autoPlayView->setVisible(false);
    }
    const SaveData& saved = record();
    m_seatGenders[0] = saved.m_gender == GENDER_WOMAN ? GENDER_WOMAN : GENDER_MAN;
    m_marks->SetMarkPerson(0, saved.name(), seatCoins(0), saved.m_gender);
    for (uint8_t chair = 1; chair <= 3; ++chair) {
        m_logic.m_nScore[chair] = guide_round::kCoins;
        m_aiCoins[chair] = guide_round::kCoins;
        m_seatGenders[chair] = guide_round::SeatGender(chair);
        copyName(guide_round::SeatName(chair), m_aiNames[chair - 1]);
        m_marks->SetMarkPerson(chair, m_aiNames[chair - 1], m_aiCoins[chair], m_seatGenders[chair]);
    }
    m_logic.SetListener(this);
    DealAllCardAction();
}

bool GameDesk::guideFromStart() {
    if (!m_guide) {
        return false;
    }
    openGuideLesson(m_guide->lesson());
    return true;
}

void GameDesk::openGuideLesson(guide_round::Lesson lesson) {
    GameScene* scene = GameScene::create();
    GameDesk* desk = createGuide(lesson);
    if (scene && desk) {
        scene->addChild(desk, 0, kName);
        engine::Director::getInstance()->replaceScene(scene);
    }
}
