// The round history's lines: what the game writes reads back as it was, a line that is no round
// is refused with a reason, and a history text keeps its good rounds around damaged lines.
#include <gtest/gtest.h>

#include <string>

#include "rules/CGameLogical.h"
#include "rules/CoinAccount.h"
#include "rules/RoundHistory.h"

namespace {

// The refusal cases find these values as text through Edited(), so a value changed here must be
// changed there too: MODE_BLOOD_FLOW is looked up as "mode":2 and the seed as the hex text
// f6f70cf131733792.
KeptRound SampleRound() {
    KeptRound kept;
    kept.when = 1799080714;
    kept.names = {"東方不亮", "九天揽月", "月光宝盒"};
    kept.results = {-500, 600, 100, -200};
    // Written as [[23,3,1],[21,1,0]]: hand, fan, then 1 or 0 for self-drawn. The first has the
    // most fan, so it is the one biggestWin() must give.
    kept.humanWins = {{23, 3, true}, {21, 1, false}};
    kept.round.seed = 0xf6f70cf131733792ULL;
    kept.round.mode = MODE_BLOOD_FLOW;
    kept.round.base = 200;
    kept.round.dealer = 3;
    kept.round.coins = {5000, 5400, 51100, 80200};
    // A command is written as one flat array, so chair 1, id 42 and payload 6, 5, 1 become
    // [1,42,6,5,1].
    kept.round.commands = {{1, 42, {6, 5, 1}}, {0, 31, {13, 0, 0}}};
    SettlementLine line{0, 2, -100, 0, {}};
    line.types.Add(21);
    kept.round.lines = {line};
    return kept;
}

// Compares member by member, so that a failure names the member that differs.
void ExpectSame(const KeptRound& a, const KeptRound& b) {
    EXPECT_EQ(a.when, b.when);
    EXPECT_EQ(a.names, b.names);
    EXPECT_EQ(a.results, b.results);
    EXPECT_EQ(a.humanWins, b.humanWins);
    EXPECT_EQ(a.round.seed, b.round.seed);
    EXPECT_EQ(a.round.mode, b.round.mode);
    EXPECT_EQ(a.round.base, b.round.base);
    EXPECT_EQ(a.round.dealer, b.round.dealer);
    EXPECT_EQ(a.round.coins, b.round.coins);
    // Fatal on purpose: the loop below indexes both lists by the size of a and would run past the
    // end of a shorter b.
    ASSERT_EQ(a.round.commands.size(), b.round.commands.size());
    for (size_t i = 0; i < a.round.commands.size(); ++i) {
        const RoundCommand &x = a.round.commands[i], &y = b.round.commands[i];
        EXPECT_EQ(x.chair, y.chair);
        EXPECT_EQ(x.id, y.id);
        EXPECT_EQ(0, std::memcmp(x.payload, y.payload, sizeof x.payload));
    }
    EXPECT_EQ(a.round.lines, b.round.lines);
}

// The sample's line with one member's text replaced.
std::string Edited(const std::string& from, const std::string& to) {
    // Only the first occurrence is replaced, and the new text may have another length. A text that
    // is not found fails the test and leaves the line whole, so a case that no longer matches the
    // sample cannot pass unnoticed.
    std::string line = round_history::LineOf(SampleRound());
    const size_t at = line.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? line : line.replace(at, from.size(), to);
}

TEST(RoundHistoryTest, AKeptRoundReadsBackAsItWasAndItsBiggestWinIsTheFirstOfMostFan) {
    const KeptRound sample = SampleRound();
    KeptRound read;
    std::string error;
    ASSERT_TRUE(round_history::ReadLine(round_history::LineOf(sample), &read, &error)) << error;
    ExpectSame(sample, read);
    // Checked fatally because the next statement dereferences the pointer.
    ASSERT_NE(read.biggestWin(), nullptr);
    EXPECT_EQ(read.biggestWin()->hand, 23);

    KeptRound noWin;
    EXPECT_EQ(noWin.biggestWin(), nullptr);
    // Both wins have 2 fan, so the tie must go to the earlier one, hand 21.
    noWin.humanWins = {{21, 2, false}, {22, 2, true}};
    EXPECT_EQ(noWin.biggestWin()->hand, 21);
}

TEST(RoundHistoryTest, ANameThatIsNoValidUtf8IsWrittenWithReplacementsAndReadsBack) {
    KeptRound kept = SampleRound();
    // The bytes ff and fe occur in no valid UTF-8 text. Each is replaced on its own by U+FFFD (ef
    // bf bd), so the name reads back as two replacement characters followed by the intact last
    // character.
    kept.names[1] = std::string("\xff\xfe") + "李";
    KeptRound read;
    std::string error;
    ASSERT_TRUE(round_history::ReadLine(round_history::LineOf(kept), &read, &error)) << error;
    EXPECT_EQ(read.names[1], "\xEF\xBF\xBD\xEF\xBF\xBD李");
}

TEST(RoundHistoryTest, ALineThatIsNoKeptRoundIsRefusedWithItsReason) {
    // Apart from the first two, each case changes a single member of a line that is otherwise
    // good, so the refusal can come only from that member. The numbers sit just outside what is
    // allowed or far beyond it: 300 does not fit a byte, 18446744073709551615 is 2^64 - 1.
    const struct {
        const char* what;
        std::string line;
    } cases[] = {
        {"no JSON", "{\"when\":"},
        {"an array", "[1,2,3]"},
        {"no when", Edited("\"when\":1799080714,", "")},
        {"when a text", Edited("\"when\":1799080714", "\"when\":\"today\"")},
        {"two names", Edited("\"東方不亮\",", "")},
        {"a name a number", Edited("\"東方不亮\"", "7")},
        {"three results", Edited("[-500,600,100,-200]", "[-500,600,100]")},
        {"a result too big", Edited("[-500,600,100,-200]", "[-500,600,100,18446744073709551615]")},
        {"a win of two numbers", Edited("[23,3,1]", "[23,3]")},
        {"self-drawn neither 0 nor 1", Edited("[23,3,1]", "[23,3,2]")},
        {"a fan past a byte", Edited("[23,3,1]", "[23,300,1]")},
        {"no seed", Edited("\"seed\":\"f6f70cf131733792\",", "")},
        {"mode 3", Edited("\"mode\":2", "\"mode\":3")},
        {"a dealer of 4", Edited("\"dealer\":3", "\"dealer\":4")},
        {"negative coins", Edited("[5000,5400,51100,80200]", "[-1,5400,51100,80200]")},
        {"a command of four bytes", Edited("[1,42,6,5,1]", "[1,42,6,5]")},
        {"a settlement line without types", Edited("[0,2,-100,0,[21]]", "[0,2,-100,0]")},
    };
    for (const auto& test : cases) {
        // Fresh for each case, so that a reason left by an earlier case cannot pass for this
        // one's.
        KeptRound read;
        std::string error;
        EXPECT_FALSE(round_history::ReadLine(test.line, &read, &error)) << test.what;
        EXPECT_FALSE(error.empty()) << test.what;
    }
}

TEST(RoundHistoryTest, ALineAboveTheLimitOrWithTooManyCommandsOrWinsIsNoRound) {
    KeptRound many = SampleRound();
    // One command above the limit; the commands themselves are all alike and well formed.
    many.round.commands.assign(LoggedRound::kMaxCommands + 1, RoundCommand{0, 31, {0, 0, 0}});
    KeptRound read;
    std::string error;
    EXPECT_FALSE(round_history::ReadLine(round_history::LineOf(many), &read, &error));

    // The writer keeps at most kMaxWins; a file with more is refused.
    std::string wins;
    // The bound is inclusive, which gives kMaxWins + 1 wins, one too many.
    for (size_t i = 0; i <= KeptRound::kMaxWins; ++i) {
        wins += i == 0 ? "[21,1,0]" : ",[21,1,0]";
    }
    EXPECT_FALSE(
        round_history::ReadLine(Edited("[[23,3,1],[21,1,0]]", "[" + wins + "]"), &read, &error));

    std::string longLine = round_history::LineOf(SampleRound());
    // Position 1 is just behind the opening brace, so the line stays well-formed JSON with one
    // more member, and its length is what breaks the limit.
    longLine.insert(1, "\"padding\":\"" + std::string(round_history::kMaxLineBytes, 'x') + "\",");
    EXPECT_FALSE(round_history::ReadLine(longLine, &read, &error));
    // The reason must speak of bytes, which shows that the length was refused and not the unknown
    // member.
    EXPECT_NE(error.find("bytes"), std::string::npos);
}

TEST(RoundHistoryTest, AHistoryTextKeepsItsLastHundredGoodRoundsAndCountsTheDamagedLines) {
    std::deque<KeptRound> rounds;
    // Each round carries its index as its time, so the kept ones can be told apart afterwards.
    for (int i = 0; i < 105; ++i) {
        KeptRound kept = SampleRound();
        kept.when = i;
        rounds.push_back(kept);
    }
    std::string text = round_history::TextOf(rounds);
    // Adds one damaged line and some empty ones. Empty lines are not counted, so with the line put
    // in front the total is 2.
    text += "\n{broken\n\n";
    text.insert(0, "not a round\n");
    const round_history::Read read = round_history::ReadText(text);
    EXPECT_EQ(read.damagedLines, 2u);
    ASSERT_EQ(read.rounds.size(), round_history::kRounds);
    // Of the times 0 to 104 the oldest five are dropped: 5 to 104 are exactly 100 rounds.
    EXPECT_EQ(read.rounds.front().when, 5);
    EXPECT_EQ(read.rounds.back().when, 104);

    // A last line cut short (a file read up to its limit) is one damaged line.
    const std::string whole = round_history::TextOf({SampleRound(), SampleRound()});
    // Twenty bytes are fewer than one line holds, so only the second round is damaged and the
    // first still reads.
    const round_history::Read cut = round_history::ReadText(whole.substr(0, whole.size() - 20));
    EXPECT_EQ(cut.rounds.size(), 1u);
    EXPECT_EQ(cut.damagedLines, 1u);
}

TEST(RoundHistoryTest, TheDealOfALoggedRoundUsesItsSeedDealerAndCoins) {
    LoggedRound round = SampleRound().round;
    // Chair 0 plays from this account; the other chairs' coins are looked up in m_nScore below.
    InMemoryCoinAccount human(round.coins[0]);
    CGameLogical logic;
    DealLoggedRound(round, logic, human);
    EXPECT_EQ(logic.m_nBanker, 3);
    EXPECT_EQ(logic.m_nBaseScore, 200);
    EXPECT_EQ(logic.m_Config.m_nGameMode, MODE_BLOOD_FLOW);
    EXPECT_EQ(logic.m_nScore[2], 51100);
    // The deal stops at the exchange: none of the logged commands has been played yet.
    EXPECT_EQ(logic.m_sysPhase, PhaseExChange);

    CGameLogical again;
    InMemoryCoinAccount other(round.coins[0]);
    DealLoggedRound(round, again, other);
    // The same round dealt into a second engine must give the same player records, byte for byte.
    EXPECT_EQ(0, std::memcmp(logic.m_PlayerData, again.m_PlayerData, sizeof logic.m_PlayerData));
    // Flips the lowest bit of the seed and leaves all else alone, so different hands can come only
    // from the seed.
    round.seed ^= 1;
    CGameLogical reseeded;
    DealLoggedRound(round, reseeded, other);
    EXPECT_NE(0, std::memcmp(logic.m_PlayerData, reseeded.m_PlayerData, sizeof logic.m_PlayerData));
}

}  // namespace
