// The per-user folder seen from the window: stale temporary files removed at
// start, and every problem with the folder or its files told when it
// happens, once, with the path and the system's reason.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>

#include "app/main_window.h"
#include "app_test_util.h"
#include "engine/game.h"
#include "storage/data_folder.h"
#include "storage/saved_game.h"
#include "storage/settings_store.h"
#include "support/position.h"

namespace canasta {
namespace {

namespace fs = std::filesystem;

struct DataFolderStartTest : testing::Test, TTempHome {
  std::vector<std::string> Shown;  // every message box, in order
  QTimer Watcher;

  DataFolderStartTest() {
    // Every message box is read and answered, however many come.
    Watcher.setInterval(5);
    QObject::connect(&Watcher, &QTimer::timeout, [this] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        Shown.push_back(box->text().toStdString());
        box->accept();
      }
    });
    Watcher.start();
  }

  fs::path Dir() const { return Home.path().toStdString(); }

  // A window past its splash tick, with a game in progress.
  static std::unique_ptr<TfmCanMain> Start() {
    auto w = std::make_unique<TfmCanMain>();
    SeedFirstDraw(w->Game(), true);
    w->show();
    w->tmSplashTimer();
    SetPosition(w->Game(), [&](TGameState& pos) { pos.GameInProgress = 1; });
    return w;
  }
};

pid_t EndedProcess() {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  waitpid(child, nullptr, 0);
  return child;
}

// Saves killed in the middle left their temporary files; the next start
// removes those of writers that are gone, and only ours.
TEST_F(DataFolderStartTest, StaleTemporaryFilesGoAtStart) {
  const std::string ended = std::to_string(EndedProcess());
  const std::string running = std::to_string(getpid());  // a copy still saving
  const std::vector<std::string> gone = {"autosave.can.tmp" + ended, "Ann_Bob.can.tmp" + ended,
                                         "settings.conf.tmp" + ended};
  const std::vector<std::string> kept = {"autosave.can.tmp" + running, "notes.txt.tmp" + ended,
                                         "autosave.can.tmp"};
  for (const auto& names : {gone, kept})
    for (const std::string& name : names) std::ofstream(Dir() / name) << "partial";

  auto w = Start();
  for (const std::string& name : gone) EXPECT_FALSE(fs::exists(Dir() / name)) << name;
  for (const std::string& name : kept) EXPECT_TRUE(fs::exists(Dir() / name)) << name;
  w->close();
  EXPECT_TRUE(CheckSavedGameFile(AutosavePath()).Ok);
  EXPECT_TRUE(Shown.empty()) << Shown.front();
}

// A folder that cannot be written is told at the start, before any game;
// the failed saves that follow from it are not told again.
TEST_F(DataFolderStartTest, AFolderThatCannotBeWrittenIsToldAtStartOnce) {
  const std::string notAFolder = (Dir() / "canasta").string();
  std::ofstream(notAFolder) << "a file where the folder should be";
  qputenv("CANASTA_HOME", QByteArray::fromStdString(notAFolder));
  auto w = Start();
  ASSERT_EQ(Shown.size(), 1u);
  EXPECT_EQ(Shown[0].rfind("Canasta cannot write in the folder " + notAFolder + " (", 0), 0u)
      << Shown[0];
  EXPECT_NE(Shown[0].find("will not be saved"), std::string::npos);
  EXPECT_EQ(w->Game().State().Player().Hand.Count, 15);
  w->Settings().WriteSetting("Settings\\Delay", int32_t{100});
  EXPECT_FALSE(w->Settings().Save());
  w->close();
  EXPECT_EQ(Shown.size(), 1u) << Shown.back();
}

// Unless the reason is permissions (root is not held back by them), the
// same start for a folder that can be listed but not written.
TEST_F(DataFolderStartTest, AReadOnlyFolderIsToldAtStart) {
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not hold root back";
  const fs::path locked = Dir() / "locked";
  fs::create_directories(locked);
  fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
  qputenv("CANASTA_HOME", QByteArray::fromStdString(locked.string()));
  {
    auto w = Start();
    w->close();
  }
  fs::permissions(locked, fs::perms::owner_all);
  ASSERT_EQ(Shown.size(), 1u);
  EXPECT_EQ(Shown[0], FolderNotWritableText(locked.string(), std::strerror(EACCES)).English());
}

// The first settings write that fails is told with the file and the
// reason; the next ones are not.
TEST_F(DataFolderStartTest, AFailedSettingsWriteIsToldOnce) {
  auto w = Start();
  ASSERT_TRUE(Shown.empty());
  fs::remove(SettingsFile());
  fs::create_directories(fs::path(SettingsFile()) / "in the way");
  for (int i = 0; i < 2; ++i) {
    w->Settings().WriteSetting("Settings\\Delay", int32_t{100 + i});
    EXPECT_FALSE(w->Settings().Save());  // as a dialog's OK does
  }
  ASSERT_EQ(Shown.size(), 1u);
  EXPECT_EQ(Shown[0], SettingsNotSavedText(SettingsFile(), std::strerror(EISDIR)).English());
  w->close();
  EXPECT_EQ(Shown.size(), 1u) << Shown.back();
  EXPECT_TRUE(CheckSavedGameFile(AutosavePath()).Ok) << "the game was saved all the same";
}

TEST_F(DataFolderStartTest, AFailedAutosaveIsToldAtExit) {
  auto w = Start();
  fs::create_directories(fs::path(AutosavePath()) / "in the way");
  w->close();
  ASSERT_EQ(Shown.size(), 1u);
  EXPECT_EQ(Shown[0], "Cannot write " + AutosavePath() + ": " + std::strerror(EISDIR));
}

// An automatic save that is there but cannot be read is not passed over
// as a missing one.
TEST_F(DataFolderStartTest, AnAutosaveThatCannotBeReadIsToldAtStart) {
  fs::create_directories(fs::path(AutosavePath()) / "in the way");
  auto w = Start();
  ASSERT_EQ(Shown.size(), 1u);
  EXPECT_EQ(Shown[0], CannotReadText(AutosavePath(), std::strerror(EISDIR)).English());
  EXPECT_EQ(w->Game().State().Player().Hand.Count, 15);
}

// A settings file far beyond any real one is set aside with a word to the
// player, and the defaults serve.
TEST_F(DataFolderStartTest, AFarTooLargeSettingsFileIsSetAside) {
  {
    std::ofstream out(SettingsFile(), std::ios::binary);
    out << "[Settings]\nDelay=100\nLevel=Advanced\n";
    for (int i = 0; out.tellp() <= static_cast<std::streamoff>(MaxSettingsFileSize); ++i)
      out << "[Section" << i << "]\nValue=1\n";
  }
  const std::uintmax_t size = fs::file_size(SettingsFile());
  auto w = Start();
  EXPECT_EQ(w->Startup().Delay, 300);
  EXPECT_EQ(w->Startup().ComputerLevel, 0);
  const std::string aside = SettingsFile() + SetAsideSuffix;
  EXPECT_EQ(fs::file_size(aside), size);
  ASSERT_EQ(Shown.size(), 1u);
  EXPECT_NE(Shown[0].find("set aside as " + aside), std::string::npos) << Shown[0];
  w->close();
  EXPECT_EQ(Saved().ReadSetting("Settings\\Resolution", ""), "0,0,640x480");
}

}  // namespace
}  // namespace canasta
