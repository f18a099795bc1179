// The line protocol from bytes up: framing, the token table, every message's
// fields, the payloads, and every refused input.
#include "network/protocol.h"

#include <gtest/gtest.h>

#include "storage/saved_game.h"
#include "support/fixture.h"
#include "support/laid_out.h"

namespace canasta::net {
namespace {

const std::string FE = "\xFE", FF = "\xFF";

std::vector<TReceived> FeedAll(TFramer& f, std::initializer_list<std::string> reads) {
  std::vector<TReceived> out;
  for (const std::string& r : reads)
    for (TReceived& m : f.Feed(r)) out.push_back(std::move(m));
  return out;
}

const TMessage& Msg(const TReceived& r) {
  return std::get<TMessage>(r);
}

TEST(ProtocolTable, TwentyOneTokensInOrderAndUnknownForAnythingElse) {
  ASSERT_EQ(TokenTable.size(), 21u);
  const char* expected[] = {
      "OK",          "SENDAGAIN",    "QUIT",     "CHAT",         "PLAYERID",
      "DEAL",        "MELD",         "UNDO",     "DISCARD",      "DRAWNEW",
      "DRAWPILETOP", "DRAWPILEREST", "UNDOPILE", "MELDWILDCARD", "DISCARDREDTHREE",
      "PASSDISCARD", "RULES",        "NEWGAME",  "HANDOVER",     "UNKNOWN",
      "LOADGAME"};
  for (int i = 0; i < 21; ++i) {
    EXPECT_EQ(TokenTable[i], expected[i]);
    EXPECT_EQ(static_cast<int>(TokenIndex(expected[i])), i);
  }
  for (const char* other : {"XYZ", "meld", "", "DEAL "})
    EXPECT_EQ(TokenIndex(other), TToken::UNKNOWN) << other;
}

TEST(ProtocolFields, NextFieldStopsAtEitherSeparator) {
  struct Case {
    std::string message, field, rest;
  } cases[] = {
      {"MELD" + FE + "49" + FF, "MELD", "49" + FF},
      {"49" + FF, "49", ""},
      {FE + FF, "", FF},
      {"DRAWNEW", "DRAWNEW", ""},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    std::string_view message = c.message;
    EXPECT_EQ(NextField(message), c.field);
    EXPECT_EQ(message, c.rest);
  }
}

TEST(ProtocolFraming, WholeSplitAndCombinedReads) {
  TFramer f;
  // Two messages in one read.
  auto got = FeedAll(f, {"DRAWNEW" + FE + FF + "MELD" + FE + "49" + FF});
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(Msg(got[0]), TMessage{moves::DrawNew{}});
  EXPECT_EQ(Msg(got[1]), TMessage{moves::Meld{49}});
  // One message split over three reads, the split inside the separators.
  got = FeedAll(f, {"MELDWILD", "CARD" + FE + "53", FE + "10"});
  EXPECT_TRUE(got.empty());
  EXPECT_GT(f.Buffered(), 0u);
  got = FeedAll(f, {FF});
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(Msg(got[0]), (TMessage{moves::MeldWildcard{53, 10}}));
  EXPECT_EQ(f.Buffered(), 0u);
  // An empty payload: the separator is there, nothing follows.
  got = FeedAll(f, {"PASSDISCARD" + FE + FF});
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(Msg(got[0]), TMessage{moves::PassDiscard{}});
}

TEST(ProtocolFraming, AReadEndsOneMessageCarriesMoreAndBeginsAnother) {
  TFramer f;
  EXPECT_TRUE(FeedAll(f, {"ME"}).empty());
  auto got = FeedAll(f, {"LD" + FE + "49" + FF + "DRAWNEW" + FE + FF + "DISC"});
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(Msg(got[0]), TMessage{moves::Meld{49}});
  EXPECT_EQ(Msg(got[1]), TMessage{moves::DrawNew{}});
  EXPECT_EQ(f.Buffered(), 4u);
  got = FeedAll(f, {"ARD", FE + "5" + FF});
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(Msg(got[0]), TMessage{moves::Discard{5}});
  EXPECT_EQ(f.Buffered(), 0u);
}

// A message of many fields (the partner's LOADGAME, or garbage full of
// separators) gives one part per field (BM_FrameManyFields times it).
TEST(ProtocolFraming, AMessageOfManyFieldsIsReadWhole) {
  std::string bytes;
  for (int i = 0; i < 20000; ++i) bytes += "OK" + FE;
  TFramer f;
  const auto got = f.Feed(bytes + FF);
  ASSERT_EQ(got.size(), 20000u);
  for (const TReceived& r : got) ASSERT_EQ(Msg(r), TMessage{TIgnoredToken{TToken::OK}});
}

TEST(ProtocolFraming, EveryMessageSurvivesItsOwnBytes) {
  // A real deal (a shuffled stock) and a real position.
  test::TableFixture shuffled;
  shuffled.Game.BuildDeck();
  const moves::Deal deal = DealOfStock(shuffled.Game.State().Stock, true);
  test::TableFixture fx;
  fx.Game.DealHand(false);
  const TMessage all[] = {
      TPlayerId{"Ann", "415"},
      TChat{"Ann: hello"},
      TRulesMessage{HoyleRules()},
      deal,
      moves::DrawNew{},
      moves::DrawPileTop{},
      moves::DrawPileRest{},
      moves::UndoPile{},
      moves::Meld{49},
      moves::MeldWildcard{53, 10},
      moves::Undo{10, 49},
      moves::Discard{5},
      moves::DiscardRedThree{28},
      moves::PassDiscard{},
      moves::HandOver{},
      moves::NewGame{},
      TLoadGameMessage{LoadedGameOf(fx.Game.State())},
  };
  std::string stream;
  for (const TMessage& m : all) stream += Encode(m);
  // Fed one byte at a time, every message comes out once and unchanged.
  TFramer f;
  std::vector<TReceived> got;
  for (char c : stream)
    for (TReceived& r : f.Feed(std::string_view(&c, 1))) got.push_back(std::move(r));
  ASSERT_EQ(got.size(), std::size(all));
  for (size_t i = 0; i < got.size(); ++i) EXPECT_EQ(Msg(got[i]), all[i]) << i;
}

TEST(ProtocolFraming, WireBytesOfTheExampleTurns) {
  EXPECT_EQ(Encode(TMessage{moves::DrawNew{}}), "DRAWNEW" + FE + FF);
  EXPECT_EQ(Encode(TMessage{moves::Meld{49}}), "MELD" + FE + "49" + FF);
  EXPECT_EQ(Encode(TMessage{moves::MeldWildcard{53, 10}}),
            "MELDWILDCARD" + FE + "53" + FE + "10" + FF);
  EXPECT_EQ(Encode(TMessage{moves::Undo{10, 49}}), "UNDO" + FE + "10" + FE + "49" + FF);
  EXPECT_EQ(Encode(TMessage{TPlayerId{"Bob", "415"}}),
            "PLAYERID" + FE + "Bob" + FE + " " + FE + "415" + FF);
  EXPECT_EQ(Encode(TMessage{TRulesMessage{TRules{}}}),
            "RULES" + FE + "F" + FE + "1" + FE + "1" + FE + "T" + FE + "T" + FE + "T" + FE + "T" +
                FE + "T" + FE + "F" + FE + "F" + FE + "T" + FE + "T" + FE + "F" + FF);
}

TEST(ProtocolFraming, UnknownAndIgnoredTokens) {
  TFramer f;
  auto got = FeedAll(f, {"XYZ" + FE + FF, "UNKNOWN" + FE + FF, "OK" + FE + FF,
                         "SENDAGAIN" + FE + FF, "QUIT" + FE + FF});
  ASSERT_EQ(got.size(), 5u);
  EXPECT_EQ(Msg(got[0]), TMessage{TUnknownToken{"XYZ"}});
  EXPECT_EQ(Msg(got[1]), TMessage{TUnknownToken{"UNKNOWN"}});
  EXPECT_EQ(Msg(got[2]), TMessage{TIgnoredToken{TToken::OK}});
  EXPECT_EQ(Msg(got[3]), TMessage{TIgnoredToken{TToken::SENDAGAIN}});
  EXPECT_EQ(Msg(got[4]), TMessage{TIgnoredToken{TToken::QUIT}});
  // A field that a message leaves unread is read as a token.
  got = FeedAll(f, {"MELD" + FE + "49" + FE + "extra" + FF});
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(Msg(got[1]), TMessage{TUnknownToken{"extra"}});
}

TEST(ProtocolFraming, TextFieldsLoseTheStructuringBytesAndChatIsCut) {
  const std::string name = "An" + FE + "n" + FF;
  EXPECT_EQ(Encode(TMessage{TPlayerId{name, "415"}}),
            "PLAYERID" + FE + "Ann" + FE + " " + FE + "415" + FF);
  const std::string longLine(300, 'x');
  TFramer f;
  auto got = f.Feed(Encode(TMessage{TChat{longLine}}));
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(std::get<TChat>(Msg(got[0])).Line.size(), 255u);
}

TEST(ProtocolRefused, EveryDamagedInputIsRefusedWithItsReason) {
  std::string deal = DealString(moves::Deal{});  // the stock of no cards places nothing
  std::string goodDeal(1, '1');
  for (int i = 1; i <= DeckSize; ++i) goodDeal += static_cast<char>(i);
  std::string twice = goodDeal;
  twice[5] = twice[6];
  std::string zero = goodDeal;
  zero[3] = '\0';
  std::string first = goodDeal;
  first[0] = '2';
  std::vector<std::string> rules = RulesFields(TRules{});
  std::string badRules = "RULES";
  for (size_t i = 0; i < rules.size(); ++i) badRules += FE + (i == 4 ? std::string("X") : rules[i]);
  struct Case {
    std::string bytes;
    TErrorKind kind;
  } cases[] = {
      {"DEAL" + FE + goodDeal.substr(0, 108) + FF, TErrorKind::BadDeal},
      {"DEAL" + FE + goodDeal + "1" + FF, TErrorKind::BadDeal},
      {"DEAL" + FE + twice + FF, TErrorKind::BadDeal},
      {"DEAL" + FE + zero + FF, TErrorKind::BadDeal},
      {"DEAL" + FE + first + FF, TErrorKind::BadDeal},
      {"DEAL" + FE + deal + FF, TErrorKind::BadDeal},
      {"MELD" + FE + "54" + FF, TErrorKind::BadCard},
      {"MELD" + FE + "0" + FF, TErrorKind::BadCard},
      {"DISCARD" + FE + "-1" + FF, TErrorKind::BadCard},
      {"DISCARDREDTHREE" + FE + "99" + FF, TErrorKind::BadCard},
      {"MELD" + FE + "4x" + FF, TErrorKind::BadNumber},
      {"MELD" + FE + FF, TErrorKind::BadNumber},
      {"MELD" + FE + "99999999999999" + FF, TErrorKind::BadNumber},
      {"MELDWILDCARD" + FE + "53" + FE + "14" + FF, TErrorKind::BadColumn},
      {"MELDWILDCARD" + FE + "53" + FF, TErrorKind::BadNumber},
      {"UNDO" + FE + "-3" + FE + "49" + FF, TErrorKind::BadColumn},
      {"UNDO" + FE + "3" + FE + "60" + FF, TErrorKind::BadCard},
      {badRules + FF, TErrorKind::BadRules},
      {"RULES" + FE + "T" + FF, TErrorKind::BadRules},
      {"LOADGAME" + FE + "1 1 20 0 " + FF, TErrorKind::BadLoadGame},
  };
  for (const Case& c : cases) {
    TFramer f;
    const auto got = f.Feed(c.bytes);
    ASSERT_EQ(got.size(), 1u) << c.bytes;
    ASSERT_TRUE(std::holds_alternative<TProtocolError>(got[0])) << c.bytes;
    const TProtocolError& e = std::get<TProtocolError>(got[0]);
    EXPECT_EQ(e.Kind, c.kind) << c.bytes;
    EXPECT_NE(e.Text().English().find("refused"), std::string::npos);
  }
}

TEST(ProtocolRefused, MoreThan64KiBWithoutTerminatorIsABrokenStream) {
  TFramer f;
  EXPECT_TRUE(f.Feed(std::string(MaxMessageBytes - 10, 'A')).empty());
  const auto got = f.Feed(std::string(20, 'A'));
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(std::get<TProtocolError>(got[0]).Kind, TErrorKind::Overflow);
  EXPECT_EQ(f.Buffered(), 0u);
  // What follows is framed afresh.
  const auto next = f.Feed("DRAWNEW" + FE + FF);
  ASSERT_EQ(next.size(), 1u);
  EXPECT_EQ(Msg(next[0]), TMessage{moves::DrawNew{}});
}

TEST(ProtocolDeal, RoundTripOfAShuffledStock) {
  test::TableFixture fx(7);
  fx.Game.BuildDeck();
  for (bool starts : {false, true}) {
    const moves::Deal d = DealOfStock(fx.Game.State().Stock, starts);
    const std::string s = DealString(d);
    ASSERT_EQ(s.size(), 109u);
    EXPECT_EQ(s[0], starts ? '1' : '0');
    std::string error;
    const auto back = ParseDealString(s, error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(*back, d);
    for (int slot = 0; slot < DeckSize; ++slot) {
      EXPECT_EQ(back->Stock[slot].Code, fx.Game.State().Stock.Cards[slot].Code);
      EXPECT_EQ(back->Stock[slot].Deck, fx.Game.State().Stock.Cards[slot].Deck);
    }
  }
}

TEST(ProtocolDeal, TheFirstCardsOfTheCanonicalOrder) {
  // Slot bytes name the two of spades of deck 0 first, the last joker of deck 1 last.
  std::string s(1, '0');
  for (int i = 0; i < DeckSize; ++i) s += static_cast<char>(DeckSize - i);
  std::string error;
  const auto back = ParseDealString(s, error);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->Stock[DeckSize - 1], (TCardId{1, 0}));    // two of spades on top
  EXPECT_EQ(back->Stock[DeckSize - 14], (TCardId{14, 0}));  // two of clubs
  EXPECT_EQ(back->Stock[DeckSize - 53], (TCardId{JokerCode, 0}));
  EXPECT_EQ(back->Stock[0], (TCardId{JokerCode, 1}));
}

TEST(ProtocolRules, ThirteenFieldsRoundTrip) {
  TRules r = HoyleRules();
  r.NumberOfCanastas = 2;
  r.ThreeBlock = true;
  const auto fields = RulesFields(r);
  ASSERT_EQ(fields.size(), 13u);
  EXPECT_EQ(fields[1], "2");
  EXPECT_EQ(fields[8], "T");
  EXPECT_EQ(ParseRulesFields(fields), r);
  // The engine's own rules text carries the same fields.
  std::string joined;
  for (size_t i = 0; i < fields.size(); ++i) joined += (i ? FE : "") + fields[i];
  EXPECT_EQ(joined, RulesString(r));
}

TEST(ProtocolLoadGame, PayloadAsTheStoredFormatAndBackThroughTheLoader) {
  test::TableFixture fx(3);
  fx.Game.DealHand(false);
  SetPosition(fx.Game, [&](TGameState& pos) {
    pos.Player().Score = 1230;
    pos.Opponent().Score = -40;
  });
  // The sections are the saved-game store's own payload, byte for byte.
  const TLoadedGame g = LoadedGameOf(fx.Game.State());
  const auto fields = LoadGameFields(g);
  EXPECT_EQ(fields, LoadGamePayload(fx.Game.State()));
  std::string error;
  const auto back = ParseLoadGameFields(fields, error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(*back, g);
  // A file written and read by the saved-game loader gives the same payload.
  int key = 0;
  const std::string file =
      FormatSavedGame(fx.Game.State(), fx.Game.TableSize.Index, [&] { return key++; });
  const TParsedGame parsed = ParseSavedGame(file, fx.Game.State());
  ASSERT_EQ(parsed.Result, TParsedGame::Ok);
  EXPECT_EQ(LoadedGameOf(parsed.State), g);
}

TEST(ProtocolLoadGame, SectionsWithoutThe108CardsAreRefused) {
  test::TableFixture fx(3);
  fx.Game.DealHand(false);
  const auto good = LoadGameFields(LoadedGameOf(fx.Game.State()));
  std::string error;
  auto damaged = [&](auto change) {
    auto f = good;
    change(f);
    error.clear();
    return !ParseLoadGameFields(f, error) && !error.empty();
  };
  EXPECT_TRUE(damaged([](auto& f) { f.pop_back(); }));
  EXPECT_TRUE(damaged([](auto& f) { f[0] = f[0].substr(0, f[0].size() - 8); }));  // one card short
  EXPECT_TRUE(damaged([](auto& f) { f[2] += f[2]; }));                            // cards twice
  EXPECT_TRUE(damaged([](auto& f) { f[0] = "54 1 20 0 " + f[0]; }));              // no such card
  EXPECT_TRUE(damaged([](auto& f) { f[0][0] = 'x'; }));
  EXPECT_TRUE(damaged([](auto& f) { f[9] = "1 2 3 "; }));
  EXPECT_TRUE(damaged([](auto& f) { f[12] = "0 12 0 0 0 0 "; }));  // no phase 12
  EXPECT_TRUE(damaged([](auto& f) { f[0].pop_back(); }));          // last number without its blank
}

}  // namespace
}  // namespace canasta::net
