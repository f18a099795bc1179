// The match record's file: a record written by a real match reads back,
// replays and survives being cut short; a damaged one is refused with the
// line and the reason; only the newest records are kept.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "computer/computer_player.h"
#include "harness/self_play.h"
#include "records/match_recorder.h"
#include "support/record_check.h"

namespace canasta::test {
namespace {

std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// One short seeded match of the Expert against the Advanced, recorded.
struct TRecordedMatch {
  TRecordFolder Folder;
  std::string Text;
  TRecordedMatch() {
    std::unique_ptr<TMatchRecorder> recorder;
    TSelfPlayOptions o;
    o.Level = LevelExpert;
    o.PlayerLevel = LevelAdvanced;
    o.Seed = 3;
    o.TimeTurns = false;
    o.BeforeDeal = [&](TGame& game) {
      recorder = std::make_unique<TMatchRecorder>(game, Folder.Path, "test");
      game.Subscribe(recorder.get());
    };
    RunSelfPlay(o);
    Text = FileText(MatchRecordPath(Folder.Path, 1));
  }
};

const TRecordedMatch& Match() {
  static const TRecordedMatch match;
  return match;
}

// The text up to (not including) the first line that starts with prefix,
// searched from the given line on.
size_t LineStart(const std::string& text, const std::string& prefix, size_t from = 0) {
  size_t at = text.find("\n" + prefix, from);
  return at == std::string::npos ? std::string::npos : at + 1;
}

TEST(MatchRecord, AWrittenMatchReadsBackWithItsHandsAndTotals) {
  const TRecordRead read = ParseMatchRecord(Match().Text);
  ASSERT_TRUE(read.Ok()) << read.Message();
  const TMatchRecord& r = read.Record;
  EXPECT_EQ(r.Program, "test");
  EXPECT_EQ(r.Level, LevelExpert);
  ASSERT_GT(r.Hands.size(), 1u);
  ASSERT_TRUE(r.Final.has_value());
  int32_t player = 0, opponent = 0;
  for (const THandRecord& h : r.Hands) {
    ASSERT_TRUE(h.Stock.has_value());
    ASSERT_TRUE(h.Result.has_value()) << "hand " << h.Number;
    EXPECT_EQ(h.PlayerScoreBefore, player);
    player += h.Result->first;
    opponent += h.Result->second;
  }
  EXPECT_EQ(*r.Final, std::make_pair(player, opponent));
}

TEST(MatchRecord, EveryMoveWordReadsBackAsTheSameMove) {
  const TMove all[] = {moves::DrawNew{},
                       moves::DrawPileTop{},
                       moves::DrawPileRest{},
                       moves::UndoPile{},
                       moves::Meld{41},
                       moves::MeldWildcard{JokerCode, 7},
                       moves::Undo{13, 13},
                       moves::Discard{1},
                       moves::DiscardRedThree{28},
                       moves::PassDiscard{},
                       moves::HandOver{},
                       moves::NewGame{},
                       moves::DrawTurn{},
                       moves::TakePile{},
                       moves::MeldHandCard{4},
                       moves::MeldRank{3, false},
                       moves::MeldRank{3, true},
                       moves::AddWildcard{5, -1},
                       moves::AddWildcard{5, 9},
                       moves::FillToCanasta{12},
                       moves::MeldWildcards{3},
                       moves::UndoMeld{},
                       moves::UndoAllMelds{},
                       moves::UndoPileTaking{},
                       moves::DiscardHandCard{14},
                       moves::DiscardTableRedThree{0},
                       moves::EndHand{},
                       moves::TakePileTopCard{true},
                       moves::TakePileTopCard{false},
                       moves::UndoMeldAt{2}};
  for (const TMove& move : all) {
    const std::string words = MoveWords(move, 40);
    uint8_t card = 0;
    const auto back = ParseMoveWords(words, card);
    ASSERT_TRUE(back.has_value()) << words;
    EXPECT_TRUE(*back == move) << words;
  }
  for (uint8_t code = 1; code <= JokerCode; ++code)
    for (uint8_t deck = 0; deck < 2; ++deck) {
      const auto back = ParseCardIdName(CardIdName({code, deck}));
      ASSERT_TRUE(back.has_value()) << CardIdName({code, deck});
      EXPECT_EQ(back->Code, code);
      EXPECT_EQ(back->Deck, deck);
    }
}

// A damaged record: the line where the reader stopped and what it says.
struct TDamage {
  const char* Name;
  std::string (*Damage)(const std::string& text);
  const char* Says;
  bool FirstLine;  // the error is on line 1
};

const TDamage Damages[] = {
    {"cut mid-line",
     [](const std::string& t) {
       const size_t at = LineStart(t, "player discard", LineStart(t, "hand 2"));
       return t.substr(0, at + 10);
     },
     "cut short", false},
    {"wrong version",
     [](const std::string& t) { return "canasta-match-record 7" + t.substr(t.find('\n')); },
     "format version 7", true},
    {"unknown move",
     [](const std::string& t) {
       std::string d = t;
       const size_t at = LineStart(d, "player discard", LineStart(d, "hand 2"));
       return d.insert(at, "player juggle 3 7S\n");
     },
     "unknown move 'juggle", false},
    {"move with a wrong card",
     [](const std::string& t) {
       std::string d = t;
       const size_t at = LineStart(d, "player discard", LineStart(d, "hand 2"));
       return d.insert(at, "player discard XX\n");
     },
     "wrong fields", false},
    {"short deck",
     [](const std::string& t) {
       std::string d = t;
       const size_t at = LineStart(d, "deck ", LineStart(d, "hand 2"));
       const size_t end = d.find('\n', at);
       return d.replace(d.rfind(' ', end), end - d.rfind(' ', end), "");
     },
     "two full packs", false},
    {"garbage",
     [](const std::string&) {
       return std::string(
           "\x7f"
           "ELF\x02\x01\x01\n\0\0\0",
           12);
     },
     "not a match record", true},
    {"empty", [](const std::string&) { return std::string(); }, "empty", true},
};

TEST(MatchRecord, ADamagedRecordSaysWhereAndWhy) {
  for (const TDamage& d : Damages) {
    const std::string text = d.Damage(Match().Text);
    const TRecordRead read = ParseMatchRecord(text);
    ASSERT_FALSE(read.Ok()) << d.Name;
    EXPECT_NE(read.Message().find(d.Says), std::string::npos) << d.Name << ": " << read.Message();
    EXPECT_EQ(read.ErrorLine == 1, d.FirstLine) << d.Name << ": " << read.Message();
    // Whatever came before the damage is still there to replay.
    if (!d.FirstLine) {
      ASSERT_GE(read.Record.Hands.size(), 2u) << d.Name;
      const THandReplay first(read.Record, 0);
      EXPECT_TRUE(first.Error().empty()) << d.Name << ": " << first.Error();
      EXPECT_TRUE(first.Ended()) << d.Name;
    }
  }
}

// Cut anywhere in the middle of a hand (at a line's end, or inside one), a
// record still replays the cut hand to its last whole move, and that
// position is the one the full record reaches after as many moves.
TEST(MatchRecord, ARecordCutMidHandReplaysToItsLastWholeMove) {
  const std::string& text = Match().Text;
  const TRecordRead whole = ParseMatchRecord(text);
  ASSERT_TRUE(whole.Ok());
  const size_t from = LineStart(text, "deck ", LineStart(text, "hand 2"));
  const size_t to = LineStart(text, "result", from);
  const THandReplay full(whole.Record, 1);
  ASSERT_TRUE(full.Error().empty()) << full.Error();
  int cuts = 0;
  for (size_t cut = from + 400; cut < to; cut += 97) {
    const TRecordRead read = ParseMatchRecord(text.substr(0, cut));
    ASSERT_EQ(read.Record.Hands.size(), 2u);
    const THandReplay replay(read.Record, 1);
    EXPECT_TRUE(replay.Error().empty()) << "cut at " << cut << ": " << replay.Error();
    ASSERT_LE(replay.MoveCount(), full.MoveCount());
    EXPECT_EQ(TableOf(replay.PositionAfter(replay.MoveCount())),
              TableOf(full.PositionAfter(replay.MoveCount())))
        << "cut at " << cut;
    ++cuts;
  }
  EXPECT_GT(cuts, 5);
}

// The position after any move can be put on another game: the start of a
// look at the hand from there.
TEST(MatchRecord, AReplayedPositionLoadsIntoAnotherGame) {
  const TRecordRead read = ParseMatchRecord(Match().Text);
  ASSERT_TRUE(read.Ok());
  const THandReplay replay(read.Record, 1);
  ASSERT_GT(replay.MoveCount(), 20u);
  TSilentHost host;
  TGame game(host);
  for (const size_t k : {size_t{0}, size_t{7}, replay.MoveCount() / 2, replay.MoveCount()}) {
    replay.LoadInto(game, k);
    EXPECT_EQ(TableOf(game.State()), TableOf(replay.PositionAfter(k))) << "after " << k;
    EXPECT_TRUE(game.Rules == read.Record.Hands[1].Rules);
  }
}

// The 201st match removes the oldest record, and only that one.
TEST(MatchRecord, TheNewestRecordsAreKept) {
  TRecordFolder folder;
  for (int i = 0; i < KeptMatchRecords + 1; ++i) {
    TMatchRecordWriter writer;
    ASSERT_TRUE(writer.Open(folder.Path));
    writer.WriteLine("canasta-match-record 1");
  }
  const std::vector<int> kept = MatchRecordNumbers(folder.Path);
  ASSERT_EQ(kept.size(), static_cast<size_t>(KeptMatchRecords));
  EXPECT_EQ(kept.front(), 2);
  EXPECT_EQ(kept.back(), KeptMatchRecords + 1);
}

}  // namespace
}  // namespace canasta::test
