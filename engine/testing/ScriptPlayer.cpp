/*
 * Parses a script into commands_ and plays it from beforeFrame(), which is called ahead of each
 * frame. A command acts at once, sets a time to wait for, or queues touch and key steps that are
 * played one per frame before the next command starts. A bad line or a failed command fills error_
 * and sets finished_, which stops all further play. Registered commands live in one registry
 * shared by every player.
 */
#include "engine/testing/ScriptPlayer.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/base/RealNumberText.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/testing/NodeDump.h"

namespace engine {
namespace {

// Matches the scheduler's: a wait of 1 s ends on the frame that reaches 0.99999 s.
constexpr double kTimeTolerance = 1e-5;
constexpr double kDefaultDragSeconds = 0.25;
// The script's finger; the mouse uses touch 0, so a script can run beside it.
constexpr int kScriptTouchId = 1;

// Built on first use and never destroyed, so static constructors and destructors can reach it in
// any order.
std::map<std::string, ScriptPlayer::Handler>& registry() {
    static auto* commands = new std::map<std::string, ScriptPlayer::Handler>();
    return *commands;
}

std::vector<std::string> splitWords(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    return words;
}

// The number must use up the whole word, so "1.5s" is refused, as are infinities and NaN.
bool parseNumber(const std::string& text, double& value) {
    return !text.empty() && engine::parseRealPrefix(text, value) == text.size() &&
           std::isfinite(value);
}

struct Arity {
    size_t min, max;
    bool numeric;
};

// Looked up before the registry both when parsing and when running, so a registered command cannot
// take over one of these names.
const std::map<std::string, Arity>& builtins() {
    static const std::map<std::string, Arity> table = {
        {"wait", {1, 1, true}}, {"tap", {2, 2, true}},   {"drag", {4, 5, true}},
        {"key", {1, 1, false}}, {"dump", {1, 1, false}}, {"quit", {0, 0, false}},
    };
    return table;
}

Director& director() {
    return *Director::getInstance();
}
EventDispatcher& dispatcher() {
    return *EventDispatcher::getInstance();
}

}  // namespace

void ScriptPlayer::registerCommand(const std::string& name, Handler handler) {
    registry()[name] = std::move(handler);
}

bool ScriptPlayer::isCommandRegistered(const std::string& name) {
    return registry().count(name) > 0;
}

bool ScriptPlayer::parseLine(const std::string& line, int number, std::string& error) {
    std::vector<std::string> words = splitWords(line);
    // A # counts only at the start of a line: "tap 1 2 # x" is a tap with four arguments and is
    // refused.
    if (words.empty() || words[0][0] == '#') {
        return true;
    }
    Command command;
    command.line = number;
    command.name = words[0];
    command.args.assign(words.begin() + 1, words.end());
    auto where = "line " + std::to_string(number) + ": ";
    auto builtin = builtins().find(command.name);
    if (builtin == builtins().end()) {
        if (!isCommandRegistered(command.name)) {
            error = where + "unknown command \"" + command.name + "\"";
            return false;
        }
        commands_.push_back(std::move(command));
        return true;
    }
    const Arity& arity = builtin->second;
    if (command.args.size() < arity.min || command.args.size() > arity.max) {
        // A drag with three arguments reports "drag takes 4 to 5 argument(s)", a bare wait "wait
        // takes 1 argument(s)".
        error = where + command.name + " takes " + std::to_string(arity.min) +
                (arity.max != arity.min ? " to " + std::to_string(arity.max) : std::string()) +
                " argument(s)";
        return false;
    }
    if (arity.numeric) {
        for (const std::string& arg : command.args) {
            double value;
            if (!parseNumber(arg, value)) {
                error = where + "\"" + arg + "\" is not a number";
                return false;
            }
            // execute() indexes numbers without checking, relying on the argument counts enforced
            // above.
            command.numbers.push_back(value);
        }
    }
    // drag has numbers[4] only when its optional time was given.
    bool negativeTime =
        (command.name == "wait" && command.numbers[0] < 0) ||
        (command.name == "drag" && command.numbers.size() == 5 && command.numbers[4] < 0);
    if (negativeTime) {
        error = where + "a time cannot be negative";
        return false;
    }
    if (command.name == "key" && command.args[0] != "back") {
        error = where + "the only key is \"back\"";
        return false;
    }
    commands_.push_back(std::move(command));
    return true;
}

// Starts from a fresh player, so no error, wait or queued step of an earlier script survives.
// Commands parsed before a bad line stay in the list, but finished_ keeps them from running.
bool ScriptPlayer::load(const std::string& text) {
    *this = ScriptPlayer();
    std::istringstream in(text);
    int number = 0;
    std::string error;
    for (std::string line; std::getline(in, line);) {
        ++number;
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (!parseLine(line, number, error)) {
            error_ = error;
            finished_ = true;
            return false;
        }
    }
    return true;
}

bool ScriptPlayer::loadFile(const std::string& path) {
    std::error_code error;
    std::ifstream in;
    // On Linux a stream can open a directory, so the kind of file is checked first; the error_code
    // overload reports trouble as false instead of throwing.
    if (std::filesystem::is_regular_file(path, error)) {
        in.open(path, std::ios::binary);
    }
    if (!in.is_open()) {
        *this = ScriptPlayer();
        error_ = "cannot read the script \"" + path + "\"";
        finished_ = true;
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return load(text.str());
}

void ScriptPlayer::fail(const Command& command, const std::string& message) {
    // The line prefix means the text is never empty, which failed() relies on.
    error_ = "line " + std::to_string(command.line) + ": " + message;
    finished_ = true;
}

// Two steps, so a whole frame runs between touch down and touch up.
void ScriptPlayer::queueTap(Vec2 at) {
    steps_.push_back([at] { dispatcher().dispatchTouch(TouchPhase::Began, kScriptTouchId, at); });
    steps_.push_back([at] { dispatcher().dispatchTouch(TouchPhase::Ended, kScriptTouchId, at); });
}

void ScriptPlayer::queueDrag(Vec2 from, Vec2 to, double seconds) {
    steps_.push_back(
        [from] { dispatcher().dispatchTouch(TouchPhase::Began, kScriptTouchId, from); });
    // At an interval of 1/60 s, 0.25 s gives 15 moves, or 17 frames with the down and the up. A
    // time of 0 still gives one move.
    auto moves = std::max<long>(1, std::lround(seconds / director().getAnimationInterval()));
    for (long i = 1; i <= moves; ++i) {
        // The last move uses the end point itself, free of rounding. Of 15 moves from x 100 to
        // 400, the fifth is at 200.
        Vec2 at = i == moves ? to : from + (to - from) * (static_cast<float>(i) / moves);
        steps_.push_back(
            [at] { dispatcher().dispatchTouch(TouchPhase::Moved, kScriptTouchId, at); });
    }
    steps_.push_back([to] { dispatcher().dispatchTouch(TouchPhase::Ended, kScriptTouchId, to); });
}

// Returns false when beforeFrame() must stop, which is after a failure and also after quit.
bool ScriptPlayer::execute(const Command& c) {
    const auto& n = c.numbers;
    if (c.name == "wait") {
        waiting_ = true;
        // A fixed moment on the director's clock: a wait of 1.5 begun at 2.0 ends at 3.5.
        waitUntil_ = director().getTotalTime() + n[0];
    } else if (c.name == "tap") {
        queueTap(Vec2(static_cast<float>(n[0]), static_cast<float>(n[1])));
    } else if (c.name == "drag") {
        queueDrag(Vec2(static_cast<float>(n[0]), static_cast<float>(n[1])),
                  Vec2(static_cast<float>(n[2]), static_cast<float>(n[3])),
                  n.size() == 5 ? n[4] : kDefaultDragSeconds);
    } else if (c.name == "key") {
        // Queued rather than sent now, so the key press gets a frame of its own.
        steps_.push_back([] {
            dispatcher().dispatchKey(KeyCode::Back, true);
            dispatcher().dispatchKey(KeyCode::Back, false);
        });
    } else if (c.name == "dump") {
        std::ofstream out(c.args[0], std::ios::binary | std::ios::trunc);
        out << dumpRunningScene();
        // A file that could not be opened leaves the stream failed, so this one test covers
        // opening and writing.
        if (!out.flush()) {
            fail(c, "cannot write \"" + c.args[0] + "\"");
            return false;
        }
    } else if (c.name == "quit") {
        // Finishes without setting error_, so quitting counts as success.
        quit_ = true;
        finished_ = true;
        director().end();
        return false;
    } else {
        auto it = registry().find(c.name);
        std::string message;
        if (it == registry().end() || !it->second(c.args, message)) {
            fail(c, c.name + " failed" + (message.empty() ? "" : ": " + message));
            return false;
        }
    }
    return true;
}

// For a tap followed by a dump, the first call queues the tap and sends the touch down, the second
// sends the touch up, and the third writes the dump and finds the script finished.
void ScriptPlayer::beforeFrame() {
    while (!finished_) {
        if (waiting_) {
            // A wait that is already over, such as "wait 0", falls through without using a frame.
            if (director().getTotalTime() + kTimeTolerance < waitUntil_) {
                return;
            }
            waiting_ = false;
        }
        if (!steps_.empty()) {
            // Taken off the queue before it runs, so the step stays alive whatever its event
            // handlers do to the queue.
            Step step = std::move(steps_.front());
            steps_.pop_front();
            step();
            return;  // this frame is the step's
        }
        if (next_ >= commands_.size()) {
            finished_ = true;
            return;
        }
        if (!execute(commands_[next_++])) {
            return;
        }
    }
}

bool runHeadless(ScriptPlayer& player) {
    while (true) {
        player.beforeFrame();
        // A script that ends or fails gets no further frame, while quit gets one.
        if (player.finished() && !player.quitRequested()) {
            break;
        }
        director().mainLoop();  // after quit, this frame lets the scenes exit
        if (director().hasEnded() || player.finished()) {
            break;
        }
    }
    // Only a script error counts as failure; a director that ends before the script does not.
    return !player.failed();
}

}  // namespace engine
