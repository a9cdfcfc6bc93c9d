// The remote switches the host fetches for the game. One instance for the whole process,
// created at first use with the defaults below and never destroyed; the host's list replaces
// the values through GameHostReports. Main thread only.
#pragma once

#include <cstdint>

class HttpData {
  public:
    static HttpData* getInstance();

    // Public so that a fresh set of defaults can be built and assigned (tests); the game
    // itself only ever uses the instance above.
    HttpData() = default;
    virtual ~HttpData() = default;

    virtual bool getIsReturn() const { return m_isReturn; }
    virtual void setIsReturn(bool value) { m_isReturn = value; }
    virtual bool getIsShowKey() const { return m_isShowKey; }
    virtual void setIsShowKey(bool value) { m_isShowKey = value; }
    virtual bool getIsShowGold() const { return m_isShowGold; }
    virtual void setIsShowGold(bool value) { m_isShowGold = value; }
    virtual int32_t getIsShowStart() const { return m_isShowStart; }
    virtual void setIsShowStart(int32_t value) { m_isShowStart = value; }
    virtual bool getIsShowIcon() const { return m_isShowIcon; }
    virtual void setIsShowIcon(bool value) { m_isShowIcon = value; }
    virtual bool getIsShowBuy() const { return m_isShowBuy; }
    virtual void setIsShowBuy(bool value) { m_isShowBuy = value; }
    virtual int32_t getIsShowEnd() const { return m_isShowEnd; }
    virtual void setIsShowEnd(int32_t value) { m_isShowEnd = value; }
    virtual int32_t getIsShowRecmd() const { return m_isShowRecmd; }
    virtual void setIsShowRecmd(int32_t value) { m_isShowRecmd = value; }
    virtual int32_t getIsShowFen() const { return m_isShowFen; }
    virtual void setIsShowFen(int32_t value) { m_isShowFen = value; }
    int32_t getIsShowJieRi() { return m_isShowJieRi; }
    void setIsShowJieRi(int32_t value) { m_isShowJieRi = value; }

  private:
    static HttpData* m_httpData;

    bool m_isReturn = false;  // the host's list has arrived
    bool m_isShowKey = false;
    bool m_isShowGold = true;
    int32_t m_isShowStart = 2;  // offer a gift bag when the start-up count is a multiple; 0 never
    bool m_isShowIcon = true;   // the lobby's gift-bag buttons
    bool m_isShowBuy = true;    // gift-bag panel first (false: straight to payment)
    int32_t m_isShowEnd = 0;
    int32_t m_isShowRecmd = 1;
    int32_t m_isShowFen = 0;
    int32_t m_isShowJieRi = 1;
};
