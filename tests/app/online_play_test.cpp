// Two main windows play each other over a real Prosody on loopback: they
// sign in through the Online dialog, become contacts, one invites from the
// contacts window and the other answers in the invitation box; moves both
// ways and a chat line; invitations declined and unanswered; the lobby;
// the password never in the data folder; why a sign-in failed.
#include "app/online_play.h"

#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <algorithm>
#include <memory>

#include "app/chat_window.h"
#include "app/contacts_window.h"
#include "app/lobby_window.h"
#include "app/main_window.h"
#include "app/network_play.h"
#include "app/network_windows.h"
#include "app/online_dialog.h"
#include "joined_windows.h"
#include "network/prosody_server.h"

namespace canasta {
namespace {

using net::test::TProsody;
using xmpp::TXmppAccount;

// WaitMs bounds every round trip through the local server, while SignInWaitMs is used only for the
// wait from clicking Sign in to the SignedIn state.
constexpr int WaitMs = 10000;
constexpr int SignInWaitMs = 20000;
// A window that goes on answers its own timer within this.
constexpr int TickMs = 20;
// A tick is due every 20 ms, so a gap of 500 ms means about 25 ticks were missed: the window's
// event loop was held up during the sign-in attempt.
constexpr qint64 LongestTickGapMs = 500;

// Each test gets its own Prosody server. Ann and Bob stay null until a test starts them. They are
// declared after Server, so they are destroyed before it, and the windows go while the server is
// still up.
struct OnlinePlayTest : testing::Test, TJoinedWindows {
  TProsody Server;
  std::unique_ptr<TfmCanMain> Ann, Bob;

  // Online reaches a window's online-play object through its network part. Account goes one step
  // further, to the XMPP account whose State the waits below poll.
  static TOnlinePlay& Online(TfmCanMain& w) { return w.Network().Online(); }
  static TXmppAccount& Account(TfmCanMain& w) { return Online(w).Account(); }

  // Fills the Online dialog (server by hand, under Advanced) and signs in.
  void FillSignIn(TfmCanMain& w, const QString& user, const QString& password, uint16_t port,
                  bool remember = true) {
    // The Online menu action opens the sign-in dialog. The asserts below return from this helper
    // only, not from the calling test.
    w.Menu().Online1->trigger();
    TOnlineDialog* d = Online(w).SignInDialog();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(d->isVisible());
    // The address is user@domain of the test server. Checking the Advanced group lets the server
    // and port fields be set by hand, so the client connects to loopback on the given port.
    d->edAddress->setText(user + "@" + net::test::ProsodyDomain);
    d->edPassword->setText(password);
    d->cbRemember->setChecked(remember);
    d->gbAdvanced->setChecked(true);
    d->edServer->setText("127.0.0.1");
    d->sbPort->setValue(port);
    // This helper does not wait after the click, so the failure tests can watch the state label
    // themselves.
    d->bnSignIn->click();
  }
  void SignIn(TfmCanMain& w, const QString& user, const QString& password) {
    // On timeout the message prints the dialog's state label, which holds the words explaining why
    // sign-in did not finish.
    FillSignIn(w, user, password, Server.Port());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return Account(w).State() == TXmppAccount::TState::SignedIn; }, SignInWaitMs))
        << Online(w).SignInDialog()->lbState->text().toStdString();
  }

  // Ann and Bob signed in, each in the other's contacts, Ann seeing that
  // Bob's program can play.
  void Friends() {
    // Both accounts are registered on the server before any window starts, so either side can sign
    // in at once.
    ASSERT_TRUE(Server.Ready());
    ASSERT_TRUE(Server.Register("ann", "ann-secret-1"));
    ASSERT_TRUE(Server.Register("bob", "bob-secret-2"));
    Ann = Start("Ann");
    Bob = Start("Bob");
    SignIn(*Ann, "ann", "ann-secret-1");
    SignIn(*Bob, "bob", "bob-secret-2");
    Ann->Menu().Contacts1->trigger();
    Bob->Menu().Contacts1->trigger();
    TContactsWindow* ac = Online(*Ann).Contacts();
    TContactsWindow* bc = Online(*Bob).Contacts();
    // Ann's request to add bob must show up in Bob's requests list as her bare address before he
    // can accept it.
    ac->edAdd->setText("bob@localhost");
    ac->bnAdd->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return bc->lvRequests->count() == 1; }, WaitMs));
    EXPECT_EQ(bc->lvRequests->item(0)->text(), "ann@localhost");
    bc->bnAccept->click();
    // Bob's acceptance asks for Ann's presence in turn, which her program
    // grants by itself: she asked first, so she is never asked.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
          // Row gives a negative number until bob's row is listed. The row is selected again on
          // every poll, and the wait ends once Invite is enabled for it.
          const int row = ac->Row("bob@localhost");
          if (row < 0) return false;
          ac->lvContacts->setCurrentRow(row);
          return ac->bnInvite->isEnabled();
        },
        WaitMs));
    EXPECT_TRUE(ac->lvContacts->currentItem()->text().contains("can play"));
    // With no request left on Ann's side, her program granted Bob's presence request on its own,
    // as the comment above says.
    EXPECT_EQ(ac->lvRequests->count(), 0);
  }

  // Several dialogs may share an object name, and only a visible one counts. Returns nullptr when
  // none is shown.
  static QDialog* VisibleBox(TfmCanMain& w, const char* name) {
    for (QDialog* d : w.findChildren<QDialog*>(name))
      if (d->isVisible()) return d;
    return nullptr;
  }
  // Clicks the first button of the box's button box that has the given role. If no button has it,
  // a non-fatal failure is recorded and nothing is clicked.
  static void Press(QDialog* box, QDialogButtonBox::ButtonRole role) {
    for (QAbstractButton* b : box->findChild<QDialogButtonBox*>()->buttons())
      if (box->findChild<QDialogButtonBox*>()->buttonRole(b) == role) return b->click();
    ADD_FAILURE() << "no button of that role";
  }

  // Ann invites Bob from the contacts window; Bob's box shows the words.
  QDialog* Invite() {
    // Invite clicks with whatever contact is selected; Friends leaves bob selected. The box
    // pointer is assigned inside the wait, so it keeps the box that ended the wait. Returns
    // nullptr if Bob's box never shows, and callers assert on that.
    Online(*Ann).Contacts()->bnInvite->click();
    QDialog* box = nullptr;
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return (box = VisibleBox(*Bob, "invitationReceived")); }, WaitMs));
    if (box) {
      EXPECT_TRUE(
          box->findChild<QLabel*>()->text().startsWith("ann invites you to a game of Canasta"));
    }
    EXPECT_NE(VisibleBox(*Ann, "invitationSent"), nullptr);
    return box;
  }

  // A side can act only when it is not the opponent's turn, its player is in the draw phase and
  // its game is not busy.
  static bool ToMove(const TGame& g) {
    return !g.State().OpponentsTurn && g.State().Player().TurnPhase == PhaseDraw && !g.Busy();
  }
  // The side to move draws and discards; the other sees it and moves next.
  void OneTurn() {
    TGame& a = Ann->Game();
    TGame& b = Bob->Game();
    // The wait ends when exactly one side is ready to move. Both ready, or neither, means the turn
    // is still passing between them.
    ASSERT_TRUE(QTest::qWaitFor([&] { return ToMove(a) != ToMove(b); }, WaitMs));
    TGame& mover = ToMove(a) ? a : b;
    TGame& other = ToMove(a) ? b : a;
    // The other side's discard pile is counted before the move, so the wait below can see it grow
    // by exactly one.
    const int discardsBefore = other.State().DiscardPile.Count;
    mover.Apply(TSide::Player, moves::DrawTurn{});
    ASSERT_TRUE(Settled(mover));
    const TCardPile& hand = mover.State().Player().Hand;
    // Takes the leftmost card that CanDiscard accepts. For example, if cards 0 and 1 are refused,
    // index 2 is sent. The assert fails the turn if no card can go.
    int card = 0;
    while (card < hand.Count && !mover.CanDiscard(hand.Cards[card])) ++card;
    ASSERT_LT(card, hand.Count);
    mover.Apply(TSide::Player, moves::DiscardHandCard{static_cast<uint8_t>(card)});
    // The turn has crossed only when the other side both shows the new discard and is ready to
    // draw. On failure, the message lists both sides' piles and phases.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return other.State().DiscardPile.Count == discardsBefore + 1 && ToMove(other); },
        WaitMs))
        << "discards " << discardsBefore << " -> " << int(other.State().DiscardPile.Count) << "/"
        << int(mover.State().DiscardPile.Count) << " phase "
        << int(other.State().Player().TurnPhase) << " opp " << other.State().OpponentsTurn
        << " busy " << other.Busy() << " mover phase " << int(mover.State().Player().TurnPhase)
        << " card " << card;
    // Equal stock counts after the turn show that the draw reached both games.
    EXPECT_EQ(a.State().Stock.Count, b.State().Stock.Count);
  }

  static bool Connected(TfmCanMain& w) {
    return w.Network().Session().ConnectionState == net::ConnectionEstablished;
  }
};

TEST_F(OnlinePlayTest, AnInvitationAcceptedPlaysMovesBothWaysAndChats) {
  ASSERT_NO_FATAL_FAILURE(Friends());
  QDialog* box = Invite();
  ASSERT_NE(box, nullptr);
  // Accepting opens a session on both sides, and Ann's own "sent" box must close as a result.
  Press(box, QDialogButtonBox::AcceptRole);
  ASSERT_TRUE(QTest::qWaitFor([&] { return Connected(*Ann) && Connected(*Bob); }, WaitMs));
  EXPECT_EQ(VisibleBox(*Ann, "invitationSent"), nullptr);
  // Each game takes the other window's name, as given to Start, not the account name.
  ASSERT_TRUE(QTest::qWaitFor([&] { return Bob->Game().OpponentName == "Ann"; }, WaitMs));
  EXPECT_EQ(Ann->Game().OpponentName, "Bob");
  // Ann's deal has arrived when both stocks are the same cards.
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        // Equal counts alone would also hold for two separate deals of the same size, so every
        // card code is compared. Bob must also be playing at LevelNetwork.
        const TCardPile &x = Ann->Game().State().Stock, &y = Bob->Game().State().Stock;
        if (x.Count != y.Count || Bob->Game().ComputerLevel != LevelNetwork) return false;
        for (int i = 0; i < x.Count; ++i)
          if (x.Cards[i].Code != y.Cards[i].Code) return false;
        return true;
      },
      WaitMs));
  // Turns alternate, so four turns give each side two moves.
  for (int turn = 0; turn < 4; ++turn) ASSERT_NO_FATAL_FAILURE(OneTurn());

  // Bob's chat window exists once the session is up. Return sends the line, and Ann's log shows it
  // with the sender's name in front.
  TfmChat* chat = Bob->NetworkWindows().Chat();
  ASSERT_NE(chat, nullptr);
  chat->edChat->setText("well played");
  QTest::keyClick(chat->edChat, Qt::Key_Return);
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        const TfmChat* c = Ann->NetworkWindows().Chat();
        return c && !c->Log().Lines().empty() && c->Log().Lines().back() == "Bob: well played";
      },
      WaitMs));

  // The partner signing out mid-hand is a lost connection on the other side:
  // the game saved and one warning that says where.
  Account(*Bob).SignOut();
  // Bob's sign-out must end Ann's session even though no disconnect was asked for on her side.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !Connected(*Ann); }, WaitMs));
  QList<QMessageBox*> warnings;
  EXPECT_TRUE(QTest::qWaitFor(
      [&] {
        // The list is rebuilt on each poll, so after the wait it holds only the boxes visible at
        // that moment.
        warnings.clear();
        for (QMessageBox* b : Ann->findChildren<QMessageBox*>())
          if (b->isVisible()) warnings << b;
        return !warnings.isEmpty();
      },
      WaitMs));
  ASSERT_EQ(warnings.size(), 1);
  // The saved game is named after both players and lies in the data folder. The one warning must
  // name this path.
  const QString saved = Home.filePath("Ann_Bob.can");
  EXPECT_TRUE(warnings[0]->text().startsWith("Connection to Bob lost."))
      << warnings[0]->text().toStdString();
  EXPECT_TRUE(warnings[0]->text().contains(saved));
  EXPECT_TRUE(QFile::exists(saved));
}

// The game saved when the partner went away resumes after the next
// invitation: the inviter loads it through Game > Load, the partner agrees.
TEST_F(OnlinePlayTest, ASavedGameResumesAfterTheNextInvitation) {
  ASSERT_NO_FATAL_FAILURE(Friends());
  // The lambda's asserts return from the lambda only; callers wrap it in ASSERT_NO_FATAL_FAILURE.
  // The deal counts as settled when neither game is busy and both stocks hold the same count.
  auto play = [&] {
    QDialog* box = Invite();
    ASSERT_NE(box, nullptr);
    Press(box, QDialogButtonBox::AcceptRole);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Connected(*Ann) && Connected(*Bob); }, WaitMs));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
          return Bob->Game().ComputerLevel == LevelNetwork && !Ann->Game().Busy() &&
                 !Bob->Game().Busy() &&
                 Ann->Game().State().Stock.Count == Bob->Game().State().Stock.Count;
        },
        WaitMs));
  };
  ASSERT_NO_FATAL_FAILURE(play());
  for (int turn = 0; turn < 3; ++turn) ASSERT_NO_FATAL_FAILURE(OneTurn());
  // The stock count when Bob leaves marks the saved game. The later checks look for this count
  // again.
  const int savedStock = Ann->Game().State().Stock.Count;
  Account(*Bob).SignOut();
  const QString saved = Home.filePath("Ann_Bob.can");
  // Both the lost session and the saved file must appear before going on.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !Connected(*Ann) && QFile::exists(saved); }, WaitMs));
  // Every message box under Ann, the lost-connection warning included, is accepted so that no box
  // is left open for the steps that follow.
  for (QMessageBox* b : Ann->findChildren<QMessageBox*>()) b->accept();

  // Bob signs in again. Ann's contacts must show him able to play before a second invitation can
  // be sent.
  SignIn(*Bob, "bob", "bob-secret-2");
  TContactsWindow* ac = Online(*Ann).Contacts();
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        ac->lvContacts->setCurrentRow(ac->Row("bob@localhost"));
        return ac->bnInvite->isEnabled();
      },
      WaitMs));
  ASSERT_NO_FATAL_FAILURE(play());
  // The check below proves the load only if the fresh deal's stock count differs from the saved
  // one.
  ASSERT_NE(Ann->Game().State().Stock.Count, savedStock) << "a fresh deal first";

  // This is set up before Load is triggered, so it answers the file dialog Load opens.
  // QFileDialog's accept is protected; calling it through QDialog reaches the same virtual
  // override.
  OnNextModal<QFileDialog>([saved](QFileDialog& d) {
    d.selectFile(saved);
    static_cast<QDialog&>(d).accept();
  });
  Ann->Menu().Load1->trigger();
  QMessageBox* question = nullptr;
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        // Bob is asked whether to resume. His Yes is what brings both games back to the saved
        // stock.
        question = Bob->findChild<QMessageBox*>("resumeQuestion");
        return question && question->isVisible();
      },
      WaitMs));
  question->button(QMessageBox::Yes)->click();
  EXPECT_TRUE(QTest::qWaitFor(
      [&] {
        return Bob->Game().State().Stock.Count == savedStock &&
               Ann->Game().State().Stock.Count == savedStock;
      },
      WaitMs))
      << Ann->Game().State().Stock.Count << " " << Bob->Game().State().Stock.Count << " "
      << savedStock;
  // Loading and resuming the game must not end the session.
  EXPECT_TRUE(Connected(*Ann));
}

// The three ways an invitation ends without a game.
enum class TEnd { BobDeclines, AnnCancels, NobodyAnswers };

// AnnReads must match Ann's last status exactly. Bob's last status must match BobReads or
// BobMayRead.
struct TEndedInvitation {
  const char* Name;
  TEnd End;
  const char* AnnReads;  // the status bar's words on the inviting side
  const char* BobReads;
  // Unanswered, the invitation runs out on both sides at about the same
  // time: Ann's word that it is over may reach Bob before his own clock.
  const char* BobMayRead;
};

class InvitationEndTest : public OnlinePlayTest,
                          public testing::WithParamInterface<TEndedInvitation> {};

TEST_P(InvitationEndTest, ClosesBothBoxesWithAWord) {
  const TEndedInvitation& c = GetParam();
  // The old value is kept and restored at the end. 1500 ms gives the invitation a life short
  // enough for the unanswered case to end well inside WaitMs.
  const QByteArray old = qgetenv("CANASTA_INVITATION_MS");
  qputenv("CANASTA_INVITATION_MS", "1500");
  ASSERT_NO_FATAL_FAILURE(Friends());
  QDialog* box = Invite();
  ASSERT_NE(box, nullptr);
  // In the NobodyAnswers case neither button is pressed; only the timeout ends it.
  if (c.End == TEnd::BobDeclines) Press(box, QDialogButtonBox::RejectRole);
  if (c.End == TEnd::AnnCancels)
    Press(VisibleBox(*Ann, "invitationSent"), QDialogButtonBox::RejectRole);
  // The wait needs both boxes gone, Ann's exact words, and Bob's status moved off the invitation
  // line. His words are checked after the wait against either allowed text.
  EXPECT_TRUE(QTest::qWaitFor(
      [&] {
        return !VisibleBox(*Ann, "invitationSent") && !VisibleBox(*Bob, "invitationReceived") &&
               Online(*Ann).LastStatus() == c.AnnReads &&
               Online(*Bob).LastStatus() != "ann invites you to a game of Canasta.";
      },
      WaitMs))
      << Online(*Ann).LastStatus().toStdString();
  const QString bob = Online(*Bob).LastStatus();
  EXPECT_TRUE(bob == c.BobReads || bob == c.BobMayRead) << bob.toStdString();
  // No session opened on either side, and neither account keeps a pending invitation.
  EXPECT_FALSE(Connected(*Ann));
  EXPECT_FALSE(Connected(*Bob));
  EXPECT_TRUE(Account(*Ann).Invitations().isEmpty());
  EXPECT_TRUE(Account(*Bob).Invitations().isEmpty());
  qputenv("CANASTA_INVITATION_MS", old);
}

// The case's Name becomes the test's name suffix.
INSTANTIATE_TEST_SUITE_P(
    Ends, InvitationEndTest,
    testing::Values(TEndedInvitation{"Declined", TEnd::BobDeclines, "bob declined your invitation.",
                                     "You declined the invitation of ann.", ""},
                    TEndedInvitation{"Cancelled", TEnd::AnnCancels,
                                     "Your invitation to bob is cancelled.",
                                     "The invitation of ann was withdrawn.", ""},
                    TEndedInvitation{"NobodyAnswers", TEnd::NobodyAnswers,
                                     "bob did not answer your invitation.",
                                     "The invitation of ann has run out.",
                                     "The invitation of ann was withdrawn."}),
    [](const auto& info) { return std::string(info.param.Name); });

// Who is in the lobby and whether free or playing, a line to everyone, and
// an invitation to a name there from someone outside the contacts.
TEST_F(OnlinePlayTest, TheLobbyListsBothCarriesALineAndInvitesByName) {
  // No contacts are exchanged here. The two players meet only in the lobby room.
  ASSERT_TRUE(Server.Ready());
  ASSERT_TRUE(Server.Register("ann", "ann-secret-1"));
  ASSERT_TRUE(Server.Register("bob", "bob-secret-2"));
  Ann = Start("Ann");
  Bob = Start("Bob");
  SignIn(*Ann, "ann", "ann-secret-1");
  SignIn(*Bob, "bob", "bob-secret-2");
  Ann->Menu().Lobby1->trigger();
  Bob->Menu().Lobby1->trigger();
  // A member's list row reads "nick - state", for example "ann - free".
  auto shows = [](TLobbyWindow& lobby, const QString& nick, const char* state) {
    for (int i = 0; i < lobby.lvMembers->count(); ++i)
      if (lobby.lvMembers->item(i)->text() == nick + " - " + state) return true;
    return false;
  };
  TLobbyWindow& annLobby = *Online(*Ann).LobbyWindow();
  TLobbyWindow& bobLobby = *Online(*Bob).LobbyWindow();
  // Both lobby windows must list both players as free before going on. On failure, the message
  // dumps the account's member count, the list, the log and the room label.
  for (TfmCanMain* w : {Ann.get(), Bob.get()}) {
    TLobbyWindow& lobby = *Online(*w).LobbyWindow();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return shows(lobby, "ann", "free") && shows(lobby, "bob", "free"); }, WaitMs))
        << Account(*w).Lobby().size() << " " << lobby.lvMembers->count() << " "
        << lobby.meLog->toPlainText().toStdString() << " " << lobby.lbRoom->text().toStdString();
    EXPECT_EQ(Account(*w).LobbyRoom(), "canasta@conference.localhost");
  }
  // Return sends the line to the room, and Bob's log shows it with Ann's name in front.
  annLobby.edLine->setText("anyone for a game?");
  QTest::keyClick(annLobby.edLine, Qt::Key_Return);
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return bobLobby.meLog->toPlainText().contains("ann: anyone for a game?"); }, WaitMs));

  // Ann invites "bob" by his name in the room; he is not in her contacts.
  for (int i = 0; i < annLobby.lvMembers->count(); ++i)
    if (annLobby.lvMembers->item(i)->text().startsWith("bob")) annLobby.lvMembers->setCurrentRow(i);
  // Invite is enabled only once bob's row in the room list is selected.
  ASSERT_TRUE(annLobby.bnInvite->isEnabled());
  annLobby.bnInvite->click();
  QDialog* box = nullptr;
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return (box = VisibleBox(*Bob, "invitationReceived")); }, WaitMs));
  // Because ann is not in Bob's contacts, a second line naming her address is added below the
  // invitation.
  EXPECT_EQ(box->findChild<QLabel*>()->text(),
            "ann invites you to a game of Canasta.\nann is not in your contacts (ann@localhost).");
  Press(box, QDialogButtonBox::AcceptRole);
  ASSERT_TRUE(QTest::qWaitFor([&] { return Connected(*Ann) && Connected(*Bob); }, WaitMs));
  // Once the session is up, both players show as playing in Ann's lobby.
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return shows(annLobby, "ann", "playing") && shows(annLobby, "bob", "playing"); },
      WaitMs));
  // Bob goes away mid-hand: Ann's game is over and the lobby shows her free.
  Account(*Bob).SignOut();
  // Bob may have left the room altogether, so the test only requires that he no longer shows as
  // playing.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !Connected(*Ann); }, WaitMs));
  EXPECT_TRUE(QTest::qWaitFor([&] { return shows(annLobby, "ann", "free"); }, WaitMs));
  EXPECT_TRUE(QTest::qWaitFor([&] { return !shows(annLobby, "bob", "playing"); }, WaitMs));
}

// An invitation from someone outside the contacts: asked with a word about
// it, or refused at once when the Online dialog says so (and remembered).
class StrangerTest : public OnlinePlayTest, public testing::WithParamInterface<bool> {};

TEST_P(StrangerTest, IsAskedOrRefusedAsTheSettingSays) {
  // When false, Bob is asked and declines by hand. When true, his program refuses at once.
  const bool refuse = GetParam();
  ASSERT_TRUE(Server.Ready());
  ASSERT_TRUE(Server.Register("ann", "ann-secret-1"));
  ASSERT_TRUE(Server.Register("bob", "bob-secret-2"));
  Ann = Start("Ann");
  Bob = Start("Bob");
  SignIn(*Ann, "ann", "ann-secret-1");
  SignIn(*Bob, "bob", "bob-secret-2");
  // Set by the player either way: the box toggled there and back.
  Online(*Bob).SignInDialog()->cbRefuseStrangers->setChecked(!refuse);
  Online(*Bob).SignInDialog()->cbRefuseStrangers->setChecked(refuse);
  EXPECT_EQ(Saved().ReadSetting("Online\\Refuse Strangers", !refuse), refuse);
  // Invites by full address, outside both contacts and lobby.
  Online(*Ann).Invite("bob@localhost/canasta");
  // A refusal gives Ann the same words as a press of Decline. Bob sees no box and keeps no
  // invitation.
  if (refuse) {
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return Online(*Ann).LastStatus() == "bob declined your invitation."; }, WaitMs))
        << Online(*Ann).LastStatus().toStdString();
    EXPECT_EQ(VisibleBox(*Bob, "invitationReceived"), nullptr);
    EXPECT_TRUE(Account(*Bob).Invitations().isEmpty());
    return;
  }
  // When asked, Bob gets a box with the stranger line, and declining gives Ann the usual words.
  QDialog* box = nullptr;
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return (box = VisibleBox(*Bob, "invitationReceived")); }, WaitMs));
  EXPECT_EQ(box->findChild<QLabel*>()->text(),
            "ann invites you to a game of Canasta.\nann is not in your contacts (ann@localhost).");
  Press(box, QDialogButtonBox::RejectRole);
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return Online(*Ann).LastStatus() == "bob declined your invitation."; }, WaitMs));
}

// The bool parameter becomes the "Asked" or "Refused" name suffix.
INSTANTIATE_TEST_SUITE_P(Strangers, StrangerTest, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Refused" : "Asked"; });

TEST_F(OnlinePlayTest, ThePasswordIsInNoFileOfTheDataFolder) {
  ASSERT_TRUE(Server.Ready());
  ASSERT_TRUE(Server.Register("ann", "ann-secret-1"));
  Ann = Start("Ann");
  // Remember is checked, so the address is stored and the password is the one thing that must stay
  // out of the files.
  FillSignIn(*Ann, "ann", "ann-secret-1", Server.Port(), true);
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return Account(*Ann).State() == TXmppAccount::TState::SignedIn; }, SignInWaitMs));
  // The window is closed and destroyed first, so the scan sees the folder as it is left once the
  // program is gone.
  Ann->close();
  Ann.reset();
  int files = 0;
  // Walks every file in all subfolders, hidden ones included. Each file must open, and its bytes
  // must not contain the password.
  for (QDirIterator it(Home.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
       it.hasNext();) {
    QFile f(it.next());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_FALSE(f.readAll().contains("ann-secret-1")) << f.fileName().toStdString();
    ++files;
  }
  // The file count stops an empty folder from passing the scan.
  EXPECT_GT(files, 0) << "the settings at least were written";
  // The address is remembered even though the password is not.
  EXPECT_TRUE(Saved().ReadSetting("Online\\Address", std::string()) == "ann@localhost");
}

// A server that takes the connection and never says a word.
struct TSilentServer {
  // Listening on port 0 lets the system pick a free loopback port. Held keeps every accepted
  // socket open, so the connection stays up without a reply. Held is declared after Listener, so
  // it is destroyed first.
  QTcpServer Listener;
  std::vector<std::unique_ptr<QTcpSocket>> Held;
  TSilentServer() {
    EXPECT_TRUE(Listener.listen(QHostAddress::LocalHost, 0));
    QObject::connect(&Listener, &QTcpServer::newConnection, [this] {
      while (QTcpSocket* s = Listener.nextPendingConnection()) Held.emplace_back(s);
    });
  }
};

// The three failures: refused by the server, no reply, and a certificate that does not check.
enum class TServer { WrongPassword, Silent, SelfSigned };

// Says holds the exact words for the state label. WaitMs is the time each case is given; the
// NoAnswer case needs more than the 15 seconds its message names.
struct TFailedSignIn {
  const char* Name;
  TServer Server;
  const char* Says;
  int WaitMs;
};

class SignInFailureTest : public OnlinePlayTest,
                          public testing::WithParamInterface<TFailedSignIn> {};

TEST_P(SignInFailureTest, SaysWhyInPlainWordsWhileTheWindowGoesOn) {
  const TFailedSignIn& c = GetParam();
  ASSERT_TRUE(Server.Ready());
  ASSERT_TRUE(Server.Register("ann", "ann-secret-1"));
  // The silent server is built in every case but used only by the Silent case.
  TSilentServer silent;
  // Encrypted with a certificate that no authority signed.
  std::unique_ptr<TProsody> selfSigned;
  // WrongPassword uses the main server with a password it does not accept.
  uint16_t port = Server.Port();
  if (c.Server == TServer::Silent) port = silent.Listener.serverPort();
  if (c.Server == TServer::SelfSigned) {
    // ann is registered on this second server too, so only the certificate can make sign-in fail.
    selfSigned = std::make_unique<TProsody>(true);
    ASSERT_TRUE(selfSigned->Ready());
    ASSERT_TRUE(selfSigned->Register("ann", "ann-secret-1"));
    port = selfSigned->Port();
  }
  Ann = Start("Ann");
  FillSignIn(*Ann, "ann", c.Server == TServer::WrongPassword ? "not-her-password" : "ann-secret-1",
             port);
  // The window's event loop turns all the while: the longest gap between
  // the ticks of a timer of its own stays short.
  QElapsedTimer sinceTick;
  // The timer starts after Sign in is clicked. Each tick records the time since the previous tick,
  // keeping the longest. The wait below runs the event loop, so ticks fire while the attempt goes
  // on.
  sinceTick.start();
  qint64 longestGap = 0;
  QTimer tick;
  QObject::connect(&tick, &QTimer::timeout,
                   [&] { longestGap = std::max(longestGap, sinceTick.restart()); });
  tick.start(TickMs);
  QLabel* state = Online(*Ann).SignInDialog()->lbState;
  // Each case is given its own time limit for the exact words to appear.
  ASSERT_TRUE(QTest::qWaitFor([&] { return state->text() == c.Says; }, c.WaitMs))
      << state->text().toStdString();
  // After the failure, the account is signed out and Sign in is enabled again for another try.
  EXPECT_LT(longestGap, LongestTickGapMs);
  EXPECT_EQ(Account(*Ann).State(), TXmppAccount::TState::SignedOut);
  EXPECT_TRUE(Online(*Ann).SignInDialog()->bnSignIn->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    Reasons, SignInFailureTest,
    testing::Values(
        TFailedSignIn{"WrongPassword", TServer::WrongPassword,
                      "Not signed in: wrong address or password.", 15000},
        TFailedSignIn{"NoAnswer", TServer::Silent,
                      "Not signed in: the server did not answer within 15 seconds.", 25000},
        TFailedSignIn{"CertificateUnchecked", TServer::SelfSigned,
                      "Not signed in: the server's certificate does not check: it is not signed "
                      "by a known authority.",
                      15000}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace canasta
