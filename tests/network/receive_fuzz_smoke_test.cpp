// The receive fuzz target's check over its checked-in corpus and a fixed set
// of mutations, so every test run covers damaged and out-of-turn messages;
// and the table it plays on: each input starts from the same dealt table,
// whatever the one before did, and nothing is written to the disk.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "../../fuzz/receive_check.h"
#include "storage/saved_game.h"
#include "storage/temp_home.h"
#include "support/corpus.h"

namespace canasta::net {
namespace {

std::vector<std::string> Corpus() {
  return test::FuzzCorpus("receive");
}

std::string Mutate(std::string s, std::mt19937& rng) {
  if (s.empty()) return s;
  auto at = [&] { return std::uniform_int_distribution<size_t>(0, s.size() - 1)(rng); };
  switch (rng() % 5) {
    case 0:
      s[at()] = static_cast<char>(rng());  // any byte, separators included
      break;
    case 1:
      s[at()] = static_cast<char>('0' + rng() % 10);  // another number
      break;
    case 2:
      s.resize(at());  // cut short
      break;
    case 3: {  // a piece repeated: moves out of turn, cards twice
      const size_t from = at();
      s.insert(at(), s.substr(from, rng() % 40));
      break;
    }
    default:
      s.erase(at(), rng() % 20);
  }
  return s;
}

TEST(ReceiveFuzzSmoke, CorpusAndMutationsKeepThe108Cards) {
  const std::vector<std::string> corpus = Corpus();
  ASSERT_GE(corpus.size(), 5u);
  std::mt19937 rng(415);
  for (const std::string& seed : corpus) {
    fuzzing::CheckReceiveInput(seed);
    for (int i = 0; i < 300; ++i) {
      std::string m = Mutate(seed, rng);
      if (rng() % 2) m = Mutate(m, rng);
      fuzzing::CheckReceiveInput(m);
    }
  }
}

std::string Messages(std::initializer_list<TMessage> messages) {
  std::string bytes;
  for (const TMessage& m : messages) bytes += Encode(m);
  return bytes;
}

const std::string Unknown = Messages({TUnknownToken{"XYZ"}});

std::string Times(int n, const std::string& bytes) {
  std::string out;
  for (int i = 0; i < n; ++i) out += bytes;
  return out;
}

// The partner's first turn on the fuzz table's deal.
const std::string PartnersTurn = Messages({moves::DrawNew{}, moves::Meld{49}, moves::Meld{23},
                                           moves::MeldWildcard{53, 10}, moves::Discard{5}});

// What an input left that the next one could notice: the position, the
// connection, the inbox and what the host was asked.
std::string Trace(fuzzing::TConnectedTable& table) {
  const TGame& game = table.Game();
  const TSession& session = table.Session();
  const TInboxCounters inbox = session.InboxCounters();
  std::string t = FormatSavedGame(game.State(), 0, [] { return 0; });
  t += "\nstage " + std::to_string(static_cast<int>(session.Stage)) + " connected " +
       std::to_string(session.NetConnected) + " state " + std::to_string(session.ConnectionState) +
       " their rules " + std::to_string(session.OpponentRules.has_value()) + " inbox " +
       std::to_string(inbox.Messages) + "/" + std::to_string(inbox.Bytes) + " level " +
       std::to_string(game.ComputerLevel) + " partner " + game.OpponentName + " undo " +
       std::to_string(game.UndoStack().size()) + " busy " + std::to_string(game.Busy());
  for (const std::string& r : table.Host().Requests) t += "\n" + r;
  return t;
}

// Each input plays on the table as it was dealt: what the one before left
// (moved cards, refusals counted, a broken connection, an unfinished
// message, the partner's rules) must not change what the next one does.
TEST(ReceiveFuzzTable, EachInputStartsFromTheDealtTable) {
  TRules otherRules;
  otherRules.CanastaRequired = true;
  const struct {
    const char* What;
    std::string Before;
  } cases[] = {
      {"the partner's turn", PartnersTurn},
      {"five refusals in a row", Times(MaxRefusedInARow, Unknown)},
      {"a broken stream", Times(MaxRefusedInARow + 1, Unknown)},
      {"an unfinished message", "DRAWNEW"},
      {"a new match by other rules",
       Messages({moves::NewGame{}, TRulesMessage{otherRules}, moves::HandOver{}})},
  };
  // A whole turn with a refusal in front: leftovers of any kind change it.
  const std::string probe = Unknown + PartnersTurn;

  fuzzing::TConnectedTable fresh;
  fresh.Restore();
  const std::string dealt = Trace(fresh);
  fuzzing::Receive(fresh, probe);
  const std::string expected = Trace(fresh);
  ASSERT_NE(expected, dealt);

  fuzzing::TConnectedTable used;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    used.Restore();
    fuzzing::Receive(used, c.Before);
    EXPECT_NE(Trace(used), dealt);
    used.Restore();
    EXPECT_EQ(Trace(used), dealt);
    fuzzing::Receive(used, probe);
    EXPECT_EQ(Trace(used), expected);
  }
}

// A connection the input breaks saves nothing: thousands of inputs a
// second would each write a file.
TEST(ReceiveFuzzTable, ABrokenConnectionWritesNothing) {
  const canasta::testing::TempHome home;
  fuzzing::TConnectedTable table;
  table.Restore();
  fuzzing::Receive(table, PartnersTurn + Times(MaxRefusedInARow + 1, Unknown));
  EXPECT_EQ(table.Session().NetConnected, 0);
  EXPECT_TRUE(std::filesystem::is_empty(home.Dir()));
}

}  // namespace
}  // namespace canasta::net
