/*
 * TNetworkWindows makes the chat and rule-difference windows in Open and destroys both in Close,
 * clearing the rule comparison with them. What the partner sends arrives through ChatReceived and
 * RulesReceived and is dropped while the windows do not exist. What the player does leaves through
 * the TLinks callbacks; SendChat and AdoptRules are called only when they are set. The chat's size
 * and on-top flag come from the settings store.
 */
#include "app/network_windows.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QWidget>

#include "app/chat_window.h"
#include "app/rule_differences_window.h"
#include "storage/settings_keys.h"
#include "storage/settings_store.h"

namespace canasta {

namespace {

// Key codes below this (and space) are controls, not text for the chat.
constexpr char16_t FirstTextCharacter = u'!';

}  // namespace

// Without a main window this returns a null point. When the menu bar is visible, its bottom edge
// in global coordinates replaces the window's client top. Without a screen, the window's frame
// serves as the available area.
QPoint TNetworkWindows::FreeChatPlace(const QScreen* screen) const {
  if (!mainWindow_) return {};
  const QRect frame = mainWindow_->frameGeometry();
  int menuBottom = mainWindow_->geometry().top();
  if (const auto* menu = mainWindow_->findChild<QMenuBar*>(); menu && menu->isVisible())
    menuBottom = menu->mapToGlobal(QPoint(0, menu->height())).y();
  const QSize chat(ReadSetting(store_, setting::ChatWidth),
                   ReadSetting(store_, setting::ChatHeight));
  return ChatPlace(frame, menuBottom, chat, screen ? screen->availableGeometry() : frame);
}

TNetworkWindows::TNetworkWindows(SettingsStore& store, QWidget* mainWindow, TLinks links)
    : store_(store), mainWindow_(mainWindow), links_(std::move(links)) {}

TNetworkWindows::~TNetworkWindows() = default;

// Close runs first, so reopening replaces the old windows and drops the old comparison. The screen
// falls back to the primary screen, and the size falls back to 640x480 when there is no screen at
// all.
void TNetworkWindows::Open(const std::string& netPlayerName) {
  Close();
  const QScreen* screen = mainWindow_ && mainWindow_->screen() ? mainWindow_->screen()
                                                               : QGuiApplication::primaryScreen();
  const QSize screenSize = screen ? screen->size() : QSize(640, 480);
  chat_ = std::make_unique<TfmChat>(store_, FreeChatPlace(screen), screenSize,
                                    ReadSetting(store_, setting::ChatOnTop), mainWindow_);
  chat_->NetPlayerName = netPlayerName;
  connect(chat_.get(), &TfmChat::LineEntered, this, [this](const std::string& line) {
    if (links_.SendChat) links_.SendChat(line);
  });
  chat_->show();
  differences_ = std::make_unique<TfmRuleDifferences>(mainWindow_);
  connect(differences_.get(), &TfmRuleDifferences::UseOpponentsRules, this,
          &TNetworkWindows::UseOpponentsRules);
}

void TNetworkWindows::Welcome(const std::string& opponentName) {
  // As the partner's lines arrive: the window comes up and flashes.
  if (chat_)
    chat_->ReceiveLine(tr("Connection established with %1. %2")
                           .arg(QString::fromStdString(opponentName), tr(WelcomeText))
                           .toStdString());
}

void TNetworkWindows::Close() {
  differences_.reset();
  chat_.reset();
  comparison_.Clear();
}

void TNetworkWindows::ChatReceived(const std::string& line) {
  if (chat_) chat_->ReceiveLine(line);
}

// Compare records the partner's rules. CompareAgain in ShowRuleDifferences reuses those recorded
// rules against the local rules as they are now.
void TNetworkWindows::RulesReceived(const TRules& rules) {
  if (!differences_) return;
  differences_->ShowDifferences(comparison_.Compare(links_.LocalRules(), rules));
}

void TNetworkWindows::ShowRuleDifferences() {
  if (!differences_) return;
  differences_->ShowDifferences(comparison_.CompareAgain(links_.LocalRules()));
}

void TNetworkWindows::RuleDifferencesCommand() {
  ShowRuleDifferences();
  // The message box appears only when the comparison lists no rows. It says the rules are the same
  // when the partner's rules are known, and that they have not arrived otherwise.
  if (!differences_ || !comparison_.Rows().empty()) return;
  QMessageBox::information(mainWindow_, TfmRuleDifferences::tr(TfmRuleDifferences::Caption),
                           comparison_.OpponentRules() ? tr(SameRulesText) : tr(RulesNotKnownText));
}

void TNetworkWindows::UseOpponentsRules() {
  if (!comparison_.OpponentRules()) return;
  const TRules adopted = *comparison_.OpponentRules();
  if (links_.AdoptRules) links_.AdoptRules(adopted);
  // After adopting the rules, the comparison is made again against the local rules as they are
  // now.
  comparison_.CompareAgain(links_.LocalRules());
}

void TNetworkWindows::SetChatOnTop(bool on) {
  WriteSetting(store_, setting::ChatOnTop, on);
  if (chat_) chat_->SetStayOnTop(on);
}

bool TNetworkWindows::KeyTyped(QKeyEvent* event) {
  // Alt or Ctrl combinations, empty text, and text starting below '!' (controls and space) stay
  // with the main window. For example, "a" (U+0061) is at least '!' (U+0021), so it goes to the
  // chat.
  if (!chat_ || (event->modifiers() & (Qt::AltModifier | Qt::ControlModifier))) return false;
  const QString text = event->text();
  if (text.isEmpty() || text.at(0).unicode() < FirstTextCharacter) return false;
  chat_->TypeKey(event);
  return true;
}

}  // namespace canasta
