#include "state_json.h"

#include <cstdio>

namespace canasta::cli {

namespace {

// Appends "key":value pairs with the commas in between.
class JsonObject {
 public:
  explicit JsonObject(std::string& out) : out_(out) { out_ += '{'; }
  ~JsonObject() { out_ += '}'; }
  std::string& Key(const char* name) {
    if (!first_) out_ += ',';
    first_ = false;
    out_ += '"';
    out_ += name;
    out_ += "\":";
    return out_;
  }
  void Int(const char* name, int64_t v) { Key(name) += std::to_string(v); }
  void Bool(const char* name, bool v) { Key(name) += v ? "true" : "false"; }
  void Str(const char* name, const std::string& v) { Key(name) += JsonString(v); }

 private:
  std::string& out_;
  bool first_ = true;
};

void Card(std::string& out, const TCard& c, TPoint at) {
  JsonObject o(out);
  o.Int("Code", c.Code);
  o.Int("Rank", c.Rank);
  o.Int("X", at.X);
  o.Int("Y", at.Y);
  o.Int("Points", c.Points);
  o.Int("FaceUp", c.FaceUp);
  o.Int("Deck", c.Deck);
}

// A pile's cards with the places the layout gives them.
void CardArray(std::string& out, const TPileView& pile, const TLayout& layout) {
  TPilePlaces places;
  PlacePile(pile, layout, places);
  out += '[';
  for (int i = 0; i < pile.Pile->Count; ++i) {
    if (i) out += ',';
    Card(out, pile.Pile->Cards[i], places.At[i]);
  }
  out += ']';
}

// A card the game noted (the taken top card, a card the opponent has seen):
// where it lies now in the player's melds or hand, else the corner.
TPoint WhereItLies(const TGame& g, const TLayout& layout, const TCard& card) {
  for (TPileKind kind : {TPileKind::PlayerMelds, TPileKind::PlayerHand}) {
    const TPileView view = LivePile(g.State(), kind);
    for (int i = 0; i < view.Pile->Count; ++i) {
      const TCard& c = view.Pile->Cards[i];
      if (c.Code == card.Code && c.Deck == card.Deck) return CardPlace(view, layout, i);
    }
  }
  return {};
}

void NotedCards(std::string& out, const TGame& g, const TLayout& layout, const TKnownCards& cards) {
  out += '[';
  for (int i = 0; i < cards.Count; ++i) {
    if (i) out += ',';
    Card(out, cards.Cards[i], WhereItLies(g, layout, cards.Cards[i]));
  }
  out += ']';
}

template <typename Array>
void IntArray(std::string& out, const Array& a) {
  out += '[';
  for (size_t i = 0; i < a.size(); ++i) {
    if (i) out += ',';
    out += std::to_string(static_cast<int64_t>(a[i]));
  }
  out += ']';
}

void MeldStatus(std::string& out, const TMeldStatus& s) {
  JsonObject o(out);
  o.Int("Canastas", s.Canastas);
  IntArray(o.Key("CanastaKind"), s.CanastaKind);
  IntArray(o.Key("NaturalCount"), s.NaturalCount);
}

}  // namespace

std::string JsonString(const std::string& text) {
  std::string out = "\"";
  for (unsigned char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (c < 0x20 || c >= 0x7F) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  return out + "\"";
}

std::string StateJson(const TGame& g, const TLayout& layout,
                      const std::vector<std::string>& requests, const net::TSession* session,
                      const net::TChatAndRules* talk, size_t requestsDropped) {
  std::string out;
  {
    JsonObject o(out);
    // The piles by their index among the nine of saved games.
    const std::pair<const char*, int> piles[] = {
        {"Stock", 0},
        {"DiscardPile", 2},
        {"OpponentHand", 1},
        {"PlayerHand", 5},
        {"OpponentMelds", 4},
        {"PlayerMelds", 6},
        {"SavedDiscardPile", 3},
        {"SavedPlayerHand", 7},
        {"SavedPlayerMelds", 8},
    };
    for (const auto& [name, index] : piles)
      CardArray(o.Key(name), SavedPileView(g.State(), index), layout);
    MeldStatus(o.Key("PlayerMeldStatus"), g.State().Player().MeldStatus);
    MeldStatus(o.Key("OpponentMeldStatus"), g.State().Opponent().MeldStatus);
    MeldStatus(o.Key("SavedPlayerMeldStatus"), g.State().Snapshot.MeldStatus);
    IntArray(o.Key("PlayerMeldCount"), g.State().Player().MeldCount);
    IntArray(o.Key("PlayerHandCount"), g.State().Player().HandCount);
    IntArray(o.Key("OpponentHandCount"), g.State().Opponent().HandCount);
    IntArray(o.Key("OpponentMeldCount"), g.State().Opponent().MeldCount);
    IntArray(o.Key("PlayerMeldRankCount"), g.State().Player().MeldRankCount);
    o.Int("PlayerScore", g.State().Player().Score);
    o.Int("OpponentScore", g.State().Opponent().Score);
    o.Int("OpponentMeldValue", g.State().Opponent().MeldValue);
    o.Int("PlayerMinimumMeld", g.State().PlayerMinimumMeld);
    o.Int("PlayerMeldValueBeforeTurn", g.State().Player().MeldValueBeforeTurn);
    o.Int("OpponentMeldValueBeforeTurn", g.State().Opponent().MeldValueBeforeTurn);
    o.Int("WentOut", g.State().WentOut);
    o.Int("PlayerStarts", g.State().PlayerStarts);
    o.Int("GameInProgress", g.State().GameInProgress);
    o.Int("OpponentsTurn", g.State().OpponentsTurn);
    o.Int("TurnPhase", g.State().Player().TurnPhase);
    o.Int("HintIndex", g.State().HintIndex);
    o.Int("DiscardFrozen", g.State().DiscardFrozen);
    o.Int("TopCardPending", g.State().Player().Turn.TopCardPending);
    o.Int("PileTakingPending", g.State().Player().Turn.PileTakingPending);
    o.Int("HasDrawn", g.State().Player().Turn.HasDrawn);
    o.Int("MayTakePile", g.State().Player().Turn.MayTakePile);
    o.Int("StockDrawsThisTurn", g.State().Player().Turn.StockDrawsThisTurn);
    o.Int("BlackThreesAllowed", g.State().BlackThreesAllowed);
    o.Int("StockExhausted", g.State().StockExhausted);
    o.Int("EndedOnEmptyStock", g.State().EndedOnEmptyStock);
    o.Int("OpponentTurnPhase", g.State().Opponent().TurnPhase);
    o.Int("OpponentCardsShown", g.State().OpponentCardsShown);
    Card(o.Key("TakenTopCard"), g.State().Player().Turn.TakenTopCard,
         WhereItLies(g, layout, g.State().Player().Turn.TakenTopCard));
    o.Int("TakenTopRank", g.State().Player().Turn.TakenTopRank);
    o.Int("MeldCountBeforeTake", g.State().Player().Turn.MeldCountBeforeTake);
    o.Int("RankCountBeforeTake", g.State().Player().Turn.RankCountBeforeTake);
    o.Int("NaturalPairNeeded", g.State().Player().Turn.NaturalPairNeeded);
    NotedCards(o.Key("PlayerKnownCards"), g, layout, g.State().Player().KnownCards);
    o.Str("MeldErrorText", g.State().MeldError.Reason().English());
    o.Int("DiscardPileSpread", g.State().DiscardPileSpread);
    o.Int("OpponentCardsHidden", g.State().OpponentCardsHidden);
    // The player's controls and options.
    o.Int("MouseOption", g.MouseOption);
    o.Int("LastRightClickIndex", g.LastRightClickIndex());
    o.Int("RightClickCount", g.RightClickCount());
    o.Int("KeyboardMode", g.KeyboardMode());
    o.Int("StatusHintShown", g.StatusHintShown());
    o.Int("ComputerLevel", g.ComputerLevel);
    o.Int("Aggressiveness", g.Aggressiveness);
    o.Int("MoveDelay", g.MoveDelay);
    o.Int("WindowSizeIndex", layout.WindowSizeIndex);
    o.Int("UndoCount", static_cast<int64_t>(g.UndoStack().size()));
    {
      JsonObject rules(o.Key("Rules"));
      for (int i = 0; i < RuleCount; ++i) {
        const char* field = RuleTable[i].Field;
        rules.Int(field ? field : "?", GetRule(g.Rules, i));
      }
    }
    if (session) {
      o.Int("NetConnected", session->NetConnected);
      o.Int("NetRole", session->NetRole);
      o.Int("ConnectionState", session->ConnectionState);
      o.Str("ConnectionStateText",
            net::ConnectionStateText(session->ConnectionState, g.OpponentNameText()).English());
      o.Str("OpponentName", g.OpponentName);
      o.Str("NetPlayerName", session->NetPlayerName);
      if (session->OpponentRules) {
        JsonObject rules(o.Key("OpponentRules"));
        for (int i = 0; i < RuleCount; ++i)
          rules.Int(RuleTable[i].Field, GetRule(*session->OpponentRules, i));
      } else {
        o.Key("OpponentRules") += "null";
      }
      o.Int("OpponentTopCardPending", g.OpponentTopCardPending());
      o.Int("Waiting", session->Waiting());
    }
    if (talk) {
      std::string& log = o.Key("ChatLog");
      log += '[';
      for (size_t i = 0; i < talk->Log().Lines().size(); ++i)
        log += (i ? "," : "") + JsonString(talk->Log().Lines()[i]);
      log += ']';
      std::string& rows = o.Key("RuleDifferences");
      rows += '[';
      bool first = true;
      for (const net::TRuleDifference& d : talk->Comparison().Rows()) {
        if (!first) rows += ',';
        first = false;
        JsonObject row(rows);
        row.Str("Rule", d.Rule);
        row.Str("Yours", d.Yours);
        row.Str("Opponents", d.Opponents);
      }
      rows += ']';
      o.Bool("RuleDifferencesShown", talk->DifferencesShown());
    }
    o.Str("StatusText", g.StatusText());
    o.Bool("StatusIsHint", g.StatusIsHint());
    o.Str("HintText", g.State().HintIndex
                          ? HintText(g.State().HintIndex, g.State().MeldError).English()
                          : std::string());
    std::string& r = o.Key("Requests");
    r += '[';
    for (size_t i = 0; i < requests.size(); ++i) {
      if (i) r += ',';
      r += JsonString(requests[i]);
    }
    r += ']';
    o.Int("RequestsDropped", static_cast<int64_t>(requestsDropped));
  }
  return out;
}

}  // namespace canasta::cli
