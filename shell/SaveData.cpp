/*
 * Keeps the player record in memory and carries it to and from its file. Loading decodes the bytes
 * straight into the public fields and repairs nothing; fixIllegalData() is a separate step that
 * startUp() runs on a loaded record before saving it again. From then on changes reach the disk
 * through the argument-less save(), which obeys the keep-the-old-file flag set by startUp() and
 * leaves its first failure in the notice that takeNotice() hands out.
 */
#include "shell/SaveData.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <utility>

#include "base/LocalCalendar.h"
#include "base/SaturatingAdd.h"
#include "base/WriteLog.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/RegularFile.h"
#include "profile/SensitiveWords.h"
#include "shell/SaveRecordLayout.h"

namespace {

constexpr uint8_t kMaxIconIndex = 12;
constexpr uint8_t kMaxVolume = 100;
constexpr int32_t kStartingCoins = 5000;
constexpr uint8_t kStartingVolume = 50;

template <typename T>
void raiseToZero(T& value) {
    value = std::max<T>(value, 0);
}

}  // namespace

// m_lastLoginTime is set here because defaultValue() leaves it alone. The clock is installed at
// once, as now() calls it without a check.
SaveData::SaveData() : m_lastLoginTime(0) {
    setClock(nullptr);
    defaultValue();
}

void SaveData::defaultValue() {
    setName(kDefaultName);
    // Counts the current start already, so startUp() adds 1 only to a loaded record.
    m_startupCount = 1;
    m_iconIndex = 0;
    m_gender = 0;
    m_coins = kStartingCoins;
    m_winCount = 0;
    m_loseCount = 0;
    m_drawCount = 0;
    m_musicVolume = kStartingVolume;
    m_effectVolume = kStartingVolume;
    m_lastSignTime = 0;
    m_signStreak = 0;
    m_bankruptcyAidLeft = kBankruptcyAidPerDay;
    m_timeLimitGiftBought = 0;
    defaultValue_DayToDay();
    defaultValue_Growth();
}

void SaveData::defaultValue_DayToDay() {
    std::fill(std::begin(m_dayToDay), std::end(m_dayToDay), 0);
}

void SaveData::defaultValue_Growth() {
    std::fill(std::begin(m_growth), std::end(m_growth), 0);
    std::fill(std::begin(m_growthClaimed), std::end(m_growthClaimed), 0);
}

void SaveData::fixIllegalData() {
    if (SensitiveWords::instance.containSensitive(name())) {
        WriteLog("%s", "读档出现敏感词");
        setName(kDefaultName);
    }
    // Falls back to the first icon instead of the nearest one: 12 stays, 13 becomes 0. The volumes
    // below are clamped, so 200 becomes 100.
    if (m_iconIndex > kMaxIconIndex) {
        m_iconIndex = 0;
    }
    m_gender = std::min<uint8_t>(m_gender, 1);
    raiseToZero(m_coins);
    raiseToZero(m_winCount);
    raiseToZero(m_loseCount);
    raiseToZero(m_drawCount);
    m_musicVolume = std::min(m_musicVolume, kMaxVolume);
    m_effectVolume = std::min(m_effectVolume, kMaxVolume);
    m_bankruptcyAidLeft = std::min(m_bankruptcyAidLeft, kBankruptcyAidPerDay);
    fixIllegalData_DayToDay();
    fixIllegalData_Growth();
}

// A daily counter of -1 marks a claimed reward, so no value is out of range.
void SaveData::fixIllegalData_DayToDay() {}

void SaveData::fixIllegalData_Growth() {
    for (int32_t& counter : m_growth) {
        raiseToZero(counter);
    }
}

std::string SaveData::defaultPath() {
    return engine::FileUtils::getInstance().getWritablePath() + kFileName;
}

bool SaveData::load() {
    return load(defaultPath());
}

// Missing and Unreadable are kept apart because startUp() may create a file in the first case but
// must not overwrite one in the second.
SaveData::LoadOutcome SaveData::loadRecord(const std::string& path) {
    const engine::FileRead read = engine::readRegularFile(path, kFileSize);
    if (read.status == engine::FileReadStatus::Missing) {
        return LoadOutcome::Missing;
    }
    if (!read.ok()) {
        WriteLog("存档 %s 无法读取 (%s), 原样保留", path.c_str(), std::strerror(read.error));
        return LoadOutcome::Unreadable;
    }
    decodeSaveRecord(read.bytes, *this);
    // Whatever the file held, the name stays a terminated string.
    m_name[kNameSize - 1] = '\0';
    return LoadOutcome::Loaded;
}

bool SaveData::load(const std::string& path) {
    return loadRecord(path) == LoadOutcome::Loaded;
}

bool SaveData::save() const {
    // Returns before the failure bookkeeping, so a kept record does not also produce the
    // save-failed notice.
    if (m_keepUnreadableRecord) {
        return false;
    }
    const bool saved = save(defaultPath());
    // The flag is not cleared after a later success, so a second failure only returns false.
    if (!saved && !m_saveFailureTold) {
        m_saveFailureTold = true;
        m_notice = kSaveFailedNotice;
    }
    return saved;
}

// Writes whatever the keep flag says and leaves no notice. The view carries an explicit length
// because the record contains zero bytes.
bool SaveData::save(const std::string& path) const {
    const SaveRecordBytes bytes = encodeSaveRecord(*this);
    return engine::writeFileAtomically(
        path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

void SaveData::startUp() {
    switch (loadRecord(defaultPath())) {
        case LoadOutcome::Loaded:
            fixIllegalData();
            m_startupCount = SaturatingAdd(m_startupCount, 1);
            break;
        case LoadOutcome::Missing:
            defaultValue();
            break;
        case LoadOutcome::Unreadable:
            defaultValue();
            // Has to be set before the save() below, which would otherwise replace the file with
            // defaults.
            m_keepUnreadableRecord = true;
            m_notice = kUnreadableNotice;
            break;
    }
    save();
    WriteLog("启动次数%d", m_startupCount);
}

std::string SaveData::takeNotice() {
    return std::exchange(m_notice, std::string());
}

int SaveData::winRate_Percent() const {
    // 64-bit, since the sum of two int32 counts or wins × 100 can overflow 32 bits. 2 wins and 1
    // loss give 200 / 3 = 66.
    const int64_t decided = int64_t{m_winCount} + m_loseCount;
    if (decided <= 0) {
        return 0;
    }
    return static_cast<int>(int64_t{m_winCount} * 100 / decided);
}

void SaveData::addCoins(int64_t amount) {
    m_coins = SaturatingAdd(m_coins, amount);
}

// With 300 coins, -500 gives -200 and then 0. A balance already below zero is raised as well.
void SaveData::addCoinsNotBelowZero(int64_t amount) {
    addCoins(amount);
    raiseToZero(m_coins);
}

std::string SaveData::name() const {
    return std::string(m_name, strnlen(m_name, kNameSize));
}

// Clearing first leaves nothing of a longer old name and supplies the terminator: of 40 bytes, 31
// are copied and the last stays 0.
void SaveData::setName(const std::string& name) {
    std::memset(m_name, 0, sizeof m_name);
    std::memcpy(m_name, name.data(), std::min(name.size(), kNameSize - 1));
}

void SaveData::setClock(std::function<int64_t()> clock) {
    m_clock = clock ? std::move(clock) : [] { return mjtime::SystemSeconds(); };
}

int64_t SaveData::now() const {
    return m_clock();
}
