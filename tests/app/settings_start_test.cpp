// The settings at the start of the program: loaded once, what that load met
// told by the window; and the options that only answer (--help, --version,
// --check-data, a wrong option) leave the player's folder as they found it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "app_test_util.h"
#include "storage/settings_store.h"

namespace canasta {
namespace {

namespace fs = std::filesystem;

// A settings file just over the limit, its first lines asking for a slower
// computer and another level, so that reading it would show.
void WriteFarTooLargeSettings(const std::string& file) {
  std::ofstream out(file, std::ios::binary);
  out << "[Settings]\nDelay=100\nLevel=Advanced\n";
  for (int i = 0; out.tellp() <= static_cast<std::streamoff>(MaxSettingsFileSize); ++i)
    out << "[Section" << i << "]\nValue=1\n";
}

struct SettingsStartTest : testing::Test, TTempHome {
  std::vector<std::string> Shown;  // every message box, in order
  QTimer Watcher;

  SettingsStartTest() {
    Watcher.setInterval(5);
    QObject::connect(&Watcher, &QTimer::timeout, [this] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        Shown.push_back(box->text().toStdString());
        box->accept();
      }
    });
    Watcher.start();
  }
};

// The program loads the settings once, before the window (for the
// language); the window takes that store over and tells where the far too
// large file went, instead of finding no file and saying nothing.
TEST_F(SettingsStartTest, TheStartsOneLoadIsToldByTheWindow) {
  WriteFarTooLargeSettings(SettingsFile());
  const std::uintmax_t size = fs::file_size(SettingsFile());
  std::unique_ptr<SettingsStore> loaded = LoadSettingsFile();
  const SettingsStore* store = loaded.get();
  auto w = std::make_unique<TfmCanMain>(nullptr, std::move(loaded));
  SeedFirstDraw(w->Game(), true);
  w->show();
  w->tmSplashTimer();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !Shown.empty(); }, 5000));
  EXPECT_EQ(&w->Settings(), store);
  const std::string aside = SettingsFile() + SetAsideSuffix;
  ASSERT_EQ(Shown.size(), 1u);
  EXPECT_NE(Shown[0].find("set aside as " + aside), std::string::npos) << Shown[0];
  EXPECT_EQ(fs::file_size(aside), size);
  EXPECT_FALSE(fs::exists(aside + ".1"));
  EXPECT_EQ(w->Startup().Delay, 300);
  EXPECT_EQ(w->Startup().ComputerLevel, 0);
  w->close();
  EXPECT_EQ(Saved().ReadSetting("Settings\\Resolution", ""), "0,0,640x480");
}

// Every file of a folder with its size and content, to see that nothing
// was written, renamed or made.
std::map<std::string, std::string> FolderContents(const fs::path& dir) {
  std::map<std::string, std::string> files;
  std::error_code ec;
  for (const auto& entry : fs::recursive_directory_iterator(dir, ec)) {
    std::ifstream in(entry.path(), std::ios::binary);
    files[fs::relative(entry.path(), dir).string()] =
        std::string(std::istreambuf_iterator<char>(in), {});
  }
  return files;
}

// "canasta --version" once renamed the player's far too large settings
// file. The options that only answer write nothing, whatever the folder
// holds, and make no folder that is not there.
TEST_F(SettingsStartTest, OptionsThatOnlyAnswerWriteNothing) {
  struct Folder {
    const char* name;
    std::function<void(const fs::path&)> make;  // null: the folder is not there
  };
  const Folder folders[] = {
      {"far too large settings",
       [](const fs::path& dir) {
         WriteFarTooLargeSettings((dir / "settings.conf").string());
         std::ofstream(dir / "settings.conf.damaged") << "set aside before";
       }},
      {"damaged settings",
       [](const fs::path& dir) {
         std::ofstream(dir / "settings.conf")
             << "[Settings\nLanguage=de\n[Sound]\nno equals sign\n";
       }},
      {"settings without a version",
       [](const fs::path& dir) {
         std::ofstream(dir / "settings.conf") << "[Settings]\nDelay=5\n";
       }},
      {"no folder", nullptr},
  };
  const QStringList options[] = {{"--version"}, {"--help"}, {"--check-data"}, {"--no-such-option"}};
  for (const Folder& folder : folders) {
    for (const QStringList& args : options) {
      SCOPED_TRACE(std::string(folder.name) + ", " + args.join(' ').toStdString());
      const fs::path dir = fs::path(Home.path().toStdString()) / "home";
      fs::remove_all(dir);
      if (folder.make) {
        fs::create_directories(dir);
        folder.make(dir);
      }
      const auto before = FolderContents(dir);
      QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
      env.insert("CANASTA_HOME", QString::fromStdString(dir.string()));
      env.insert("QT_QPA_PLATFORM", "offscreen");
      QProcess program;
      program.setProcessEnvironment(env);
      program.start(CANASTA_BIN_DIR "/canasta", args);
      ASSERT_TRUE(program.waitForFinished(30000));
      EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
      EXPECT_FALSE(program.readAllStandardOutput().isEmpty() &&
                   program.readAllStandardError().isEmpty())
          << "it answered";
      EXPECT_EQ(fs::exists(dir), folder.make != nullptr);
      EXPECT_TRUE(FolderContents(dir) == before) << "something was written";
    }
  }
}

}  // namespace
}  // namespace canasta
