#include "storage/saved_game.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <sstream>

#include "storage/temp_home.h"
#include "support/fixture.h"
#include "support/laid_out.h"
#include "support/piles.h"
#include "support/position.h"

namespace canasta {
namespace {

using test::Cards;
using test::Code;
using test::HandIndex;
using test::TableFixture;
using testing::TempHome;

// Every field that a saved game carries.
void ExpectSameSavedPosition(const TGameState& a, const TGameState& b) {
  const auto as = SavedPiles(a), bs = SavedPiles(b);
  for (int p = 0; p < SavedPileCount; ++p) {
    const TCardPile& x = *as[p];
    const TCardPile& y = *bs[p];
    const char* name = SavedPileNames[p];
    ASSERT_EQ(x.Count, y.Count) << name;
    for (int i = 0; i < x.Count; ++i) {
      TCard cx = x.Cards[i];
      cx.FaceUp = cx.FaceUp != 0;
      EXPECT_EQ(cx, y.Cards[i]) << name << " card " << i;
    }
  }
  const auto astatus = SavedMeldStatuses(a), bstatus = SavedMeldStatuses(b);
  for (int s = 0; s < 3; ++s) {
    EXPECT_EQ(astatus[s]->Canastas, bstatus[s]->Canastas);
    for (int k = 1; k < ColumnCount; ++k) {
      EXPECT_EQ(astatus[s]->CanastaKind[k], bstatus[s]->CanastaKind[k]) << k;
      EXPECT_EQ(astatus[s]->NaturalCount[k], bstatus[s]->NaturalCount[k]) << k;
    }
  }
  EXPECT_EQ(a.DiscardFrozen, b.DiscardFrozen);
  EXPECT_EQ(a.Player().Turn.HasDrawn, b.Player().Turn.HasDrawn);
  EXPECT_EQ(a.Player().Turn.PileTakingPending, b.Player().Turn.PileTakingPending);
  EXPECT_EQ(a.Player().Turn.TopCardPending, b.Player().Turn.TopCardPending);
  EXPECT_EQ(a.BlackThreesAllowed, b.BlackThreesAllowed);
  EXPECT_EQ(a.GameInProgress, b.GameInProgress);
  EXPECT_EQ(a.OpponentCardsShown, b.OpponentCardsShown);
  EXPECT_EQ(a.Player().Turn.MeldCountBeforeTake, b.Player().Turn.MeldCountBeforeTake);
  EXPECT_EQ(a.Player().Turn.RankCountBeforeTake, b.Player().Turn.RankCountBeforeTake);
  EXPECT_EQ(a.Player().Turn.NaturalPairNeeded, b.Player().Turn.NaturalPairNeeded);
  EXPECT_EQ(a.Opponent().MeldValue, b.Opponent().MeldValue);
  EXPECT_EQ(a.Opponent().Score, b.Opponent().Score);
  EXPECT_EQ(a.Player().Score, b.Player().Score);
  EXPECT_EQ(a.PlayerMinimumMeld, b.PlayerMinimumMeld);
  EXPECT_EQ(a.Player().TurnPhase, b.Player().TurnPhase);
  EXPECT_EQ(a.Opponent().TurnPhase, b.Opponent().TurnPhase);
}

std::function<int32_t()> Keys(int32_t first) {
  return [k = first]() mutable { return k++ * 37 % 1000; };
}

// A mid-hand position: both sides have melded, the player holds a mixed hand.
void MidHand(TableFixture& f) {
  f.SetPlayerHand(Cards("Kh Kd 5s Jo 2c 9h 9d 3s"));
  f.SetPlayerMeld(7, Cards("8s 8c 8d 2h"));
  f.SetPlayerMeld(2, Cards("3d"));
  f.SetOpponentHand(Cards("4c 4d Qs Qh 7c"));
  f.SetOpponentMeld(10, Cards("Jc Jd Js"));
  f.SetDiscardPile(Cards("4h Ks 6d"));
  f.Game.TakeTurnSnapshot();
  SetPosition(f.Game, [&](TGameState& pos) {
    pos.Player().Score = 1250;
    pos.Opponent().Score = -40;
    pos.Opponent().MeldValue = 30;
    pos.PlayerMinimumMeld = 50;
    pos.GameInProgress = 1;
  });
}

struct PositionCase {
  const char* name;
  std::function<void(TableFixture&)> build;
};

const PositionCase Positions[] = {
    {"start of turn", [](TableFixture& f) { MidHand(f); }},
    {"player has drawn",
     [](TableFixture& f) {
       MidHand(f);
       f.PlayerHasDrawn();
     }},
    {"pending taking of the pile",
     [](TableFixture& f) {
       MidHand(f);
       SetPosition(f.Game, [&](TGameState& pos) {
         pos.Player().Turn.PileTakingPending = 1;
         pos.Player().Turn.TopCardPending = 1;
         pos.Player().Turn.HasDrawn = 1;
         pos.Player().Turn.MeldCountBeforeTake = 2;
         pos.Player().Turn.RankCountBeforeTake = 2;
         pos.Player().Turn.NaturalPairNeeded = 1;
         pos.Player().TurnPhase = PhaseTopCardTaken;
       });
     }},
    {"canastas on both sides",
     [](TableFixture& f) {
       MidHand(f);
       f.SetPlayerMeld(9, Cards("10s 10c 10d 10h 10s 10c Jo"));
       f.SetOpponentMeld(5, Cards("6c 6s 6h 6c 6s 6h 2d"));
       f.SetPlayerMeld(1, Cards("Jo Jo 2s 2s 2c 2d 2h"));
     }},
    {"frozen pile, black threes allowed",
     [](TableFixture& f) {
       MidHand(f);
       f.SetDiscardPile(Cards("4h Jo 6d"));
       SetPosition(f.Game, [&](TGameState& pos) {
         pos.DiscardFrozen = 1;
         pos.BlackThreesAllowed = 1;
       });
     }},
    {"exhausted stock",
     [](TableFixture& f) {
       MidHand(f);
       f.SetRestUnderDiscardPile(true);
       f.SetStock({});
     }},
    {"opponent's turn with cards shown",
     [](TableFixture& f) {
       SetPosition(f.Game, [&](TGameState& pos) { pos.OpponentCardsShown = 1; });
       MidHand(f);
       SetPosition(f.Game, [&](TGameState& pos) {
         pos.Player().TurnPhase = PhaseOpponent;
         pos.Opponent().TurnPhase = 1;
       });
     }},
};

TEST(SavedGameText, EveryKindOfPositionSurvivesARoundTrip) {
  for (const PositionCase& c : Positions) {
    SCOPED_TRACE(c.name);
    TableFixture f;
    c.build(f);
    ASSERT_EQ(CheckCardInvariant(f.Game.State()), "");
    const std::string text = FormatSavedGame(f.Game.State(), 0, Keys(1));
    TableFixture other;  // a different game in memory
    other.SetPlayerHand(Cards("As Ad"));
    const TParsedGame parsed = ParseSavedGame(text, other.Game.State());
    ASSERT_EQ(parsed.Result, TParsedGame::Ok) << parsed.Detail;
    ExpectSameSavedPosition(f.Game.State(), parsed.State);
  }
}

TEST(SavedGameText, LayoutOfTheFile) {
  TableFixture f;
  MidHand(f);
  const std::string text = FormatSavedGame(f.Game.State(), 2, [] { return 601; });
  EXPECT_EQ(text.rfind("CanastaSavedGame 415 \r\n2 \r\n601 \r\n", 0), 0u);
  // Every line ends in CR LF and every number is followed by one blank.
  size_t lines = 0;
  for (size_t p = 0; (p = text.find('\n', p)) != std::string::npos; ++p, ++lines) {
    ASSERT_GT(p, 1u);
    EXPECT_EQ(text[p - 1], '\r');
    EXPECT_EQ(text[p - 2], ' ');
  }
  // 2 header lines, 9 piles of key and count, 5 x 14 anchors, 3 x 27 status
  // lines, 13 single lines of blocks 15-27 (26 and 27 hold several numbers).
  EXPECT_EQ(lines, 2 + 9 * 2 + 108 + f.Game.State().Snapshot.DiscardPile.Count +
                       f.Game.State().Snapshot.Hand.Count + f.Game.State().Snapshot.Melds.Count +
                       5 * 14 + 3 * 27 + 13);
  // The codes are disguised: key 601 gives D = 1000, and the king of hearts
  // (code 52, rank 13) is written as 1000 div 53, 1000 div 14 ... mod 53, mod 14.
  EXPECT_NE(text.find("18 71 "), std::string::npos);
}

TEST(SavedGameText, TwoSavesDifferButLoadEqual) {
  TableFixture f;
  MidHand(f);
  const std::string a = FormatSavedGame(f.Game.State(), 0, Keys(3));
  const std::string b = FormatSavedGame(f.Game.State(), 0, Keys(500));
  EXPECT_NE(a, b);
  const TParsedGame pa = ParseSavedGame(a, f.Game.State()), pb = ParseSavedGame(b, f.Game.State());
  ASSERT_EQ(pa.Result, TParsedGame::Ok);
  ASSERT_EQ(pb.Result, TParsedGame::Ok);
  ExpectSameSavedPosition(pa.State, pb.State);
}

// A small file written by hand: key 1 (D = 400) for every pile, the stock
// holding everything except what the hands, melds and pile show.
std::string CardLine(uint8_t code, int x, int y, int faceUp, int deck, int key = 1) {
  const int d = key + 399, rank = RankOf(code);
  return std::to_string(d / (code + 1)) + " " + std::to_string(d / (rank + 1)) + " " +
         std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(CardPoints(code)) +
         " " + std::to_string(faceUp) + " " + std::to_string(deck) + " " +
         std::to_string(d % (code + 1)) + " " + std::to_string(d % (rank + 1)) + " \r\n";
}

std::string Anchors(int top) {
  std::string s;
  for (int k = 0; k < 14; ++k)
    s += std::to_string(3 + 45 * k) + " " + std::to_string(top) + " \r\n";
  return s;
}

std::string Status(int canastas = 0) {
  std::string s = std::to_string(canastas) + " \r\n";
  for (int i = 0; i < 26; ++i) s += "0 \r\n";
  return s;
}

// Player hand: ace of spades (deck 0); discard pile: the king of hearts of
// deck 1; the opponent's hand: a joker; all else in the stock.
std::string HandWrittenFile() {
  std::string stock;
  int n = 0;
  for (int deck = 0; deck < 2; ++deck)
    for (int code = 1; code <= 53; ++code)
      for (int j = 0; j < (code == 53 ? 2 : 1); ++j) {
        if ((code == 13 && deck == 0) || (code == 52 && deck == 1) ||
            (code == 53 && deck == 0 && j == 0))
          continue;
        stock += CardLine(static_cast<uint8_t>(code), 3, 135, 0, deck);
        ++n;
      }
  std::string f = "CanastaSavedGame 415 \r\n0 \r\n";
  f += "1 \r\n" + std::to_string(n) + " \r\n" + stock;
  f += "1 \r\n1 \r\n" + CardLine(53, 3, 5, 1, 0);                     // opponent's hand
  f += "1 \r\n1 \r\n" + CardLine(52, 3, 204, 1, 1);                   // discard pile
  f += "1 \r\n0 \r\n";                                                // saved discard pile
  f += "1 \r\n0 \r\n" + Anchors(146);                                 // opponent's melds
  f += "1 \r\n1 \r\n" + CardLine(13, 588, 335, 1, 0) + Anchors(323);  // player's hand
  f += "1 \r\n0 \r\n" + Anchors(196);                                 // player's melds
  f += "1 \r\n0 \r\n" + Anchors(323);
  f += "1 \r\n0 \r\n" + Anchors(196);
  f += Status() + Status() + Status();
  f += "1 \r\n0 \r\n0 \r\n0 \r\n0 \r\n1 \r\n0 \r\n0 \r\n0 \r\n0 \r\n10 \r\n";
  f += "0 120 -35 50 \r\n8 0 \r\n";
  return f;
}

TEST(SavedGameText, HandWrittenFileLoadsToWhatItDescribes) {
  TableFixture f;
  const TParsedGame p = ParseSavedGame(HandWrittenFile(), f.Game.State());
  ASSERT_EQ(p.Result, TParsedGame::Ok) << p.Detail;
  const TGameState& s = p.State;
  EXPECT_EQ(s.Stock.Count, 105);
  ASSERT_EQ(s.Player().Hand.Count, 1);
  // The ace lies at x 588, in column 13: read back as its column.
  EXPECT_EQ(s.Player().Hand.Cards[0], (TCard{13, 13, 20, 1, 0, 13}));
  ASSERT_EQ(s.DiscardPile.Count, 1);
  EXPECT_EQ(s.DiscardPile.Cards[0], (TCard{52, 13, 20, 1, 1}));
  EXPECT_EQ(s.Opponent().Hand.Cards[0].Code, 53);
  EXPECT_EQ(s.DiscardFrozen, 1);
  EXPECT_EQ(s.GameInProgress, 1);
  EXPECT_EQ(s.Opponent().Score, 120);
  EXPECT_EQ(s.Player().Score, -35);
  EXPECT_EQ(s.PlayerMinimumMeld, 50);
  EXPECT_EQ(s.Player().TurnPhase, 8);

  // Line ends and blanks are only separators: LF-only files read the same.
  std::string lf = HandWrittenFile();
  std::erase(lf, '\r');
  EXPECT_EQ(ParseSavedGame(lf, f.Game.State()).Result, TParsedGame::Ok);
}

TEST(SavedGameText, LoadGamePayload) {
  TableFixture f;
  MidHand(f);
  SetPosition(f.Game, [&](TGameState& pos) {
    pos.DiscardFrozen = 1;
    pos.Player().TurnPhase = PhaseMeldSingle;
    pos.Opponent().TurnPhase = 8;
  });
  const std::vector<std::string> p = LoadGamePayload(f.Game.State());
  ASSERT_EQ(p.size(), 13u);
  // Discard pile bottom first: four numbers a card.
  EXPECT_EQ(p[2], "42 3 5 0 12 12 10 0 31 5 5 0 ");
  // Player melds: the deuce of hearts sits in the eights' column 7.
  EXPECT_NE(p[6].find("40 1 20 0 7 "), std::string::npos);
  // Player hand: wildcards carry their column too.
  EXPECT_NE(p[5].find("53 0 50 0 0 "), std::string::npos);
  EXPECT_EQ(p[9], "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 ");
  // Frozen, phases, meld value (eights 30 + deuce 20; the lone red three
  // column is short), scores.
  EXPECT_EQ(p[12], "1 1 8 50 1250 -40 ");
}

// The lines of a file text without their CR LF, and back.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  for (size_t p = 0; p < text.size();) {
    const size_t e = text.find("\r\n", p);
    lines.push_back(text.substr(p, e - p));
    p = e + 2;
  }
  return lines;
}
std::string JoinLines(const std::vector<std::string>& lines) {
  std::string t;
  for (const std::string& l : lines) t += l + "\r\n";
  return t;
}

// The line of the first card of pile `pile` (in the file's order of piles).
size_t FirstCardLine(const std::vector<std::string>& l, int pile) {
  size_t at = 2;
  for (int p = 0; p < pile; ++p)
    at += 2 + std::stoul(l[at + 1]) + (p >= FirstColumnPile ? ColumnCount : 0);
  return at + 2;
}
// A card line with its X (the third number) replaced.
std::string WithCardX(const std::string& line, int x) {
  std::istringstream in(line);
  std::string out, word;
  for (int i = 0; in >> word; ++i) out += (i == 2 ? std::to_string(x) : word) + ' ';
  return out;
}

struct DamageCase {
  const char* name;
  std::function<void(std::vector<std::string>&)> edit;  // on the lines of a good file
  std::function<void(TGameState&)> state = {};          // or on the position before writing
  TParsedGame::Status want = TParsedGame::Damaged;
};

// Line 0 magic, 1 size, 2 stock key, 3 stock count, 4.. stock cards; the
// last 13 lines are blocks 15 to 27.
const DamageCase DamageCases[] = {
    {"empty file", [](auto& l) { l.clear(); }, {}, TParsedGame::NotSavedGame},
    {"other magic", [](auto& l) { l[0] = "CanastaSavedGamf 415 "; }, {}, TParsedGame::NotSavedGame},
    {"version 414", [](auto& l) { l[0] = "CanastaSavedGame 414 "; }, {}, TParsedGame::WrongVersion},
    {"no version", [](auto& l) { l.resize(1), l[0] = "CanastaSavedGame"; }},
    {"non-numeric version", [](auto& l) { l[0] = "CanastaSavedGame four "; }},
    {"size index 4", [](auto& l) { l[1] = "4 "; }},
    {"count above 108", [](auto& l) { l[3] = "109 "; }},
    {"negative count", [](auto& l) { l[3] = "-1 "; }},
    {"non-numeric count", [](auto& l) { l[3] = "many "; }},
    {"absurdly large number", [](auto& l) { l[3] = "99999999999999999999999 "; }},
    {"number above 32 bits", [](auto& l) { l[2] = "4294967297 "; }},
    {"card code out of range", [](auto& l) { l[4] = "1 1 3 135 5 0 0 0 0 "; }},
    {"zero divisor", [](auto& l) { l[4] = "0 7 3 135 5 0 0 0 0 "; }},
    {"rank not of the code", [](auto& l) { l[4] = "66 50 3 135 5 0 0 4 0 "; }},
    {"deck 2", [](auto& l) { l[4] = "66 66 3 135 5 0 2 4 4 "; }},
    {"missing card line", [](auto& l) { l.erase(l.begin() + 4); }},
    {"card twice", [](auto& l) { l[5] = l[4]; }},
    {"truncated", [](auto& l) { l.resize(l.size() / 2); }},
    {"last number missing", [](auto& l) { l.back() = "1 "; }},
    {"absurd position", [](auto& l) { l[4].replace(l[4].find(" 3 "), 3, " 999999999 "); }},
    {"flag 2", [](auto& l) { l[l.size() - 13] = "2 "; }},
    {"turn phase 10", [](auto& l) { l.back() = "10 0 "; }},
    {"absurd score", [](auto& l) { l[l.size() - 2] = "0 2000000000 0 50 "; }},
    {"wrong points", {}, [](TGameState& s) { s.Stock.Cards[0].Points += 5; }},
    {"meld card beyond the columns",
     [](auto& l) {
       const size_t i = FirstCardLine(l, 6);
       l[i] = WithCardX(l[i], 3 + 45 * 14);
     }},
    {"meld card left of the table",
     [](auto& l) {
       const size_t i = FirstCardLine(l, 4);
       l[i] = WithCardX(l[i], -40);
     }},
    {"saved pile card out of range", {}, [](TGameState& s) { s.Snapshot.Hand.Cards[0].Code = 54; }},
    {"canasta kind 4", {}, [](TGameState& s) { s.Player().MeldStatus.CanastaKind[7] = 4; }},
    {"a card lost", {}, [](TGameState& s) { --s.Stock.Count; }},
};

std::string DamagedText(const DamageCase& c) {
  TableFixture f;
  MidHand(f);
  TGameState s = f.Game.State();
  if (c.state) c.state(s);
  std::vector<std::string> lines = SplitLines(FormatSavedGame(s, 0, [] { return 1; }));
  if (c.edit) c.edit(lines);
  return JoinLines(lines);
}

TEST(SavedGameText, DamagedFilesAreRejected) {
  TableFixture f;
  for (const DamageCase& c : DamageCases) {
    const TParsedGame p = ParseSavedGame(DamagedText(c), f.Game.State());
    EXPECT_EQ(p.Result, c.want) << c.name << ": " << p.Detail;
    if (c.want == TParsedGame::Damaged) {
      EXPECT_FALSE(p.Detail.empty()) << c.name;
    }
  }
}

// While the network partner takes the pile, the turn snapshot holds its side:
// the file writes the snapshot's hand along the row at the top and its melds
// above the partner's meld row, as the partner's own piles lie.
TEST(SavedGameText, ThePartnersSnapshotIsWrittenOnItsSide) {
  TableFixture f;
  MidHand(f);
  f.SetDiscardPile(Cards("4h Ks Qd"));
  f.Game.TakePileTop(TSide::Opponent);
  const TTurnSnapshot& snapshot = f.Game.State().Snapshot;
  ASSERT_EQ(snapshot.Side, TSide::Opponent);
  ASSERT_EQ(snapshot.Hand.Count, 5);
  const TLayout l = ComputeLayout(0);
  const std::vector<std::string> lines =
      SplitLines(FormatSavedGame(f.Game.State(), 0, [] { return 0; }));
  auto numbers = [&](size_t line) {
    std::istringstream in(lines[line]);
    std::vector<int64_t> v;
    for (int64_t n; in >> n;) v.push_back(n);
    return v;
  };
  const size_t hand = FirstCardLine(lines, 7);
  for (int i = 0; i < snapshot.Hand.Count; ++i) {
    EXPECT_EQ(numbers(hand + i)[2], l.LeftMargin + 10 * i) << i;
    EXPECT_EQ(numbers(hand + i)[3], OpponentHandTop) << i;
  }
  // The row has no columns: all its ends lie at the corner.
  for (int k = 0; k < ColumnCount; ++k)
    EXPECT_EQ(numbers(hand + snapshot.Hand.Count + k), (std::vector<int64_t>{0, 0})) << k;
  const size_t melds = FirstCardLine(lines, 8);
  for (int i = 0; i < snapshot.Melds.Count; ++i)
    EXPECT_EQ(numbers(melds + i)[3], l.OpponentMeldTop - 12 * (i + 1)) << i;
}

// ---- the running game and files ----

class SavedGameFiles : public ::testing::Test {
 protected:
  TempHome home;
  std::string file = home.File("game.can");
};

TEST_F(SavedGameFiles, SaveAndLoadThroughTheGame) {
  TableFixture f;
  MidHand(f);
  f.PlayerHasDrawn();
  SetPosition(f.Game, [&](TGameState& pos) { pos.OpponentCardsShown = 1; });
  f.Rebuild();
  ASSERT_TRUE(SaveGame(f.Game, file, false).Ok);
  const std::string first = home.Read("game.can");
  ASSERT_TRUE(SaveGame(f.Game, file, false).Ok);
  EXPECT_NE(first, home.Read("game.can"));  // new pile keys

  TableFixture g;
  g.Game.PushUndo({});
  SetPosition(g.Game, [&](TGameState& pos) { pos.Player().KnownCards.Count = 1; });
  const TLoadResult r = LoadGame(g.Game, file);
  ASSERT_TRUE(r.Ok) << r.Message.English();
  ExpectSameSavedPosition(f.Game.State(), g.Game.State());
  EXPECT_EQ(g.Game.State().Player().Turn.MayTakePile, 0);
  EXPECT_EQ(g.Game.State().StockExhausted, 0);
  EXPECT_EQ(g.Game.State().OpponentsTurn, 0);
  EXPECT_EQ(g.Game.State().OpponentCardsHidden, 1);
  EXPECT_TRUE(g.Game.UndoStack().empty());
  EXPECT_EQ(g.Game.State().Player().KnownCards.Count, 0);
  EXPECT_EQ(r.Payload.size(), 13u);
  EXPECT_EQ(CheckCardInvariant(g.Game.State()), "");
  // Against the computer nothing goes out on the network.
  for (const std::string& req : g.Host.Requests) EXPECT_EQ(req.find("token"), std::string::npos);
}

TEST_F(SavedGameFiles, DamagedFileLeavesTheGameExactlyAsItWas) {
  for (const DamageCase& c : DamageCases) {
    SCOPED_TRACE(c.name);
    home.Write("game.can", DamagedText(c));
    TableFixture g;
    MidHand(g);
    g.PlayerHasDrawn();
    g.Game.PushUndo({});
    const std::string before = FormatSavedGame(g.Game.State(), 0, [] { return 7; });
    const TGameState copy = g.Game.State();
    const TLoadResult r = LoadGame(g.Game, file);
    EXPECT_FALSE(r.Ok);
    EXPECT_FALSE(r.Message.empty());
    EXPECT_TRUE(r.Payload.empty());
    EXPECT_EQ(FormatSavedGame(g.Game.State(), 0, [] { return 7; }), before);
    EXPECT_EQ(g.Game.UndoStack().size(), 1u);
    EXPECT_EQ(g.Game.State().Player().Turn.MayTakePile, copy.Player().Turn.MayTakePile);
    EXPECT_EQ(g.Game.State().OpponentCardsHidden, copy.OpponentCardsHidden);
    EXPECT_TRUE(g.Host.Requests.empty());
  }
}

TEST_F(SavedGameFiles, Messages) {
  TableFixture g;
  home.Write("old.can", "CanastaSavedGame 414 \r\n0 \r\n");
  TLoadResult r = LoadGame(g.Game, home.File("old.can"));
  EXPECT_EQ(r.Message.English(),
            "Version error. The file " + home.File("old.can") + " cannot be read by Canasta.");
  EXPECT_EQ(r.Kind, TMessageKind::Warning);

  home.Write("notes.can", "Shopping list");
  r = LoadGame(g.Game, home.File("notes.can"));
  std::string upper = home.File("notes.can");
  for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  EXPECT_EQ(r.Message.English(), upper + " : this file is not a Canasta saved game");
  EXPECT_EQ(r.Kind, TMessageKind::Information);

  // A missing file fails without a message.
  r = LoadGame(g.Game, home.File("missing.can"));
  EXPECT_FALSE(r.Ok);
  EXPECT_TRUE(r.Message.empty());
  EXPECT_TRUE(CheckSavedGameFile(home.File("old.can")).Ok);
  EXPECT_FALSE(CheckSavedGameFile(home.File("notes.can")).Ok);

  // Saving while the pile is being taken is refused unless silent.
  MidHand(g);
  SetPosition(g.Game, [&](TGameState& pos) {
    pos.Player().Turn.PileTakingPending = 1;
    pos.Player().Turn.TopCardPending = 1;
  });
  const TFileResult refused = SaveGame(g.Game, file, false);
  EXPECT_FALSE(refused.Ok);
  EXPECT_EQ(refused.Message.English(), "A game cannot be saved while taking the discard pile");
  EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(SavedGameFiles, GameSavedAtOneSizeLoadsAtAnother) {
  TableFixture big;
  LayOut(big.Game, ComputeLayout(2));
  MidHand(big);
  ASSERT_TRUE(SaveGame(big.Game, file, true).Ok);
  TableFixture small;
  ASSERT_TRUE(LoadGame(small.Game, file).Ok);
  // Every card keeps its column and its place in it; the small table lays
  // them out in its own pixels.
  for (TPileKind kind : {TPileKind::PlayerHand, TPileKind::PlayerMelds, TPileKind::OpponentMelds}) {
    const TCardPile& from = *LivePile(big.Game.State(), kind).Pile;
    const TCardPile& to = *LivePile(small.Game.State(), kind).Pile;
    ASSERT_EQ(from.Count, to.Count);
    for (int i = 0; i < from.Count; ++i) {
      EXPECT_EQ(to.Cards[i], from.Cards[i]);
      EXPECT_EQ(PlaceOf(small.Game, kind, i).X, LayoutOf(small.Game).ColumnX(to.Cards[i].Column));
    }
  }
  EXPECT_EQ(CheckCardInvariant(small.Game.State()), "");
}

TEST_F(SavedGameFiles, DerivedFieldsAfterLoading) {
  struct Case {
    const char* name;
    std::function<void(TableFixture&)> build;
    uint8_t mayTakePile, stockExhausted, opponentsTurn;
  };
  const Case cases[] = {
      {"start of turn", [](TableFixture& f) { MidHand(f); }, 1, 0, 0},
      {"drawn", [](TableFixture& f) { MidHand(f), f.PlayerHasDrawn(); }, 0, 0, 0},
      {"exhausted stock", Positions[5].build, 1, 1, 0},
      {"opponent's turn", Positions[6].build, 1, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TableFixture f;
    c.build(f);
    home.Write("game.can", FormatSavedGame(f.Game.State(), 0, Keys(9)));
    TableFixture g;
    SetPosition(g.Game, [&](TGameState& pos) {
      pos.StockExhausted = !c.stockExhausted;
      pos.EndedOnEmptyStock = 1;
      pos.DiscardPileSpread = 1;
    });
    ASSERT_TRUE(LoadGame(g.Game, file).Ok);
    EXPECT_EQ(g.Game.State().Player().Turn.MayTakePile, c.mayTakePile);
    EXPECT_EQ(g.Game.State().StockExhausted, c.stockExhausted);
    EXPECT_EQ(g.Game.State().OpponentsTurn, c.opponentsTurn);
    EXPECT_EQ(g.Game.State().EndedOnEmptyStock, 0);
    EXPECT_EQ(g.Game.State().DiscardPileSpread, 0);
    EXPECT_EQ(g.Game.State().OpponentCardsHidden, 1);
  }
}

TEST_F(SavedGameFiles, NetworkGameSendsTheLoadedPosition) {
  TableFixture f;
  MidHand(f);
  home.Write("game.can", FormatSavedGame(f.Game.State(), 0, Keys(2)));
  TableFixture g;
  g.Game.Reconfigure([&](TMatchConfig& config) { config.ComputerLevel = LevelNetwork; });
  const TLoadResult r = LoadGame(g.Game, file);
  ASSERT_TRUE(r.Ok);
  const std::vector<std::string> requests = g.Host.TakeRequests();
  int loadgame = 0;
  for (const std::string& req : requests) loadgame += req.find("LOADGAME") != std::string::npos;
  EXPECT_EQ(loadgame, 1);
  EXPECT_EQ(r.Payload, LoadGamePayload(f.Game.State()));
}

TEST_F(SavedGameFiles, SaveReplacesTheFileWhole) {
  TableFixture f;
  MidHand(f);
  home.Write("game.can", std::string(100000, 'x'));
  ASSERT_TRUE(SaveGame(f.Game, file, true).Ok);
  EXPECT_EQ(home.Read("game.can").rfind("CanastaSavedGame 415 ", 0), 0u);
  EXPECT_LT(home.Read("game.can").size(), 100000u);
  for (const auto& e : std::filesystem::directory_iterator(home.Dir()))
    EXPECT_EQ(e.path().filename(), "game.can");  // no temporary file left

  // A folder that does not exist: an error to show, nothing written.
  const TFileResult r = SaveGame(f.Game, home.File("no/such/dir/game.can"), true);
  EXPECT_FALSE(r.Ok);
  EXPECT_EQ(r.Kind, TMessageKind::Error);
  EXPECT_NE(r.Message.English().find("no/such/dir/game.can"), std::string::npos);
}

// A file that is there but cannot be read is not taken for a missing one:
// the load says so and why, and the game stays as it was.
TEST_F(SavedGameFiles, AFileThatCannotBeReadSaysWhy) {
  TableFixture g;
  MidHand(g);
  const std::string before = FormatSavedGame(g.Game.State(), 0, [] { return 7; });
  std::filesystem::create_directories(home.Dir() / "folder.can");
  struct Case {
    std::string file, message;
  };
  std::vector<Case> cases = {
      {home.File("folder.can"),
       "The file " + home.File("folder.can") + " cannot be read (" + std::strerror(EISDIR) + ")."},
  };
  if (geteuid() != 0) {  // root reads without read permission
    home.Write("locked.can", "CanastaSavedGame 415 \r\n");
    std::filesystem::permissions(home.Dir() / "locked.can", std::filesystem::perms::none);
    std::filesystem::create_directories(home.Dir() / "locked");
    home.Write("locked/autosave.can", "CanastaSavedGame 415 \r\n");
    std::filesystem::permissions(home.Dir() / "locked", std::filesystem::perms::none);
    for (const char* name : {"locked.can", "locked/autosave.can"})
      cases.push_back({home.File(name), "The file " + home.File(name) + " cannot be read (" +
                                            std::strerror(EACCES) + ")."});
  }
  for (const Case& c : cases) {
    const TFileResult check = CheckSavedGameFile(c.file);
    EXPECT_FALSE(check.Ok);
    EXPECT_EQ(check.Message.English(), c.message);
    EXPECT_EQ(check.Kind, TMessageKind::Error);
    const TLoadResult r = LoadGame(g.Game, c.file);
    EXPECT_EQ(r.Message.English(), c.message);
    EXPECT_EQ(FormatSavedGame(g.Game.State(), 0, [] { return 7; }), before);
  }
  if (geteuid() != 0)
    std::filesystem::permissions(home.Dir() / "locked", std::filesystem::perms::owner_all);

  // A save over a folder says why, and leaves no temporary file.
  const TFileResult saved = SaveGame(g.Game, home.File("folder.can"), true);
  EXPECT_EQ(saved.Message.English(),
            "Cannot write " + home.File("folder.can") + ": " + std::strerror(EISDIR));
  EXPECT_EQ(saved.Kind, TMessageKind::Error);
  EXPECT_FALSE(std::filesystem::exists(home.File("folder.can.tmp") + std::to_string(getpid())));
}

TEST_F(SavedGameFiles, AutosaveAtExit) {
  TableFixture f;
  MidHand(f);
  const std::string autosave = AutosavePath();
  EXPECT_EQ(autosave, home.File("autosave.can"));
  ASSERT_TRUE(AutosaveAtExit(f.Game, true, false).Ok);
  EXPECT_TRUE(CheckSavedGameFile(autosave).Ok);
  // An ended game leaves the file alone unless the file held it.
  SetPosition(f.Game, [&](TGameState& pos) { pos.GameInProgress = 0; });
  AutosaveAtExit(f.Game, true, false);
  EXPECT_TRUE(std::filesystem::exists(autosave));
  AutosaveAtExit(f.Game, true, true);
  EXPECT_FALSE(std::filesystem::exists(autosave));
  // Auto-saving off: a game in progress is neither saved nor deleted.
  SetPosition(f.Game, [&](TGameState& pos) { pos.GameInProgress = 1; });
  AutosaveAtExit(f.Game, true, false);
  AutosaveAtExit(f.Game, false, true);
  EXPECT_TRUE(std::filesystem::exists(autosave));
  // A network game never deletes it.
  SetPosition(f.Game, [&](TGameState& pos) { pos.GameInProgress = 0; });
  f.Game.Reconfigure([&](TMatchConfig& config) { config.ComputerLevel = LevelNetwork; });
  AutosaveAtExit(f.Game, false, true);
  EXPECT_TRUE(std::filesystem::exists(autosave));
}

// A game saved while the pile is being taken can be completed or undone
// after loading, as it could before saving.
TEST_F(SavedGameFiles, PendingPileTakingContinuesAfterLoading) {
  auto position = [](TableFixture& f) {
    f.SetPlayerHand(Cards("Ah Ac 9s 9d 5c"));
    f.SetDiscardPile(Cards("4h 7c Ad"));
    f.Game.TakeTurnSnapshot();
    SetPosition(f.Game, [&](TGameState& pos) {
      pos.Player().TurnPhase = PhaseDraw;
      pos.DiscardFrozen = 1;
    });
    f.Game.Apply(TSide::Player, moves::TakePile{});
  };
  TableFixture f;
  position(f);
  ASSERT_EQ(f.Game.State().Player().Turn.PileTakingPending, 1) << f.Host.Status;
  home.Write("game.can", FormatSavedGame(f.Game.State(), 0, Keys(4)));

  for (bool undo : {false, true}) {
    SCOPED_TRACE(undo ? "undo" : "complete");
    TableFixture g;
    g.SetPlayerHand(Cards("Kh Kd"));  // another game, another taking
    SetPosition(g.Game, [&](TGameState& pos) { pos.Player().Turn.TakenTopRank = 12; });
    ASSERT_TRUE(LoadGame(g.Game, file).Ok);
    EXPECT_EQ(g.Game.State().Player().Turn.TakenTopRank, RankOf(Code("Ad")));
    EXPECT_EQ(g.Game.State().Player().Turn.TakenTopCard.Code, Code("Ad"));
    if (undo) {
      g.Game.Apply(TSide::Player, moves::UndoPileTaking{});
      EXPECT_EQ(g.Game.State().Player().Turn.PileTakingPending, 0);
      EXPECT_EQ(g.Game.State().DiscardPile.Count, 3);
      EXPECT_EQ(g.Game.State().DiscardPile.Top().Code, Code("Ad"));
    } else {
      for (const char* name : {"Ah", "Ac"}) {
        int index = -1;
        for (int i = 0; i < g.Game.State().Player().Hand.Count; ++i)
          if (g.Game.State().Player().Hand.Cards[i].Code == Code(name)) index = i;
        ASSERT_GE(index, 0);
        g.Game.Apply(TSide::Player, moves::MeldHandCard{static_cast<uint8_t>(index)});
      }
      EXPECT_EQ(g.Game.State().Player().Turn.PileTakingPending, 0);
      EXPECT_EQ(g.Game.State().DiscardPile.Count, 0);
    }
    for (const std::string& req : g.Host.Requests)
      EXPECT_EQ(req.find("error"), std::string::npos) << req;
    EXPECT_EQ(CheckCardInvariant(g.Game.State()), "");
  }
}

TEST(SavedGameNames, SafeFileName) {
  const std::pair<std::string, std::string> cases[] = {
      {"Bob", "Bob.can"},
      {"Dr: Who?", "Dr Who.can"},
      {"a\"*:<>?\\b", "ab.can"},
      {"../../etc/passwd", "....etcpasswd.can"},
      {std::string(300, 'n'), std::string(250, 'n') + ".can"},
      {std::string(249, 'n') + "\xC3\xA4", std::string(249, 'n') + ".can"},
  };
  for (const auto& [in, want] : cases) EXPECT_EQ(SafeFileName(in), want) << in;
  // A shorter limit cuts at a character boundary too.
  EXPECT_EQ(SafeFileName("ab\xC3\xA4\xC3\xA4", 5), "ab\xC3\xA4.can");
  TempHome home;
  EXPECT_EQ(LostConnectionSavePath("Ann", "Bob?"), home.File("Ann_Bob.can"));
}

// The longest name the file system takes (255 bytes with ".can") is written
// and read back: the temporary file of the save must not need a longer one.
TEST_F(SavedGameFiles, TheLongestFileNameIsSaved) {
  TableFixture f;
  MidHand(f);
  const std::string name = std::string(251, 'n') + ".can";
  const TFileResult r = SaveGame(f.Game, home.File(name), true);
  ASSERT_TRUE(r.Ok) << r.Message.English();
  for (const auto& e : std::filesystem::directory_iterator(home.Dir()))
    EXPECT_EQ(e.path().filename(), name);  // no temporary file left
  TableFixture g;
  ASSERT_TRUE(LoadGame(g.Game, home.File(name)).Ok);
  ExpectSameSavedPosition(f.Game.State(), g.Game.State());
}

// ---- saves that never lose a game ----

// A table that is not the 108 cards once each (the window's table before the
// first deal, a damaged one) is never written, silently or not: the file
// would not load, and over "autosave.can" the resumable game would go.
TEST_F(SavedGameFiles, APositionThatFailsTheCardCheckIsNeverWritten) {
  struct TCase {
    const char* Name;
    std::function<void(TGame&)> Spoil;
  };
  const TCase cases[] = {
      {"nothing dealt yet", [](TGame& g) { SetPosition(g, [](TGameState& pos) { pos = {}; }); }},
      {"a card twice",
       [](TGame& g) {
         SetPosition(g, [](TGameState& pos) { pos.Stock.Cards[0] = pos.Player().Hand.Cards[0]; });
       }},
  };
  TableFixture kept;
  MidHand(kept);
  ASSERT_TRUE(SaveGame(kept.Game, file, true).Ok);
  const std::string before = home.Read("game.can");
  for (const TCase& c : cases) {
    for (const bool silent : {true, false}) {
      SCOPED_TRACE(std::string(c.Name) + (silent ? ", silent" : ", from the menu"));
      TableFixture f;
      MidHand(f);
      c.Spoil(f.Game);
      const TFileResult r = SaveGame(f.Game, file, silent);
      EXPECT_FALSE(r.Ok);
      EXPECT_EQ(
          r.Message.English().rfind("There is no complete game to save, so nothing was saved (", 0),
          0u)
          << r.Message.English();
      EXPECT_EQ(home.Read("game.can"), before);
      std::string path;
      EXPECT_FALSE(SaveGameAsNew(f.Game, home.File("new.can"), path).Ok);
      EXPECT_FALSE(std::filesystem::exists(home.File("new.can")));
    }
  }
}

// Melds of this turn that the meld check refuses: the menu's save refuses
// with its message; a silent save (exit, lost connection) writes the turn as
// it stood before them, which loads and plays on, and says so.
TEST_F(SavedGameFiles, ASilentSaveWithIncorrectMeldsWritesTheTurnBeforeThem) {
  TableFixture f;
  MidHand(f);
  f.PlayerHasDrawn();
  const TGameState turnStart = f.Game.State();
  // A five alone is a column the meld check refuses.
  f.Game.Apply(TSide::Player, moves::MeldHandCard{static_cast<uint8_t>(HandIndex(f.Game, "5s"))});
  ASSERT_FALSE(f.Game.MeldCheckWithTopCard());
  const TGameState melded = f.Game.State();

  const TFileResult menu = SaveGame(f.Game, file, false);
  EXPECT_FALSE(menu.Ok);
  EXPECT_EQ(menu.Message.English(), SaveBadMeldText);
  EXPECT_FALSE(std::filesystem::exists(file));

  const TFileResult r = SaveGame(f.Game, file, true);
  ASSERT_TRUE(r.Ok) << r.Message.English();
  EXPECT_TRUE(r.TurnStart);
  EXPECT_EQ(test::Piles(f.Game.State()), test::Piles(melded)) << "the game itself goes on";
  TableFixture g;
  ASSERT_TRUE(LoadGame(g.Game, file).Ok);
  EXPECT_EQ(test::Piles(g.Game.State()), test::Piles(turnStart));
  EXPECT_EQ(g.Game.State().Player().Turn.HasDrawn, 1);
  EXPECT_EQ(g.Game.State().Player().TurnPhase, turnStart.Player().TurnPhase);
  EXPECT_TRUE(g.Game.MeldCheckWithTopCard()) << "the loaded turn can be finished";

  // Correct melds are written as they lie.
  TableFixture h;
  MidHand(h);
  h.PlayerHasDrawn();
  const TFileResult plain = SaveGame(h.Game, file, true);
  ASSERT_TRUE(plain.Ok);
  EXPECT_FALSE(plain.TurnStart);
}

// A save that must not replace a file takes the next free numbered name,
// cut so that the folder's file system takes it, and leaves no temporary.
TEST_F(SavedGameFiles, ASaveAsNewNeverReplacesAFile) {
  TableFixture f;
  MidHand(f);
  const std::string longName = std::string(251, 'n') + ".can";
  struct TCase {
    std::string Name, Second, Third;
  };
  const TCase cases[] = {
      {"Ann_Bob.can", "Ann_Bob (2).can", "Ann_Bob (3).can"},
      {longName, std::string(247, 'n') + " (2).can", std::string(247, 'n') + " (3).can"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name.substr(0, 20));
    home.Write(c.Name, "the first lost game");
    std::string path;
    ASSERT_TRUE(SaveGameAsNew(f.Game, home.File(c.Name), path).Ok);
    EXPECT_EQ(path, home.File(c.Second));
    ASSERT_TRUE(SaveGameAsNew(f.Game, home.File(c.Name), path).Ok);
    EXPECT_EQ(path, home.File(c.Third));
    EXPECT_EQ(home.Read(c.Name), "the first lost game");
    TableFixture g;
    ASSERT_TRUE(LoadGame(g.Game, home.File(c.Third)).Ok);
    ExpectSameSavedPosition(f.Game.State(), g.Game.State());
  }
  for (const auto& e : std::filesystem::directory_iterator(home.Dir()))
    EXPECT_EQ(e.path().string().find(".tmp"), std::string::npos) << e.path();
}

// Whatever the two names hold (slashes, "..", control characters), the
// lost-connection file lies in the data folder itself.
TEST(SavedGameNames, APartnersNameNeverLeavesTheDataFolder) {
  TempHome home;
  const std::string names[] = {"..",
                               "../..",
                               "/etc/passwd",
                               "../../.bashrc",
                               "a/../../b",
                               "..\\..\\x",
                               "x\n\r\t\x1b[2J",
                               "\x7f",
                               "",
                               std::string(300, '.')};
  TableFixture f;
  MidHand(f);
  for (const std::string& player : {std::string("Ann"), std::string(".."), std::string()}) {
    for (const std::string& partner : names) {
      SCOPED_TRACE(player + "_" + partner);
      const std::filesystem::path path = LostConnectionSavePath(player, partner);
      EXPECT_EQ(path.parent_path(), home.Dir());
      const std::string name = path.filename().string();
      EXPECT_NE(name, "..");
      for (const char c : name) {
        EXPECT_NE(c, '/');
        EXPECT_GE(static_cast<unsigned char>(c), 0x20);
        EXPECT_NE(static_cast<unsigned char>(c), 0x7F);
      }
      std::string written;
      ASSERT_TRUE(SaveGameAsNew(f.Game, path.string(), written).Ok);
      EXPECT_EQ(std::filesystem::path(written).parent_path(), home.Dir());
      EXPECT_TRUE(std::filesystem::is_regular_file(written));
    }
  }
  EXPECT_EQ(SafeFileName(".."), "_...can");
}

}  // namespace
}  // namespace canasta
