// The customize dialog TfmCustomize ("Customize Canasta"): the table's look
// (colour, status bar, turn messages, highscores, window size, card faces),
// the players, the computer level and aggressiveness, and the controls
// (discarding, melding speed, card animation, autosave). OK and "&Apply"
// write the settings; the window then takes the values over.
#pragma once

#include <QDialog>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "records/players.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QSlider;
class QTabWidget;

namespace canasta {

class SettingsStore;
class TPlayersPage;

enum TCustomizePage { ScreenPage = 0, PlayersPage = 1, LevelPage = 2, GeneralPage = 3 };

struct TCustomizeValues {
  int32_t BackgroundColor = 32768;
  bool ShowStatusbar = true;
  bool ShowTurns = true;
  bool ShowHighscores = true;
  uint8_t WindowSizeIndex = 0;
  uint8_t LargestWindowSizeIndex = 0;  // larger sizes are greyed
  std::string CardDeck;                // folder name of the card faces; empty: the default
  uint8_t ComputerLevel = 0;           // 0..2, or the Master's 4
  int32_t ThinkingTime = 1000;         // the Master's, ms per decision
  int32_t Aggressiveness = 50;
  bool GameInProgress = false;  // the level is fixed then
  bool NetworkGame = false;
  uint8_t MouseOption = 0;  // 0 one right click, 1 two
  int32_t Delay = 300;      // ms between the computer's melds
  bool CardMovement = true;
  int32_t CardSpeed = 10;
  bool AutoSave = true;
  bool SelectPlayerOnStartup = true;
  std::string Language = "System";  // a language code, or "System"
};

// The melding-speed slider: position 0..10 (slow..fast) and its delay.
int32_t DelayOfPosition(int position);
int PositionOfDelay(int32_t delay);

class TfmCustomize : public QDialog {
  Q_OBJECT
 public:
  static constexpr const char* LevelWarningText = QT_TR_NOOP(
      "The level cannot be changed now, because a game is in progress. Press OK and "
      "then F2 to start a new game. The current game will be aborted.");

  // decks gives the card-face folders to offer (names). Finding them reads
  // every installed deck, so it runs only when the list is first opened.
  using TDeckList = std::function<QStringList()>;
  TfmCustomize(SettingsStore& store, const TCustomizeValues& values, const TPlayers& players,
               TDeckList decks, int page = ScreenPage, QWidget* parent = nullptr);

  TCustomizeValues Values() const;
  TPlayers Players() const;
  int PageIndex() const;

  void bnOKClick();
  void bnApplyClick();
  void bnColorClick();
  // Writes every setting of the dialog; autosave off deletes "autosave.can".
  void WriteSettings();
  // Shows the chosen deck through DeckPreview.
  void ShowDeckPreview();
  // Puts every deck into the list, keeping the choice (once).
  void FillDeckList();

  // The colour dialog; an invalid colour when cancelled.
  std::function<QColor(QWidget*, const QColor&)> PickColor;
  // Shows a few cards of a deck for the preview; null keeps the preview empty.
  std::function<QPixmap(const QString& deck)> DeckPreview;

  QTabWidget* pcCustomize;
  QLabel* pnColor;
  QPushButton* bnColor;
  QCheckBox* ckStatusbar;
  QCheckBox* ckTurns;
  QCheckBox* ckHighscores;
  QButtonGroup* rgWindowSize;
  QComboBox* cbCardDeck;
  QLabel* lbDeckPreview;
  TPlayersPage* pnPlayers;
  QButtonGroup* rgLevel;
  QSlider* tbAggression;
  QLabel* lbAggression;
  // The Master's thinking time, in seconds.
  QDoubleSpinBox* edThinkingTime;
  QLabel* lbLevelWarning;
  QButtonGroup* rgDiscard;
  QSlider* tbDelay;
  QCheckBox* ckNoAnimation;
  QSlider* tbSpeed;
  QCheckBox* ckAutoSave;
  QComboBox* cbLanguage;
  QPushButton* bnOK;
  QPushButton* bnCancel;
  QPushButton* bnApply;

 signals:
  // OK or Apply wrote the settings; the window takes them over.
  void Applied();

 private:
  QWidget* MakeScreenPage(const TCustomizeValues& v);
  QWidget* MakeLevelPage(const TCustomizeValues& v);
  QWidget* MakeGeneralPage(const TCustomizeValues& v);
  void UpdateEnabling();
  void ShowColor();
  void Changed();
  bool eventFilter(QObject* watched, QEvent* event) override;

  SettingsStore& store_;
  TCustomizeValues initial_;
  int32_t color_;
  TDeckList decks_;
  bool decksFilled_ = false;
};

}  // namespace canasta
