/*
 * Builds the sound dialog: a page for the event sounds and their files plus the sound volume, and
 * a page for the music source plus the music volume. The event table is copied from the player at
 * construction, and the file buttons edit that copy in place. ShowFiles refills the file list from
 * the selected event, and UpdateEnabling recomputes which controls are usable after each change.
 * The volume sliders write straight into the player so they are heard at once, and the destructor
 * restores the old volumes unless the dialog was accepted. OK reads the controls into a
 * TSoundSettings and writes it, with the event table, to the store.
 */
#include "app/sound_dialog.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QVBoxLayout>

#include "storage/settings_store.h"
#include "table/sound_player.h"

namespace canasta {

namespace {

// Volume runs from 0 to MaxVolume, and a page step moves it by 10.
QSlider* VolumeSlider(int32_t value) {
  auto* s = new QSlider(Qt::Horizontal);
  s->setRange(0, TSoundSettings::MaxVolume);
  s->setPageStep(10);
  s->setValue(value);
  return s;
}

// The label's & shortcut moves keyboard focus to buddy.
QLabel* Buddy(const QString& text, QWidget* buddy) {
  auto* l = new QLabel(text);
  l->setBuddy(buddy);
  return l;
}

// A file dialog of this program (not the static helpers, so tests can answer it).
QString AskExistingFile(QWidget* parent, const QString& title, const QString& filter,
                        const char* suffix, const QString& folder, const char* name) {
  // Returns an empty string on cancel or when nothing is selected; callers treat empty as "nothing
  // chosen".
  QFileDialog dialog(parent, title, folder, filter);
  dialog.setObjectName(name);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  // The suffix is added when a typed name has none.
  dialog.setDefaultSuffix(suffix);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().first();
}

}  // namespace

// events_ and old_ are copies taken before any widget exists. Only events_ is edited, and old_
// keeps the volumes to restore on cancel.
TfmSound::TfmSound(SettingsStore& store, TSoundPlayer& player, QWidget* parent)
    : QDialog(parent),
      store_(store),
      player_(player),
      events_(player.Events),
      old_(player.Settings) {
  setWindowTitle(tr("Canasta Sound"));
  const TSoundSettings& s = player.Settings;

  // Page "Sound".
  ckSound = new QCheckBox(tr("&Sound Enabled"));
  ckSound->setChecked(s.SoundOn);
  lbEvents = new QListWidget;
  lbEvents->setObjectName("lbEvents");
  // Rows follow SoundEventNames order. The code uses a row directly as an index into events_ and
  // DefaultSoundEvents(), so it relies on this order.
  for (const char* name : SoundEventNames) lbEvents->addItem(tr(name));
  lbFiles = new QListWidget;
  lbFiles->setObjectName("lbFiles");
  // The filter lets the Delete key in the file list remove the selected file (see eventFilter).
  lbFiles->installEventFilter(this);
  bnAdd = new QPushButton(tr("&Add..."));
  bnPlay = new QPushButton(tr("&Play"));
  bnRemove = new QPushButton(tr("&Remove"));
  bnDefault = new QPushButton(tr("&Default"));
  tbSoundVolume = VolumeSlider(s.SoundVolume);
  tbSoundVolume->setObjectName("tbSoundVolume");

  auto* soundPage = new QWidget;
  auto* soundGrid = new QGridLayout(soundPage);
  soundGrid->addWidget(ckSound, 0, 0, 1, 2);
  soundGrid->addWidget(Buddy(tr("&Events:"), lbEvents), 1, 0);
  soundGrid->addWidget(Buddy(tr("&Files:"), lbFiles), 1, 1);
  soundGrid->addWidget(lbEvents, 2, 0);
  soundGrid->addWidget(lbFiles, 2, 1);
  auto* fileButtons = new QVBoxLayout;
  for (QPushButton* b : {bnAdd, bnPlay, bnRemove, bnDefault}) fileButtons->addWidget(b);
  fileButtons->addStretch();
  soundGrid->addLayout(fileButtons, 2, 2);
  soundGrid->addWidget(Buddy(tr("Sound &volume:"), tbSoundVolume), 3, 0);
  soundGrid->addWidget(tbSoundVolume, 3, 1, 1, 2);

  // Page "Music".
  ckMusic = new QCheckBox(tr("&Music Enabled"));
  ckMusic->setChecked(s.MusicOn);
  rbJukebox = new QRadioButton(tr("&Jukebox Folder"));
  rbSingle = new QRadioButton(tr("&Single Music File"));
  (s.MusicType == TSoundSettings::SingleFile ? rbSingle : rbJukebox)->setChecked(true);
  edMusicFile = new QLineEdit(QString::fromStdString(s.MusicFile));
  edMusicFile->setObjectName("edMusicFile");
  bnMusicFile = new QPushButton("...");
  bnMusicFile->setObjectName("bnMusicFile");
  edJukeboxDir = new QLineEdit(QString::fromStdString(s.JukeboxDir));
  edJukeboxDir->setObjectName("edJukeboxDir");
  bnJukeboxDir = new QPushButton("...");
  bnJukeboxDir->setObjectName("bnJukeboxDir");
  for (QPushButton* b : {bnMusicFile, bnJukeboxDir}) b->setFixedWidth(32);
  tbMusicVolume = VolumeSlider(s.MusicVolume);
  tbMusicVolume->setObjectName("tbMusicVolume");

  auto* musicPage = new QWidget;
  auto* musicGrid = new QGridLayout(musicPage);
  musicGrid->addWidget(ckMusic, 0, 0, 1, 3);
  musicGrid->addWidget(rbJukebox, 1, 0, 1, 3);
  musicGrid->addWidget(edJukeboxDir, 2, 1);
  musicGrid->addWidget(bnJukeboxDir, 2, 2);
  musicGrid->addWidget(rbSingle, 3, 0, 1, 3);
  musicGrid->addWidget(edMusicFile, 4, 1);
  musicGrid->addWidget(bnMusicFile, 4, 2);
  musicGrid->addWidget(Buddy(tr("Music v&olume:"), tbMusicVolume), 5, 0, 1, 3);
  musicGrid->addWidget(tbMusicVolume, 6, 1, 1, 2);
  // Column 0 holds only widgets that span columns, so its minimum width indents the edits under
  // their radio buttons.
  musicGrid->setColumnMinimumWidth(0, 16);
  // Row 7 takes the extra height, keeping the controls at the top.
  musicGrid->setRowStretch(7, 1);

  pcSound = new QTabWidget;
  pcSound->addTab(soundPage, tr("Sound"));
  pcSound->addTab(musicPage, tr("Music"));

  bnOK = new QPushButton(tr("OK"));
  bnOK->setDefault(true);
  bnCancel = new QPushButton(tr("Cancel"));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(bnOK);
  buttons->addWidget(bnCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pcSound);
  layout->addLayout(buttons);

  connect(lbEvents, &QListWidget::currentRowChanged, this, [this] { lbEventsClick(); });
  connect(lbFiles, &QListWidget::currentRowChanged, this, [this] { UpdateEnabling(); });
  connect(bnAdd, &QPushButton::clicked, this, [this] { bnAddClick(); });
  connect(bnPlay, &QPushButton::clicked, this, [this] { bnPlayClick(); });
  connect(bnRemove, &QPushButton::clicked, this, [this] { bnRemoveClick(); });
  connect(bnDefault, &QPushButton::clicked, this, [this] { bnDefaultClick(); });
  connect(bnMusicFile, &QPushButton::clicked, this, [this] { bnMusicFileClick(); });
  connect(bnJukeboxDir, &QPushButton::clicked, this, [this] { bnJukeboxDirClick(); });
  connect(rbJukebox, &QRadioButton::toggled, this, [this] { UpdateEnabling(); });
  connect(bnOK, &QPushButton::clicked, this, [this] { bnOKClick(); });
  // Cancel only rejects; the destructor then finds result() not Accepted and restores the volumes.
  connect(bnCancel, &QPushButton::clicked, this, &QDialog::reject);
  // The volumes are heard at once, while the dialog is open.
  connect(tbSoundVolume, &QSlider::valueChanged, this, [this](int v) {
    player_.Settings.SoundVolume = v;
    player_.ApplyVolumes();
  });
  connect(tbMusicVolume, &QSlider::valueChanged, this, [this](int v) {
    player_.Settings.MusicVolume = v;
    player_.ApplyVolumes();
  });

  // The list starts with no current row, so selecting row 0 emits currentRowChanged, and
  // lbEventsClick fills the file list.
  lbEvents->setCurrentRow(0);
  // Called again so the controls have a state even when no row change was signalled, such as with
  // an empty event list.
  UpdateEnabling();
}

TfmSound::~TfmSound() {
  // Cancel (or closing the window) takes back the volumes tried out.
  if (result() != QDialog::Accepted) {
    player_.Settings.SoundVolume = old_.SoundVolume;
    player_.Settings.MusicVolume = old_.MusicVolume;
    player_.ApplyVolumes();
  }
}

int TfmSound::SelectedEvent() const {
  return lbEvents->currentRow();
}

void TfmSound::ShowFiles() {
  lbFiles->clear();
  const int e = SelectedEvent();
  // With no event selected, e is -1 and the list stays empty.
  if (e >= 0)
    for (const std::string& f : events_[e].Files) lbFiles->addItem(QString::fromStdString(f));
  UpdateEnabling();
}

void TfmSound::UpdateEnabling() {
  const int e = SelectedEvent();
  const bool fileSelected = lbFiles->currentRow() >= 0;
  // Add is enabled only while the event has fewer than MaxSoundFiles files. bnAddClick checks the
  // limit again because the handler is public and can be called directly.
  bnAdd->setEnabled(e >= 0 && events_[e].Files.size() < size_t{MaxSoundFiles});
  bnPlay->setEnabled(fileSelected);
  bnRemove->setEnabled(fileSelected);
  bnDefault->setEnabled(e >= 0);
  const bool single = rbSingle->isChecked();
  edMusicFile->setEnabled(single);
  bnMusicFile->setEnabled(single);
  edJukeboxDir->setEnabled(!single);
  bnJukeboxDir->setEnabled(!single);
}

void TfmSound::lbEventsClick() {
  ShowFiles();
}

// Canonical paths resolve links and relative parts. For example, choosing the shipped "a.wav" from
// its share folder stores just "a.wav", while a same-named copy elsewhere stores its full path.
std::string TfmSound::StoredName(const QString& chosen, const char* subfolder) const {
  const std::string name = QFileInfo(chosen).fileName().toStdString();
  const std::string shipped = FindDataFile(name, subfolder, ShareDirs());
  if (!shipped.empty() && QFileInfo(QString::fromStdString(shipped)).canonicalFilePath() ==
                              QFileInfo(chosen).canonicalFilePath())
    return name;
  return chosen.toStdString();
}

void TfmSound::bnAddClick() {
  const int e = SelectedEvent();
  if (e < 0 || events_[e].Files.size() >= size_t{MaxSoundFiles}) return;
  // The file dialog opens in the shipped sounds folder.
  const QString folder = QString::fromStdString(ShippedFolder(SoundsFolder, ShareDirs()));
  const QString file = AskExistingFile(this, tr(SoundFileTitle), tr(SoundFileFilter), "wav", folder,
                                       "soundFileDialog");
  if (file.isEmpty()) return;
  events_[e].Files.push_back(StoredName(file, SoundsFolder));
  ShowFiles();
  // push_back appended the file, so the last row is the new one and gets selected.
  lbFiles->setCurrentRow(lbFiles->count() - 1);
}

void TfmSound::bnPlayClick() {
  const int e = SelectedEvent();
  const int f = lbFiles->currentRow();
  // The row is bounds-checked against the table, not only the list, since the handler is public.
  if (e < 0 || f < 0 || f >= static_cast<int>(events_[e].Files.size())) return;
  player_.PlayFile(events_[e].Files[static_cast<size_t>(f)]);
}

void TfmSound::bnRemoveClick() {
  const int e = SelectedEvent();
  const int f = lbFiles->currentRow();
  if (e < 0 || f < 0 || f >= static_cast<int>(events_[e].Files.size())) return;
  events_[e].Files.erase(events_[e].Files.begin() + f);
  ShowFiles();
  // Keeps the same row, or the new last row when the last file was removed. For example, removing
  // row 2 of 3 files selects row 1; when the list becomes empty, -1 leaves nothing selected.
  lbFiles->setCurrentRow(std::min(f, lbFiles->count() - 1));
}

void TfmSound::bnDefaultClick() {
  const int e = SelectedEvent();
  if (e < 0) return;
  // Only this event goes back to its default files; the other events keep their edits.
  events_[e] = DefaultSoundEvents()[e];
  ShowFiles();
}

void TfmSound::bnMusicFileClick() {
  const QFileInfo current(edMusicFile->text());
  // An absolute path opens its own folder; a bare name or empty text opens the default jukebox
  // folder.
  const QString folder = current.isAbsolute()
                             ? current.absolutePath()
                             : QString::fromStdString(DefaultJukeboxDir(ShareDirs()));
  const QString file = AskExistingFile(this, tr(MusicFileTitle), tr(MusicFileFilter), "mid", folder,
                                       "musicFileDialog");
  // The edit stays unchanged when the dialog is cancelled.
  if (!file.isEmpty()) edMusicFile->setText(QString::fromStdString(StoredName(file, MusicFolder)));
}

void TfmSound::bnJukeboxDirClick() {
  // The folder dialog starts at the folder currently typed in the edit.
  QFileDialog dialog(this, tr(JukeboxDirTitle), edJukeboxDir->text());
  dialog.setObjectName("jukeboxDirDialog");
  dialog.setFileMode(QFileDialog::Directory);
  dialog.setOption(QFileDialog::ShowDirsOnly, true);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  edJukeboxDir->setText(dialog.selectedFiles().first());
}

TSoundSettings TfmSound::SoundSettings() const {
  TSoundSettings s;
  s.SoundOn = ckSound->isChecked();
  s.MusicOn = ckMusic->isChecked();
  s.MusicType = rbSingle->isChecked() ? TSoundSettings::SingleFile : TSoundSettings::JukeboxFolder;
  s.MusicFile = edMusicFile->text().trimmed().toStdString();
  s.JukeboxDir = edJukeboxDir->text().trimmed().toStdString();
  // Drops one trailing separator but keeps a lone "/" as the root. For example, "/music/" becomes
  // "/music".
  if (s.JukeboxDir.size() > 1 && (s.JukeboxDir.back() == '/' || s.JukeboxDir.back() == '\\'))
    s.JukeboxDir.pop_back();
  s.SoundVolume = tbSoundVolume->value();
  s.MusicVolume = tbMusicVolume->value();
  return s;
}

void TfmSound::bnOKClick() {
  const TSoundSettings s = SoundSettings();
  // Nothing is written on Cancel. accept() comes after the writes, so the destructor sees Accepted
  // and keeps the tried volumes.
  WriteSoundSettings(store_, s);
  SaveSoundEvents(store_, events_);
  accept();
}

bool TfmSound::eventFilter(QObject* watched, QEvent* event) {
  if (watched == lbFiles && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
    if (bnRemove->isEnabled()) bnRemoveClick();
    // Delete is consumed even when Remove is disabled, so the list never handles the key itself.
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace canasta
