// The headless game session behind canasta-cli: one TGame with a recording
// host and an in-memory settings store, driven by text commands.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/match_event_hub.h"
#include "harness/recording_host.h"
#include "layout/table_input.h"
#include "link_choice.h"
#include "net_link.h"
#include "network/chat_and_rules.h"
#include "network/session.h"
#include "records/match_recorder.h"
#include "records/records.h"
#include "storage/settings_store.h"

#ifdef CANASTA_CLI_XMPP
#include <QCoreApplication>

#include "xmpp/xmpp_account_qt.h"
#include "xmpp/xmpp_link_qt.h"
#endif

namespace canasta::cli {

// The commands whose answer is several lines, the first saying how many follow.
bool MultiLineAnswer(const std::string& command);

class TCli {
 public:
  // `state` shows at most this many requests since the last `state`; older
  // ones are counted in RequestsDropped (a partner can flood warnings).
  static constexpr size_t MaxKeptRequests = 10000;

  explicit TCli(uint64_t seed);

  // Runs one command line and returns its answer, always one line ("ok",
  // the state JSON, a value, which may be empty, or "error: ..."); a blank
  // or comment line has no answer.
  std::optional<std::string> Execute(const std::string& line);
  bool QuitRequested() const { return quit_; }

  using Args = std::vector<std::string>;
  struct TCommand {
    const char* Name;
    const char* Usage;
    bool NeedsHand;  // refused before the first deal
    std::string (TCli::*Run)(const Args& args);
  };

  // Commands, run through the command table (args[0] is the command word).
  std::string New(const Args& a);
  std::string Deal(const Args& a);
  std::string Deck(const Args& a);
  std::string Starter(const Args& a);
  std::string Rule(const Args& a);
  std::string Option(const Args& a);
  std::string Size(const Args& a);
  std::string Click(const Args& a);
  std::string KeyCommand(const Args& a);
  std::string Stock(const Args& a);
  std::string Pile(const Args& a);
  std::string Meld(const Args& a);
  std::string Discard(const Args& a);
  std::string Wild(const Args& a);
  std::string Undo(const Args& a);
  std::string UndoAll(const Args& a);
  std::string EndHand(const Args& a);
  std::string Answer(const Args& a);
  std::string Opponent(const Args& a);
  std::string Random(const Args& a);
  std::string State(const Args& a);
  // The Master's advice for the player, as the window's status bar says it.
  std::string Hint(const Args& a);
  std::string Check(const Args& a);
  std::string Level(const Args& a);
  std::string NotYet(const Args& a);
  // Network play (net_commands.cpp).
  std::string Net(const Args& a);
  // The chat line and the rule differences (net_commands.cpp).
  std::string Chat(const Args& a);
  std::string Differences(const Args& a);
  std::string Adopt(const Args& a);
  // Play over XMPP: the account, contacts, invitations, lobby (xmpp_commands.cpp).
  std::string Xmpp(const Args& a);
  std::string Get(const Args& a);
  // Saved games (saved_game_commands.cpp).
  std::string SaveFile(const Args& a);
  std::string LoadFile(const Args& a);
  // The kept match records (record_commands.cpp): the list, a hand
  // replayed move by move, and the Master's review of a hand's decisions.
  std::string Matches(const Args& a);
  std::string Replay(const Args& a);
  std::string Review(const Args& a);
  // The upgrade check against the web site (upgrade_command.cpp).
  std::string Upgrade(const Args& a);
  std::string Help(const Args& a);
  std::string Quit(const Args& a);

 private:
  // The one place that picks the computer player of a level. Until a level
  // is configured the engine's simple opponent plays (draws, melds nothing,
  // discards its first card), which keeps scripted sessions short.
  IComputerPlayer* ComputerForLevel(int level);

  // One command of the table, its arguments as it takes them.
  std::string RunCommand(const TCommand& command, const std::string& line, const Args& args);
  void ClickAt(TMouseButton button, TShiftState shift, int32_t x, int32_t y);
  // The table's input at the layout of the size chosen (the recording
  // host's, which gives the recorded animations and repaints in it).
  TTableInput Input() { return TTableInput(game_, host_.Layout); }
  int FirstHandCard(int code) const;

  // The records' prompts and tables, answered and noted by the recording
  // host: "input ..." from the answer queue, "highscores LEVEL TYPE PLACE".
  class TRecordsUi : public IRecordsUi {
   public:
    explicit TRecordsUi(RecordingHost& host) : host_(host) {}
    std::optional<std::string> AskName(const std::string& caption, const std::string& prompt,
                                       const std::string& proposed) override;
    void ShowHighscores(int level, int type, int boldPlace) override;

   private:
    RecordingHost& host_;
  };

  RecordingHost host_;
  SettingsStore settings_{""};
  TMatchEventHub events_;  // the recording host, the records and the network session listen
  TRecordsUi recordsUi_{host_};
  TRecords records_{settings_, recordsUi_, events_};
  TGame game_;
  TMatchRecorder matchRecorder_;  // every match played here, in the data folder
  TPosixLink link_;
  TLinkChoice links_{link_};      // the session's link: TCP, or XMPP once invited
  net::TChatAndRules sessionUi_;  // the chat lines and the rule comparison
  net::TSession session_;
  std::unique_ptr<IComputerPlayer> computer_;
  bool dealt_ = false;
  bool quit_ = false;
  uint64_t randomSeed_ = 1;

  // Runs the socket (or the XMPP account's) events for ms milliseconds.
  void RunNetwork(int32_t ms);
#ifdef CANASTA_CLI_XMPP
  // The Qt side of XMPP, made on the first xmpp command.
  void StartXmpp();
  // Runs Qt's events until done() or ms milliseconds.
  bool RunUntil(int32_t ms, const std::function<bool()>& done);
  std::unique_ptr<QCoreApplication> app_;
  std::unique_ptr<xmpp::TXmppAccount> account_;
  std::unique_ptr<xmpp::TXmppLink> xmppLink_;
  QString signInError_;
#endif
};

}  // namespace canasta::cli
