// The tool's subcommands. Each prints one JSON report on out and returns the exit status:
// 0 done, 1 the output or a file could not be written, 2 bad arguments or input (each failure
// with a one-line message on err).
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
int RunHistory(const std::vector<std::string>& args, FILE* out, FILE* err);
int RunBench(const std::vector<std::string>& args, FILE* out, FILE* err);

// Writes "mahjong-cli: message" as one line.
int UsageError(FILE* err, const std::string& message);

// Writes a subcommand's output and gives its exit status: 0 when all of it got out, else 1 with
// one line on err (a full disk, a short write).
int PrintOutput(FILE* out, FILE* err, const std::string& text);

}  // namespace mjcli
