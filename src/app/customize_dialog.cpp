/*
 * Builds the four-tab Customize dialog (Screen, Players, Level, General) from a TCustomizeValues
 * snapshot, enables Apply on any edit, and on OK or Apply reads the controls back into values,
 * writes them to the settings store and emits Applied. Values starts from that snapshot, so fields
 * without a control pass through unchanged. The Make*Page calls must run before the constructor's
 * connections, which use the widgets they create. The card deck list is filled lazily: only the
 * current deck is listed until the combo box is first clicked, focused, given a key or scrolled,
 * and then decks_ is asked once. PickColor and DeckPreview are hooks the owner may replace or set.
 */
#include "app/customize_dialog.h"

#include <QAbstractItemModel>
#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>

#include "app/language.h"
#include "app/players_page.h"
#include "records/records.h"
#include "storage/game_settings.h"
#include "storage/saved_game.h"
#include "storage/settings_keys.h"
#include "table/card_decks.h"
#include "table/card_pictures.h"

namespace canasta {

namespace {

// Positions 0 to SliderSteps of the melding and animation sliders; the top end is "Fast".
constexpr int SliderSteps = 10;
constexpr int32_t DelayStep = 300;  // ms per step of the melding-speed slider
// The level group's buttons in order; the Master came after the network
// game's number.
constexpr uint8_t LevelOfButton[] = {LevelBeginner, LevelAdvanced, LevelExpert, LevelMaster};
// A level with no button selects button 2, Expert.
int ButtonOfLevel(uint8_t level) {
  for (int b = 0; b < 4; ++b)
    if (LevelOfButton[b] == level) return b;
  return 2;
}
// Indexed by the discard option: 0 for one right click, anything else for two.
const char* const MouseOptionWords[] = {"Single Right Click", "Double Right Click"};

// Each button's id is its item index, so checkedId maps straight back to an index, or -1 when none
// is checked.
QGroupBox* RadioBox(const QString& caption, const QStringList& items, QButtonGroup* group,
                    bool vertical = true) {
  auto* box = new QGroupBox(caption);
  QBoxLayout* layout = vertical ? static_cast<QBoxLayout*>(new QVBoxLayout(box))
                                : static_cast<QBoxLayout*>(new QHBoxLayout(box));
  for (int i = 0; i < items.size(); ++i) {
    auto* rb = new QRadioButton(items[i]);
    group->addButton(rb, i);
    layout->addWidget(rb);
  }
  return box;
}

QSlider* Slider(int max, int value) {
  auto* s = new QSlider(Qt::Horizontal);
  s->setRange(0, max);
  // A stored value outside 0..max is clamped before it is shown.
  s->setValue(std::clamp(value, 0, max));
  s->setTickPosition(QSlider::TicksBelow);
  s->setPageStep(1);
  return s;
}

// A slider between "Slow" and "Fast".
QWidget* SlowFast(QSlider* slider) {
  auto* w = new QWidget;
  auto* row = new QHBoxLayout(w);
  row->setContentsMargins(0, 0, 0, 0);
  row->addWidget(new QLabel(TfmCustomize::tr("Slow")));
  row->addWidget(slider, 1);
  row->addWidget(new QLabel(TfmCustomize::tr("Fast")));
  return w;
}

QWidget* Page(std::initializer_list<QWidget*> widgets) {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  for (QWidget* w : widgets) layout->addWidget(w);
  // The stretch at the end keeps the widgets at the top of the page.
  layout->addStretch();
  return page;
}

}  // namespace

// The fast end means no delay. Example: position 7 gives (10-7)*300 = 900 ms, position 10 gives 0
// and position 0 gives 3000.
int32_t DelayOfPosition(int position) {
  return (SliderSteps - std::clamp(position, 0, SliderSteps)) * DelayStep;
}

// The inverse, rounding toward zero: 900 ms gives 10-3 = 7, and 1000 ms gives 7 as well. Delays
// past either end are clamped to position 0 or 10.
int PositionOfDelay(int32_t delay) {
  return std::clamp(SliderSteps - delay / DelayStep, 0, SliderSteps);
}

TfmCustomize::TfmCustomize(SettingsStore& store, const TCustomizeValues& values,
                           const TPlayers& players, TDeckList decks, int page, QWidget* parent)
    : QDialog(parent),
      store_(store),
      initial_(values),
      color_(values.BackgroundColor),
      decks_(std::move(decks)) {
  setWindowTitle(tr("Customize Canasta"));
  // The default picker; an invalid colour means the dialog was cancelled.
  PickColor = [](QWidget* parent, const QColor& color) {
    return QColorDialog::getColor(color, parent, TfmCustomize::tr("Background Color"));
  };
  pcCustomize = new QTabWidget;
  pcCustomize->addTab(MakeScreenPage(values), tr("Screen"));
  pnPlayers = new TPlayersPage(players, values.SelectPlayerOnStartup);
  pcCustomize->addTab(pnPlayers, tr("Players"));
  pcCustomize->addTab(MakeLevelPage(values), tr("Level"));
  pcCustomize->addTab(MakeGeneralPage(values), tr("General"));
  // A page index out of range selects the nearest tab.
  pcCustomize->setCurrentIndex(std::clamp(page, 0, pcCustomize->count() - 1));

  bnOK = new QPushButton(tr("OK"));
  bnOK->setDefault(true);
  bnCancel = new QPushButton(tr("Cancel"));
  bnApply = new QPushButton(tr("&Apply"));
  // Apply stays disabled until Changed is called.
  bnApply->setEnabled(false);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(bnOK);
  buttons->addWidget(bnCancel);
  buttons->addWidget(bnApply);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pcCustomize);
  layout->addLayout(buttons);

  connect(bnOK, &QPushButton::clicked, this, &TfmCustomize::bnOKClick);
  connect(bnCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(bnApply, &QPushButton::clicked, this, &TfmCustomize::bnApplyClick);
  connect(bnColor, &QPushButton::clicked, this, &TfmCustomize::bnColorClick);
  for (QCheckBox* ck : {ckStatusbar, ckTurns, ckHighscores, ckNoAnimation, ckAutoSave})
    connect(ck, &QCheckBox::toggled, this, &TfmCustomize::Changed);
  // idToggled fires for the button that goes off as well as for the one that comes on; only the
  // one coming on counts.
  for (QButtonGroup* g : {rgWindowSize, rgLevel, rgDiscard})
    connect(g, &QButtonGroup::idToggled, this, [this](int, bool on) {
      if (on) Changed();
    });
  for (QSlider* s : {tbAggression, tbDelay, tbSpeed})
    connect(s, &QSlider::valueChanged, this, &TfmCustomize::Changed);
  // A new deck shows its preview and counts as a change.
  connect(cbCardDeck, &QComboBox::currentIndexChanged, this, [this] {
    ShowDeckPreview();
    Changed();
  });
  connect(pnPlayers, &TPlayersPage::Changed, this, &TfmCustomize::Changed);
  // The first enabling comes from the snapshot and the checked level.
  UpdateEnabling();
}

QWidget* TfmCustomize::MakeScreenPage(const TCustomizeValues& v) {
  pnColor = new QLabel;
  pnColor->setFixedSize(60, 24);
  pnColor->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  pnColor->setAutoFillBackground(true);
  bnColor = new QPushButton(tr("&Change..."));
  auto* colorBox = new QGroupBox(tr("Background Color"));
  auto* colorRow = new QHBoxLayout(colorBox);
  colorRow->addWidget(pnColor);
  colorRow->addWidget(bnColor);
  colorRow->addStretch();
  ShowColor();

  ckStatusbar = new QCheckBox(tr("&Show statusbar"));
  ckStatusbar->setChecked(v.ShowStatusbar);
  ckTurns = new QCheckBox(tr("Show my turn/your turn &messages"));
  ckTurns->setChecked(v.ShowTurns);
  ckHighscores = new QCheckBox(tr("Show &highscores"));
  ckHighscores->setChecked(v.ShowHighscores);

  rgWindowSize = new QButtonGroup(this);
  QGroupBox* sizes =
      RadioBox(tr("&Window Size"), {"&640 x 480", "&800 x 600", "&1024 x 768", "1&280 x 1024"},
               rgWindowSize);
  // An index above 3 checks the last of the four buttons.
  rgWindowSize->button(std::min<int>(v.WindowSizeIndex, 3))->setChecked(true);
  // Sizes above LargestWindowSizeIndex are disabled.
  for (int i = 0; i < 4; ++i) rgWindowSize->button(i)->setEnabled(i <= v.LargestWindowSizeIndex);

  cbCardDeck = new QComboBox;
  // An empty stored deck stands for the default deck's name.
  const QString current = QString::fromStdString(
      v.CardDeck.empty() ? std::string(TCardPictures::DefaultDeckName) : v.CardDeck);
  // The deck's own name is shown; the folder name is what is stored.
  cbCardDeck->addItem(DeckDisplayName(current), current);
  // The filter fills the full deck list on first use.
  cbCardDeck->installEventFilter(this);
  lbDeckPreview = new QLabel;
  lbDeckPreview->setMinimumHeight(90);
  auto* deckBox = new QGroupBox(tr("Card &faces"));
  auto* deckLayout = new QVBoxLayout(deckBox);
  deckLayout->addWidget(cbCardDeck);
  deckLayout->addWidget(lbDeckPreview);

  auto* top = new QWidget;
  auto* columns = new QHBoxLayout(top);
  columns->setContentsMargins(0, 0, 0, 0);
  auto* left = new QVBoxLayout;
  left->addWidget(colorBox);
  left->addWidget(ckStatusbar);
  left->addWidget(ckTurns);
  left->addWidget(ckHighscores);
  left->addStretch();
  columns->addLayout(left);
  columns->addWidget(sizes);
  return Page({top, deckBox});
}

QWidget* TfmCustomize::MakeLevelPage(const TCustomizeValues& v) {
  rgLevel = new QButtonGroup(this);
  QGroupBox* levels =
      RadioBox(tr("Computer &Level"),
               {tr("&Beginner"), tr("&Advanced"), tr("&Expert"), tr("&Master")}, rgLevel, false);
  rgLevel->button(ButtonOfLevel(v.ComputerLevel))->setChecked(true);
  tbAggression = Slider(100, v.Aggressiveness);
  tbAggression->setPageStep(10);
  tbAggression->setTickInterval(10);
  lbAggression = new QLabel;
  lbAggression->setMinimumWidth(40);
  auto* aggression = new QGroupBox(tr("&Aggressiveness"));
  auto* row = new QHBoxLayout(aggression);
  row->addWidget(tbAggression, 1);
  row->addWidget(lbAggression);
  lbLevelWarning = new QLabel(tr(LevelWarningText));
  lbLevelWarning->setWordWrap(true);
  QPalette warn = lbLevelWarning->palette();
  warn.setColor(QPalette::WindowText, QColor(200, 0, 0));
  lbLevelWarning->setPalette(warn);
  // The warning shows only when a game is in progress.
  lbLevelWarning->setVisible(v.GameInProgress);
  connect(tbAggression, &QSlider::valueChanged, this,
          [this](int value) { lbAggression->setText(QString("%1%").arg(value)); });
  lbAggression->setText(QString("%1%").arg(tbAggression->value()));
  edThinkingTime = new QDoubleSpinBox;
  edThinkingTime->setRange(0.1, 10.0);
  edThinkingTime->setSingleStep(0.5);
  edThinkingTime->setDecimals(1);
  edThinkingTime->setSuffix(tr(" s"));
  // Stored in milliseconds and shown in seconds: 2500 shows as 2.5 s.
  edThinkingTime->setValue(v.ThinkingTime / 1000.0);
  auto* thinking = new QGroupBox(tr("&Thinking time of the Master"));
  auto* thinkingRow = new QHBoxLayout(thinking);
  thinkingRow->addWidget(new QLabel(tr("Per decision:")));
  thinkingRow->addWidget(edThinkingTime);
  thinkingRow->addStretch();
  connect(edThinkingTime, &QDoubleSpinBox::valueChanged, this, &TfmCustomize::Changed);
  // idClicked fires on the user's click, so the enabling follows the newly chosen level.
  connect(rgLevel, &QButtonGroup::idClicked, this, &TfmCustomize::UpdateEnabling);
  return Page({levels, aggression, thinking, lbLevelWarning});
}

QWidget* TfmCustomize::MakeGeneralPage(const TCustomizeValues& v) {
  rgDiscard = new QButtonGroup(this);
  QGroupBox* discard = RadioBox(
      tr("D&iscarding"), {tr("&One Right Click"), tr("&Two Right Clicks")}, rgDiscard, false);
  // Any option other than 0 checks the second button.
  rgDiscard->button(v.MouseOption == 0 ? 0 : 1)->setChecked(true);
  tbDelay = Slider(SliderSteps, PositionOfDelay(v.Delay));
  auto* melding = new QGroupBox(tr("Computer &Melding"));
  (new QVBoxLayout(melding))->addWidget(SlowFast(tbDelay));
  ckNoAnimation = new QCheckBox(tr("&No Animation"));
  // The box is the opposite of CardMovement: checked means no animation.
  ckNoAnimation->setChecked(!v.CardMovement);
  tbSpeed = Slider(SliderSteps, v.CardSpeed);
  auto* animation = new QGroupBox(tr("&Card Animation"));
  auto* animationLayout = new QVBoxLayout(animation);
  animationLayout->addWidget(ckNoAnimation);
  animationLayout->addWidget(SlowFast(tbSpeed));
  ckAutoSave = new QCheckBox(tr("&AutoSave on Exit and AutoLoad on Start"));
  ckAutoSave->setChecked(v.AutoSave);
  cbLanguage = new QComboBox;
  cbLanguage->addItem(tr("System"), QString(SystemLanguage));
  for (const TLanguage& l : Languages) cbLanguage->addItem(QString::fromUtf8(l.Name), l.Code);
  // An unknown language code finds no item (-1), and max turns that into index 0, the "System"
  // entry.
  cbLanguage->setCurrentIndex(
      std::max(0, cbLanguage->findData(QString::fromStdString(v.Language))));
  auto* language = new QGroupBox(tr("&Language"));
  auto* languageRow = new QHBoxLayout(language);
  languageRow->addWidget(cbLanguage);
  // The windows are built in their language; a new one needs a new start.
  languageRow->addWidget(new QLabel(tr("(at the next start)")), 1);
  connect(cbLanguage, &QComboBox::currentIndexChanged, this, &TfmCustomize::Changed);
  connect(ckNoAnimation, &QCheckBox::toggled, this, &TfmCustomize::UpdateEnabling);
  return Page({discard, melding, animation, ckAutoSave, language});
}

void TfmCustomize::UpdateEnabling() {
  // The level can be changed only between games and never in a network game.
  const bool levelFree = !initial_.GameInProgress && !initial_.NetworkGame;
  for (QAbstractButton* b : rgLevel->buttons()) b->setEnabled(levelFree);
  // The Master plays the Expert's game with its own look ahead on top.
  const uint8_t level = LevelOfButton[std::max(0, rgLevel->checkedId())];
  // Aggressiveness is editable only when no game is in progress and the level is Expert or Master.
  tbAggression->setEnabled(!initial_.GameInProgress &&
                           (level == LevelExpert || level == LevelMaster));
  edThinkingTime->setEnabled(level == LevelMaster);
  lbAggression->setEnabled(tbAggression->isEnabled());
  // The speed slider is useful only while animation is on.
  tbSpeed->setEnabled(!ckNoAnimation->isChecked());
}

void TfmCustomize::ShowColor() {
  QPalette p = pnColor->palette();
  p.setColor(QPalette::Window, ColorFromValue(color_));
  pnColor->setPalette(p);
}

void TfmCustomize::ShowDeckPreview() {
  // Without a DeckPreview hook the preview stays empty.
  if (!DeckPreview) return;
  lbDeckPreview->setPixmap(DeckPreview(cbCardDeck->currentData().toString()));
}

void TfmCustomize::FillDeckList() {
  // Runs at most once, and never without a deck source.
  if (decksFilled_ || !decks_) return;
  decksFilled_ = true;
  // Signals are blocked so that clearing and refilling neither counts as a change nor redraws the
  // preview.
  const QSignalBlocker quiet(cbCardDeck);
  const QString current = cbCardDeck->currentData().toString();
  cbCardDeck->clear();
  const QStringList decks = decks_();
  const QStringList shown = DeckDisplayNames(decks);
  for (int i = 0; i < decks.size(); ++i) cbCardDeck->addItem(shown[i], decks[i]);
  // In the order of the names shown, not of the folders.
  cbCardDeck->model()->sort(0);
  // A current deck that decks_ no longer returns stays listed, so the selection is kept.
  if (cbCardDeck->findData(current) < 0) cbCardDeck->addItem(DeckDisplayName(current), current);
  cbCardDeck->setCurrentIndex(cbCardDeck->findData(current));
}

bool TfmCustomize::eventFilter(QObject* watched, QEvent* event) {
  // Before the combo box opens its list or takes keys.
  if (watched == cbCardDeck &&
      (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::FocusIn ||
       event->type() == QEvent::KeyPress || event->type() == QEvent::Wheel))
    FillDeckList();
  // The event always goes on, so the combo box still opens or takes the key after the list is
  // filled.
  return QDialog::eventFilter(watched, event);
}

void TfmCustomize::Changed() {
  bnApply->setEnabled(true);
}

void TfmCustomize::bnColorClick() {
  const QColor c = PickColor(this, ColorFromValue(color_));
  // A cancelled picker returns an invalid colour and leaves everything as it was.
  if (!c.isValid()) return;
  // The colour is kept in its stored value form, which Values passes on.
  color_ = ValueFromColor(c);
  ShowColor();
  Changed();
}

TCustomizeValues TfmCustomize::Values() const {
  TCustomizeValues v = initial_;
  v.BackgroundColor = color_;
  v.ShowStatusbar = ckStatusbar->isChecked();
  v.ShowTurns = ckTurns->isChecked();
  v.ShowHighscores = ckHighscores->isChecked();
  // The ids are 0..3, the window size index.
  v.WindowSizeIndex = static_cast<uint8_t>(rgWindowSize->checkedId());
  const QString deck = cbCardDeck->currentData().toString();
  // The default deck is stored as an empty string, matching how the Screen page reads it back.
  v.CardDeck = deck == TCardPictures::DefaultDeckName ? std::string() : deck.toStdString();
  // A checkedId of -1 would index the first entry, Beginner.
  v.ComputerLevel = LevelOfButton[std::max(0, rgLevel->checkedId())];
  // Seconds to milliseconds, rounded to nearest: 2.5 gives 2500 and 0.1 gives 100.
  v.ThinkingTime = static_cast<int32_t>(edThinkingTime->value() * 1000 + 0.5);
  v.Aggressiveness = tbAggression->value();
  // The ids of the discard group, 0 or 1.
  v.MouseOption = static_cast<uint8_t>(rgDiscard->checkedId());
  v.Delay = DelayOfPosition(tbDelay->value());
  v.CardMovement = !ckNoAnimation->isChecked();
  v.CardSpeed = tbSpeed->value();
  v.AutoSave = ckAutoSave->isChecked();
  v.SelectPlayerOnStartup = pnPlayers->SelectOnStartup();
  v.Language = cbLanguage->currentData().toString().toStdString();
  return v;
}

TPlayers TfmCustomize::Players() const {
  return pnPlayers->Players();
}

int TfmCustomize::PageIndex() const {
  return pcCustomize->currentIndex();
}

void TfmCustomize::WriteSettings() {
  const TCustomizeValues v = Values();
  using namespace setting;
  WriteSetting(store_, BackgroundColor, v.BackgroundColor);
  WriteSetting(store_, ShowStatusbar, v.ShowStatusbar);
  WriteSetting(store_, ShowTurns, v.ShowTurns);
  WriteSetting(store_, ShowHighscores, v.ShowHighscores);
  WriteSetting(store_, Level, ComputerLevelWord(v.ComputerLevel));
  WriteSetting(store_, ThinkingTime, v.ThinkingTime);
  WriteSetting(store_, Aggression, v.Aggressiveness);
  // The dialog's own spelling; the store compares value names without case.
  store_.WriteSetting("Settings\\Mouse Options", MouseOptionWords[v.MouseOption == 0 ? 0 : 1]);
  WriteSetting(store_, Delay, v.Delay);
  WriteSetting(store_, CardMovement, v.CardMovement);
  WriteSetting(store_, CardSpeed, v.CardSpeed);
  WriteSetting(store_, AutoSave, v.AutoSave);
  WriteSetting(store_, Language, v.Language);
  WriteSetting(store_, CardDeck, v.CardDeck);
  SavePlayers(store_, Players());
  WriteSetting(store_, SelectPlayerOnStartup, v.SelectPlayerOnStartup);
  // The store is saved once, after every value has been written.
  store_.Save();
  // Turning AutoSave off removes the autosave file; any error, such as no file being there, is
  // caught in ec and ignored.
  if (!v.AutoSave) {
    std::error_code ec;
    std::filesystem::remove(AutosavePath(), ec);
  }
}

void TfmCustomize::bnOKClick() {
  WriteSettings();
  // Settings are written before Applied, so listeners read the new values from the store.
  emit Applied();
  accept();
}

void TfmCustomize::bnApplyClick() {
  WriteSettings();
  emit Applied();
  // After Apply the button is disabled until the next change.
  bnApply->setEnabled(false);
}

}  // namespace canasta
