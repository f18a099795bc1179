// A headless host: records every request the engine makes and answers
// questions from a queue of scripted answers. Used by the tests and the
// headless tools.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/host.h"
#include "layout/layout.h"

namespace canasta {

// It also listens to the match events (pass it as both), recording sounds,
// moves for the partner and results the same way.
class RecordingHost : public IHost, public IMatchEvents {
 public:
  // Every request, in order, as one short line ("sound Deal", "message
  // Warning: ...", "token DRAWNEW", "scoring 120 -35", ...).
  std::vector<std::string> Requests;
  // Answers for the next questions: "yes", "no" or a text for an input box.
  std::deque<std::string> Answers;
  // When false, animations, pauses and repaints are not recorded (they are
  // many and say little); messages, sounds, tokens and dialogs always are.
  bool RecordPainting = false;

  std::string Status;
  bool StatusIsHint = false;
  std::string RulesMenuHint;
  bool UndoEnabled = false;
  bool EndHandVisible = false, EndHandEnabled = false;
  int Animations = 0;
  bool QuitRequested = false;
  // Set by a test: the host is still showing earlier requests (the engine is busy).
  bool Showing = false;
  bool Presenting() const override { return Showing; }

  // The layout the recorded animations and repaints are given in: the
  // table as a window of that size would show it.
  TLayout Layout;

  void MoveCardAnimated(const TCard& card, const TTablePlace& from, const TTablePlace& to) override;
  void Pause(int32_t milliseconds) override;
  void TableChanged(const TTableChange& change) override;
  void RepaintAll() override;
  void SetBusyCursor(bool) override {}
  void MessageBox(TMessageKind kind, const TText& text) override;
  void ShowScoring(const THandResult& hand) override;
  std::optional<bool> ShowGameOver(const TMatchResult& match) override;

  // The questions the tools' own commands ask (never the engine): a Yes/No
  // recorded as a confirmation message, and an input box.
  bool Ask(const std::string& text);
  std::optional<std::string> InputBox(const std::string& caption, const std::string& prompt,
                                      const std::string& proposed);
  void ShowStatus(const TText& text, bool hint) override;
  void SetRulesMenuHint(const TText& hint) override { RulesMenuHint = hint.English(); }
  void SetUndoEnabled(bool enabled) override { UndoEnabled = enabled; }
  void SetEndHandButton(bool visible, bool enabled) override;
  void ShowWhoDrawsFirst(const TText& text) override;
  void Quit() override;

  // IMatchEvents
  void MoveMade(const TMove& move) override;
  void HandEnded(const THandResult& hand) override;
  void MatchEnded(const TMatchResult& match) override;
  void Sound(TSoundEvent event, int32_t selector) override;

  // Keeps only the newest this many requests (0: all of them): a program
  // that a network partner can flood keeps a tail and counts the rest.
  size_t MaxRequests = 0;
  // Records one request.
  void Note(std::string line);
  // Takes the requests recorded so far; dropped gets how many older ones
  // went since the last take.
  std::vector<std::string> TakeRequests(size_t* dropped = nullptr);

 private:
  void DropOldest();
  size_t dropped_ = 0;
  std::string NextAnswer(const std::string& fallback);
};

const char* SoundEventName(TSoundEvent event);

}  // namespace canasta
