// Random names for the computer players, read from "PlayerName.plist": key "boyName" holds
// the male names, "grilsName" the female ones, each one text of names separated by ",".
#pragma once

#include <string>
#include <vector>

// Cuts text at every occurrence of delimiter. Every piece counts, empty ones included:
// "a,,b" gives three pieces, "a,b," ends with an empty one, "" gives one empty piece.
std::vector<std::string> split(const std::string& text, const std::string& delimiter);

class UseName {
  public:
    // The value of key as text in the dictionary read from file. The first call of the run
    // reads the file; every later call answers from that dictionary, whatever file it names.
    static std::string chineseWord(const std::string& key, const std::string& file);

    // Refills both name lists from "PlayerName.plist".
    static void InitPlayerName();

    // A name drawn with lrand48() from the male list (gender 1) or the female list (any other
    // gender), with its "\n\t" pairs removed. "玩家" when that list is empty.
    static std::string getRandName(int gender);

    // Forgets the dictionary and the lists as if the process had ended. For tests.
    static void ResetForNextRun();

    static std::vector<std::string> boyNameList;
    static std::vector<std::string> grilsNameList;
};
