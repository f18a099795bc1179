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
constexpr std::array<const char*, 15> CountWords = {
    "no",    "one",  "two", "three",  "four",   "five",     "six",     "seven",
    "eight", "nine", "ten", "eleven", "twelve", "thirteen", "fourteen"};

}  // namespace

int WildcardColumn(const TMasterMove& move) {
  int column = -1;
  for (size_t i = 0; i < move.Cards.size(); ++i) {
    if (RankOf(move.Cards[i].Code) >= 2) return -1;
    const int to = i < move.Columns.size() ? move.Columns[i] : 0;
    if (to < 3 || (column >= 0 && to != column)) return -1;
    column = to;
  }
  return column;
}

std::string YourCards(const std::vector<TCardId>& cards) {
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
  const auto add = [&](int rank, int n) {
    if (n == 1)
      parts.push_back(parts.empty() ? RankWords[rank] : std::string("a ") + RankWords[rank]);
    else if (n > 1)
      parts.push_back(
          std::string(n < static_cast<int>(CountWords.size()) ? CountWords[n] : "many") + " " +
          RankPlurals[rank]);
  };
  for (const auto& [rank, n] : byRank) add(rank, n);
  add(0, wild[0]);
  add(1, wild[1]);
  std::string text = "your ";
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) text += i + 1 == parts.size() ? " and " : ", ";
    text += parts[i];
  }
  return text;
}

std::string CardWords(uint8_t code) {
  const int rank = RankOf(code);
  if (rank == 0) return "the joker";
  return std::string("the ") + RankWords[rank] + " of " + SuitWords[(code - 1) / 13];
}

std::string HintSentence(const TMasterMove& move) {
  using K = TMasterMove::TKind;
  switch (move.Kind) {
    case K::DrawStock:
      return "Hint: draw from the stock";
    case K::TakePile:
      if (move.Cards.empty()) return "Hint: take the discard pile";
      return "Hint: take the discard pile with " + YourCards(move.Cards);
    case K::Meld:
      if (const int column = WildcardColumn(move); column >= 0)
        return "Hint: meld " + YourCards(move.Cards) + " on your " + RankPlurals[column];
      return "Hint: meld " + YourCards(move.Cards);
    case K::GoOut:
      return "Hint: go out: meld " + YourCards(move.Cards);
    case K::Discard:
      return move.Cards.empty() ? "Hint: discard"
                                : "Hint: discard " + CardWords(move.Cards[0].Code);
    case K::DiscardRedThree:
      return move.Cards.empty()
                 ? "Hint: discard a red three"
                 : "Hint: discard " + CardWords(move.Cards[0].Code) + " from your melds";
    case K::EndHand:
      return "Hint: end the hand";
    case K::None:
      break;
  }
  return "No hint now: wait for your turn to draw, or finish taking the pile";
}

}  // namespace canasta
