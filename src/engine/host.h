// The engine's presentation host: animation, pauses, painting, message boxes
// and dialogs. What the rest of the program must hear about (moves, deals,
// results, sounds) goes out through IMatchEvents instead. The Qt window
// implements this; tests and the headless tools use a recording host.
//
// No call waits for the screen: the engine has changed its state before it
// asks for a picture, and the host shows the requests in order, later if it
// likes (the window queues them and plays them with timers). The one
// question the engine asks, whether to play on after a match, may be
// answered later through TGame::AnswerPlayOn.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/card_places.h"
#include "engine/cards.h"
#include "engine/match_events.h"
#include "engine/text.h"

namespace canasta {

enum class TMessageKind { Warning, Information, Confirmation, Error };

class IHost {
 public:
  virtual ~IHost() = default;

  // Moves a card picture in a straight line from where it lay to where the
  // engine has put it: both places as the table stood at the request.
  virtual void MoveCardAnimated(const TCard& card, const TTablePlace& from,
                                const TTablePlace& to) = 0;
  virtual void Pause(int32_t milliseconds) = 0;
  // A part of the table changed without a card travelling across it.
  virtual void TableChanged(const TTableChange& change) = 0;
  virtual void RepaintAll() = 0;
  // Whether the table is shown at all: the places of moving cards and of
  // the parts that changed are worked out only for a host that shows them.
  virtual bool ShowsTable() const { return true; }
  virtual void SetBusyCursor(bool busy) = 0;

  // A notice to be read (never a question: the engine asks nothing here).
  virtual void MessageBox(TMessageKind kind, const TText& text) = 0;

  // "Scoring Results" with its "Details >>" view of both six-row tables.
  virtual void ShowScoring(const THandResult& hand) = 0;
  // "Game Over": true for Yes / OK (play on), false for No; nullopt when the
  // answer comes later, through TGame::AnswerPlayOn.
  virtual std::optional<bool> ShowGameOver(const TMatchResult& match) = 0;

  // Status bar: the phase text in normal type, or a hint in red bold with a beep.
  virtual void ShowStatus(const TText& text, bool hint) = 0;
  virtual void SetRulesMenuHint(const TText& hint) = 0;
  virtual void SetUndoEnabled(bool enabled) = 0;
  virtual void SetEndHandButton(bool visible, bool enabled) = 0;
  virtual void ShowWhoDrawsFirst(const TText& text) = 0;

  // The end of a match where the player chose not to play on: the program ends.
  virtual void Quit() = 0;

  // Still showing what the engine asked for: what comes from outside (a
  // click, the partner's message, the computer's next turn) waits.
  virtual bool Presenting() const { return false; }

  // The computer is about to play a turn. A host that lets it think the turn
  // over apart (a window, on a worker thread, so that it stays responsive)
  // takes it and returns true; the match then waits until the host calls
  // TGame::ThoughtOver with this ticket. Headless hosts let it think inside.
  virtual bool ThinkApart(uint32_t /*ticket*/) { return false; }
};

// A host that shows nothing and waits for nothing: OK to every message, no
// to a question or to playing on. For a look ahead on a scratch table and
// for headless play, which override only what they count.
class TSilentHost : public IHost {
 public:
  void MoveCardAnimated(const TCard&, const TTablePlace&, const TTablePlace&) override {}
  void Pause(int32_t) override {}
  void TableChanged(const TTableChange&) override {}
  void RepaintAll() override {}
  bool ShowsTable() const override { return false; }
  void SetBusyCursor(bool) override {}
  void MessageBox(TMessageKind, const TText&) override {}
  void ShowScoring(const THandResult&) override {}
  std::optional<bool> ShowGameOver(const TMatchResult&) override { return false; }
  void ShowStatus(const TText&, bool) override {}
  void SetRulesMenuHint(const TText&) override {}
  void SetUndoEnabled(bool) override {}
  void SetEndHandButton(bool, bool) override {}
  void ShowWhoDrawsFirst(const TText&) override {}
  void Quit() override {}
};

}  // namespace canasta
