// The sound dialog TfmSound ("Canasta Sound"): the files of the fifteen
// event sounds on the page "Sound", the music (jukebox folder or single
// file) on the page "Music", and a volume for each. It edits copies; OK
// writes them to the store and hands them to the player.
#pragma once

#include <QDialog>

#include "table/sound_events.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSlider;
class QTabWidget;

namespace canasta {

class SettingsStore;
class TSoundPlayer;

class TfmSound : public QDialog {
  Q_OBJECT
 public:
  TfmSound(SettingsStore& store, TSoundPlayer& player, QWidget* parent = nullptr);
  ~TfmSound() override;

  // What the controls say now.
  TSoundSettings SoundSettings() const;
  const TSoundEventTable& EventTable() const { return events_; }

  // Control handlers.
  void lbEventsClick();
  void bnAddClick();
  void bnPlayClick();
  void bnRemoveClick();
  void bnDefaultClick();
  void bnMusicFileClick();
  void bnJukeboxDirClick();
  void bnOKClick();

  QTabWidget* pcSound;
  // Page "Sound".
  QCheckBox* ckSound;
  QListWidget* lbEvents;
  QListWidget* lbFiles;
  QPushButton* bnAdd;
  QPushButton* bnPlay;
  QPushButton* bnRemove;
  QPushButton* bnDefault;
  QSlider* tbSoundVolume;
  // Page "Music".
  QCheckBox* ckMusic;
  QRadioButton* rbJukebox;
  QRadioButton* rbSingle;
  QLineEdit* edMusicFile;
  QPushButton* bnMusicFile;
  QLineEdit* edJukeboxDir;
  QPushButton* bnJukeboxDir;
  QSlider* tbMusicVolume;
  QPushButton* bnOK;
  QPushButton* bnCancel;

  static constexpr const char* SoundFileTitle = QT_TR_NOOP("Select Sound File");
  static constexpr const char* SoundFileFilter = QT_TR_NOOP("Sound Files (*.wav);;All Files (*)");
  static constexpr const char* MusicFileTitle = QT_TR_NOOP("Select Music File");
  static constexpr const char* MusicFileFilter = QT_TR_NOOP("Music Files (*.mid);;All Files (*)");
  static constexpr const char* JukeboxDirTitle = QT_TR_NOOP("Jukebox Folder");

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowFiles();
  void UpdateEnabling();
  int SelectedEvent() const;
  // A chosen file as the table keeps it: the bare name when it is the
  // shipped file of that name, else the full path.
  std::string StoredName(const QString& chosen, const char* subfolder) const;

  SettingsStore& store_;
  TSoundPlayer& player_;
  TSoundEventTable events_;
  TSoundSettings old_;  // the player's volumes come back on Cancel
};

}  // namespace canasta
