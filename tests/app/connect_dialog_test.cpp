// "Connect to Opponent" through its own widgets: the role switching the
// groups, the own addresses with Refresh and Copy, the partner's address with
// its history, the checks of a typed address, and what the dialog stores.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "app_test_util.h"
#include "network/connect_dialog_qt.h"
#include "storage/settings_store.h"

namespace canasta::net {
namespace {

// Finds a button anywhere under parent by its exact text, including any mnemonic ampersand such as
// "&Help". On a miss it records a non-fatal failure and returns nullptr, so the test goes on and
// reports the rest.
QPushButton* Button(QWidget& parent, const QString& text) {
  for (QPushButton* b : parent.findChildren<QPushButton*>())
    if (b->text() == text) return b;
  ADD_FAILURE() << "no button " << text.toStdString();
  return nullptr;
}

// Finds a group box by its exact title in the same way: a non-fatal failure and nullptr when no
// title matches.
QGroupBox* Group(QWidget& parent, const QString& title) {
  for (QGroupBox* g : parent.findChildren<QGroupBox*>())
    if (g->title() == title) return g;
  ADD_FAILURE() << "no group " << title.toStdString();
  return nullptr;
}

// Presses a button that may open message boxes; their texts are collected
// and each is answered with OK.
QStringList ClickAndCollect(QAbstractButton* button) {
  QStringList texts;
  // A modal message box runs its own event loop inside click(), so code placed after click()
  // cannot reach the box. A timer polling every 5 ms still fires inside that nested loop.
  QTimer watcher;
  watcher.setInterval(5);
  QObject::connect(&watcher, &QTimer::timeout, [&] {
    // Ticks with no modal widget, or with a modal that is not a message box, do nothing. Several
    // boxes in a row are each caught on a later tick.
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      texts << box->text();
      box->accept();
    }
  });
  watcher.start();
  // Returns only after every box opened during the click has been accepted. If none opens, texts
  // stays empty. The watcher stops when it is destroyed on return.
  button->click();
  return texts;
}

// Settings is built with an empty string. Own is the list the dialog takes as this machine's
// addresses, and each test changes it to control what a listing shows.
struct ConnectDialogTest : testing::Test, TTempHome {
  SettingsStore Settings{""};
  QStringList Own{"192.168.0.7"};
  ConnectDialogTest() {
    // The lambda reads Own through this, so changing Own between clicks changes what the next
    // listing, Refresh or role switch shows.
    TfmConnect::AddressSource = [this] { return Own; };
  }
  // Restores the static hook so it does not outlive the fixture whose this it captures.
  ~ConnectDialogTest() override { TfmConnect::AddressSource = OwnAddresses; }
  // Switches to client first so the partner field is shown. It clears any preset text, such as a
  // stored last address, then types key by key so the text-change handling that enables Connect
  // runs as it would for a player.
  void TypeAddress(TfmConnect& d, const QString& text) {
    d.rbClient->click();
    d.cbIPPartner->lineEdit()->clear();
    QTest::keyClicks(d.cbIPPartner->lineEdit(), text);
  }
};

TEST_F(ConnectDialogTest, TheRoleShowsItsGroupAndConnectNeedsAnAddressOnlyAsClient) {
  TfmConnect d(Settings, "Ann");
  d.show();
  EXPECT_EQ(d.windowTitle(), "Connect to Opponent");
  EXPECT_EQ(Group(d, "Be the")->findChildren<QRadioButton*>().size(), 2);
  EXPECT_EQ(d.rbClient->text(), "Client");
  EXPECT_EQ(d.rbServer->text(), "Server");
  for (const char* text :
       {"Refresh", "Copy to clipboard", "Paste from clipboard", "Cancel", "&Help"})
    EXPECT_NE(Button(d, text), nullptr);
  EXPECT_EQ(d.bnConnect->text(), "Connect");
  EXPECT_TRUE(d.bnConnect->isDefault());
  EXPECT_TRUE(d.cbIPPartner->isEditable());
  EXPECT_EQ(d.cbIPPartner->maxVisibleItems(), 10);
  EXPECT_EQ(d.PlayerName(), "Ann");

  QGroupBox* own = Group(d, "Your own IP Numbers");
  QGroupBox* partner = Group(d, "IP number of your opponent");
  // Nothing stored: the server, its addresses listed at once.
  ASSERT_TRUE(d.rbServer->isChecked());
  EXPECT_TRUE(own->isVisible());
  EXPECT_FALSE(partner->isVisible());
  ASSERT_EQ(d.lbIPAddress->count(), 1);
  EXPECT_EQ(d.lbIPAddress->item(0)->text(), "192.168.0.7");
  EXPECT_TRUE(d.bnConnect->isEnabled()) << "a server needs no address";

  // The height as server, with the address list shown, is kept to compare after the switch to
  // client.
  const QSize serverSize = d.size();
  d.rbClient->click();
  // Lets the layout settle after the group swap before the sizes are measured.
  QApplication::processEvents();
  EXPECT_LT(d.height(), serverSize.height()) << "no empty space where the list was";
  EXPECT_GE(d.cbIPPartner->width(),
            d.cbIPPartner->fontMetrics().horizontalAdvance("255.255.255.255"));
  EXPECT_FALSE(own->isVisible());
  EXPECT_TRUE(partner->isVisible());
  EXPECT_FALSE(d.bnConnect->isEnabled()) << "a client needs an address";
  // Connect follows only whether the text is empty: one digit enables it, and Backspace back to
  // empty disables it again, whether or not the text is a valid address.
  QTest::keyClicks(d.cbIPPartner->lineEdit(), "1");
  EXPECT_TRUE(d.bnConnect->isEnabled());
  QTest::keyClick(d.cbIPPartner->lineEdit(), Qt::Key_Backspace);
  EXPECT_FALSE(d.bnConnect->isEnabled());

  // Back to the server: the addresses are listed afresh.
  Own = {"10.0.0.5", "10.0.0.6"};
  // No Refresh is pressed: choosing server lists again from AddressSource, so the two new
  // addresses appear.
  d.rbServer->click();
  EXPECT_TRUE(own->isVisible());
  EXPECT_EQ(d.lbIPAddress->count(), 2);
  EXPECT_TRUE(d.bnConnect->isEnabled());
  d.reject();
}

TEST_F(ConnectDialogTest, RefreshCopyAndPasteThroughTheClipboard) {
  TfmConnect d(Settings, "");
  d.show();
  // With an empty name the dialog reports "Player".
  EXPECT_EQ(d.PlayerName(), "Player") << "no player selected: the name the scores use";
  QClipboard* clipboard = QApplication::clipboard();

  // One address: Copy selects it and copies it.
  clipboard->setText("old");
  // The clipboard is preset to "old" so the check proves that Copy replaced it.
  EXPECT_TRUE(ClickAndCollect(Button(d, "Copy to clipboard")).isEmpty());
  EXPECT_EQ(clipboard->text(), "192.168.0.7");
  EXPECT_EQ(d.lbIPAddress->currentRow(), 0);

  // Two addresses: nothing is chosen for the player until one is selected.
  Own = {"10.0.0.5", "10.0.0.6"};
  EXPECT_TRUE(ClickAndCollect(Button(d, "Refresh")).isEmpty());
  ASSERT_EQ(d.lbIPAddress->count(), 2);
  // With two rows and no current row, Copy puts an empty text on the clipboard.
  ClickAndCollect(Button(d, "Copy to clipboard"));
  EXPECT_EQ(clipboard->text(), "");
  d.lbIPAddress->setCurrentRow(1);
  ClickAndCollect(Button(d, "Copy to clipboard"));
  EXPECT_EQ(clipboard->text(), "10.0.0.6");

  // No address at all: the player is told, and can still serve.
  Own = {};
  // An empty list from AddressSource gives exactly one box with this text, yet Connect stays
  // enabled for serving.
  EXPECT_EQ(ClickAndCollect(Button(d, "Refresh")),
            QStringList{"Canasta did not detect an IP address. Please connect to the network "
                        "first"});
  EXPECT_EQ(d.lbIPAddress->count(), 0);
  EXPECT_TRUE(d.bnConnect->isEnabled());

  // Paste puts the clipboard into the partner's address.
  d.rbClient->click();
  clipboard->setText("10.1.2.3");
  // Paste fills the partner field from the clipboard, and that text alone enables Connect.
  ClickAndCollect(Button(d, "Paste from clipboard"));
  EXPECT_EQ(d.cbIPPartner->currentText(), "10.1.2.3");
  EXPECT_TRUE(d.bnConnect->isEnabled());
  // Choosing the server again lists afresh; typing while serving without an
  // address does not repeat the message.
  EXPECT_EQ(ClickAndCollect(d.rbServer).size(), 1);
  EXPECT_TRUE(ClickAndCollect(Button(d, "Paste from clipboard")).isEmpty());
  d.reject();
}

// Builds the expected refusal for dotted text that is not an address, with the typed text put in
// front exactly as typed.
QString NotAnAddress(const QString& typed) {
  return typed +
         " is not an IP number. An IP number is four numbers from 0 to 255 parted by dots, such "
         "as 192.168.0.2.";
}

TEST_F(ConnectDialogTest, TheTypedAddressIsCheckedAndHostNamesResolved) {
  struct Case {
    const char* Typed;
    QStringList Messages;
    bool Accepted;
    const char* Address;  // the address to connect to
    bool AttemptValid;
  } cases[] = {
      {"192.168.0.2", {}, true, "192.168.0.2", true},
      {"localhost", {}, true, "127.0.0.1", true},
      {"my_host",
       {"The IP Number of your opponent may only contain letters, digits and dots."},
       false,
       "",
       true},
      {"192.168.0.2:80",
       {"The IP Number of your opponent may only contain letters, digits and dots."},
       false,
       "",
       true},
      {"opponent.invalid", {"Canasta could not resolve the opponent name."}, false, "", false},
      // Digits and dots that make no address would be tried for ever.
      {"999.1.2.3", {NotAnAddress("999.1.2.3")}, false, "", true},
      {"1.2.3", {NotAnAddress("1.2.3")}, false, "", true},
      {"1.2.3.4.5", {NotAnAddress("1.2.3.4.5")}, false, "", true},
      {"10..0.1", {NotAnAddress("10..0.1")}, false, "", true},
      {"0192.168.0.2", {NotAnAddress("0192.168.0.2")}, false, "", true},
      {"255.255.255.255", {}, true, "255.255.255.255", true},
  };
  // Each case gets a fresh dialog so a refused case leaves no state for the next one.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Typed);
    TfmConnect d(Settings, "Ann");
    d.show();
    TypeAddress(d, c.Typed);
    // The clock spans the whole click, including any name lookup and the boxes answered inside it.
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(ClickAndCollect(d.bnConnect), c.Messages);
    EXPECT_LT(clock.elapsed(), 5000) << "a name that cannot exist is not looked up";
    EXPECT_EQ(d.result() == QDialog::Accepted, c.Accepted);
    EXPECT_EQ(d.isVisible(), !c.Accepted) << "a refused address keeps the dialog open";
    EXPECT_EQ(d.PartnerAddress(), c.Address);
    EXPECT_EQ(d.AttemptValid, c.AttemptValid);
    EXPECT_EQ(d.bnConnect->isEnabled(), !c.Accepted) << "the player may correct and retry";
    // A refused dialog stays open, so it is closed here before the next case.
    if (!c.Accepted) d.reject();
  }
}

TEST_F(ConnectDialogTest, AnEmptyAddressIsRefusedWithAWord) {
  // The button waits for a text; an invitation without one presses it anyway.
  TfmConnect d(Settings, "Ann");
  // setEditText("") wipes any stored preset so that Connect starts disabled.
  d.rbClient->click();
  d.cbIPPartner->setEditText("");
  EXPECT_FALSE(d.bnConnect->isEnabled());
  // The watcher is written out here because ClickAndCollect takes a button, while this test calls
  // the slot itself.
  QStringList texts;
  QTimer watcher;
  watcher.setInterval(5);
  QObject::connect(&watcher, &QTimer::timeout, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      texts << box->text();
      box->accept();
    }
  });
  watcher.start();
  d.bnConnectClick();
  EXPECT_EQ(texts, QStringList{"Type the IP number or the host name of your opponent."});
  // With the empty text refused, the dialog's result must not be Accepted.
  EXPECT_NE(d.result(), QDialog::Accepted);
}

TEST_F(ConnectDialogTest, RoleAndAddressHistoryAreStoredNewestFirstWithoutDuplicates) {
  for (int i = 0; i < 10; ++i)
    Settings.WriteSetting("Network\\LANHist" + std::to_string(i), "10.0.0." + std::to_string(i));
  Settings.WriteSetting("Network\\LANAddress", std::string("10.0.0.3"));
  // True opens the dialog as client, as the check below confirms.
  Settings.WriteSetting("Network\\ServerorClient", true);
  auto history = [&] {
    QStringList h;
    // Reads two keys past the ten so that an eleventh entry, if one were written, would show.
    // Missing keys read as the empty default and are trimmed from the end.
    for (int i = 0; i < 12; ++i)
      h << QString::fromStdString(
          Settings.ReadSetting("Network\\LANHist" + std::to_string(i), std::string()));
    while (!h.isEmpty() && h.last().isEmpty()) h.removeLast();
    return h;
  };
  const QStringList stored = history();

  {
    TfmConnect d(Settings, "Ann");
    d.show();
    EXPECT_TRUE(d.rbClient->isChecked());
    EXPECT_EQ(d.cbIPPartner->currentText(), "10.0.0.3");
    // The dialog lists exactly the ten stored entries in stored order, and the current text comes
    // from LANAddress.
    ASSERT_EQ(d.cbIPPartner->count(), 10);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(d.cbIPPartner->itemText(i), stored[i]);
    // A typed address already in the history leaves it as it is, even on Cancel.
    TypeAddress(d, "10.0.0.9");
    Button(d, "Cancel")->click();
    EXPECT_EQ(history(), stored);
    // Cancel still stores the typed text as the last address, although the history is untouched.
    EXPECT_EQ(Settings.ReadSetting("Network\\LANAddress", std::string()), "10.0.0.9");
  }
  {
    // A new address goes on top; the eleventh is dropped.
    TfmConnect d(Settings, "Ann");
    d.show();
    TypeAddress(d, "192.168.0.2");
    EXPECT_TRUE(ClickAndCollect(d.bnConnect).isEmpty());
    ASSERT_EQ(d.result(), QDialog::Accepted);
    QStringList expected = stored.mid(0, 9);
    expected.prepend("192.168.0.2");
    EXPECT_EQ(history(), expected);
    EXPECT_EQ(Settings.ReadSetting("Network\\LANAddress", std::string()), "192.168.0.2");
    // The stored role is still true because the connection was made as client.
    EXPECT_TRUE(Settings.ReadSetting("Network\\ServerorClient", false));
  }
  {
    // Serving stores the role; the next dialog opens as server.
    TfmConnect d(Settings, "Ann");
    d.show();
    d.rbServer->click();
    ClickAndCollect(d.bnConnect);
    ASSERT_EQ(d.result(), QDialog::Accepted);
    // A server has no partner, so the address is empty.
    EXPECT_EQ(d.PartnerAddress(), "");
    EXPECT_FALSE(Settings.ReadSetting("Network\\ServerorClient", true));
    // The next dialog is only built, not shown: it reads the role, now false, and the history with
    // the newest entry first.
    TfmConnect next(Settings, "Ann");
    EXPECT_TRUE(next.rbServer->isChecked());
    EXPECT_EQ(next.cbIPPartner->itemText(0), "192.168.0.2");
  }
}

TEST_F(ConnectDialogTest, HelpExplainsAndReturnKeyConnects) {
  TfmConnect d(Settings, "Ann");
  d.show();
  // Help opens exactly one box and leaves the dialog open.
  EXPECT_EQ(ClickAndCollect(Button(d, "&Help")).size(), 1);
  EXPECT_TRUE(d.isVisible());
  TypeAddress(d, "127.0.0.1");
  // Return in the line edit presses the default button, Connect, which closes the dialog with the
  // typed address.
  QTest::keyClick(d.cbIPPartner->lineEdit(), Qt::Key_Return);
  EXPECT_EQ(d.result(), QDialog::Accepted);
  EXPECT_EQ(d.PartnerAddress(), "127.0.0.1");
}

}  // namespace
}  // namespace canasta::net
