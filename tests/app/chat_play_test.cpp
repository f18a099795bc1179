// The chat between two windows joined over loopback: whose name stands in
// front of a line, and a chat window the partner closed coming back for the
// next line.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTcpServer>
#include <QTest>
#include <memory>

#include "app/chat_window.h"
#include "app/main_window.h"
#include "app/network_play.h"
#include "app/network_windows.h"
#include "app_test_util.h"
#include "joined_windows.h"
#include "network/connect_dialog_qt.h"

namespace canasta {
namespace {

using net::TfmConnect;

constexpr int WaitMs = 5000;

struct ChatPlayTest : testing::Test, TJoinedWindows {
  static void Say(TfmCanMain& w, const QString& text) {
    TfmChat* chat = w.NetworkWindows().Chat();
    chat->edChat->setText(text);
    QTest::keyClick(chat->edChat, Qt::Key_Return);
  }

  static bool Shows(TfmCanMain& w, const std::string& line) {
    const TfmChat* chat = w.NetworkWindows().Chat();
    return chat && !chat->Log().Lines().empty() && chat->Log().Lines().back() == line;
  }
};

TEST_F(ChatPlayTest, OwnLinesCarryTheOwnNameAndAClosedChatComesBack) {
  // No player selected on the server's side.
  auto anon = Start("");
  auto bob = Start("Bob");
  ConnectThroughDialog(*anon, true);
  ConnectThroughDialog(*bob, false);
  auto connected = [](TfmCanMain& w) {
    return w.Network().Session().ConnectionState == net::ConnectionEstablished;
  };
  ASSERT_TRUE(QTest::qWaitFor([&] { return connected(*anon) && connected(*bob); }, WaitMs));
  EXPECT_EQ(bob->Game().OpponentName, "Player");

  Say(*anon, "hello");
  EXPECT_TRUE(Shows(*anon, "Player: hello")) << "never the partner's label";
  ASSERT_TRUE(QTest::qWaitFor([&] { return Shows(*bob, "Player: hello"); }, WaitMs));

  Say(*bob, "hi");
  EXPECT_TRUE(Shows(*bob, "Bob: hi"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return Shows(*anon, "Bob: hi"); }, WaitMs));

  // Bob closes his chat window; the partner's next line brings it back.
  TfmChat* bobsChat = bob->NetworkWindows().Chat();
  bobsChat->close();
  ASSERT_TRUE(bobsChat->isHidden());
  Say(*anon, "are you there?");
  ASSERT_TRUE(QTest::qWaitFor([&] { return Shows(*bob, "Player: are you there?"); }, WaitMs));
  EXPECT_TRUE(bobsChat->isVisible());
}

}  // namespace
}  // namespace canasta
