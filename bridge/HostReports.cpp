/*
 * Passes each report to the installed receiver, or queues it in arrival order until one is set.
 * The receiver pointer and the queue have no lock, so both belong to the main thread.
 */
#include "bridge/HostReports.h"

#include <utility>

#include "base/WriteLog.h"
#include "engine/scene/Director.h"

namespace {

HostReports* g_receiver = nullptr;

// Reports that came before there was a receiver, oldest first.
std::vector<std::function<void(HostReports&)>>& KeptReports() {
    // Never deleted, because the reset hook, registered once on first use, keeps the raw pointer.
    static auto* kept = [] {
        auto* created = new std::vector<std::function<void(HostReports&)>>();
        engine::Director::getInstance()->addResetHook([created] { created->clear(); });
        return created;
    }();
    return *kept;
}

void HandOverKeptReports() {
    std::vector<std::function<void(HostReports&)>> kept;
    // Emptying the shared list first matters: if the receiver is gone again, ReportToReceiver
    // appends to that list during this loop.
    kept.swap(KeptReports());
    for (auto& report : kept) {
        ReportToReceiver(std::move(report));
    }
}

}  // namespace

void SetHostReports(HostReports* receiver) {
    g_receiver = receiver;
    if (receiver && !KeptReports().empty()) {
        engine::Director::getInstance()->runOnMainThread(HandOverKeptReports);
    }
}

HostReports* GetHostReports() {
    return g_receiver;
}

void ReportToReceiver(std::function<void(HostReports&)> report) {
    if (g_receiver) {
        report(*g_receiver);
        return;
    }
    WriteLog("host report kept until the game can receive it");
    KeptReports().push_back(std::move(report));
}
