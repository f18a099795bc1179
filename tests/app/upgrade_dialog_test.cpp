// The upgrade check against a local web site: the dialog's texts and its
// download button for each kind of answer, the one request it makes, the
// window staying responsive while it waits, and canasta-cli's "upgrade".
#include "app/upgrade_dialog.h"

#include <gtest/gtest.h>

#include <QLabel>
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
  void Open(const std::string& url) override { Opened.push_back(url); }
};

constexpr int AnswerWaitMillis = 5000;

TEST(UpgradeDialog, EachAnswerOfTheSite) {
  struct Case {
    const char* what;
    int status;  // 0: the server accepts and never answers
    QByteArray body;
    QString latest;
    bool offered;
  } cases[] = {
      {"same version", 200, "4.16.1.5", "4.16.1.5", false},
      {"newer version", 200, "4.17", "4.17", true},
      {"older version", 200, "4.15", "4.15", true},
      {"line end after the version", 200, "4.16.1.5\n", "4.16.1.5", false},
      {"HTML page", 200, "<html><body>Moved</body></html>", "unknown", false},
      {"empty body", 200, "", "unknown", false},
      {"404 with a version as its body", 404, "4.17", "unknown", false},
      {"no answer within the time", 0, "", "unknown", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TLocalWebSite site;
    ASSERT_TRUE(site.Listening());
    if (c.status)
      site.Answer(c.status, c.body);
    else
      site.NeverAnswer();
    TRecordingOpener opener;
    // The time-out is shortened only where the server stays silent.
    TfmCheckUpgrade d(opener, nullptr, VersionFileUrl(), c.status ? AnswerWaitMillis : 300);
    EXPECT_EQ(d.windowTitle(), "Canasta");
    EXPECT_EQ(d.lbCurrent->text(), "You currently have version 4.16.1.5");
    ASSERT_TRUE(QTest::qWaitFor([&] { return d.Answered(); }, AnswerWaitMillis));
    EXPECT_EQ(d.lbLatest->text(), "The latest version is " + c.latest);
    EXPECT_EQ(d.bnDownload->isEnabled(), c.offered);
    EXPECT_EQ(!d.lbLater->isHidden(), c.offered);
    EXPECT_EQ(d.lbLater->text(), "There is a later version available.");
    EXPECT_EQ(site.Requests(), QStringList{"GET /version.txt HTTP/1.1"});
    EXPECT_TRUE(opener.Opened.empty());
  }
}

TEST(UpgradeDialog, DownloadOpensTheInstallerAndCloses) {
  TLocalWebSite site;
  site.Answer(200, "4.17");
  TRecordingOpener opener;
  TfmCheckUpgrade d(opener);
  ASSERT_TRUE(QTest::qWaitFor([&] { return d.Answered(); }, AnswerWaitMillis));
  d.show();
  d.bnDownload->click();
  EXPECT_EQ(opener.Opened, std::vector<std::string>{site.Root().toStdString() + "canasta.deb"});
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
      {"4.16.1.5", "You currently have version 4.16.1.5 | The latest version is 4.16.1.5"},
      {"<html></html>", "You currently have version 4.16.1.5 | The latest version is unknown"},
      // A line break inside the file does not split the answer.
      {"4.17\nbeta",
       "You currently have version 4.16.1.5 | The latest version is 4.17 beta | There is a later "
       "version available."},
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
