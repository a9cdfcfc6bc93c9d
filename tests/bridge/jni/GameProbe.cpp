// The game's side of the JVM test: the native methods of the test's GameProbe class. They set up
// a player record with the game's own receiver of the host's reports, run frames and make the
// game's requests, all on the Java thread that plays the game's main thread, and they report
// whatever the host's callbacks did anywhere else. Linked with the JNI host into the library
// the JVM loads.
#include <jni.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "base/WriteLog.h"
#include "bridge/HostActivity.h"
#include "bridge/HostCalls.h"
#include "bridge/HostReports.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "shell/GameHostReports.h"
#include "shell/HttpData.h"
#include "shell/SaveData.h"
#include "tests/support/TempDir.h"

// Builds the exported name that JNI derives from package, class and method. The JVM finds the
// function by this name, so it must change together with the Java class.
#define PROBE(method) Java_org_sichuanmahjong_game_GameProbe_##method

namespace {

// One game between start and stop.
class Game : public HostReports {
  public:
    // Whichever thread constructs the game counts as its main thread, so start has to be called on
    // the thread that will run the frames.
    Game() : m_mainThread(std::this_thread::get_id()) {
        engine::Director::getInstance()->reset();
        engine::FileUtils::getInstance().setWritablePath(m_dir.path());
        mjlog::SetLogDirectory(m_dir.path() + "log");
        mjlog::ResetForNextRun();
        // The sink may be called on any thread that logs; traceLine therefore locks.
        mjlog::SetSystemLogSink([this](const char* line) { traceLine(line); });
        mjlog::SetStandardOutputSink([](const char*) {});
        *HttpData::getInstance() = HttpData();
        record.defaultValue();
        // A known start for the Java side: product 5, worth 200000, brings the coins to 201000.
        record.m_coins = 1000;
        // Registered last, when the record is ready for whatever report comes next.
        SetHostReports(this);
    }
    ~Game() override {
        // Unregistered first, so that no new report is directed at a game being taken down. The
        // sink holds this object as well and is replaced before the members go.
        SetHostReports(nullptr);
        engine::Director::getInstance()->reset();
        mjlog::SetSystemLogSink({});
        mjlog::SetStandardOutputSink({});
        mjlog::SetLogDirectory("");
        mjlog::ResetForNextRun();
        engine::FileUtils::getInstance().setWritablePath("");
    }
    // The registered receiver and the sink both point at this one object; a copy would not be
    // known to either.
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Notes the calling thread, then passes the report to the game's real receiver, which changes
    // the record.
    void purchaseCompleted(int productId) override {
        countIfOffTheMainThread();
        m_reports.purchaseCompleted(productId);
    }
    void remoteSwitchesArrived(const std::vector<int>& values) override {
        countIfOffTheMainThread();
        m_reports.remoteSwitchesArrived(values);
    }

    bool onMainThread() const { return std::this_thread::get_id() == m_mainThread; }
    // Builds a copy under the lock, since other threads may add lines meanwhile.
    std::string trace() {
        std::lock_guard lock(m_traceMutex);
        std::string text;
        for (const std::string& line : m_trace) {
            text += line + "\n";
        }
        return text;
    }
    // Reads the file anew on each call, so it shows what was really saved and not the record in
    // memory. -1 means that no record could be loaded.
    int32_t savedCoins() const {
        SaveData saved;
        return saved.load(m_dir.path() + "sav.sav") ? saved.m_coins : -1;
    }

    // Declared before m_reports, which is built on it; members are constructed in this order and
    // destroyed in reverse.
    SaveData record;
    // Reports and trace lines that came from any thread but the main thread.
    std::atomic<int> offMainThread{0};

  private:
    // Needs no lock: the main thread's id is fixed at construction and the counter is atomic.
    void countIfOffTheMainThread() {
        if (!onMainThread()) {
            ++offMainThread;
        }
    }
    void traceLine(const char* line) {
        countIfOffTheMainThread();
        std::lock_guard lock(m_traceMutex);
        m_trace.emplace_back(line);
    }

    testutil::TempDir m_dir;
    std::thread::id m_mainThread;
    GameHostReports m_reports{record};
    std::mutex m_traceMutex;
    std::vector<std::string> m_trace;
};

// Filled by start and emptied by stop; the probes that reach through it must be called between the
// two.
std::unique_ptr<Game> g_game;

// Text crosses as bytes because JNI's own string functions use a modified UTF-8, which differs for
// the zero character and those beyond U+FFFF. When the array cannot be allocated, the null goes
// back to Java with the exception pending.
jbyteArray ToBytes(JNIEnv* env, const std::string& text) {
    jbyteArray bytes = env->NewByteArray(static_cast<jsize>(text.size()));
    if (bytes) {
        env->SetByteArrayRegion(bytes, 0, static_cast<jsize>(text.size()),
                                reinterpret_cast<const jbyte*>(text.data()));
    }
    return bytes;
}

// The length comes from the array, so the bytes need no terminator; the string is sized first and
// filled in place.
std::string FromBytes(JNIEnv* env, jbyteArray bytes) {
    std::string text(static_cast<size_t>(env->GetArrayLength(bytes)), '\0');
    env->GetByteArrayRegion(bytes, 0, static_cast<jsize>(text.size()),
                            reinterpret_cast<jbyte*>(text.data()));
    return text;
}

jintArray ToInts(JNIEnv* env, const std::vector<jint>& values) {
    jintArray array = env->NewIntArray(static_cast<jsize>(values.size()));
    if (array) {
        env->SetIntArrayRegion(array, 0, static_cast<jsize>(values.size()), values.data());
    }
    return array;
}

}  // namespace

extern "C" {

// --- the game ---

JNIEXPORT jboolean JNICALL PROBE(start)(JNIEnv*, jclass) {
    // The old game must be gone before the new one is built. Assignment alone would construct the
    // new one first, and the old destructor would then remove its receiver, sinks and log
    // directory.
    g_game.reset();
    g_game = std::make_unique<Game>();
    // Tells Java whether a host is already installed; the game itself installs none.
    return GetHostActivity() != nullptr;
}

JNIEXPORT void JNICALL PROBE(stop)(JNIEnv*, jclass) {
    g_game.reset();
}

JNIEXPORT jboolean JNICALL PROBE(frame)(JNIEnv*, jclass) {
    engine::Director::getInstance()->mainLoop(1.0f / 60);
    // False when Java runs the frame on a thread other than the one that called start.
    return g_game->onMainThread();
}

JNIEXPORT jint JNICALL PROBE(coins)(JNIEnv*, jclass) {
    return g_game->record.m_coins;
}

JNIEXPORT jint JNICALL PROBE(savedCoins)(JNIEnv*, jclass) {
    return g_game->savedCoins();
}

JNIEXPORT jintArray JNICALL PROBE(paidQueue)(JNIEnv* env, jclass) {
    const auto& queue = g_game->record.m_paidGiftQueue;
    // A deque is not contiguous, so it is copied into a vector that JNI can read as one block.
    return ToInts(env, std::vector<jint>(queue.begin(), queue.end()));
}

// IsReturn, then the nine switches in the host's order, bools as 0 or 1.
JNIEXPORT jintArray JNICALL PROBE(switches)(JNIEnv* env, jclass) {
    HttpData& d = *HttpData::getInstance();
    return ToInts(env, {d.getIsReturn(), d.getIsShowKey(), d.getIsShowGold(), d.getIsShowStart(),
                        d.getIsShowIcon(), d.getIsShowEnd(), d.getIsShowBuy(), d.getIsShowRecmd(),
                        d.getIsShowFen(), d.getIsShowJieRi()});
}

JNIEXPORT jint JNICALL PROBE(offMainThread)(JNIEnv*, jclass) {
    // Zero means that each report and trace line so far came on the main thread.
    return g_game->offMainThread.load();
}

// The trace lines so far, each ended by '\n', in UTF-8.
JNIEXPORT jbyteArray JNICALL PROBE(trace)(JNIEnv* env, jclass) {
    return ToBytes(env, g_game->trace());
}

// --- the game's requests to the host ---

JNIEXPORT void JNICALL PROBE(callExitGame)(JNIEnv*, jclass) {
    CallExitGame();
}

JNIEXPORT void JNICALL PROBE(callShowToast)(JNIEnv* env, jclass, jbyteArray text) {
    // The temporary string lives until the call returns, so the pointer holds for its duration
    // only.
    CallShowToast(FromBytes(env, text).c_str());
}

JNIEXPORT jint JNICALL PROBE(callGreenPrivacy)(JNIEnv*, jclass) {
    return CallGreenPrivacy();
}

JNIEXPORT void JNICALL PROBE(postGreenPrivacey)(JNIEnv*, jclass) {
    postGreenPrivacey();
}

JNIEXPORT void JNICALL PROBE(callLogin)(JNIEnv*, jclass) {
    callLogin();
}

JNIEXPORT jint JNICALL PROBE(callIsLogin)(JNIEnv*, jclass) {
    return CallIsLogin();
}

JNIEXPORT jbyteArray JNICALL PROBE(callGetVersion)(JNIEnv* env, jclass) {
    // The last answer is cached for the process, so it outlives stop and the next start.
    return ToBytes(env, CallGetVersion());
}

JNIEXPORT void JNICALL PROBE(callBuyDiamondcount)(JNIEnv*, jclass, jint productId) {
    CallBuyDiamondcount(productId);
}

JNIEXPORT void JNICALL PROBE(callBuyWithSdk)(JNIEnv*, jclass, jint productId, jint kind) {
    CallBuyWithSdk(productId, kind);
}

JNIEXPORT jbyteArray JNICALL PROBE(callGetChannelID)(JNIEnv* env, jclass) {
    return ToBytes(env, CallGetChannelID());
}

JNIEXPORT void JNICALL PROBE(callSetPayType)(JNIEnv*, jclass, jint type) {
    CallSetPayType(type);
}

JNIEXPORT jbyteArray JNICALL PROBE(callGetExchangeCode)(JNIEnv* env, jclass) {
    return ToBytes(env, CallGetExchangeCode());
}

JNIEXPORT void JNICALL PROBE(callMoreGame)(JNIEnv*, jclass) {
    CallMoreGame();
}

JNIEXPORT void JNICALL PROBE(callExchangeCode)(JNIEnv*, jclass) {
    CallExchangeCode();
}

JNIEXPORT jbyteArray JNICALL PROBE(callGetDeviceId)(JNIEnv* env, jclass) {
    return ToBytes(env, CallGetDeviceId());
}

JNIEXPORT jbyteArray JNICALL PROBE(callOrderId)(JNIEnv* env, jclass) {
    // Gives the id remembered by an earlier purchase request, such as callBuyDiamondcount.
    return ToBytes(env, CallOrderId());
}

}  // extern "C"
