// One full repaint of a busy table at 1280 x 1024: both hands, melds in
// every column with canasta labels, a fanned discard pile and the stock.
// The goal is at most 2 ms (median) on the development machine. The table
// colour is filled in each time, as the widget does before painting.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <cstdlib>

#include "engine/game.h"
#include "harness/recording_host.h"
#include "layout/table_input.h"
#include "storage/settings_store.h"
#include "table/card_pictures.h"
#include "table/table_painter.h"

namespace canasta {
namespace {

QApplication& App() {
  static int argc = 1;
  static char name[] = "canasta-gui-bench";
  static char* argv[] = {name, nullptr};
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static QApplication app(argc, argv);
  return app;
}

TCard Placed(int code, bool faceUp, int deck = 0) {
  TCard c = MakeCard(static_cast<uint8_t>(code), static_cast<uint8_t>(deck));
  c.FaceUp = faceUp;
  return c;
}

// A face-up card in a column of a hand or meld pile.
TCard InColumn(int code, int column) {
  TCard c = Placed(code, true);
  c.Column = static_cast<uint8_t>(column);
  return c;
}

// Cards are placed as the engine would lay them out; the 108-card count
// does not matter for painting.
void FillBusyTable(TGame& g) {
  TGameState s = g.State();
  for (int i = 0; i < 30; ++i) AddCard(s.Stock, Placed(1 + i, false));
  for (int i = 0; i < 12; ++i) AddCard(s.DiscardPile, Placed(14 + i, true));
  s.DiscardPileSpread = 1;
  s.DiscardFrozen = 1;
  for (int i = 0; i < 22; ++i) AddCard(s.Opponent().Hand, Placed(1 + (i * 7) % 53, true, i % 2));
  for (int column = 1; column < ColumnCount; ++column) {
    const int cards = 3 + column % 6;
    for (int i = 0; i < cards; ++i) {
      const int code = column == 1 ? 53 : column;
      AddCard(s.Player().Melds, InColumn(code, column));
      AddCard(s.Opponent().Melds, InColumn(code + 13, column));
    }
    if (cards >= 7) {
      s.Player().MeldStatus.CanastaKind[column] = column == 1 ? WildCanasta : MixedCanasta;
      s.Player().MeldStatus.NaturalCount[column] = 5;
      s.Opponent().MeldStatus.CanastaKind[column] = NaturalCanasta;
      s.Opponent().MeldStatus.NaturalCount[column] = static_cast<uint8_t>(cards);
    }
  }
  for (int i = 0; i < 26; ++i) {
    const int code = 1 + (i * 5) % 52;
    const int column = RankOf(static_cast<uint8_t>(code));
    AddCard(s.Player().Hand, InColumn(code, column));
  }
  g.LoadPosition(s);
}

void BM_FullRepaintBusyTable(benchmark::State& state) {
  App();
  RecordingHost host;
  TGame game(host, host, 1);
  host.Layout = ComputeLayout(3);
  SetTableLayout(game, host.Layout);
  FillBusyTable(game);

  TCardPictures pictures;
  const std::array<TCardBack, 2> backs{};
  pictures.Load(3, 1.0, backs);
  const TPictureSource source = [&](int i) -> const QPixmap& { return pictures.Picture(i); };

  QImage image(1280, 1024, QImage::Format_ARGB32_Premultiplied);
  TPaintOptions options;
  for (auto _ : state) {
    // A full repaint fills the table colour first, as the widget does.
    image.fill(options.Background);
    QPainter painter(&image);
    const TPaintResult result =
        PaintTable(painter, TShownTable(game, host.Layout), source, options);
    painter.end();
    benchmark::DoNotOptimize(result.DiscardSpreadHeight);
  }
}
BENCHMARK(BM_FullRepaintBusyTable)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace canasta
