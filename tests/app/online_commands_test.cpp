// The window's commands that reach out of the program: the home page, the
// upgrade check and the ladder options from the menus, and the result mail
// from the end-of-match dialog of a network game.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include "app/ladder_dialog.h"
#include "app/main_window.h"
#include "app/result_mail_prompt.h"
#include "app/upgrade_dialog.h"
#include "app_test_util.h"
#include "local_web_site.h"
#include "online/url_opener.h"
#include "support/match_result.h"
#include "support/state_writer.h"
#include "table/qt_host.h"
#include "table/scoring_dialogs.h"

namespace canasta {
namespace {

// Records every address it is asked to open, so the tests see the address and no browser or mail
// program starts.
struct TRecordingOpener : IUrlOpener {
  std::vector<std::string> Opened;
  bool Works = true;  // false: no program could be started
  // Records the address even when it reports failure, so the tests can still see what was tried.
  bool Open(const std::string& url) override {
    Opened.push_back(url);
    return Works;
  }
};

// The fixture gives each test a temporary home and a local web site that stands for the program's
// site.
struct OnlineCommands : testing::Test, TTempHome {
  test::TLocalWebSite Site;
  TRecordingOpener Opener;
  TfmCanMain Window;
  // Installed before any command runs, so every command that reaches out goes through the
  // recorder.
  OnlineCommands() { Window.SetUrlOpener(&Opener); }
};

TEST_F(OnlineCommands, HomePageOpensTheSite) {
  ASSERT_TRUE(Window.Menu().CanastaHomePage1->isEnabled());
  Window.Menu().CanastaHomePage1->trigger();
  // The home page command opens the root address of the local site.
  EXPECT_EQ(Opener.Opened, std::vector<std::string>{Site.Root().toStdString()});
}

// Without a browser or a mail program the player is told so and shown the
// address, selectable for copying.
TEST_F(OnlineCommands, AnAddressNoProgramOpensIsShown) {
  Opener.Works = false;
  QString text;
  bool selectable = false;
  // Registered before the trigger, because the trigger blocks until the modal box closes.
  OnNextModal<QMessageBox>([&](QMessageBox& box) {
    text = box.text();
    selectable = box.textInteractionFlags() & Qt::TextSelectableByMouse;
    box.accept();
  });
  Window.Menu().CanastaHomePage1->trigger();
  EXPECT_EQ(text, "Canasta could not start a web browser. The address is:\n" + Site.Root());
  EXPECT_TRUE(selectable);

  text.clear();
  // The failure box only appears after the prompt is accepted, so its handler is registered from
  // inside the prompt's handler.
  OnNextModal<QInputDialog>([&](QInputDialog& prompt) {
    OnNextModal<QMessageBox>([&](QMessageBox& box) {
      text = box.text();
      box.accept();
    });
    prompt.setTextValue("bert@example.org");
    prompt.accept();
  });
  EXPECT_TRUE(SendResultMail(&Window, TResultMail{}, Opener));
  EXPECT_TRUE(
      text.startsWith("Canasta could not start a mail program. The mail link is:\n"
                      "mailto:bert@example.org?"))
      << text.toStdString();
}

TEST_F(OnlineCommands, CheckUpgradeShowsTheAnswerOfTheSite) {
  // The local site answers the version query with status 200 and "4.17".
  Site.Answer(200, "4.17");
  QString latest;
  bool offered = false;
  OnNextModal<TfmCheckUpgrade>([&](TfmCheckUpgrade& d) {
    // The check runs asynchronously, so the handler waits inside the dialog until it has an
    // answer.
    EXPECT_TRUE(QTest::qWaitFor([&] { return d.Answered(); }, 5000));
    latest = d.lbLatest->text();
    offered = d.bnDownload->isEnabled();
    d.bnClose->click();
  });
  ASSERT_TRUE(Window.Menu().CheckUpgrade1->isEnabled());
  Window.Menu().CheckUpgrade1->trigger();
  EXPECT_EQ(latest, "The latest version is 4.17");
  EXPECT_TRUE(offered);
  // Closing the dialog opens nothing, even though a download is offered.
  EXPECT_TRUE(Opener.Opened.empty()) << "Close downloads nothing";
}

TEST_F(OnlineCommands, LadderOptionsShowTheirControlsAndStoreNothing) {
  // Saving first gives a baseline of the settings file's bytes.
  Window.Settings().Save();
  QFile file(QString::fromStdString(SettingsFile()));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray before = file.readAll();
  file.close();
  // Changes are made and then confirmed once with OK and once with Cancel.
  for (bool ok : {true, false}) {
    OnNextModal<TfmLadder>([&](TfmLadder& d) {
      EXPECT_EQ(d.windowTitle(), "Canasta Ladder Options");
      EXPECT_FALSE(d.ckReport->isChecked());
      EXPECT_EQ(d.edAskAfter->value(), 2);
      EXPECT_EQ(d.edAskAfter->minimum(), 0);
      EXPECT_EQ(d.bnOK->text(), "OK");
      EXPECT_EQ(d.bnCancel->text(), "Cancel");
      d.ckReport->setChecked(true);
      d.edAskAfter->setValue(7);
      (ok ? d.bnOK : d.bnCancel)->click();
    });
    Window.Menu().Ladder1->trigger();
  }
  // Reopened, the dialog has forgotten the changes; the settings are as they were.
  OnNextModal<TfmLadder>([&](TfmLadder& d) {
    EXPECT_FALSE(d.ckReport->isChecked());
    EXPECT_EQ(d.edAskAfter->value(), 2);
    d.bnOK->click();
  });
  Window.Menu().Ladder1->trigger();
  // Saved again: the file must match the baseline byte for byte, whichever button was pressed.
  Window.Settings().Save();
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), before);
}

TMatchResult NetworkMatch() {
  // Anna beats Bert 5230 to 4115; the final argument marks it as a network match.
  return MatchResult(5230, 4115, "Congratulations Anna! You beat Bert.", "Anna", "Bert", true);
}

TEST_F(OnlineCommands, SendResultMailsTheMatchAndCancellingSendsNothing) {
  QString question, okText, sendText, promptTitle, promptLabel, promptText;
  QDateTime before, after;
  // In the end-of-match dialog, "Send Result" is bnNo and OK is bnYes.
  OnNextModal<TfmGameOver>([&](TfmGameOver& over) {
    question = over.lbQuestion->text();
    okText = over.bnYes->text();
    sendText = over.bnNo->text();
    // Cancelled first: nothing goes out, the dialog stays.
    OnNextModal<QInputDialog>([&](QInputDialog& prompt) {
      promptTitle = prompt.windowTitle();
      promptLabel = prompt.labelText();
      promptText = prompt.textValue();
      prompt.setTextValue("nobody@example.org");
      // Rejecting the prompt opens nothing, even though an address was typed.
      prompt.reject();
    });
    over.bnNo->click();
    EXPECT_TRUE(Opener.Opened.empty());
    EXPECT_TRUE(over.isVisible());
    OnNextModal<QInputDialog>([&](QInputDialog& prompt) {
      prompt.setTextValue("bert@example.org");
      // Taken just before the mail goes out; together with the time taken after the click, it
      // brackets the timestamp.
      before = QDateTime::currentDateTime();
      prompt.accept();
    });
    over.bnNo->click();
    after = QDateTime::currentDateTime();
    // OK closes the dialog and lets the match go on.
    over.bnYes->click();
  });
  // ShowGameOver returns no answer, so the test waits for the game to receive it later.
  AwaitPlayOnAnswer(Window.Game());
  EXPECT_EQ(Window.Host()->ShowGameOver(NetworkMatch()), std::nullopt) << "answered later";
  ASSERT_TRUE(Settled(Window.Game()));
  EXPECT_FALSE(Window.Game().AwaitingPlayOn()) << "a network match always plays on";
  EXPECT_EQ(question, "Press OK to continue.");
  EXPECT_EQ(okText, "&OK");
  EXPECT_EQ(sendText, "Send &Result");
  EXPECT_EQ(promptTitle, "Canasta");
  EXPECT_EQ(promptLabel, "Email address to report this match to:");
  EXPECT_EQ(promptText, "");
  // Only the accepted prompt sent mail; the rejected one opened nothing.
  ASSERT_EQ(Opener.Opened.size(), 1u);
  // Lines in the body are separated by %0D%0A, the escaped carriage return and line feed.
  const std::string head =
      "mailto:bert@example.org?Subject=Canasta Match Result&Body="
      "Anna's Score:5230%0D%0ABert's score: 4115%0D%0ATimestamp: ";
  // The minute may turn while the test runs.
  std::vector<std::string> expected;
  // One candidate for each bracketing time, formatted as the mail formats its timestamp.
  for (const QDateTime& t : {before, after})
    expected.push_back(head + MailTimestamp(t).toStdString() + "%0D%0A");
  EXPECT_TRUE(Opener.Opened[0] == expected[0] || Opener.Opened[0] == expected[1])
      << Opener.Opened[0];
}

}  // namespace
}  // namespace canasta
