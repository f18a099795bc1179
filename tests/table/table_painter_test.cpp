// The painting rules that can be read back from the picture: pile counts,
// the frozen star, the etched box below a fanned discard pile, the
// opponent's row, the canasta labels and the status-bar figures.
#include "table/table_painter.h"

#include <gtest/gtest.h>

#include "support/laid_out.h"
#include "support/position.h"
#include "table/status_bar.h"
#include "table_test_util.h"

namespace canasta::test {
namespace {

// The table's green. The suspended-painting test compares a painted picture with one filled in
// this colour alone, so it has to agree with the default background of TPaintOptions; TextAt also
// draws its reference text on it.
const QColor Table(0, 128, 0);

// Line height of the font, used to place the stock count, whose bottom edge sits above the stock.
int TextHeight(const QFont& font) {
  return QFontMetrics(font).height();
}

// Top-left corner of a pile count centred on the pile column.
QPoint CountPos(const TLayout& l, const QString& text, int y) {
  // The text is centred on the middle of the first card column, with integer halves rounding down:
  // with a left margin of 10, a card width of 71 and a 13-pixel-wide text, the corner lands at 10
  // + 35 − 6 = 39.
  const QFontMetrics fm(PileCountFont());
  return {l.LeftMargin + l.CardWidth / 2 - fm.horizontalAdvance(text) / 2, y};
}

// One picture: layout size index, cards in the stock and in the discard pile, whether the pile is
// frozen, and the count text expected under the pile.
struct PileCase {
  int size;
  int stock;
  int discard;
  bool frozen;
  const char* discardText;
};

TEST(TablePainter, PileCountsAndFrozenStar) {
  // The cases cover every layout size, an empty stock and an empty discard pile; a frozen pile
  // puts a star before its count.
  const PileCase cases[] = {
      {0, 0, 1, false, "1"}, {1, 50, 7, true, "*7"},  {2, 88, 7, false, "7"},
      {3, 0, 7, true, "*7"}, {3, 107, 0, false, "0"},
  };
  for (const PileCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "size " << c.size << " discard " << c.discardText);
    TTableGame t(c.size);
    t.FillStock(c.stock);
    std::vector<int> codes(c.discard, 20);
    t.FillDiscard(codes);
    SetPosition(t.G(), [&](TGameState& pos) { pos.DiscardFrozen = c.frozen; });
    const QImage image = t.Paint();
    const TLayout& l = t.L();
    const int th = TextHeight(PileCountFont());
    const int M = l.TableMiddle;

    const QString discard = c.discardText;
    // The discard count's top lies three pixels below TableMiddle plus one card height.
    EXPECT_TRUE(
        TextAt(image, CountPos(l, discard, M + l.CardHeight + 3), discard, PileCountFont(), Table));
    // The number alone, where the starred text lies, must not be what is shown.
    if (c.frozen) {
      // mid(1) drops the star, so "*7" becomes "7".
      const QString plain = discard.mid(1);
      // With no slack, only the exact spot where a centred bare number would be drawn is looked
      // at.
      EXPECT_FALSE(TextAt(image, CountPos(l, plain, M + l.CardHeight + 3), plain, PileCountFont(),
                          Table, 0));
    }
    const QString stock = QString::number(c.stock);
    // The stock count's bottom lies CardHeight + 3 pixels above the middle line, so its top is one
    // line height higher still.
    EXPECT_TRUE(TextAt(image, CountPos(l, stock, M - l.CardHeight - 3 - th), stock, PileCountFont(),
                       Table));
    // An empty stock leaves its place bare; otherwise its top card shows its back.
    const QPoint stockCentre(l.LeftMargin + l.CardWidth / 2, l.StockTop + l.CardHeight / 2);
    // FillStock lays deck-0 cards face down, and each fake picture is one plain colour, so the
    // centre shows the deck-0 back colour or, for an empty stock, the table.
    EXPECT_EQ(image.pixelColor(stockCentre), c.stock ? PictureColor(PictureBackDeck0) : Table);
  }
}

// Row of the bottom black line of the etched box, found at x = 1.
int BoxBottom(const QImage& image, const TLayout& l) {
  // The scan starts two rows below the middle line, skipping its black lower row at TableMiddle +
  // 1; −1 means column 1 has no black pixel below it.
  for (int y = l.TableMiddle + 2; y < image.height(); ++y)
    if (image.pixelColor(1, y) == Qt::black) return y;
  return -1;
}

TEST(TablePainter, SpreadPileOfThreeMovesBoxAndCount24PixelsDown) {
  for (int size = 0; size < 4; ++size) {
    SCOPED_TRACE(size);
    TTableGame t(size);
    t.FillStock(40);
    t.FillDiscard({5, 18, 31});
    TPaintResult squaredResult, spreadResult;
    const QImage squared = t.Paint({}, &squaredResult);
    SetPosition(t.G(), [&](TGameState& pos) { pos.DiscardPileSpread = 1; });
    const QImage spread = t.Paint({}, &spreadResult);

    EXPECT_EQ(squaredResult.DiscardSpreadHeight, 0);
    // Two cards are fanned below the first, 12 pixels apart: (3 − 1) × 12 = 24. A squared pile
    // adds nothing.
    EXPECT_EQ(spreadResult.DiscardSpreadHeight, 24);
    const int bottomSquared = BoxBottom(squared, t.L());
    ASSERT_GT(bottomSquared, 0);
    EXPECT_EQ(BoxBottom(spread, t.L()), bottomSquared + 24);
    // The white half of the etched line lies just above the black one.
    EXPECT_EQ(spread.pixelColor(1, bottomSquared + 23), Qt::white);

    // This is the same place as the pile count in the first test; the spread pushes it 24 pixels
    // lower.
    const int countY = t.L().TableMiddle + t.L().CardHeight + 3;
    EXPECT_TRUE(TextAt(squared, CountPos(t.L(), "3", countY), "3", PileCountFont(), Table));
    EXPECT_TRUE(TextAt(spread, CountPos(t.L(), "3", countY + 24), "3", PileCountFont(), Table));

    // Fanned out, every card shows its face 12 pixels below the previous one.
    for (int i = 0; i < 3; ++i) {
      const TCard& c = t.G().State().DiscardPile.Cards[i];
      const TPoint at = PointOf(LayoutOf(t.G()), OnDiscardPile);
      // The picture index is the card code less one; two pixels into each card's top lies the
      // strip the next card leaves uncovered.
      EXPECT_EQ(spread.pixelColor(at.X + 2, at.Y + 12 * i + 2), PictureColor(c.Code - 1));
    }
    // Squared, only the top card shows.
    EXPECT_EQ(squared.pixelColor(t.L().LeftMargin + 2, t.L().DiscardTop + 2), PictureColor(31 - 1));
  }
}

TEST(TablePainter, MiddleLineRunsFromBoxToRightEdge) {
  TTableGame t(1);
  const QImage image = t.Paint();
  const TLayout& l = t.L();
  // The first sample lies one pixel past LeftMargin + CardWidth + 4, where the line begins after
  // the box; the others are at the middle and at the window's last column.
  const int R = l.LeftMargin + l.CardWidth + 4;
  for (int x : {R + 1, l.WindowWidth / 2, l.WindowWidth - 1}) {
    // The middle line is etched: white on TableMiddle, black on the row below.
    EXPECT_EQ(image.pixelColor(x, l.TableMiddle), Qt::white) << x;
    EXPECT_EQ(image.pixelColor(x, l.TableMiddle + 1), Qt::black) << x;
  }
}

// hidden and shown set the position's OpponentCardsHidden and OpponentCardsShown, network makes
// the computer a network player, and faceUp turns the dealt cards; expectFaces says whether faces
// rather than backs are painted.
struct OpponentCase {
  bool hidden, network, faceUp, shown;
  bool expectFaces;
};

TEST(TablePainter, OpponentRowInRankOrderFaceDownAfterLoadAndInNetworkGames) {
  const OpponentCase cases[] = {
      {false, false, true, false, true},    // face up against the computer
      {false, false, true, true, true},     // turned over with Ctrl+F11: 12 pixels apart
      {true, false, true, false, false},    // after loading a game
      {false, true, true, false, false},    // always in a network game
      {false, false, false, false, false},  // cards that are face down
  };
  for (const OpponentCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.hidden << c.network << c.faceUp << c.shown);
    TTableGame t(2);
    TGame& g = t.G();
    if (c.network) g.Reconfigure([](TMatchConfig& config) { config.ComputerLevel = LevelNetwork; });
    SetPosition(g, [&](TGameState& pos) { pos.OpponentCardsShown = c.shown; });
    // Pile order: ace, joker (deck 0), six, joker (deck 1).
    const int codes[] = {13, 53, 5, 53};
    // The second joker comes from deck 1, so face down the two jokers show different back colours
    // and their order can still be checked.
    const int decks[] = {0, 0, 0, 1};
    SetPosition(g, [&](TGameState& pos) {
      for (int i = 0; i < 4; ++i)
        AddCard(pos.Opponent().Hand, TTableGame::Card(codes[i], c.faceUp, decks[i]));
    });
    SetPosition(g, [&](TGameState& pos) { pos.OpponentCardsHidden = c.hidden; });
    const QImage image = t.Paint();

    // Rank order, pile order within a rank: joker, joker, six, ace.
    const int order[] = {1, 3, 2, 0};
    // A shown row fans its cards 12 pixels apart, otherwise 10; two pixels into each step lies the
    // uncovered part of card k.
    const int step = c.shown ? 12 : 10;
    for (int k = 0; k < 4; ++k) {
      const TCard& card = g.State().Opponent().Hand.Cards[order[k]];
      // Faces use picture code − 1; backs use PictureBackDeck0 plus the card's deck.
      const int expected = c.expectFaces ? card.Code - 1 : PictureBackDeck0 + card.Deck;
      EXPECT_EQ(image.pixelColor(t.L().LeftMargin + k * step + 2, 5 + 20), PictureColor(expected))
          << "position " << k;
    }
  }
}

TEST(TablePainter, MeldsAndHandInPileOrderLaterCardsCover) {
  TTableGame t(3);
  TGame& g = t.G();
  const int x = t.L().ColumnX(12);
  SetPosition(g, [&](TGameState& pos) {
    AddCard(pos.Player().Hand, TTableGame::Card(12, true));
    AddCard(pos.Player().Hand, TTableGame::Card(25, true));
    AddCard(pos.Player().Hand, TTableGame::Card(38, false, 1));
  });
  for (int i = 0; i < g.State().Player().Hand.Count; ++i)
    SetPosition(g, [&](TGameState& pos) { pos.Player().Hand.Cards[i].Column = 12; });
  const QImage image = t.Paint();
  // Each card is expected 12 pixels below the one before. The third card is face down from deck 1,
  // so its back, picture 54, shows.
  EXPECT_EQ(image.pixelColor(x + 5, t.L().PlayerHandTop + 12 + 5), PictureColor(11));
  EXPECT_EQ(image.pixelColor(x + 5, t.L().PlayerHandTop + 24 + 5), PictureColor(24));
  EXPECT_EQ(image.pixelColor(x + 5, t.L().PlayerHandTop + 36 + 5), PictureColor(54));
}

TEST(TablePainter, LabelFontIsRegularOnlyAtTheSmallestSizeAndFitsTheCard) {
  for (int size = 0; size < 4; ++size) {
    const TLayout l = ComputeLayout(size);
    const QFont font = CanastaLabelFont(l);
    // The font is regular at size 0 and bold at every larger size.
    EXPECT_EQ(font.bold(), size != 0) << size;
    EXPECT_LE(QFontMetrics(font).horizontalAdvance("Natural"), l.CardWidth - 4) << size;
  }
}

TEST(TablePainter, CanastaLabelsOfBothSides) {
  for (int size : {0, 3}) {
    SCOPED_TRACE(size);
    TTableGame t(size);
    TGame& g = t.G();
    const TLayout& l = t.L();
    // Player: a mixed canasta of five sixes and two wildcards in column 5,
    // a wildcard canasta in column 1; opponent: a natural canasta of tens.
    t.Meld(TSide::Player, 5, {5, 18, 31, 44, 5, 53, 1});
    SetPosition(g, [&](TGameState& pos) {
      // The natural count gives the first number of the second line: 5 naturals of 7 cards make
      // "5/2".
      pos.Player().MeldStatus.CanastaKind[5] = MixedCanasta;
      pos.Player().MeldStatus.NaturalCount[5] = 5;
    });
    t.Meld(TSide::Player, 1, {53, 53, 1, 14, 27, 40, 53});
    SetPosition(g, [&](TGameState& pos) { pos.Player().MeldStatus.CanastaKind[1] = WildCanasta; });
    t.Meld(TSide::Opponent, 9, {9, 22, 35, 48, 9, 22, 35});
    SetPosition(g, [&](TGameState& pos) {
      pos.Opponent().MeldStatus.CanastaKind[9] = NaturalCanasta;
      pos.Opponent().MeldStatus.NaturalCount[9] = 7;
    });
    const QImage image = t.Paint();

    const QFont font = CanastaLabelFont(l);
    const QFontMetrics fm(font);
    const int th = fm.height();
    // Gives the x at which text is centred in a column's card width, plus an extra shift; second
    // lines are expected one pixel right of exact centring.
    auto centred = [&](int column, const QString& text, int extra) {
      return l.ColumnX(column) + (l.CardWidth - fm.horizontalAdvance(text)) / 2 + extra;
    };
    const QColor yellow(Qt::yellow);
    // Top of the player's label box, 15 pixels below the meld cards; the word starts two pixels
    // lower, and the second line starts two more pixels below one line height.
    const int pTop = l.PlayerMeldTop + l.CardHeight + 15;
    EXPECT_TRUE(TextAt(image, {centred(5, "Mixed", 0), l.PlayerMeldTop + l.CardHeight + 17},
                       "Mixed", font, yellow));
    EXPECT_TRUE(TextAt(image, {centred(5, "5/2", 1), l.PlayerMeldTop + l.CardHeight + 19 + th},
                       "5/2", font, yellow));
    EXPECT_TRUE(TextAt(image, {centred(1, "Wild", 0), l.PlayerMeldTop + l.CardHeight + 17}, "Wild",
                       font, yellow));
    EXPECT_TRUE(TextAt(image, {centred(1, "card", 1), l.PlayerMeldTop + l.CardHeight + 19 + th},
                       "card", font, yellow));
    // Just inside the box's corner it is filled yellow; its black sides lie on the card's first
    // and last columns and no further right.
    EXPECT_EQ(image.pixelColor(l.ColumnX(5) + 1, pTop + 1), yellow);
    EXPECT_EQ(image.pixelColor(l.ColumnX(5), pTop + 3), Qt::black);  // the box's outline
    EXPECT_EQ(image.pixelColor(l.ColumnX(5) + l.CardWidth - 1, pTop + 3), Qt::black);
    EXPECT_NE(image.pixelColor(l.ColumnX(5) + l.CardWidth, pTop + 3), Qt::black);

    // The opponent's box lies above its melds and is two text lines high: its top is at −20 − 2
    // line heights, the word at −18 − 2 and the second line at −18 − 1.
    const int oTop = l.OpponentMeldTop - 20 - 2 * th;
    EXPECT_TRUE(TextAt(image, {centred(9, "Natural", 0), l.OpponentMeldTop - 18 - 2 * th},
                       "Natural", font, yellow));
    EXPECT_TRUE(
        TextAt(image, {centred(9, "7", 1), l.OpponentMeldTop - 18 - th}, "7", font, yellow));
    EXPECT_EQ(image.pixelColor(l.ColumnX(9) + 1, oTop + 1), yellow);
    // Sixteen pixels above the melds, below the second line that ends at −18, the box's edge is
    // black.
    EXPECT_EQ(image.pixelColor(l.ColumnX(9) + 1, l.OpponentMeldTop - 16), Qt::black);
    // Columns without a canasta carry no label.
    EXPECT_NE(image.pixelColor(l.ColumnX(7) + 1, pTop + 1), yellow);
  }
}

TEST(TablePainter, NothingButTheTableWhileSuspended) {
  TTableGame t(0);
  t.FillStock(30);
  t.FillDiscard({4});
  TPaintOptions options;
  options.PaintingSuspended = true;
  QImage plain(t.L().WindowWidth, t.L().WindowHeight, QImage::Format_ARGB32_Premultiplied);
  plain.fill(Table);
  // Stock and discard pile are filled, yet the suspended picture must equal the plain table pixel
  // for pixel.
  EXPECT_EQ(t.Paint(options), plain);
}

// Player melds as (column, codes) pairs, the player's score, and the expected meld figure.
struct FigureCase {
  std::vector<std::pair<int, std::vector<int>>> melds;
  int score;
  const char* expected;
};

TEST(StatusFigures, CurrentMeldShowsTheMinimumUntilReached) {
  // The figure is the meld value, followed by the minimum in brackets while the value that counts
  // toward it is short. Two aces add 40 to 30 for "70", but only the three kings count, and 30 is
  // below 50.
  const FigureCase cases[] = {
      {{}, 0, "0 (50)"},
      {{{13, {13, 26, 39}}}, 0, "60"},                       // a first meld of three aces
      {{{12, {12, 25, 38}}}, 0, "30 (50)"},                  // three kings are not enough
      {{{12, {12, 25, 38}}, {13, {13, 26}}}, 0, "70 (50)"},  // two aces do not count yet
      {{{13, {13, 26, 39}}, {2, {28}}}, 0, "60"},            // red threes count nothing
      {{{13, {13, 26, 39}}}, 1500, "60 (90)"},
  };
  for (const FigureCase& c : cases) {
    SCOPED_TRACE(c.expected);
    TTableGame t(2);
    TGame& g = t.G();
    SetPosition(g, [&](TGameState& pos) {
      pos.Player().Score = c.score;
      // The minimum follows the score as MinimumMeld gives it: 50 at 0 and 90 at 1500 in these
      // cases.
      pos.PlayerMinimumMeld = MinimumMeld(c.score);
    });
    for (const auto& [column, codes] : c.melds) t.Meld(TSide::Player, column, codes);
    TPaintResult result;
    t.Paint({}, &result);
    EXPECT_EQ(result.Figures.PlayerMeld, c.expected);

    TStatusBar bar;
    // The status bar must show the same text the painter computed.
    bar.SetFigures(result.Figures);
    EXPECT_EQ(bar.Figure(TStatusBar::PlayerMeld).toStdString(), c.expected);
  }
}

TEST(StatusFigures, OpponentMeldAndBothScores) {
  TTableGame t(1);
  SetPosition(t.G(), [&](TGameState& pos) {
    pos.Opponent().MeldValue = 85;
    pos.Player().Score = 1230;
    pos.Opponent().Score = -40;
  });
  TStatusBar bar;
  // The figures come straight from the shown table without painting; a negative score keeps its
  // minus sign.
  bar.SetFigures(StatusFigures(TShownTable(t.G(), t.L())));
  EXPECT_EQ(bar.Figure(TStatusBar::OpponentMeld), "85");
  EXPECT_EQ(bar.Figure(TStatusBar::PlayerScore), "1230");
  EXPECT_EQ(bar.Figure(TStatusBar::OpponentScore), "-40");
}

TEST(CanastaLabel, WordsAndSecondLines) {
  // A mixed label's second line pairs the naturals with the rest of the total: 6 of 9 gives "6/3".
  // A natural label shows its count, and a wildcard label shows the word "card".
  EXPECT_EQ(CanastaLabel(MixedCanasta, 4, 7).SecondLine, "4/3");
  EXPECT_EQ(CanastaLabel(MixedCanasta, 6, 9).SecondLine, "6/3");
  EXPECT_EQ(CanastaLabel(NaturalCanasta, 8, 8).Word, "Natural");
  EXPECT_EQ(CanastaLabel(NaturalCanasta, 8, 8).SecondLine, "8");
  EXPECT_EQ(CanastaLabel(WildCanasta, 0, 7).Word, "Wild");
  EXPECT_EQ(CanastaLabel(WildCanasta, 0, 7).SecondLine, "card");
  EXPECT_TRUE(CanastaLabel(NoCanasta, 0, 3).Word.empty());
}

}  // namespace
}  // namespace canasta::test
