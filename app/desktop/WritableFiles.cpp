/*
 * Walks the list of written files and deletes the leftover temporaries of each, adding up the
 * count.
 */
#include "app/desktop/WritableFiles.h"

#include "base/WriteLog.h"
#include "engine/platform/AtomicFile.h"
#include "host/HostSettings.h"
#include "host/InstallationId.h"
#include "profile/Preferences.h"
#include "shell/RoundHistoryFile.h"
#include "shell/SaveData.h"
#include "shell/UnfinishedRound.h"

const std::vector<std::string>& WritableFileNames() {
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<std::string> names = {
        SaveData::kFileName,    UnfinishedRound::kFileName, RoundHistoryFile::kFileName,
        Preferences::kFileName, HostSettings::kFileName,    kInstallationIdFileName};
    return names;
}

int RemoveInterruptedWrites(const std::string& folder) {
    int total = 0;
    for (const std::string& name : WritableFileNames()) {
        // Logging only above zero keeps an ordinary start quiet.
        if (const int removed = engine::removeStaleTemporaries(folder + name); removed > 0) {
            WriteLog("删除了%d个中断写入 %s 留下的临时文件", removed, name.c_str());
            total += removed;
        }
    }
    return total;
}
