// Helpers for the table tests: plain-coloured card pictures whose colour
// tells which picture was drawn, a game with a chosen layout, piles filled in
// a line, finding a text in a painted picture and waiting for the event loop.
#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTest>
#include <QTimer>
#include <array>
#include <functional>
#include <memory>

#include "engine/game.h"
#include "harness/recording_host.h"
#include "harness/simple_opponent.h"
#include "support/laid_out.h"
#include "support/position.h"
#include "table/table_painter.h"

namespace canasta::test {

inline QColor PictureColor(int index) {
  if (index == PictureBackDeck0) return QColor(10, 10, 250);
  if (index == PictureBackDeck0 + 1) return QColor(10, 250, 250);
  return QColor(250, 4 * index, 10);
}

struct TFakePictures {
  std::array<QPixmap, 55> Pixmaps;
  explicit TFakePictures(const TLayout& l) {
    for (int i = 0; i < 55; ++i) {
      Pixmaps[i] = QPixmap(l.CardWidth, l.CardHeight);
      Pixmaps[i].fill(PictureColor(i));
    }
  }
  TPictureSource Source() const {
    return [this](int i) -> const QPixmap& { return Pixmaps.at(i); };
  }
};

// A game whose piles the test fills directly.
struct TTableGame {
  RecordingHost Host;
  std::unique_ptr<TGame> Game;
  explicit TTableGame(int sizeIndex = 3) {
    Game = std::make_unique<TGame>(Host, Host, 1);
    Game->Reconfigure([&](TMatchConfig& config) { config.Computer = &SimpleOpponent(); });
    LayOut(*Game, ComputeLayout(sizeIndex));
  }
  TGame& G() { return *Game; }
  const TLayout& L() { return LayoutOf(*Game); }

  static TCard Card(int code, bool faceUp, int deck = 0) {
    TCard c = MakeCard(static_cast<uint8_t>(code), static_cast<uint8_t>(deck));
    c.FaceUp = faceUp ? 1 : 0;
    return c;
  }
  void FillStock(int count, int deck = 0) {
    SetPosition(G(), [&](TGameState& pos) { pos.Stock.Count = 0; });
    SetPosition(G(), [&](TGameState& pos) {
      for (int i = 0; i < count; ++i) AddCard(pos.Stock, Card(1 + i % 52, false, deck));
    });
  }
  void FillDiscard(const std::vector<int>& codes) {
    SetPosition(G(), [&](TGameState& pos) { pos.DiscardPile.Count = 0; });
    SetPosition(G(), [&](TGameState& pos) {
      for (int code : codes) AddCard(pos.DiscardPile, Card(code, true));
    });
  }
  // A meld column of the side (a canasta lies squared once the test
  // records it in the meld status).
  void Meld(TSide side, int column, const std::vector<int>& codes) {
    SetPosition(G(), [&](TGameState& pos) {
      for (int code : codes) {
        TCard c = Card(code, true);
        PutInColumn(c, column);
        AddCard(pos.Side(side).Melds, c);
      }
    });
  }

  QImage Paint(const TPaintOptions& options = {}, TPaintResult* result = nullptr) {
    TFakePictures pictures(L());
    return PaintWith(pictures.Source(), options, result);
  }
  QImage PaintWith(const TPictureSource& source, const TPaintOptions& options = {},
                   TPaintResult* result = nullptr) {
    QImage image(L().WindowWidth, L().WindowHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(options.Background);
    QPainter p(&image);
    TPaintResult r = PaintTable(p, TShownTable(G(), L()), source, options);
    p.end();
    if (result) *result = r;
    return image;
  }
};

// Whether text, drawn in font on background with its top-left corner at
// topLeft (within slack pixels to the left or right), appears in image.
inline bool TextAt(const QImage& image, QPoint topLeft, const QString& text, const QFont& font,
                   const QColor& background, int slack = 2) {
  const QFontMetrics fm(font);
  const QSize size(fm.horizontalAdvance(text), fm.height());
  QImage ref(size, QImage::Format_ARGB32_Premultiplied);
  ref.fill(background);
  {
    QPainter p(&ref);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(0, fm.ascent(), text);
  }
  for (int dx = -slack; dx <= slack; ++dx) {
    const QPoint at = topLeft + QPoint(dx, 0);
    if (image.copy(QRect(at, size)) == ref) return true;
  }
  return false;
}

// Runs the event loop until done() holds or timeoutMs passes.
inline bool WaitUntil(const std::function<bool()>& done, int timeoutMs = 3000) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > timeoutMs) return false;
    QTest::qWait(10);
  }
  return true;
}

// Calls act with the modal dialog of type T as soon as it is open.
template <class T>
void WhenModal(std::function<void(T*)> act) {
  auto* timer = new QTimer(qApp);
  QObject::connect(timer, &QTimer::timeout, [timer, act] {
    if (auto* w = qobject_cast<T*>(QApplication::activeModalWidget())) {
      timer->stop();
      timer->deleteLater();
      act(w);
    }
  });
  timer->start(10);
}

}  // namespace canasta::test
