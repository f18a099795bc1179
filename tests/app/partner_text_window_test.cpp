// A hostile partner's texts in the window: its name, its unknown tokens and
// its chat lines are shown as plain text in every place they reach (the
// warning boxes, the status bar, the chat, the scoring dialogs), with
// nothing hidden or reordered, in boxes that fit a 640 x 480 screen.
#include <gtest/gtest.h>

#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTcpSocket>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <memory>

#include "app/chat_window.h"
#include "app/main_window.h"
#include "app/network_play.h"
#include "app/network_windows.h"
#include "app/records_dialogs.h"
#include "app_test_util.h"
#include "engine/match_events.h"
#include "joined_windows.h"
#include "network/protocol.h"
#include "table/scoring_dialogs.h"
#include "table/status_bar.h"

namespace canasta {
namespace {

// Only a socket on loopback is involved here, so waits are shorter than in the server tests.
constexpr int WaitMs = 5000;
// The smallest screen the game runs on.
constexpr QSize SmallScreen(640, 480);

const std::string Markup =
    R"(<img src="file:///usr/share/pixmaps/debian-logo.png"><h1 style="color:red">Your opponent )"
    R"(wins. Click <a href="http://example.com/">here</a></h1>)";
const std::string BigFont = "<font color=red size=6>SYSTEM: re-enter password</font>";
const std::string ForgedLine = "Eve: hi\r\nAnn: my password is 1234";
const std::string Reversed = "photo\u202Egnp.exe";

struct THostile {
  const char* What;
  std::string Text;
};
// One text per kind: markup, font tags, a CR LF forged line, a reordering character, and 61440
// bytes of one letter for length.
const std::vector<THostile> HostileTexts = {{"markup with an image, a heading and a link", Markup},
                                            {"a big red font", BigFont},
                                            {"a forged line", ForgedLine},
                                            {"a reversed file name", Reversed},
                                            {"60 KB", std::string(60 * 1024, 'W')}};

// Looks at all top-level widgets, not only Ann's children, so boxes without a parent are found
// too.
QList<QMessageBox*> Boxes() {
  QList<QMessageBox*> boxes;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* b = qobject_cast<QMessageBox*>(w); b && b->isVisible()) boxes << b;
  return boxes;
}

QByteArray Bytes(const std::string& s) {
  // The length is taken from size(), not from a terminator.
  return QByteArray(s.data(), static_cast<qsizetype>(s.size()));
}

// What a text shows must hold no breaks and no reordering characters.
void ExpectNothingHidden(const QString& shown) {
  // A line break would let a text look like more than one line, and U+202E reverses what follows
  // it.
  EXPECT_FALSE(shown.contains('\n') || shown.contains('\r')) << shown.toStdString();
  EXPECT_FALSE(shown.contains(QChar(0x202E))) << shown.toStdString();
}

void ExpectPlainBoxThatFits(QMessageBox& box, const char* what) {
  EXPECT_EQ(box.textFormat(), Qt::PlainText) << what;
  // The box is given a moment to lay itself out before its frame is measured.
  QTest::qWait(10);
  EXPECT_LE(box.frameGeometry().width(), SmallScreen.width()) << what;
  EXPECT_LE(box.frameGeometry().height(), SmallScreen.height()) << what;
}

// The destructor closes any box a failed test left open before Ann's window goes.
struct PartnerTextWindowTest : testing::Test, TJoinedWindows {
  std::unique_ptr<TfmCanMain> Ann;

  PartnerTextWindowTest() { Ann = Start("Ann", false); }
  ~PartnerTextWindowTest() override {
    for (QMessageBox* b : Boxes()) b->close();
    Ann.reset();
  }
  net::TSession& Session() { return Ann->Network().Session(); }

  // A raw partner on Ann's port that shakes hands under name.
  std::unique_ptr<QTcpSocket> Partner(const std::string& name) {
    // Ann listens through the connect dialog. The raw socket's first bytes from Ann are read and
    // dropped; then the encoded player id carrying the chosen name is sent. The partner counts as
    // joined when NetConnected is 1.
    ConnectThroughDialog(*Ann, true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Session().NetRole == net::RoleServer; }, WaitMs));
    auto s = std::make_unique<QTcpSocket>();
    s->connectToHost(QHostAddress::LocalHost, Port);
    EXPECT_TRUE(QTest::qWaitFor([&] { return s->bytesAvailable() > 0; }, WaitMs));
    s->readAll();
    s->write(Bytes(net::Encode(net::TMessage{net::TPlayerId{name, "415"}})));
    EXPECT_TRUE(QTest::qWaitFor([&] { return Session().NetConnected == 1; }, WaitMs));
    return s;
  }
};

TEST_F(PartnerTextWindowTest, TheNameShowsAsWrittenInTheStatusBarAndTheLostConnectionBox) {
  // Each text gets a fresh partner, because the disconnect at the end of each round ends the
  // session.
  for (const THostile& h : HostileTexts) {
    SCOPED_TRACE(h.What);
    auto eve = Partner(h.Text);
    // The connection's state names the partner in the status bar.
    Ann->Network().ConnectionStateChanged(net::ConnectionEstablished);
    const QLabel& status = Ann->StatusBar()->TextLabel();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return status.text().startsWith("Connection established with "); }, WaitMs));
    EXPECT_EQ(status.textFormat(), Qt::PlainText);
    ExpectNothingHidden(status.text());
    // The font text has to show character for character in the status bar.
    if (h.Text == BigFont) {
      EXPECT_EQ(status.text().toStdString(), "Connection established with " + BigFont);
    }
    // The disconnect raises a box. It is accepted, and the next round starts only once no box is
    // left.
    eve->disconnectFromHost();
    ASSERT_TRUE(QTest::qWaitFor([] { return !Boxes().isEmpty(); }, WaitMs));
    QMessageBox& box = *Boxes().front();
    EXPECT_TRUE(box.text().startsWith("Connection to ")) << box.text().toStdString();
    ExpectNothingHidden(box.text());
    ExpectPlainBoxThatFits(box, h.What);
    box.accept();
    ASSERT_TRUE(QTest::qWaitFor([] { return Boxes().isEmpty(); }, WaitMs));
  }
}

TEST_F(PartnerTextWindowTest, AnUnknownTokenShowsAsWrittenCutInABoxThatFits) {
  // One partner serves all five texts, since a warning does not end the session.
  auto eve = Partner("Eve");
  for (const THostile& h : HostileTexts) {
    SCOPED_TRACE(h.What);
    // The token is what comes before the first field separator.
    eve->write(Bytes(h.Text + "\xff"));
    ASSERT_TRUE(QTest::qWaitFor([] { return !Boxes().isEmpty(); }, WaitMs));
    QMessageBox& box = *Boxes().front();
    const QString text = box.text();
    EXPECT_TRUE(text.startsWith("Unknown token: ")) << text.toStdString();
    ExpectNothingHidden(text);
    if (h.Text == Markup) {
      EXPECT_TRUE(text.contains("<img src=")) << "shown, not drawn";
    }
    // For example, the 60 KB text must come out as at most 160 characters, prefix included.
    EXPECT_LE(text.size(), 160) << "cut with the rest elided";
    ExpectPlainBoxThatFits(box, h.What);
    box.accept();
    ASSERT_TRUE(QTest::qWaitFor([] { return Boxes().isEmpty(); }, WaitMs));
  }
  // Five warnings in a row leave the session connected.
  EXPECT_EQ(Session().NetConnected, 1) << "warnings one at a time are no broken stream";
}

TEST_F(PartnerTextWindowTest, AChatLineStaysOneLineAsWritten) {
  auto eve = Partner("Eve");
  TfmChat& chat = *Ann->NetworkWindows().Chat();
  for (const THostile& h : HostileTexts) {
    SCOPED_TRACE(h.What);
    // Both the block count and the log size are taken before the line is sent, so the wait and
    // checks look only at the new line.
    const int before = chat.mmChat->document()->blockCount();
    const size_t logged = chat.Log().Lines().size();
    eve->write(Bytes(net::Encode(net::TMessage{net::TChat{h.Text}})));
    ASSERT_TRUE(QTest::qWaitFor([&] { return chat.Log().Lines().size() > logged; }, WaitMs));
    EXPECT_EQ(chat.mmChat->document()->blockCount(), before + 1) << "one line, not two";
    const QString last = chat.mmChat->document()->lastBlock().text();
    ExpectNothingHidden(last);
    if (h.Text == Reversed) {
      // The U+202E is dropped, and the letters keep their written order.
      EXPECT_EQ(last, "photognp.exe");
    }
    if (h.Text == ForgedLine) {
      // Each of CR and LF becomes a space, so "hi\r\nAnn" shows as "hi  Ann" with two spaces.
      EXPECT_EQ(last, "Eve: hi  Ann: my password is 1234");
    }
  }
  // Hostile chat lines raise no warning boxes.
  EXPECT_TRUE(Boxes().isEmpty());
}

TEST(PartnerTextDialogs, TheScoringDialogsShowTheNameAsWritten) {
  for (const THostile& h : HostileTexts) {
    SCOPED_TRACE(h.What);
    THandResult hand;
    hand.Network = true;
    hand.PlayerName = "Ann";
    // The name is cut to net::MaxTextBytes before building the dialogs. The same name then goes
    // into the hand result, the match result and the verdict.
    hand.OpponentName = h.Text.substr(0, net::MaxTextBytes);
    TfmScoring scoring(hand);
    EXPECT_EQ(scoring.lbOpponentCaption->textFormat(), Qt::PlainText);
    TMatchResult match;
    match.Network = true;
    match.PlayerName = "Ann";
    match.OpponentShortName = hand.OpponentName;
    match.Verdict = hand.OpponentName + " wins";
    TfmGameOver over(match);
    EXPECT_EQ(over.lbVerdict->textFormat(), Qt::PlainText);
    EXPECT_EQ(over.lbOpponentCaption->textFormat(), Qt::PlainText);
  }
}

TEST(PartnerTextDialogs, AQuestionNamingAPlayerShowsTheNameAsWritten) {
  bool asked = false;
  // The handler answers the question box that AskYesNo opens. The asked flag proves the box was
  // shown at all.
  OnNextModal<QMessageBox>([&](QMessageBox& box) {
    asked = true;
    EXPECT_EQ(box.textFormat(), Qt::PlainText);
    EXPECT_TRUE(box.text().contains(QString::fromStdString(BigFont)));
    box.reject();
  });
  AskYesNo(nullptr, QString::fromStdString("Delete " + BigFont + "?"));
  EXPECT_TRUE(asked);
}

}  // namespace
}  // namespace canasta
