// A network match is recorded on both sides, each what it saw, and every
// hand of both records replays to the table that side had at its end.
#include <gtest/gtest.h>

#include <memory>

#include "level_side.h"
#include "network_peer.h"
#include "records/match_recorder.h"
#include "storage/game_settings.h"
#include "support/record_check.h"

namespace canasta::net::test {
namespace {

using canasta::test::CheckRecordsReplay;
using canasta::test::THandEndCatcher;
using canasta::test::TRecordFolder;

// Bundles one side's record folder, recorder and hand-end catcher; both tests call Watch before
// Connect, so the recorder is subscribed before the handshake's first deal reaches the game.
struct TRecordingPeer {
  TRecordFolder Folder;
  std::unique_ptr<TMatchRecorder> Recorder;
  std::unique_ptr<THandEndCatcher> Catcher;
  void Watch(TGame& game) {
    // The recorder writes into Folder.Path under the name "test". The catcher collects one table
    // per finished hand, and the match loop counts those tables to know when to stop.
    Recorder = std::make_unique<TMatchRecorder>(game, Folder.Path, "test");
    Catcher = std::make_unique<THandEndCatcher>(game);
    game.Subscribe(Recorder.get());
    game.Subscribe(Catcher.get());
  }
};

TEST(MatchReplay, BothSidesOfANetworkMatchReplayTheirRecords) {
  int compared = 0;
  // Each level builds fresh peers and folders, so the records of one match never mix with those of
  // another.
  for (const uint8_t level : {LevelBeginner, LevelAdvanced, LevelExpert}) {
    TPeer server(5, "Ann"), client(1005, "Bob");
    TRecordingPeer serverRecords, clientRecords;
    serverRecords.Watch(server.Game);
    clientRecords.Watch(client.Game);
    TLevelSide serverLevel(level, 5);
    TRandomPlayer clientRandom(11);
    // The random client pumps after every single action, so the server receives the client's moves
    // one message at a time rather than as a whole turn.
    clientRandom.AfterAction = [&](TGame&) { Pump(server, client); };
    Connect(server, client);
    ASSERT_TRUE(server.Session.NetConnected && client.Session.NetConnected);
    // A side is to move when it is not the partner's turn and its phase is neither PhaseOpponent
    // nor PhaseHandOver. Exactly one of the two sides must be to move on every turn.
    auto toMove = [](const TGame& g) {
      return !g.State().OpponentsTurn && g.State().Player().TurnPhase != PhaseOpponent &&
             g.State().Player().TurnPhase != PhaseHandOver;
    };
    int lastHand = -1;
    // The loop stops once the server has caught three finished hands; the 600-turn cap ends a
    // match that never gets that far.
    for (int turn = 0; turn < 600 && serverRecords.Catcher->Tables.size() < 3; ++turn) {
      const bool serverMoves = toMove(server.Game);
      ASSERT_NE(serverMoves, toMove(client.Game)) << "turn " << turn;
      if (serverMoves) {
        const int hand = static_cast<int>(serverRecords.Catcher->Tables.size());
        // The last argument is true on the first server turn of each new hand. PlayTurn returns an
        // empty string on success.
        ASSERT_EQ(serverLevel.PlayTurn(server, client, hand != lastHand), "");
        lastHand = hand;
      } else {
        ASSERT_TRUE(clientRandom.PlayTurn(client.Game));
      }
      Pump(server, client);
    }
    for (TRecordingPeer* side : {&serverRecords, &clientRecords}) {
      ASSERT_FALSE(side->Catcher->Tables.empty());
      // CheckRecordsReplay adds the number of tables it compared to compared, and returns an empty
      // string when every hand replays to its caught table.
      const std::string failure =
          CheckRecordsReplay(side->Folder.Path, side->Catcher->Tables, compared);
      EXPECT_TRUE(failure.empty())
          << ComputerLevelWord(level) << (side == &serverRecords ? " server: " : " client: ")
          << failure;
    }
  }
  // Three levels times two sides give six. More than six means at least one side replayed more
  // than one hand.
  EXPECT_GT(compared, 6);
}

// While a network hand runs its record shows neither the stock nor the
// partner's hand: the deck is written once the hand is over.
TEST(MatchReplay, ANetworkHandShowsItsDeckOnlyAtItsEnd) {
  TPeer server(8, "Ann"), client(1008, "Bob");
  TRecordingPeer records;
  records.Watch(client.Game);
  Connect(server, client);
  ASSERT_TRUE(client.Session.NetConnected);
  // The record is read from disk right after the connection, when only the first hand has been
  // dealt.
  const TRecordRead running = ReadMatchRecord(records.Recorder->Path());
  ASSERT_EQ(running.Record.Hands.size(), 1u) << running.Message();
  EXPECT_FALSE(running.Record.Hands[0].Stock.has_value());
  EXPECT_FALSE(running.Record.Hands[0].Result.has_value());
}

}  // namespace
}  // namespace canasta::net::test
