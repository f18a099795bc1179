// A replayed move's sentence is a text the window translates, and its
// English is the sentence canasta-cli prints: both are made by one function.
#include <gtest/gtest.h>

#include "engine/game.h"
#include "records/hand_replay.h"
#include "records/match_record.h"

namespace canasta {
namespace {

uint8_t Card(const char* name) {
  return ParseCardName(name).value();
}

TEST(MoveText, TheEnglishSentencesAreTheOnesCanastaCliPrints) {
  TGameState state;
  struct Case {
    TMove Move;
    const char* English;
  };
  const Case cases[] = {
      {moves::DrawNew{}, "Ann draws from the stock"},
      {moves::TakePile{}, "Ann takes the discard pile (0 cards, none on top)"},
      {moves::Discard{Card("7S")}, "Ann discards the seven of spades"},
      {moves::Discard{Card("AH")}, "Ann discards the ace of hearts"},
      {moves::Meld{Card("JK")}, "Ann melds a joker"},
      {moves::Meld{Card("QD")}, "Ann melds the queen of diamonds"},
      {moves::MeldWildcards{3}, "Ann melds 3 wildcards"},
      {moves::AddWildcard{6, -1}, "Ann adds a wildcard to the sevens"},
      {moves::FillToCanasta{WildcardCanastaColumn},
       "Ann fills the wildcard canasta to a canasta with wildcards"},
      {moves::UndoAllMelds{}, "Ann takes this turn's melds back"},
      {moves::PassDiscard{}, "Ann passes"},
  };
  for (const Case& c : cases) {
    const TText said = MoveText(state, TSide::Player, c.Move, TText::Verbatim("Ann"));
    EXPECT_EQ(said.English(), c.English);
    EXPECT_EQ(MoveSentence(state, TSide::Player, c.Move, "Ann"), c.English);
    // The sentence's own words are a source the translations hold, the name
    // one of its parts: never one run-time string.
    EXPECT_NE(said.Source(), TText::VerbatimSource) << c.English;
    ASSERT_FALSE(said.Parts().empty()) << c.English;
    EXPECT_EQ(said.Parts()[0].English(), "Ann");
  }
}

TEST(MoveText, ThePileTakenNamesItsCountAndTopCard) {
  TGameState state;
  state.DiscardPile.Cards[0] = MakeCard(Card("5C"), 0);
  state.DiscardPile.Cards[1] = MakeCard(Card("KH"), 1);
  state.DiscardPile.Count = 2;
  const TText said = MoveText(state, TSide::Opponent, moves::TakePile{}, TText(ComputerSideName));
  EXPECT_EQ(said.English(), "Computer takes the discard pile (2 cards, the king of hearts on top)");
  EXPECT_EQ(said.Source(), "%1 takes the discard pile (%2 cards, %3 on top)");
}

}  // namespace
}  // namespace canasta
