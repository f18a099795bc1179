// The engine's texts in English: markers filled once, in one pass, so that
// files, the wire and canasta-cli carry exactly the sentences they always did.
#include "engine/text.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "engine/game.h"

namespace canasta {
namespace {

// A source in a string would dangle once the string is gone: only literals
// (and views of them) are sources; a run-time text is an argument.
static_assert(!std::is_constructible_v<TText, std::string>);
static_assert(!std::is_constructible_v<TText, const std::string&, std::string>);
static_assert(std::is_constructible_v<TText, const char*, std::string>);

TEST(Text, EnglishFillsTheMarkers) {
  struct Case {
    TText text;
    const char* english;
  };
  const Case cases[] = {
      {TText("You have already drawn"), "You have already drawn"},
      {TText("It's %1's turn", "Ann"), "It's Ann's turn"},
      {TText("Congratulations %1! You beat %2.", "Ann", "Bob"),
       "Congratulations Ann! You beat Bob."},
      // A name that holds a marker stays as typed: one pass only.
      {TText("%1 passes the discard.", "50%2 off"), "50%2 off passes the discard."},
      {TText("Too bad, %1, %2 beat you.", "%2", "%1"), "Too bad, %2, %1 beat you."},
      // Percent signs that are no markers stay.
      {TText("100% sure, %3 is no marker"), "100% sure, %3 is no marker"},
      {TText::Verbatim("Start a new game"), "Start a new game"},
      {TText(), ""},
  };
  for (const Case& c : cases) EXPECT_EQ(c.text.English(), c.english) << c.text.Source();
}

// Messages built from texts: each part fills its marker once, sentences
// join with a space and messages with an empty line, empty parts left out.
TEST(Text, ComposedTextsPutEachPartInItsPlace) {
  const TText saved("The game has been saved as %1", "/home/ann/Ann_Bob.can");
  std::vector<TText> twelve;
  for (int i = 1; i <= 12; ++i) twelve.push_back(TText::Verbatim(std::to_string(i)));
  struct Case {
    TText text;
    const char* english;
  };
  const Case cases[] = {
      {TText::Composed("The connection has been lost (%1).", {TText("broken stream")}),
       "The connection has been lost (broken stream)."},
      // A part's own text is never read for markers again.
      {TText::Composed("%2, then %1", {TText::Verbatim("a %2"), TText("b %1", "x")}),
       "b x, then a %2"},
      {TText::Sentences({TText("Connection to %1 lost.", "Bob"), saved}),
       "Connection to Bob lost. The game has been saved as /home/ann/Ann_Bob.can"},
      {TText::Sentences({TText("Connection to %1 lost.", "Bob"), TText()}),
       "Connection to Bob lost."},
      {TText::Sentences({}), ""},
      {TText::Paragraphs({TText("one"), TText(), TText("two"), TText("three")}),
       "one\n\ntwo\n\nthree"},
      {TText::Sentences(twelve), "1 2 3 4 5 6 7 8 9 10 11 12"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.text.English(), c.english) << c.text.Source();
  // A copy shares its parts and reads the same.
  const TText copy = cases[2].text;
  EXPECT_EQ(copy.English(), cases[2].english);
}

// The status text keeps its buffer: writing a shorter text over a longer one
// leaves nothing of the longer behind.
TEST(Text, EnglishIntoOverwrites) {
  std::string out = "a much longer text that was there before";
  TText("It's %1's turn", "Bo").EnglishInto(out);
  EXPECT_EQ(out, "It's Bo's turn");
}

// Each meld error's reason, and the hint that refuses the discard with it,
// read as the reason alone behind the hint's opening.
TEST(Text, DiscardHintIsTheOpeningAndTheReason) {
  const TMeldError errors[] = {
      {MeldErrorNone},        {MeldErrorCanastaToGoOut, 1},   {MeldErrorCanastasToGoOut, 2},
      {MeldErrorShortColumn}, {MeldErrorFirstMeld, 120, 115}, {MeldErrorTooManyWildcards},
      {MeldErrorBlackThrees}, {MeldErrorWildcardCanasta},     {MeldErrorTopCard}};
  for (const TMeldError& e : errors)
    EXPECT_EQ(e.DiscardHint().English(), "Discarding is not possible now: " + e.Reason().English())
        << int(e.Kind);
  EXPECT_EQ(TMeldError({MeldErrorFirstMeld, 120, 115}).Reason().English(),
            "your first meld must be at least 120 points (currently 115 points)");
}

}  // namespace
}  // namespace canasta
