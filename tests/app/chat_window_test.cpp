// The chat window: lines in and out, the flash, its place and font in the
// settings, and keys handed over from the main window.
#include "app/chat_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>

#include "storage/settings_store.h"

namespace canasta {
namespace {

// The corner where the chat window falls back when a stored coordinate lies off the screen, and
// the screen size that bounds those coordinates: a top of 2000 lies beyond 768 and a left of 5000
// lies beyond 1024.
const QPoint MainCorner{40, 30};
const QSize Screen{1024, 768};

struct ChatWindowTest : testing::Test {
  // One store for the fixture. The window reads it in its constructor and writes it back, so the
  // tests can read it after the window is gone.
  SettingsStore Store{""};
};

// The line is cut after the name is added: "Ann: " plus 300 x's makes 305 bytes, and the 255 that
// remain are the name and 250 x's.
TEST_F(ChatWindowTest, EnterSendsTheNamedLineCutTo255BytesAndClearsTheInput) {
  TfmChat chat(Store, MainCorner, Screen, true);
  chat.NetPlayerName = "Ann";
  // Records each LineEntered. The count must still be one after the refused send below.
  QSignalSpy sent(&chat, &TfmChat::LineEntered);
  chat.edChat->setText(QString(300, 'x'));
  QTest::keyClick(chat.edChat, Qt::Key_Return);
  ASSERT_EQ(sent.count(), 1);
  const auto line = sent.at(0).at(0).value<std::string>();
  EXPECT_EQ(line.size(), 255u);
  EXPECT_EQ(line.substr(0, 5), "Ann: ");
  EXPECT_TRUE(chat.edChat->text().isEmpty());
  ASSERT_EQ(chat.Log().Lines().size(), 1u);
  // The sender's log holds exactly the text that went out, cut included.
  EXPECT_EQ(chat.Log().Lines().back(), line);

  // Without a partner nothing goes out and the text stays.
  chat.SendingAllowed = false;
  chat.edChat->setText("hello");
  QTest::keyClick(chat.edChat, Qt::Key_Return);
  // The refused Enter emits nothing and leaves the input alone.
  EXPECT_EQ(sent.count(), 1);
  EXPECT_EQ(chat.edChat->text(), "hello");
}

// A received line gets the same 255-byte cut: "Bob: " and 300 y's make 305 bytes, and 255 are
// kept.
TEST_F(ChatWindowTest, AReceivedLineFlashesTheLogYellowFor200Ms) {
  TfmChat chat(Store, MainCorner, Screen, false);
  chat.show();
  // Read after show and before any line, so the check at the end proves the flash undoes itself.
  const QColor normal = chat.mmChat->palette().color(QPalette::Base);
  chat.ReceiveLine("Bob: " + std::string(300, 'y'));
  EXPECT_EQ(chat.mmChat->palette().color(QPalette::Base), TfmChat::FlashColor);
  EXPECT_EQ(chat.tmMessage.interval(), TfmChat::FlashMillis);
  EXPECT_TRUE(chat.tmMessage.isActive());
  EXPECT_EQ(chat.Log().Lines().back().size(), 255u);
  // Every character here is ASCII, so the 255 bytes show as 255 characters.
  EXPECT_EQ(chat.mmChat->toPlainText().size(), 255);
  // Waits up to two seconds for the flash timer to stop.
  QTRY_VERIFY_WITH_TIMEOUT(!chat.tmMessage.isActive(), 2000);
  EXPECT_EQ(chat.mmChat->palette().color(QPalette::Base), normal);
}

// Closing only hides the window; the partner's next line brings it back, but
// asks the window system not to take the keys from the table (which the
// offscreen platform of the tests does not model).
TEST_F(ChatWindowTest, AClosedWindowComesBackForThePartnersLine) {
  TfmChat chat(Store, MainCorner, Screen, false);
  chat.show();
  chat.close();
  EXPECT_TRUE(chat.isHidden());
  // The line is logged even though the window was hidden when it came.
  chat.ReceiveLine("Bob: hi");
  EXPECT_TRUE(chat.isVisible());
  EXPECT_TRUE(chat.testAttribute(Qt::WA_ShowWithoutActivating));
  EXPECT_EQ(chat.Log().Lines().size(), 1u);
}

// Of 150 lines the view keeps 101, so the first shown is 150 - 101 + 1 = 50.
TEST_F(ChatWindowTest, TheViewKeepsTheLast101Lines) {
  TfmChat chat(Store, MainCorner, Screen, false);
  for (int i = 1; i <= 150; ++i) chat.ReceiveLine("line " + std::to_string(i));
  // Splitting on newlines gives exactly 101 parts only if the view ends without a trailing
  // newline.
  const QStringList shown = chat.mmChat->toPlainText().split('\n');
  ASSERT_EQ(shown.size(), 101);
  EXPECT_EQ(shown.front(), "line 50");
  EXPECT_EQ(shown.back(), "line 150");
}

TEST_F(ChatWindowTest, PlaceFromTheSettingsOffScreenValuesAtTheMainCorner) {
  struct Case {
    const char* What;
    int Top, Left;
    QPoint Expected;
  };
  // Each coordinate is checked on its own: an off-screen top becomes the corner's y of 30, an
  // off-screen left becomes the corner's x of 40, and the other coordinate is kept. The stored
  // size of 500 by 150 is used in every case.
  const Case cases[] = {
      {"on screen", 200, 300, {300, 200}},
      {"negative top", -50, 300, {300, MainCorner.y()}},
      {"top below the screen", 2000, 300, {300, MainCorner.y()}},
      {"left beyond the screen", 200, 5000, {MainCorner.x(), 200}},
      {"both off", -1, -1, MainCorner},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    // A fresh store for each case, so one case's keys never reach the next.
    SettingsStore store;
    store.WriteSetting("Chat\\Top", c.Top);
    store.WriteSetting("Chat\\Left", c.Left);
    store.WriteSetting("Chat\\Height", 150);
    store.WriteSetting("Chat\\Width", 500);
    TfmChat chat(store, MainCorner, Screen, false);
    EXPECT_EQ(chat.pos(), c.Expected);
    EXPECT_EQ(chat.size(), QSize(500, 150));
  }
}

TEST_F(ChatWindowTest, DefaultPlaceAndSizeAndTheirKeysWrittenOnDestruction) {
  {
    // With no stored place, the window opens at the main corner at 429 by 108.
    TfmChat chat(Store, MainCorner, Screen, false);
    EXPECT_EQ(chat.pos(), MainCorner);
    EXPECT_EQ(chat.size(), QSize(429, 108));
    chat.move(120, 140);
    chat.resize(333, 222);
  }
  // These keys exist only because the window's destruction at the end of the block wrote them.
  EXPECT_EQ(Store.ReadSetting("Chat\\Left", 0), 120);
  EXPECT_EQ(Store.ReadSetting("Chat\\Top", 0), 140);
  EXPECT_EQ(Store.ReadSetting("Chat\\Width", 0), 333);
  EXPECT_EQ(Store.ReadSetting("Chat\\Height", 0), 222);
}

TEST_F(ChatWindowTest, TheOldDefaultFaceIsTheSystemSansFontAndTheInputFollowsTheFont) {
  EXPECT_EQ(ChatFontFamily("MS Sans Serif"),
            QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
  EXPECT_EQ(ChatFontFamily("DejaVu Serif"), "DejaVu Serif");
  Store.WriteSetting("Chat\\Font.Size", 20);
  Store.WriteSetting("Chat\\Font.Bold", true);
  Store.WriteSetting("Chat\\Font.Color", 0x0000FF);  // red, stored as blue-green-red
  TfmChat chat(Store, MainCorner, Screen, false);
  EXPECT_EQ(chat.mmChat->font().pointSize(), 20);
  EXPECT_TRUE(chat.edChat->font().bold());
  // The whole window holds the log and the input with nothing between them, so their heights add
  // up to its height.
  EXPECT_EQ(chat.mmChat->palette().color(QPalette::Text), QColor(255, 0, 0));
  const int bigInput = chat.edChat->height();
  QFont small = chat.mmChat->font();
  small.setPointSize(6);
  chat.ApplyFont(small, Qt::black);
  EXPECT_LT(chat.edChat->height(), bigInput);
  EXPECT_EQ(chat.mmChat->height() + chat.edChat->height(), chat.height());
}

TEST_F(ChatWindowTest, TheFontDialogsOkWritesTheNineFontKeys) {
  TfmChat chat(Store, MainCorner, Screen, false);
  // Accepts the font dialog from inside the modal loop that ChangeFont runs, so the OK path runs
  // with the font unchanged.
  QTimer::singleShot(50, [] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dialog) dialog->accept();
  });
  chat.ChangeFont();
  for (const char* key :
       {"Color", "Height", "Name", "Pitch", "Size", "Bold", "Italic", "Underline", "StrikeOut"})
    EXPECT_TRUE(Store.HasValue(std::string("Chat\\Font.") + key)) << key;
  // The stored height must be below zero, and the size is kept in a key of its own.
  EXPECT_LT(Store.ReadSetting("Chat\\Font.Height", 0), 0);
}

TEST_F(ChatWindowTest, AKeyTypedInTheMainWindowLandsInTheInputAndShowsTheWindow) {
  // Built with true, the window stays on top and starts hidden.
  TfmChat chat(Store, MainCorner, Screen, true);
  EXPECT_TRUE(chat.windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_TRUE(chat.isHidden());
  QKeyEvent key(QEvent::KeyPress, Qt::Key_H, Qt::NoModifier, "h");
  chat.TypeKey(&key);
  EXPECT_TRUE(chat.isVisible());
  EXPECT_EQ(chat.edChat->text(), "h");
  // Changing a window's flags in Qt hides it, so staying visible means SetStayOnTop shows the
  // window again.
  chat.SetStayOnTop(false);
  EXPECT_FALSE(chat.windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_TRUE(chat.isVisible());
}

}  // namespace
}  // namespace canasta
