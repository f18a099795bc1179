// The upgrade check against a local web site: the dialog's texts and its
// download button for each kind of answer, the address shown when no browser
// starts, the one request it makes, the
// window staying responsive while it waits, and canasta-cli's "upgrade".
#include "app/upgrade_dialog.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app_test_util.h"
#include "local_web_site.h"
#include "online/url_opener.h"
#include "online/version_request.h"

namespace canasta {
namespace {

using test::TLocalWebSite;

struct TRecordingOpener : IUrlOpener {
  std::vector<std::string> Opened;
  bool Works = true;  // false: no browser could be started
  bool Open(const std::string& url) override {
    Opened.push_back(url);
    return Works;
  }
};

constexpr int AnswerWaitMillis = 5000;

// What the site does with the request.
enum TSiteBehaviour { Answers, Silent, Refuses };

TEST(UpgradeDialog, EachAnswerOfTheSite) {
  const std::string later = "There is a later version available.";
  const std::string upToDate = "Your version is up to date.";
  struct Case {
    const char* what;
    TSiteBehaviour site;
    int status;
    QByteArray body;
    QString latest;
    bool offered;
    std::string verdict;
  } cases[] = {
      {"same version", Answers, 200, "4.16.1.5", "4.16.1.5", false, upToDate},
      {"newer version", Answers, 200, "4.17", "4.17", true, later},
      {"older version", Answers, 200, "4.15", "4.15", false, upToDate},
      {"line end after the version", Answers, 200, "4.16.1.5\n", "4.16.1.5", false, upToDate},
      {"HTML page", Answers, 200, "<html><body>Moved</body></html>", "unknown", false,
       "The web site's answer is not a version number."},
      {"empty body", Answers, 200, "", "unknown", false,
       "The web site's answer is not a version number."},
      {"404 with a version as its body", Answers, 404, "4.17", "unknown", false,
       "The web site has no version file (HTTP 404)."},
      {"server error", Answers, 500, "4.17", "unknown", false, "The web site could not be asked: "},
      {"no answer within the time", Silent, 0, "", "unknown", false,
       "The web site did not answer in time."},
      {"nobody listening", Refuses, 0, "", "unknown", false,
       "The web site refused the connection."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TLocalWebSite site;
    ASSERT_TRUE(site.Listening());
    if (c.site == Answers) site.Answer(c.status, c.body);
    if (c.site == Silent) site.NeverAnswer();
    if (c.site == Refuses) site.StopListening();
    TRecordingOpener opener;
    // The time-out is shortened only where the server stays silent.
    TfmCheckUpgrade d(opener, nullptr, VersionFileUrl(), c.site == Silent ? 300 : AnswerWaitMillis);
    EXPECT_EQ(d.windowTitle(), "Canasta");
    EXPECT_EQ(d.lbCurrent->text(), "You currently have version 4.16.1.5");
    ASSERT_TRUE(QTest::qWaitFor([&] { return d.Answered(); }, AnswerWaitMillis));
    EXPECT_EQ(d.lbLatest->text(), "The latest version is " + c.latest);
    EXPECT_EQ(d.bnDownload->isEnabled(), c.offered);
    EXPECT_FALSE(d.lbVerdict->isHidden());
    // The network's own words follow the server error's sentence.
    EXPECT_EQ(d.lbVerdict->text().toStdString().substr(0, c.verdict.size()), c.verdict);
    const QStringList asked =
        c.site == Refuses ? QStringList{} : QStringList{"GET /version.txt HTTP/1.1"};
    EXPECT_EQ(site.Requests(), asked);
    EXPECT_TRUE(opener.Opened.empty());
  }
}

TEST(UpgradeDialog, DownloadOpensTheInstallerAndClosesOrShowsTheAddress) {
  TLocalWebSite site;
  site.Answer(200, "4.17");
  const std::string installer = site.Root().toStdString() + "canasta.deb";
  TRecordingOpener opener;
  TfmCheckUpgrade d(opener);
  ASSERT_TRUE(QTest::qWaitFor([&] { return d.Answered(); }, AnswerWaitMillis));
  d.show();

  // No browser: the address is shown and the dialog stays.
  opener.Works = false;
  QString told;
  OnNextModal<QMessageBox>([&told](QMessageBox& box) {
    told = box.text();
    box.accept();
  });
  d.bnDownload->click();
  EXPECT_EQ(told.toStdString(),
            "Canasta could not start a web browser. The address is:\n" + installer);
  EXPECT_TRUE(d.isVisible());

  opener.Works = true;
  d.bnDownload->click();
  EXPECT_EQ(opener.Opened, (std::vector<std::string>{installer, installer}));
  EXPECT_EQ(d.result(), QDialog::Accepted);
  EXPECT_FALSE(d.isVisible());
}

TEST(UpgradeDialog, WindowStaysResponsiveWhileWaiting) {
  TLocalWebSite site;
  site.NeverAnswer();
  TRecordingOpener opener;
  bool ticked = false;
  // The full 30 s time-out: a check that blocked would hold the test here.
  TfmCheckUpgrade d(opener);
  QTimer::singleShot(0, [&] { ticked = true; });
  EXPECT_TRUE(QTest::qWaitFor([&] { return ticked && site.Requests().size() == 1; }, 2000));
  EXPECT_FALSE(d.Answered());
  EXPECT_EQ(d.lbLatest->text(), TfmCheckUpgrade::WaitingText);
  EXPECT_FALSE(d.bnDownload->isEnabled());
  EXPECT_EQ(d.cursor().shape(), Qt::BusyCursor);
  // Closing while the request runs leaves nothing behind.
  d.show();
  d.bnClose->click();
  EXPECT_EQ(d.result(), QDialog::Rejected);
}

// A dialog closed while waiting is destroyed with its request: the answer
// must not reach it halfway through its destruction.
TEST(UpgradeDialog, RequestGoneBeforeTheAnswerReportsNothing) {
  TLocalWebSite site;
  site.NeverAnswer();
  int finished = 0;
  {
    TVersionRequest request;
    QObject::connect(&request, &TVersionRequest::Finished, [&] { ++finished; });
    request.Start(VersionFileUrl(), UpgradeTimeoutMillis);
    ASSERT_TRUE(QTest::qWaitFor([&] { return site.Requests().size() == 1; }, 2000));
  }
  QTest::qWait(20);
  EXPECT_EQ(finished, 0);
}

// canasta-cli answers "upgrade" with the dialog's texts on one line.
TEST(UpgradeCommand, CliAnswersWithTheDialogsTexts) {
  struct Case {
    QByteArray body;
    std::string answer;
  } cases[] = {
      {"4.17",
       "You currently have version 4.16.1.5 | The latest version is 4.17 | There is a later "
       "version available."},
      {"4.16.1.5",
       "You currently have version 4.16.1.5 | The latest version is 4.16.1.5 | Your version is "
       "up to date."},
      {"<html></html>",
       "You currently have version 4.16.1.5 | The latest version is unknown | The web site's "
       "answer is not a version number."},
      {"4.15",
       "You currently have version 4.16.1.5 | The latest version is 4.15 | Your version "
       "is up to date."},
      // A line break inside the file does not split the answer; a version
      // that is not all numbers is shown without a verdict.
      {"4.17\nbeta", "You currently have version 4.16.1.5 | The latest version is 4.17 beta"},
  };
  for (const Case& c : cases) {
    TLocalWebSite site;
    site.Answer(200, c.body);
    QProcess cli;
    cli.start(CANASTA_BIN_DIR "/canasta-cli", {});
    cli.write("upgrade\n");
    cli.closeWriteChannel();
    // The server answers on this thread's event loop, so the wait must run it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return cli.state() == QProcess::NotRunning; }, 10000));
    EXPECT_EQ(cli.readAllStandardOutput().trimmed().toStdString(), c.answer);
    EXPECT_EQ(site.Requests(), QStringList{"GET /version.txt HTTP/1.1"});
  }
}

}  // namespace
}  // namespace canasta
