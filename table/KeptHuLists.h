// Keeps a chair's ting list and fans in the rules engine as they were while something works
// out lists of its own with the engine (InitHuList overwrites them), and puts them back.
#pragma once

#include <algorithm>
#include <cstdint>

#include "rules/CGameLogical.h"

class KeptHuLists {
  public:
    KeptHuLists(CGameLogical& logic, uint8_t chair) : m_logic(logic), m_chair(chair) {
        std::copy_n(m_logic.GetHuList(m_chair), HU_LIST_SIZE, m_tiles);
        std::copy_n(m_logic.GetHuListFan(m_chair), HU_LIST_SIZE, m_fans);
    }
    ~KeptHuLists() {
        std::copy_n(m_tiles, HU_LIST_SIZE, m_logic.GetHuList(m_chair));
        std::copy_n(m_fans, HU_LIST_SIZE, m_logic.GetHuListFan(m_chair));
    }
    KeptHuLists(const KeptHuLists&) = delete;
    KeptHuLists& operator=(const KeptHuLists&) = delete;

  private:
    CGameLogical& m_logic;
    uint8_t m_chair;
    uint8_t m_tiles[HU_LIST_SIZE];
    uint8_t m_fans[HU_LIST_SIZE];
};
