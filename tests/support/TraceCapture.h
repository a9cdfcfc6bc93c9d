// Collects the lines written through WriteLog while it lives, keeping them off the system
// log and standard output; points FileUtils at a resource folder for the same time.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "base/WriteLog.h"
#include "engine/platform/FileUtils.h"

namespace testutil {

class TraceCapture {
  public:
    explicit TraceCapture(const std::string& resourceRoot) {
        engine::FileUtils& files = engine::FileUtils::getInstance();
        m_savedRoot = files.getResourceRoot();
        m_savedPaths = files.getSearchPaths();
        files.setResourceRoot(resourceRoot);
        files.setSearchPaths({});
        mjlog::SetSystemLogSink([this](const char* line) { lines.emplace_back(line); });
        mjlog::SetStandardOutputSink([](const char*) {});
    }
    ~TraceCapture() {
        mjlog::SetSystemLogSink({});
        mjlog::SetStandardOutputSink({});
        engine::FileUtils& files = engine::FileUtils::getInstance();
        files.setResourceRoot(m_savedRoot);
        files.setSearchPaths(m_savedPaths);
    }
    TraceCapture(const TraceCapture&) = delete;
    TraceCapture& operator=(const TraceCapture&) = delete;

    long countContaining(const std::string& part) const {
        return std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find(part) != std::string::npos;
        });
    }

    std::vector<std::string> lines;

  private:
    std::string m_savedRoot;
    std::vector<std::string> m_savedPaths;
};

}  // namespace testutil
