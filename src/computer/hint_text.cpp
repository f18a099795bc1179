/*
 * Turns cards and moves into English hint text. CountedCards names cards by rank, highest first
 * and wildcards last, and Listed joins the parts with commas and a final "and". CardsByPlace
 * groups a move's cards by the column they go to, and CardsAndPlaces writes each group with its
 * wildcards and where they go. HintSentence picks the sentence for the move's kind and fills in
 * the cards.
 */
#include "computer/hint_text.h"

#include <array>
#include <map>

namespace canasta {

namespace {

// By RankOf: 0 joker, 1 two .. 13 ace.
constexpr std::array<const char*, 14> RankWords = {"joker", "two",   "three", "four", "five",
                                                   "six",   "seven", "eight", "nine", "ten",
                                                   "jack",  "queen", "king",  "ace"};
constexpr std::array<const char*, 14> RankPlurals = {"jokers", "twos",   "threes", "fours", "fives",
                                                     "sixes",  "sevens", "eights", "nines", "tens",
                                                     "jacks",  "queens", "kings",  "aces"};
constexpr std::array<const char*, 4> SuitWords = {"spades", "clubs", "diamonds", "hearts"};
// Counts up to fourteen have a word; larger counts read "many".
constexpr std::array<const char*, 15> CountWords = {
    "no",    "one",  "two", "three",  "four",   "five",     "six",     "seven",
    "eight", "nine", "ten", "eleven", "twelve", "thirteen", "fourteen"};

// "a, b and c".
std::string Listed(const std::vector<std::string>& parts) {
  // "a", "b", "c" give "a, b and c"; one part stands alone and none gives an empty string.
  std::string text;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) text += i + 1 == parts.size() ? " and " : ", ";
    text += parts[i];
  }
  return text;
}

}  // namespace

std::string CountedCards(const std::vector<TCardId>& cards, bool articleFirst) {
  // Descending order puts the highest rank first; ranks 0 and 1 are counted apart so they come
  // last.
  std::map<int, int, std::greater<int>> byRank;
  int wild[2] = {0, 0};  // jokers, twos
  for (const TCardId& c : cards) {
    const int rank = RankOf(c.Code);
    if (rank < 2)
      ++wild[rank];
    else
      ++byRank[rank];
  }
  std::vector<std::string> parts;
  // Only a single card that opens the text without articleFirst goes bare: one king reads "king",
  // two kings and a joker read "two kings and a joker".
  const auto add = [&](int rank, int n) {
    if (n == 1)
      parts.push_back(parts.empty() && !articleFirst ? RankWords[rank]
                                                     : std::string("a ") + RankWords[rank]);
    else if (n > 1)
      parts.push_back(
          std::string(n < static_cast<int>(CountWords.size()) ? CountWords[n] : "many") + " " +
          RankPlurals[rank]);
  };
  for (const auto& [rank, n] : byRank) add(rank, n);
  add(0, wild[0]);
  add(1, wild[1]);
  return Listed(parts);
}

std::string YourCards(const std::vector<TCardId>& cards) {
  return "your " + CountedCards(cards, false);
}

std::vector<THintGroup> CardsByPlace(const TMasterMove& move) {
  std::map<int, THintGroup, std::greater<int>> byColumn;
  for (size_t i = 0; i < move.Cards.size(); ++i) {
    const int rank = RankOf(move.Cards[i].Code);
    // A card past the end of Columns goes to its own rank's column.
    const int column = i < move.Columns.size() ? move.Columns[i] : rank;
    THintGroup& group = byColumn[column];
    group.Column = column;
    (rank < 2 ? group.Wildcards : group.Naturals).push_back(move.Cards[i]);
  }
  std::vector<THintGroup> groups;
  // The wildcard canasta last, after the melds of naturals.
  for (const auto& [column, group] : byColumn)
    if (column != WildcardCanastaColumn) groups.push_back(group);
  if (const auto it = byColumn.find(WildcardCanastaColumn); it != byColumn.end())
    groups.push_back(it->second);
  return groups;
}

std::string CardsAndPlaces(const TMasterMove& move) {
  // Without their columns the cards alone say it.
  if (move.Columns.size() != move.Cards.size()) return YourCards(move.Cards);
  std::vector<std::string> parts;
  for (const THintGroup& g : CardsByPlace(move)) {
    const bool first = parts.empty();
    std::string part;
    if (!g.Naturals.empty()) {
      // Only the opening group goes without an article: "your king", then "a queen".
      part = CountedCards(g.Naturals, !first);
      if (!g.Wildcards.empty()) part += " with " + CountedCards(g.Wildcards, true);
    } else if (g.Column == WildcardCanastaColumn) {
      part = CountedCards(g.Wildcards, !first) + " as a wildcard canasta";
    } else if (g.Column > WildcardCanastaColumn && g.Column < ColumnCount) {
      part = CountedCards(g.Wildcards, !first) + " on your " + RankPlurals[g.Column];
    } else {
      part = CountedCards(g.Wildcards, !first);
    }
    parts.push_back(part);
  }
  return "your " + Listed(parts);
}

std::string CardWords(uint8_t code) {
  const int rank = RankOf(code);
  if (rank == 0) return "the joker";
  // The suit is (code - 1) / 13 in SuitWords' order: code 14 reads "of clubs".
  return std::string("the ") + RankWords[rank] + " of " + SuitWords[(code - 1) / 13];
}

std::string HintSentence(const TMasterMove& move) {
  using K = TMasterMove::TKind;
  switch (move.Kind) {
    case K::DrawStock:
      return "Hint: draw from the stock";
    case K::TakePile:
      if (move.Cards.empty()) return "Hint: take the discard pile";
      return "Hint: take the discard pile with " + CardsAndPlaces(move);
    case K::Meld:
      return "Hint: meld " + CardsAndPlaces(move);
    case K::GoOut:
      return "Hint: go out: meld " + CardsAndPlaces(move);
    case K::Discard:
      return move.Cards.empty() ? "Hint: discard"
                                : "Hint: discard " + CardWords(move.Cards[0].Code);
    case K::DiscardRedThree:
      return move.Cards.empty()
                 ? "Hint: discard a red three"
                 : "Hint: discard " + CardWords(move.Cards[0].Code) + " from your melds";
    case K::EndHand:
      return "Hint: end the hand";
    case K::TakePileBack:
      return "Hint: nothing in your hand completes the taking: click the discard pile to take it "
             "back (it costs " +
             std::to_string(UndoPilePenalty) + " points)";
    case K::None:
      break;
  }
  // TMasterMove::TKind::None and any kind the switch does not return for end here.
  return "No hint now: wait for your turn to draw, or finish taking the pile";
}

}  // namespace canasta
