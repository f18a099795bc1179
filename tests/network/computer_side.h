// A computer level playing the local player of a network peer. The levels
// play only the opponent's side of a game, so each turn runs on a shadow
// game: the peer's table seen from the partner's side, rebuilt the way a
// received LOADGAME rebuilds it. The level's moves, heard as the partner's
// program would send them, leave through the peer's session; the peer's own
// table then takes the shadow's outcome back through the same swap.
#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "computer/computer_player.h"
#include "network/payloads.h"
#include "network/remote_opponent.h"
#include "network_peer.h"

namespace canasta::net::test {

// Hears the shadow's end of hand before it deals the next one.
struct TShadowEvents : IMatchEvents {
  std::function<void(const THandResult&)> OnHandEnded;
  void HandEnded(const THandResult& hand) override {
    if (OnHandEnded) OnHandEnded(hand);
  }
};

// The shadow's table after one of the level's moves; the pile's top card
// may still lie in the level's hand, where the partner has it melded.
struct TTableAfterMove {
  TGameState Table;
  TCard PileTopInHand;
  uint8_t OutOfHand = 0;  // code of a card on its way from the hand to the melds
};

// Empty when the partner's table is the shadow's (both see the level as the
// opponent), else what differs.
inline std::string SameTable(const TGame& partner, const TTableAfterMove& after,
                             const TLayout& layout, bool takingPile) {
  const TGameState& s = after.Table;
  auto melds = [](const TCardPile& pile, const TLayout& l) {
    std::map<std::pair<int, int>, int> c;
    for (int i = 0; i < pile.Count; ++i) ++c[{l.ColumnOfX(pile.Cards[i].X), pile.Cards[i].Code}];
    return c;
  };
  auto order = [](const TCardPile& pile) {
    std::vector<int> codes;
    for (int i = 0; i < pile.Count; ++i) codes.push_back(pile.Cards[i].Code);
    return codes;
  };
  if (order(partner.Stock) != order(s.Stock)) return "stock";
  if (order(partner.DiscardPile) != order(s.DiscardPile)) return "discard pile";
  // The levels unfreeze the pile as they take it, the partner with the rest.
  if (!takingPile && partner.DiscardFrozen != s.DiscardFrozen) return "frozen flag";
  if (Census(partner.Player().Hand) != Census(s.Player().Hand)) return "partner's hand";
  if (melds(partner.Player().Melds, partner.Layout) != melds(s.Player().Melds, layout))
    return "partner's melds";
  TCardCensus levelHand = Census(s.Opponent().Hand);
  if (after.OutOfHand != 0) ++levelHand[after.OutOfHand];
  auto levelMelds = melds(s.Opponent().Melds, layout);
  const TCard top = after.PileTopInHand;
  if (top.Code != 0) {
    // The partner melded the top card at once.
    if (--levelHand[top.Code] == 0) levelHand.erase(top.Code);
    ++levelMelds[{top.Rank, top.Code}];
  }
  if (Census(partner.Opponent().Hand) != levelHand) {
    auto text = [](const TCardCensus& c) {
      std::string t;
      for (const auto& [code, copies] : c)
        t += " " + std::to_string(code) + "x" + std::to_string(copies);
      return t;
    };
    return "level's hand: partner" + text(Census(partner.Opponent().Hand)) + "; level" +
           text(levelHand);
  }
  if (melds(partner.Opponent().Melds, partner.Layout) != levelMelds) return "level's melds";
  // A canasta the top card completes is counted when the level melds it.
  if (top.Code == 0 &&
      (partner.Opponent().MeldStatus.Canastas != s.Opponent().MeldStatus.Canastas ||
       partner.Opponent().MeldStatus.CanastaKind != s.Opponent().MeldStatus.CanastaKind))
    return "level's meld status";
  if (partner.Player().Score != s.Player().Score || partner.Opponent().Score != s.Opponent().Score)
    return "scores";
  return {};
}

class TComputerSide {
 public:
  TComputerSide(uint8_t level, uint64_t seed)
      : Level(level), Shadow(Host, Events, seed), Player(MakeComputerPlayer(level)) {
    TComputerOptions options;
    options.Level = level;
    options.MoveDelay = 0;
    ApplyComputerOptions(Shadow, options);
    Shadow.CheckAfterEveryAction = true;
    // Nobody plays the shadow's opponent: a deal after the shadow's end of
    // hand must not start a turn of its own.
    Shadow.Computer = nullptr;
  }

  uint8_t Level;
  RecordingHost Host;
  TShadowEvents Events;
  TGame Shadow;
  std::unique_ptr<IComputerPlayer> Player;
  // The moves of the last turn, in the order they were sent, and the
  // shadow's table after them (as the hand ended, when it did).
  std::vector<TMove> Moves;
  TGameState Final;
  bool EndedHand = false;
  // The level went out with a table that the partner's going-out test
  // refuses (a column with more wildcards than naturals, say): its own side
  // ends the hand, the partner's does not.
  bool WentOutRefused = false;

  // The cards of the level's hand that its partner has seen: the engine
  // keeps them for a player who takes the pile (all but the top card and
  // the red threes) until they leave the hand.
  TKnownCards KnownAfterTurn(const TKnownCards& before, const TCardPile& pileBefore,
                             const TCardPile& hand) const {
    std::vector<TCard> seen(before.Cards.begin(), before.Cards.begin() + before.Count);
    const bool tookPile = std::any_of(Moves.begin(), Moves.end(), [](const TMove& m) {
      return std::holds_alternative<moves::DrawPileRest>(m);
    });
    if (tookPile)
      for (int i = 0; i + 1 < pileBefore.Count; ++i)
        if (!IsRedThree(pileBefore.Cards[i].Code)) seen.push_back(pileBefore.Cards[i]);
    TCardCensus inHand = Census(hand);
    TKnownCards known;
    for (const TCard& c : seen)
      if (inHand[c.Code] > 0 && known.Count < DeckSize) {
        --inHand[c.Code];
        known.Cards[known.Count++] = c;
      }
    return known;
  }

  // The level's side of Final: its hand, then its melds column by column.
  std::string DescribeFinal() const {
    std::string text = "hand";
    for (int i = 0; i < Final.Opponent().Hand.Count; ++i)
      text += " " + std::to_string(Final.Opponent().Hand.Cards[i].Code);
    text += "; melds";
    for (int column = 0; column < ColumnCount; ++column) {
      std::string cards;
      for (int i = 0; i < Final.Opponent().Melds.Count; ++i)
        if (Shadow.Layout.ColumnOfX(Final.Opponent().Melds.Cards[i].X) == column)
          cards += " " + std::to_string(Final.Opponent().Melds.Cards[i].Code);
      if (!cards.empty())
        text += " [" + std::to_string(column) + ":" + cards + " kind " +
                std::to_string(Final.Opponent().MeldStatus.CanastaKind[column]) + "]";
    }
    return text + "; canastas " + std::to_string(Final.Opponent().MeldStatus.Canastas);
  }

  // Plays the turn of peer's local player; partner is the other peer, whose
  // engine keeps the cards its player took from the pile (public to both).
  // A new hand makes the Expert forget what it remembered. Returns what went
  // wrong, empty when the turn went through.
  std::string PlayTurn(TPeer& peer, TPeer& partnerPeer, bool newHand) {
    const TGame& partner = partnerPeer.Game;
    TGame& g = peer.Game;
    TGame& s = Shadow;
    const TKnownCards knownBefore = g.Player().KnownCards;
    const TCardPile pileBefore = g.DiscardPile;
    s.Rules = g.Rules;
    s.Layout = g.Layout;
    TRemoteOpponent(s).Apply(LoadedGameOf(g, g.Layout));
    // What LOADGAME does not carry.
    s.SetStockExhausted(g.StockExhausted != 0);
    s.Player().KnownCards = partner.Player().KnownCards;
    s.WentOut = WentOutNobody;
    s.OpponentsTurn = 1;
    s.OpponentTurnPhase = OpponentPhaseStart;
    s.SetTurnPhase(PhaseOpponent);
    s.InvariantFailure.clear();
    if (std::string bad = s.CheckInvariants(); !bad.empty())
      return "shadow before the turn: " + bad;

    Moves.clear();
    WentOutRefused = false;
    std::optional<TGameState> ended;
    std::vector<TTableAfterMove> afterMoves;
    s.OpponentMoveMade = [&](const TMove& m) {
      if (ended) return;
      // A move is heard before it is made: the table now is the one the
      // move before left.
      if (!Moves.empty()) {
        // A meld from the hand is heard with its card out of the hand already.
        const auto* meld = std::get_if<moves::Meld>(&m);
        afterMoves.push_back(
            {static_cast<const TGameState&>(s), s.PileTopInHand, meld ? meld->Code : uint8_t{0}});
      }
      Moves.push_back(m);
    };
    Events.OnHandEnded = [&](const THandResult& hand) {
      if (ended) return;
      // The table as the hand ended, before the shadow scored it.
      ended = static_cast<const TGameState&>(s);
      ended->Player().Score -= hand.Player[RowTotal].Value;
      ended->Opponent().Score -= hand.Opponent[RowTotal].Value;
      // The partner ends the hand only on a table its going-out test accepts.
      WentOutRefused = s.WentOut == WentOutOpponent && !s.HasGoneOut(TSide::Opponent);
    };
    if (newHand) Player->NewHand(s);
    Player->ComputerTurn(s);
    s.OpponentMoveMade = nullptr;
    Events.OnHandEnded = nullptr;
    for (const std::string& r : Host.TakeRequests())
      if (r.rfind("message Error", 0) == 0) return "the level complained: " + r;
    if (!s.InvariantFailure.empty()) return "shadow: " + s.InvariantFailure;
    EndedHand = ended.has_value();
    Final = ended ? *ended : static_cast<const TGameState&>(s);
    const TGameState& after = Final;
    if (std::string bad = CheckCardInvariant(after); !bad.empty()) return "shadow after: " + bad;

    // The peer's table becomes the shadow's, seen from its own side again.
    TRemoteOpponent(g).Apply(LoadedGameOf(after, s.Layout));
    g.SetStockExhausted(after.StockExhausted != 0);
    g.Player().MeldValueBeforeTurn = after.Opponent().MeldValueBeforeTurn;
    g.Opponent().MeldValueBeforeTurn = after.Player().MeldValueBeforeTurn;
    g.OpponentsTurn = g.TurnPhase == PhaseOpponent ? 1 : 0;
    g.Player().KnownCards = KnownAfterTurn(knownBefore, pileBefore, g.Player().Hand);
    if (std::string bad = g.CheckInvariants(); !bad.empty()) return "peer after the turn: " + bad;

    // Each move goes to the partner alone (its answers wait for the next
    // pump), and the partner's table must then be the shadow's after it. The
    // last move of a hand that ended is left out: the partner scores it and
    // may deal at once.
    if (!ended && !Moves.empty()) afterMoves.push_back({Final, s.PileTopInHand});
    bool handOver = false, takingPile = false;
    for (size_t i = 0; i < Moves.size(); ++i) {
      handOver = handOver || std::holds_alternative<moves::HandOver>(Moves[i]);
      if (std::holds_alternative<moves::DrawPileTop>(Moves[i])) takingPile = true;
      if (std::holds_alternative<moves::DrawPileRest>(Moves[i])) takingPile = false;
      peer.Session.MoveMade(Moves[i]);
      std::string bytes;
      bytes.swap(peer.Link.Out);
      partnerPeer.Session.Received(bytes);
      if (i >= afterMoves.size()) continue;
      if (std::string diff = SameTable(partner, afterMoves[i], s.Layout, takingPile); !diff.empty())
        return "after move " + std::to_string(i + 1) + " the partner's table differs: " + diff;
    }
    if (!ended) {
      if (!g.OpponentsTurn) return "the level's turn did not pass to the partner";
      return {};
    }
    // The peer ends its own hand, as the player's last move would have.
    if (handOver) g.EndedOnEmptyStock = 1;
    if (!g.CheckEndOfHand()) return "the hand ended in the shadow but not on the peer";
    return {};
  }
};

}  // namespace canasta::net::test
