/*
 * Turns a Master hint into the sentence the status bar shows. When the default locale is English
 * or C, the engine's own English words (HintSentence, CardsAndPlaces, CardWords) are used
 * unchanged; otherwise each phrase goes through the "Hint" translation context, naming cards by
 * rank, and by rank and suit for a single discarded card. ShortHintWords replaces the card list of
 * a meld or taking with a count of the marked cards, and SayHint picks it only when the whole
 * sentence does not fit the bar.
 */
#include "table/hint_words.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

#include "computer/hint_text.h"
#include "table/status_bar.h"

namespace canasta {

namespace {

QString Tr(const char* text) {
  return QCoreApplication::translate("Hint", text);
}

// QLocale() is the default locale; the C locale counts as English.
bool English() {
  return QLocale().language() == QLocale::English || QLocale().language() == QLocale::C;
}

// By RankOf: 0 joker, 1 two .. 13 ace.
const char* const RankNames[] = {
    QT_TRANSLATE_NOOP("Hint", "joker"), QT_TRANSLATE_NOOP("Hint", "two"),
    QT_TRANSLATE_NOOP("Hint", "three"), QT_TRANSLATE_NOOP("Hint", "four"),
    QT_TRANSLATE_NOOP("Hint", "five"),  QT_TRANSLATE_NOOP("Hint", "six"),
    QT_TRANSLATE_NOOP("Hint", "seven"), QT_TRANSLATE_NOOP("Hint", "eight"),
    QT_TRANSLATE_NOOP("Hint", "nine"),  QT_TRANSLATE_NOOP("Hint", "ten"),
    QT_TRANSLATE_NOOP("Hint", "jack"),  QT_TRANSLATE_NOOP("Hint", "queen"),
    QT_TRANSLATE_NOOP("Hint", "king"),  QT_TRANSLATE_NOOP("Hint", "ace")};
const char* const SuitNames[] = {
    QT_TRANSLATE_NOOP("Hint", "spades"), QT_TRANSLATE_NOOP("Hint", "clubs"),
    QT_TRANSLATE_NOOP("Hint", "diamonds"), QT_TRANSLATE_NOOP("Hint", "hearts")};

// Suits go by (code - 1) / 13: code 27 gives 26 / 13 = 2, "diamonds". Rank 0 returns "joker"
// alone, with no suit.
QString Card(uint8_t code) {
  if (English()) return QString::fromStdString(CardWords(code));
  const int rank = RankOf(code);
  if (rank == 0) return Tr(RankNames[0]);
  return QCoreApplication::translate("Hint", "%1 of %2")
      .arg(Tr(RankNames[rank]), Tr(SuitNames[(code - 1) / 13]));
}

// The cards by the meld they go to; wildcards say which.
QString PlacedCards(const TMasterMove& move) {
  if (English()) return QString::fromStdString(canasta::CardsAndPlaces(move));
  // Places are only named when every card has a column; otherwise each group is just its rank
  // names.
  const bool placed = move.Columns.size() == move.Cards.size();
  QStringList groups;
  for (const THintGroup& g : CardsByPlace(move)) {
    QStringList names;
    // Naturals come first, then wildcards, each named by rank only.
    for (const auto* cards : {&g.Naturals, &g.Wildcards})
      for (const TCardId& c : *cards) names << Tr(RankNames[RankOf(c.Code)]);
    QString part = names.join(", ");
    // Naturals need no place, their rank says it; wildcards are told where they go: the wildcard
    // canasta, or a natural meld whose column index is also its rank, so RankNames[g.Column] names
    // it.
    if (placed && !g.Wildcards.empty() && g.Column == WildcardCanastaColumn)
      part = QCoreApplication::translate("Hint", "%1 as a wildcard canasta").arg(part);
    else if (placed && !g.Wildcards.empty() && g.Column > WildcardCanastaColumn &&
             g.Column < ColumnCount)
      part = QCoreApplication::translate("Hint", "%1 onto your meld of %2")
                 .arg(part, Tr(RankNames[g.Column]));
    groups << part;
  }
  // Names within a group are joined by ", ", groups by "; ".
  return QCoreApplication::translate("Hint", "your cards: %1").arg(groups.join("; "));
}

}  // namespace

QString HintWords(const TMasterMove& move) {
  // English word for word as canasta-cli says it.
  if (English()) return QString::fromStdString(HintSentence(move));
  using K = TMasterMove::TKind;
  // Each kind has its own sentence; cases that break out end at the "No hint now" text below.
  switch (move.Kind) {
    case K::DrawStock:
      return QCoreApplication::translate("Hint", "Hint: draw from the stock");
    case K::TakePile:
      if (move.Cards.empty())
        return QCoreApplication::translate("Hint", "Hint: take the discard pile");
      return QCoreApplication::translate("Hint", "Hint: take the discard pile with %1")
          .arg(PlacedCards(move));
    case K::Meld:
      return QCoreApplication::translate("Hint", "Hint: meld %1").arg(PlacedCards(move));
    case K::GoOut:
      return QCoreApplication::translate("Hint", "Hint: go out: meld %1").arg(PlacedCards(move));
    case K::Discard:
      // A discard without a named card has nothing to say and falls to the "No hint now" text.
      if (move.Cards.empty()) break;
      return QCoreApplication::translate("Hint", "Hint: discard %1").arg(Card(move.Cards[0].Code));
    case K::DiscardRedThree:
      if (move.Cards.empty()) break;
      return QCoreApplication::translate("Hint", "Hint: discard %1 from your melds")
          .arg(Card(move.Cards[0].Code));
    case K::EndHand:
      return QCoreApplication::translate("Hint", "Hint: end the hand");
    case K::TakePileBack:
      // UndoPilePenalty fills %1, so the sentence shows the points taking the pile back costs.
      return QCoreApplication::translate("Hint",
                                         "Hint: nothing in your hand completes the taking: click "
                                         "the discard pile to take it back (it costs %1 points)")
          .arg(UndoPilePenalty);
    case K::None:
      break;
  }
  // Reached by None and by a discard of either kind that names no card.
  return QCoreApplication::translate(
      "Hint", "No hint now: wait for your turn to draw, or finish taking the pile");
}

QString ShortHintWords(const TMasterMove& move) {
  // n is how many cards the move names, the same cards the table rings.
  const int n = static_cast<int>(move.Cards.size());
  using K = TMasterMove::TKind;
  switch (move.Kind) {
    case K::TakePile:
      return QCoreApplication::translate("Hint",
                                         "Hint: take the discard pile with the %1 marked cards")
          .arg(n);
    case K::Meld:
      return QCoreApplication::translate("Hint", "Hint: meld the %1 marked cards").arg(n);
    case K::GoOut:
      return QCoreApplication::translate("Hint", "Hint: go out: meld the %1 marked cards").arg(n);
    // Every other kind has no card list to shorten, so its whole sentence is used.
    default:
      return HintWords(move);
  }
}

void SayHint(TStatusBar& bar, const TMasterMove& move) {
  const QString words = HintWords(move);
  // The whole sentence always goes as the second argument, even when the short one is shown.
  bar.ShowAside(bar.Fits(words) ? words : ShortHintWords(move), words);
}

QString ThinkingWords() {
  return QCoreApplication::translate("Hint", "Thinking...");
}

}  // namespace canasta
