// "canasta --check-data" checks an installation where there may be no
// display at all (a build machine, a shell over ssh).
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

namespace canasta {
namespace {

TEST(CheckData, RunsWithoutADisplay) {
  QTemporaryDir home;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(name);
  env.insert("CANASTA_HOME", home.path());
  QProcess program;
  program.setProcessEnvironment(env);
  program.start(CANASTA_BIN_DIR "/canasta", {"--check-data"});
  ASSERT_TRUE(program.waitForFinished(30000));
  const QString out = program.readAllStandardOutput();
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << program.readAllStandardError().data();
  EXPECT_EQ(program.exitCode(), 0) << out.toStdString();
  EXPECT_TRUE(out.contains("\nfaces ok\n")) << out.toStdString();
  EXPECT_TRUE(out.contains("\nhelp ok\n")) << out.toStdString();
}

}  // namespace
}  // namespace canasta
