// The nickname filter: a list of blocked words, loaded once at start-up from "pingbi.txt".
// Words are compared as raw bytes, so they match UTF-8 nicknames only when stored in UTF-8.
#pragma once

#include <list>
#include <string>

class SensitiveWords {
  public:
    static SensitiveWords instance;

    // Reads "pingbi.txt" (found through the file search paths) into the list, replacing what
    // it held. Every word ends with '\n', '\r' or ','; empty pieces are no words and
    // the end of the file ends the last word too; later duplicates are dropped. A missing file
    // leaves no words.
    void load();

    // True when any listed word occurs anywhere in text (byte-exact, case-sensitive).
    bool containSensitive(const std::string& text) const;

    const std::list<std::string>& words() const { return m_words; }
    int count() const { return m_count; }

  private:
    void removeDuplicates();

    std::list<std::string> m_words;
    int m_count = 0;
};
