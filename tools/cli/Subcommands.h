// The tool's subcommands. Each prints one JSON report on out and returns the exit status:
// 0 done, 2 bad arguments or input (with a one-line message on err).
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace mjcli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

// args: the words after the program name.
int RunCli(const std::vector<std::string>& args, FILE* out, FILE* err);

int RunAnalyze(const std::vector<std::string>& args, FILE* out, FILE* err);
int RunSimulate(const std::vector<std::string>& args, FILE* out, FILE* err);
int RunReplay(const std::vector<std::string>& args, FILE* out, FILE* err);
int RunBench(const std::vector<std::string>& args, FILE* out, FILE* err);

// Writes "mahjong-cli: message" as one line.
int UsageError(FILE* err, const std::string& message);

}  // namespace mjcli
