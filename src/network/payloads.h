// The payloads of the larger messages: the deal string, the thirteen rule
// values and the LOADGAME sections; each written and read back, and every
// read checked so that nothing unchecked ever indexes a pile.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/moves.h"
#include "engine/rules.h"
#include "engine/state.h"

namespace canasta::net {

// A plain decimal number (an optional minus sign and at most nine digits);
// nullopt for anything else.
std::optional<int32_t> ParseNumber(std::string_view text);

// The deal string: "1"/"0" (the sender's player draws first), then for each
// card in the fixed order (deck 0 then deck 1; spade, club, diamond, heart;
// two .. ace; the deck's two jokers) its stock slot + 1 as one byte.
constexpr size_t DealStringBytes = 1 + DeckSize;
std::string DealString(const moves::Deal& deal);
// nullopt, with the reason in error, unless the text is a whole deal.
std::optional<moves::Deal> ParseDealString(std::string_view text, std::string& error);
// The deal of a full stock as the engine holds it.
moves::Deal DealOfStock(const TCardPile& stock, bool senderStarts);

// The thirteen rule values in canonical order, "T"/"F" or "1"/"2".
std::vector<std::string> RulesFields(const TRules& rules);
std::optional<TRules> ParseRulesFields(const std::vector<std::string>& fields);

// A card as LOADGAME writes it; Column only for wildcards of the meld piles.
struct TWireCard {
  uint8_t Code = 0;
  uint8_t Rank = 0;
  int32_t Points = 0;
  uint8_t Deck = 0;
  int8_t Column = -1;
  bool operator==(const TWireCard&) const = default;
};

// The 13 sections of LOADGAME, in the sender's terms.
enum : int {
  SecStock = 0,
  SecOpponentHand = 1,
  SecDiscardPile = 2,
  SecSavedDiscardPile = 3,
  SecOpponentMelds = 4,
  SecPlayerHand = 5,
  SecPlayerMelds = 6,
  SecSavedPlayerHand = 7,
  SecSavedPlayerMelds = 8,
  PileSections = 9,
  FirstMeldSection = SecOpponentMelds,
  LoadGameSections = 13,
};
struct TLoadedGame {
  std::array<std::vector<TWireCard>, PileSections> Piles;
  // PlayerMeldStatus, OpponentMeldStatus, SavedPlayerMeldStatus (column 0 unused).
  std::array<TMeldStatus, 3> Statuses{};
  uint8_t DiscardFrozen = 0;
  uint8_t TurnPhase = 0;
  uint8_t OpponentTurnPhase = 0;
  int32_t PlayerMeldValue = 0;  // over the columns holding at least three cards
  int32_t PlayerScore = 0;
  int32_t OpponentScore = 0;
  bool operator==(const TLoadedGame&) const = default;
};

TLoadedGame LoadedGameOf(const TGameState& state);
std::vector<std::string> LoadGameFields(const TLoadedGame& game);
// nullopt, with the reason in error, unless all 13 sections read cleanly and
// the six live piles hold the 108 cards exactly once.
std::optional<TLoadedGame> ParseLoadGameFields(const std::vector<std::string>& fields,
                                               std::string& error);

}  // namespace canasta::net
