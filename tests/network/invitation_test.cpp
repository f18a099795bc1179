// How the command line starts the game, the options that end it at once, and
// the messenger entries on a store standing in for the user's registry.
#include "network/invitation.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>

#include "online/version.h"
#include "storage/settings_store.h"

namespace canasta::net {
namespace {

// Each case pairs parameters with the start PlanStart must choose and the address or file it must
// carry. The expectations show that /ip: needs a non-empty address and a second parameter to serve
// or connect, and that any second word other than /invite means connect. Case does not matter,
// /setup wins over a later /ip:, and /join placed before /ip: falls through to a new deal, so
// order counts.
TEST(PlanStart, EachFormLeadsToItsStart) {
  struct Case {
    std::vector<std::string> Parameters;
    TStartKind Kind;
    std::string Address;
    std::string File;
  };
  const Case cases[] = {
      {{}, TStartKind::Autosave, "", ""},
      {{"/ip:10.0.0.7", "/invite"}, TStartKind::Serve, "10.0.0.7", ""},
      {{"/ip:192.168.1.5", "/join"}, TStartKind::Connect, "192.168.1.5", ""},
      {{"/ip:myhost", "/whatever"}, TStartKind::Connect, "myhost", ""},
      {{"/IP:127.0.0.1", "/INVITE"}, TStartKind::Serve, "127.0.0.1", ""},
      {{"/ip:10.0.0.7"}, TStartKind::MissingPartner, "", ""},
      {{"/ip:", "/join"}, TStartKind::MissingPartner, "", ""},
      {{"/setup"}, TStartKind::Setup, "", ""},
      {{"/setup", "/ip:1.2.3.4"}, TStartKind::Setup, "", ""},
      {{"/home/ann/games/match.can"}, TStartKind::LoadFile, "", "/home/ann/games/match.can"},
      {{"OLD.CAN"}, TStartKind::LoadFile, "", "OLD.CAN"},
      {{"hello"}, TStartKind::NewDeal, "", ""},
      {{"/join", "/ip:1.2.3.4"}, TStartKind::NewDeal, "", ""},
  };
  for (const Case& c : cases) {
    std::string trace;
    for (const std::string& p : c.Parameters) trace += p + " ";
    SCOPED_TRACE(trace);
    const TStartPlan plan = PlanStart(c.Parameters);
    EXPECT_EQ(plan.Kind, c.Kind);
    EXPECT_EQ(plan.Address, c.Address);
    EXPECT_EQ(plan.File, c.File);
  }
}

// The cases expect an unknown option to yield to --help when both are given, and to be an error
// alone. When an error comes with other parameters, the text still carries the usage; --check-data
// and plain game parameters run.
TEST(CheckOptions, HelpVersionAndUnknownOptions) {
  struct Case {
    std::vector<std::string> Parameters;
    TOptionAction Action;
    const char* TextHas;
  };
  const Case cases[] = {
      {{}, TOptionAction::Run, ""},
      {{"/ip:1.2.3.4", "/join"}, TOptionAction::Run, ""},
      {{"game.can"}, TOptionAction::Run, ""},
      {{"--help"}, TOptionAction::Help, "Usage: canasta"},
      {{"-h"}, TOptionAction::Help, "/ip:ADDRESS /invite"},
      {{"--version"}, TOptionAction::Version, "Canasta 4.16 ("},
      {{"--check-data"}, TOptionAction::Run, ""},
      {{"--bogus", "--help"}, TOptionAction::Help, "Usage:"},
      {{"--bogus"}, TOptionAction::Error, "unknown option '--bogus'"},
      {{"/setup", "--frobnicate"}, TOptionAction::Error, "Usage: canasta"},
  };
  for (const Case& c : cases) {
    // Only the first parameter is traced, so cases sharing a first word are told apart by their
    // expectations alone.
    SCOPED_TRACE(c.Parameters.empty() ? "none" : c.Parameters.front());
    const TOptionResult r = CheckOptions(c.Parameters);
    EXPECT_EQ(r.Action, c.Action);
    EXPECT_NE(r.Text.English().find(c.TextHas), std::string::npos) << r.Text.English();
  }
}

// The game itself answers --version and --help without opening a window.
TEST(CheckOptions, TheProgramPrintsItsVersionAndExits) {
  // CANASTA_BIN_DIR is pasted onto the literal, so the path is fixed at build time. If the binary
  // can't be opened, the test is skipped rather than failed.
  const std::string program = CANASTA_BIN_DIR "/canasta";
  if (FILE* f = std::fopen(program.c_str(), "r"))
    std::fclose(f);
  else
    GTEST_SKIP() << "built without the window";
  // The env text is a prefix of variable assignments for the shell. The offscreen Qt platform lets
  // the program start without a window, 2>&1 folds its errors into the captured text, and status
  // receives pclose's wait status.
  const auto run = [&](const std::string& args, int& status, const std::string& env = "") {
    std::string out;
    if (FILE* p = popen(
            (env + "QT_QPA_PLATFORM=offscreen '" + program + "' " + args + " 2>&1").c_str(), "r")) {
      for (int c; (c = std::fgetc(p)) != EOF;) out += static_cast<char>(c);
      status = pclose(p);
    }
    return out;
  };
  int status = -1;
  // The whole output must match exactly: one line, with OwnVersion in parentheses, then a newline.
  EXPECT_EQ(run("--version", status), "Canasta 4.16 (" + std::string(OwnVersion) + ")\n");
  EXPECT_EQ(status, 0);
  EXPECT_NE(run("--help", status).find("Usage: canasta"), std::string::npos);
  EXPECT_EQ(status, 0);
  const std::string error = run("--no-such-thing", status);
  EXPECT_NE(error.find("unknown option '--no-such-thing'"), std::string::npos) << error;
  EXPECT_NE(status, 0);
  // Without any display, the mistake is still told, not a platform failure.
  std::string bare;
  // env -u strips every display variable, including the Qt platform choice, so the program starts
  // with no display. It must still print the unknown option and exit through a normal exit with
  // code 2.
  if (FILE* p = popen(("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '" + program +
                       "' --no-such-thing 2>&1")
                          .c_str(),
                      "r")) {
    for (int c; (c = std::fgetc(p)) != EOF;) bare += static_cast<char>(c);
    status = pclose(p);
  }
  EXPECT_NE(bare.find("unknown option '--no-such-thing'"), std::string::npos) << bare;
  EXPECT_EQ(WEXITSTATUS(status), 2);
  // In the desktop's language, without a display.
  const std::string spanish = run("--help", status, "LANGUAGE=es LANG=es_ES.UTF-8 ");
  EXPECT_EQ(spanish.find("Usage:"), std::string::npos) << spanish;
  EXPECT_NE(spanish.find("--check-data"), std::string::npos) << spanish;
  EXPECT_EQ(status, 0);
}

// Two owners exist under Owners. The entry must appear once under DefaultPrefs and once under each
// owner's Prefs\Externals, each with nine values, six of which are checked here; %i is kept
// literally for the messenger to fill in.
TEST(RegisterWithMessenger, WritesTheNineValuesForTheDefaultAndEveryOwner) {
  SettingsStore registry;
  registry.WriteSetting("Software\\Mirabilis\\ICQ\\Owners\\1234\\Prefs\\Nick", "ann");
  registry.WriteSetting("Software\\Mirabilis\\ICQ\\Owners\\5678\\Prefs\\Nick", "bob");
  RegisterWithMessenger(&registry, "/usr/games/canasta");
  for (const std::string key :
       {"Software\\Mirabilis\\ICQ\\DefaultPrefs\\GlobalExt\\Canasta",
        "Software\\Mirabilis\\ICQ\\Owners\\1234\\Prefs\\Externals\\Canasta",
        "Software\\Mirabilis\\ICQ\\Owners\\5678\\Prefs\\Externals\\Canasta"}) {
    SCOPED_TRACE(key);
    EXPECT_EQ(registry.ValueNames(key).size(), 9u);
    EXPECT_EQ(registry.ReadSetting(key + "\\Command Line", ""), "/ip:%i");
    EXPECT_EQ(registry.ReadSetting(key + "\\Client Command Line", ""), "/ip:%i /join");
    EXPECT_EQ(registry.ReadSetting(key + "\\Server Command Line", ""), "/ip:%i /invite");
    EXPECT_EQ(registry.ReadSetting(key + "\\Server Path", ""), "/usr/games/canasta");
    EXPECT_EQ(registry.ReadSetting(key + "\\Type", ""), "ClientServer");
    EXPECT_EQ(registry.ReadSetting(key + "\\Group", ""), "Games");
  }
}

// The unrelated value must stay the only subkey of Software: with no Mirabilis key present,
// nothing is added. The nullptr call passes if it simply returns.
TEST(RegisterWithMessenger, WithoutTheMessengerNothingIsWritten) {
  SettingsStore registry;
  registry.WriteSetting("Software\\Other\\Value", 1);
  RegisterWithMessenger(&registry, "/usr/games/canasta");
  EXPECT_FALSE(registry.KeyExists("Software\\Mirabilis"));
  EXPECT_EQ(registry.SubKeys("Software").size(), 1u);
  RegisterWithMessenger(nullptr, "/usr/games/canasta");  // this platform: no registry at all
}

}  // namespace
}  // namespace canasta::net
