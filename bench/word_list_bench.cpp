// Loading the nickname filter's word list of 1 MB and 4 MB (distinct words and repeats
// mixed): the time should grow with the size, not with its square.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/platform/FileUtils.h"
#include "profile/SensitiveWords.h"

namespace {

void LoadWordList(benchmark::State& state) {
    char folder[] = "/tmp/mahjong-words-XXXXXX";
    if (!::mkdtemp(folder)) {
        state.SkipWithError("no scratch folder");
        return;
    }
    const std::string path = std::string(folder) + "/pingbi.txt";
    {
        std::ofstream out(path, std::ios::binary);
        size_t written = 0;
        for (int i = 0; written < static_cast<size_t>(state.range(0)); ++i) {
            // Every third word repeats an earlier one.
            const std::string word = "词" + std::to_string(i % 3 == 0 ? i / 3 : i) + "\n";
            out << word;
            written += word.size();
        }
    }
    auto& files = engine::FileUtils::getInstance();
    files.setSearchPaths({std::string(folder) + "/"});
    for (auto _ : state) {
        SensitiveWords::instance.load();
        benchmark::DoNotOptimize(SensitiveWords::instance.count());
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
    std::remove(path.c_str());
    std::remove(folder);
}

BENCHMARK(LoadWordList)->Arg(1 << 20)->Arg(4 << 20)->Unit(benchmark::kMillisecond);

}  // namespace
