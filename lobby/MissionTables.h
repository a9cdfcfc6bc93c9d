// The 8 daily and 31 growth missions, in list order, bound to the counters of a player record.
#pragma once

#include <vector>

#include "lobby/Layout_MissionBar.h"
#include "lobby/Layout_MissionBar_Growth.h"

class SaveData;

std::vector<Layout_MissionBar::MissionAttr> DailyMissions(SaveData& record);

struct GrowthMission {
    Layout_MissionBar_Growth::MissionGrowthAttr attr;
    Layout_MissionBar_Growth::GoTarget go;
};
std::vector<GrowthMission> GrowthMissions(SaveData& record);
