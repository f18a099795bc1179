// The sound dialog: which buttons are enabled when, the files it adds and
// removes, the keys its OK writes (and only those), Cancel writing nothing,
// and the main window taking over the new options.
#include "app/sound_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <set>

#include "app/help_about.h"
#include "app/main_window.h"
#include "app_test_util.h"
#include "engine/random.h"
#include "storage/settings_store.h"
#include "table/sound_player.h"

namespace canasta {
namespace {

// The rows of lbEvents follow the order of TSoundEvent, so these casts serve as list rows and as
// indices into EventTable(); the test below checks this when row LoseMatch reads "Lose Match".
constexpr int Deal = static_cast<int>(TSoundEvent::Deal);
constexpr int LoseMatch = static_cast<int>(TSoundEvent::LoseMatch);

// Every value path of the store, as "Key\\Name".
std::set<std::string> AllValues(const SettingsStore& s) {
  // A set, so the comparison with the expected paths ignores the order in which the store lists
  // keys and values.
  std::set<std::string> paths;
  for (const std::string& key : s.SubKeys(""))
    for (const std::string& name : s.ValueNames(key)) paths.insert(key + "\\" + name);
  return paths;
}

// Answers the next file dialog with a file (or cancels it when empty).
void AnswerFileDialog(const QString& file) {
  // An empty name rejects the dialog before any check, so a cancel asserts nothing about its title
  // or filters. The cast reaches accept() through QDialog, since QFileDialog declares its own
  // accept() protected; the call still dispatches to QFileDialog's version.
  OnNextModal<QFileDialog>([file](QFileDialog& d) {
    if (file.isEmpty()) {
      d.reject();
      return;
    }
    EXPECT_EQ(d.windowTitle(), "Select Sound File");
    EXPECT_EQ(d.nameFilters(), QStringList({"Sound Files (*.wav)", "All Files (*)"}));
    EXPECT_EQ(d.defaultSuffix(), "wav");
    d.selectFile(file);
    static_cast<QDialog&>(d).accept();
  });
}

// Rng is declared before Player, so it is already built when Player is constructed from it.
struct SoundDialogTest : testing::Test {
  QTemporaryDir Tmp;
  SettingsStore Store{""};
  TRandom Rng{1};
  TSoundPlayer Player{Rng, {}};

  // Opening for writing creates an empty file; QFile closes it when f leaves scope, and only the
  // path is returned.
  QString NewFile(const QString& name) {
    const QString path = Tmp.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    return path;
  }
};

// By default Deal holds one file and Lose Match two ("toobad.wav", "haha.wav"), so a single Add
// reaches the limit of three.
TEST_F(SoundDialogTest, AddOnlyBelowThreeFilesPlayAndRemoveOnlyWithAFileSelected) {
  TfmSound d(Store, Player);
  EXPECT_EQ(d.windowTitle(), "Canasta Sound");
  ASSERT_EQ(d.lbEvents->count(), SoundEventCount);
  EXPECT_EQ(d.lbEvents->item(LoseMatch)->text(), "Lose Match");
  EXPECT_EQ(d.lbEvents->currentRow(), Deal);
  EXPECT_EQ(d.lbFiles->count(), 1);
  EXPECT_TRUE(d.bnAdd->isEnabled());
  EXPECT_FALSE(d.bnPlay->isEnabled());
  EXPECT_FALSE(d.bnRemove->isEnabled());

  // Changing the event reloads lbFiles with no file selected; Play and Remove stay disabled until
  // a row is set.
  d.lbEvents->setCurrentRow(LoseMatch);
  ASSERT_EQ(d.lbFiles->count(), 2);
  d.lbFiles->setCurrentRow(1);
  EXPECT_TRUE(d.bnPlay->isEnabled());
  EXPECT_TRUE(d.bnRemove->isEnabled());

  // A third file: no more room.
  const QString mine = NewFile("mine.wav");
  AnswerFileDialog(mine);
  d.bnAdd->click();
  EXPECT_EQ(d.EventTable()[LoseMatch].Files,
            (std::vector<std::string>{"toobad.wav", "haha.wav", mine.toStdString()}));
  EXPECT_FALSE(d.bnAdd->isEnabled());

  // The Delete key in the file list removes the selected file.
  d.lbFiles->setCurrentRow(0);
  // Removing "toobad.wav" leaves two files, so Add is enabled again. The two Remove clicks that
  // follow empty the list, which works only because a file is still selected after each removal.
  QTest::keyClick(d.lbFiles, Qt::Key_Delete);
  EXPECT_EQ(d.EventTable()[LoseMatch].Files,
            (std::vector<std::string>{"haha.wav", mine.toStdString()}));
  EXPECT_TRUE(d.bnAdd->isEnabled());
  d.bnRemove->click();
  d.bnRemove->click();
  EXPECT_TRUE(d.EventTable()[LoseMatch].Files.empty());
  EXPECT_FALSE(d.bnPlay->isEnabled());
  EXPECT_FALSE(d.bnRemove->isEnabled());

  // A cancelled file dialog adds nothing; Default brings the event's files back.
  AnswerFileDialog({});
  d.bnAdd->click();
  EXPECT_TRUE(d.EventTable()[LoseMatch].Files.empty());
  // Default restores only the current event's entry, here Lose Match with its two files.
  d.bnDefault->click();
  EXPECT_EQ(d.EventTable()[LoseMatch], DefaultSoundEvents()[LoseMatch]);
  EXPECT_EQ(d.lbFiles->count(), 2);
}

TEST_F(SoundDialogTest, MusicFieldsFollowTheChosenKind) {
  Player.Settings.MusicType = TSoundSettings::SingleFile;
  // The dialog reads Player.Settings when it is built, so SingleFile must be set first for
  // rbSingle to start checked.
  TfmSound d(Store, Player);
  EXPECT_TRUE(d.rbSingle->isChecked());
  EXPECT_TRUE(d.edMusicFile->isEnabled());
  EXPECT_TRUE(d.bnMusicFile->isEnabled());
  EXPECT_FALSE(d.edJukeboxDir->isEnabled());
  EXPECT_FALSE(d.bnJukeboxDir->isEnabled());
  d.rbJukebox->click();
  EXPECT_FALSE(d.edMusicFile->isEnabled());
  EXPECT_TRUE(d.edJukeboxDir->isEnabled());
  EXPECT_TRUE(d.bnJukeboxDir->isEnabled());

  // The folder picker puts the chosen folder into the field.
  OnNextModal<QFileDialog>([this](QFileDialog& f) {
    EXPECT_EQ(f.fileMode(), QFileDialog::Directory);
    f.setDirectory(Tmp.path());
    f.selectFile(Tmp.path());
    static_cast<QDialog&>(f).accept();
  });
  d.bnJukeboxDir->click();
  // The paths are compared as QDir objects, so the exact form of the path text does not matter.
  EXPECT_EQ(QDir(d.edJukeboxDir->text()), QDir(Tmp.path()));
}

TEST_F(SoundDialogTest, OkWritesExactlyTheSoundKeys) {
  // An unrelated key must survive OK, and the stale "Old Event1" must be gone, because it is
  // missing from the expected set.
  Store.WriteSetting("Settings\\Level", "Expert");
  Store.WriteSetting("Sound\\Old Event1", "gone.wav");
  TfmSound d(Store, Player);
  d.ckSound->setChecked(false);
  d.ckMusic->setChecked(true);
  d.rbSingle->click();
  d.edMusicFile->setText("/music/tune.mid");
  d.edJukeboxDir->setText("/music/");
  d.tbSoundVolume->setValue(30);
  d.tbMusicVolume->setValue(60);
  d.lbEvents->setCurrentRow(Deal);
  d.lbFiles->setCurrentRow(0);
  d.bnRemove->click();
  d.bnOK->click();
  EXPECT_EQ(d.result(), QDialog::Accepted);

  std::set<std::string> expected = {
      "Settings\\Level", "Settings\\Sound", "Settings\\Music",        "Settings\\Music Type",
      "Music\\File",     "Music\\Dir",      "Settings\\Sound Volume", "Settings\\Music Volume"};
  for (int e = 0; e < SoundEventCount; ++e)
    for (size_t n = 1; n <= std::max<size_t>(1, DefaultSoundEvents()[e].Files.size()); ++n)
      expected.insert(std::string("Sound\\") + SoundEventNames[e] + std::to_string(n));
  EXPECT_EQ(AllValues(Store), expected);
  EXPECT_FALSE(Store.ReadSetting("Settings\\Sound", true));
  EXPECT_TRUE(Store.ReadSetting("Settings\\Music", false));
  // The single-file choice is stored as 0.
  EXPECT_EQ(Store.ReadSetting("Settings\\Music Type", int32_t{-1}), 0);
  EXPECT_EQ(Store.ReadSetting("Music\\File", ""), "/music/tune.mid");
  // The trailing slash typed in "/music/" is gone when the value is read back.
  EXPECT_EQ(Store.ReadSetting("Music\\Dir", ""), "/music");
  EXPECT_EQ(Store.ReadSetting("Settings\\Sound Volume", 0), 30);
  EXPECT_EQ(Store.ReadSetting("Settings\\Music Volume", 0), 60);
  EXPECT_EQ(Store.ReadSetting("Sound\\Deal1", ""), "<none>");
  EXPECT_EQ(Store.ReadSetting("Sound\\Lose Match2", ""), "haha.wav");
}

TEST_F(SoundDialogTest, CancelWritesNothingAndTakesBackTheVolumes) {
  Store.WriteSetting("Settings\\Sound Volume", int32_t{80});
  const std::set<std::string> before = AllValues(Store);
  const TSoundSettings oldSettings = Player.Settings;
  const TSoundEventTable oldEvents = Player.Events;
  {
    TfmSound d(Store, Player);
    d.ckSound->setChecked(false);
    // Volume changes reach Player at once; Cancel must then restore Settings and Events to the
    // copies taken before the dialog was built.
    d.tbSoundVolume->setValue(10);
    EXPECT_EQ(Player.Settings.SoundVolume, 10) << "heard at once";
    d.lbFiles->setCurrentRow(0);
    d.bnRemove->click();
    d.bnCancel->click();
    EXPECT_EQ(d.result(), QDialog::Rejected);
  }
  // The store's value paths and the volume of 80 are the same as before the dialog opened.
  EXPECT_EQ(AllValues(Store), before);
  EXPECT_EQ(Store.ReadSetting("Settings\\Sound Volume", 0), 80);
  EXPECT_EQ(Player.Settings, oldSettings);
  EXPECT_EQ(Player.Events, oldEvents);
}

TEST(SoundMenu, TheWindowTakesOverWhatTheDialogSays) {
  TTempHome home;
  TfmCanMain w;
  ASSERT_TRUE(w.Menu().Sound1->isEnabled());
  EXPECT_TRUE(w.SoundPlayer().Settings.SoundOn);
  EXPECT_EQ(w.SoundPlayer().Events, DefaultSoundEvents());
  EXPECT_EQ(QDir(QString::fromStdString(w.SoundPlayer().Settings.JukeboxDir)).dirName(), "music");

  // OK on the dialog that the menu opens updates the window's own player and writes the settings
  // file before trigger() returns.
  OnNextModal<TfmSound>([](TfmSound& d) {
    d.ckSound->setChecked(false);
    d.lbEvents->setCurrentRow(Deal);
    d.lbFiles->setCurrentRow(0);
    d.bnRemove->click();
    d.bnOK->click();
  });
  w.Menu().Sound1->trigger();
  EXPECT_FALSE(w.SoundPlayer().Settings.SoundOn);
  EXPECT_TRUE(w.SoundPlayer().Events[Deal].Files.empty());
  // Written to the settings file at once.
  EXPECT_EQ(home.Saved().ReadSetting("Sound\\Deal1", ""), "<none>");
  EXPECT_FALSE(home.Saved().ReadSetting("Settings\\Sound", true));
}

}  // namespace
}  // namespace canasta

namespace canasta {
namespace {

struct TSoundRecorder : IMatchEvents {
  std::vector<TSoundEvent> Heard;
  // Records only which event sounded; the second argument is ignored.
  void Sound(TSoundEvent event, int32_t) override { Heard.push_back(event); }
};

TEST(SoundMenu, HelpTopicsAsksForHelpThreeWaysThenKeepsTheThird) {
  TTempHome home;
  TfmCanMain w;
  TSoundRecorder recorder;
  w.Events().Subscribe(&recorder);
  // Four requests, checked against the order of events seen: Help1, Help2, Help3, then Help3
  // again, so the count stops at the third.
  for (int i = 0; i < 4; ++i) w.Menu().HelpTopics1->trigger();
  w.Events().Unsubscribe(&recorder);
  // Runs after Unsubscribe, so closing the help records no further sounds.
  CloseHelp();
  EXPECT_EQ(recorder.Heard, (std::vector<TSoundEvent>{TSoundEvent::Help1, TSoundEvent::Help2,
                                                      TSoundEvent::Help3, TSoundEvent::Help3}));
}

}  // namespace
}  // namespace canasta
