/*
 * Builds the network chat window: a read-only log above a one-line input, with a context menu that
 * adds a font command, a short flash when a partner's line arrives, and the font and place kept in
 * the settings store. Every shown line goes through AddChatLine, which feeds both the TChatLog and
 * the view. A partner's line is cut and made showable before that. An own line is built by
 * OutgoingChatLine and is both emitted through LineEntered and logged. The constructor reads the
 * font and place, the destructor writes the place, and the font is written only when the font
 * dialog is confirmed.
 */
#include "app/chat_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <algorithm>

#include "network/partner_text.h"
#include "storage/settings_keys.h"
#include "storage/settings_store.h"
#include "table/card_pictures.h"

namespace canasta {

namespace {

// The stored name that stands for the old default face; it is the setting's own default.
constexpr const char* OldDefaultFace = setting::ChatFontName.Default;
// The pitch values as stored: FixedPitch marks a fixed-pitch font, and anything else reads back as
// not fixed.
constexpr int DefaultPitch = 0;
constexpr int FixedPitch = 2;

}  // namespace

// An empty stored name also falls back to the system's general font.
QString ChatFontFamily(const QString& storedName) {
  if (storedName.isEmpty() || storedName == OldDefaultFace)
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
  return storedName;
}

// Tries right of, left of, below and above the main frame, in that order, each only if the whole
// window fits on the screen. QRect's right() and bottom() are inclusive, hence the +1. Example:
// frame x 0..799, screen x 0..1279, chat 300 wide: 800+300 <= 1280, so the window opens at x 800.
QPoint ChatPlace(const QRect& mainFrame, int menuBottom, QSize chat, const QRect& screen) {
  const int w = chat.width();
  const int h = chat.height();
  // The top follows the frame's top, clamped so the window's height stays on screen; max keeps the
  // clamp range valid when the chat is taller than the screen.
  const int top =
      std::clamp(mainFrame.top(), screen.top(), std::max(screen.top(), screen.bottom() + 1 - h));
  if (mainFrame.right() + 1 + w <= screen.right() + 1) return {mainFrame.right() + 1, top};
  if (mainFrame.left() - w >= screen.left()) return {mainFrame.left() - w, top};
  const int left =
      std::clamp(mainFrame.left(), screen.left(), std::max(screen.left(), screen.right() + 1 - w));
  if (mainFrame.bottom() + 1 + h <= screen.bottom() + 1) return {left, mainFrame.bottom() + 1};
  if (mainFrame.top() - h >= screen.top()) return {left, mainFrame.top() - h};
  // The last case lines the window's right edge up with the frame's right edge (or the screen's,
  // if that is nearer), keeps it on screen and puts its top at menuBottom.
  const int right = std::min(mainFrame.right(), screen.right()) + 1 - w;
  return {std::max(screen.left(), right), std::max(screen.top(), menuBottom)};
}

TfmChat::TfmChat(SettingsStore& store, QPoint freePlace, QSize screen, bool stayOnTop,
                 QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), store_(store) {
  setObjectName("fmChat");
  setWindowTitle(tr(Caption));
  // Coming up for a partner's line must not take the keys from the table.
  setAttribute(Qt::WA_ShowWithoutActivating);
  mmChat = new QPlainTextEdit(this);
  mmChat->setObjectName("mmChat");
  mmChat->setReadOnly(true);
  mmChat->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // The view keeps the same lines as the log.
  mmChat->setMaximumBlockCount(static_cast<int>(net::MaxChatLines));
  edChat = new QLineEdit(this);
  edChat->setObjectName("edChat");
  // The input's length limit comes from the network's limit for a chat line.
  edChat->setMaxLength(static_cast<int>(net::MaxChatLineBytes));
  // Both widgets get the same custom menu; the lambda passes on which one asked for it.
  for (QWidget* w : {static_cast<QWidget*>(mmChat), static_cast<QWidget*>(edChat)}) {
    w->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(w, &QWidget::customContextMenuRequested, this,
            [this, w](const QPoint& pos) { ShowContextMenu(w, pos); });
  }
  connect(edChat, &QLineEdit::returnPressed, this, &TfmChat::SendInput);

  tmMessage.setObjectName("tmMessage");
  tmMessage.setInterval(FlashMillis);
  connect(&tmMessage, &QTimer::timeout, this, &TfmChat::EndFlash);

  // The window is not shown yet, so SetStayOnTop only sets the flag here. Reading the font before
  // the place lets LayOut size the input with the stored font.
  SetStayOnTop(stayOnTop);
  ReadFont();
  ReadPlace(freePlace, screen);
}

TfmChat::~TfmChat() {
  // The place is written only here, when the window is destroyed on disconnecting.
  WritePlace();
}

void TfmChat::ShowContextMenu(QWidget* source, const QPoint& pos) {
  // The usual copy and paste stay; the font command comes after them.
  QMenu* menu = nullptr;
  if (auto* edit = qobject_cast<QLineEdit*>(source))
    menu = edit->createStandardContextMenu();
  else
    menu = mmChat->createStandardContextMenu();
  // The menu pops up without blocking, so it deletes itself when it closes.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->addSeparator();
  connect(menu->addAction(tr("Change &Font...")), &QAction::triggered, this, &TfmChat::ChangeFont);
  menu->popup(source->mapToGlobal(pos));
}

void TfmChat::AddChatLine(const std::string& line) {
  log_.AddChatLine(line);
  mmChat->appendPlainText(QString::fromStdString(line));
  // Keeps the newest line in view after each append.
  mmChat->verticalScrollBar()->setValue(mmChat->verticalScrollBar()->maximum());
}

void TfmChat::ReceiveLine(const std::string& line) {
  // A closed window comes back, or the partner's lines would go unseen.
  show();
  raise();
  QPalette p = mmChat->palette();
  // FlashColor marks the log until tmMessage fires after FlashMillis and EndFlash restores the
  // default palette.
  p.setColor(QPalette::Base, FlashColor);
  mmChat->setPalette(p);
  tmMessage.start();
  // One line as written: a break inside it cannot forge another line.
  AddChatLine(net::ShownPartnerText(net::CutChatLine(line)));
}

void TfmChat::EndFlash() {
  tmMessage.stop();
  mmChat->setPalette(QPalette());
}

void TfmChat::SendInput() {
  // While sending is not allowed, Enter leaves the typed text in the input.
  if (!SendingAllowed) return;
  const std::string line = net::OutgoingChatLine(NetPlayerName, edChat->text().toStdString());
  // The same string is emitted for sending and added to the own log, so the player sees exactly
  // the line that went out.
  emit LineEntered(line);
  AddChatLine(line);
  edChat->clear();
}

void TfmChat::TypeKey(QKeyEvent* event) {
  show();
  raise();
  // The rest of the line is typed straight into the input.
  activateWindow();
  edChat->setFocus();
  // A new event with the same key, modifiers and text goes to the input, so the key that brought
  // the window up is typed as well.
  QKeyEvent copy(event->type(), event->key(), event->modifiers(), event->text());
  QCoreApplication::sendEvent(edChat, &copy);
}

void TfmChat::SetStayOnTop(bool on) {
  const bool shown = isVisible();
  setWindowFlag(Qt::WindowStaysOnTopHint, on);
  // Changing the flags hides a shown window.
  if (shown) show();
}

void TfmChat::closeEvent(QCloseEvent* event) {
  // The window lives as long as the connection; closing only hides it.
  event->ignore();
  hide();
}

void TfmChat::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  LayOut();
}

void TfmChat::LayOut() {
  // The font's character height (a negative height in the stored terms)
  // sets the input's height; a Qt line edit needs at least its own minimum.
  const int input = std::max(InputExtraHeight + QFontInfo(edChat->font()).pixelSize(),
                             edChat->minimumSizeHint().height());
  // The log takes whatever height is left and never a negative one. Example: a window 200 high
  // with an input 27 high gives a log 173 high and puts the input at y 173.
  const int log = std::max(0, height() - input);
  mmChat->setGeometry(0, 0, width(), log);
  edChat->setGeometry(0, log, width(), input);
}

void TfmChat::ChangeFont() {
  bool ok = false;
  const QFont font = QFontDialog::getFont(&ok, mmChat->font(), this, tr("Font"));
  // On Cancel, ok stays false and nothing changes; the dialog picks no colour, so the current
  // colour is kept.
  if (!ok) return;
  ApplyFont(font, fontColor_);
  WriteFont();
}

void TfmChat::ApplyFont(const QFont& font, const QColor& color) {
  fontColor_ = color;
  for (QWidget* w : {static_cast<QWidget*>(mmChat), static_cast<QWidget*>(edChat)}) {
    w->setFont(font);
    QPalette p = w->palette();
    p.setColor(QPalette::Text, color);
    w->setPalette(p);
  }
  LayOut();
}

void TfmChat::ReadFont() {
  QFont font(ChatFontFamily(
      QString::fromStdString(std::string(ReadSetting(store_, setting::ChatFontName)))));
  // The size in points is read after the height, so it decides, as it did
  // when both were stored.
  const int height = ReadSetting(store_, setting::ChatFontHeight);
  // Only a negative stored height is a character height; zero or a positive value leaves the
  // face's default pixel size.
  if (height < 0) font.setPixelSize(-height);
  const int size = ReadSetting(store_, setting::ChatFontSize);
  if (size > 0) font.setPointSize(size);
  font.setFixedPitch(ReadSetting(store_, setting::ChatFontPitch) == FixedPitch);
  font.setBold(ReadSetting(store_, setting::ChatFontBold));
  font.setItalic(ReadSetting(store_, setting::ChatFontItalic));
  font.setUnderline(ReadSetting(store_, setting::ChatFontUnderline));
  font.setStrikeOut(ReadSetting(store_, setting::ChatFontStrikeOut));
  ApplyFont(font, ColorFromValue(ReadSetting(store_, setting::ChatFontColor)));
}

void TfmChat::WriteFont() const {
  const QFont font = mmChat->font();
  const QFontInfo info(font);
  WriteSetting(store_, setting::ChatFontColor, ValueFromColor(fontColor_));
  // Stored negative, as ReadFont expects; the point size comes from QFontInfo, the size actually
  // in use.
  WriteSetting(store_, setting::ChatFontHeight, -info.pixelSize());
  WriteSetting(store_, setting::ChatFontName, font.family().toStdString());
  WriteSetting(store_, setting::ChatFontPitch, font.fixedPitch() ? FixedPitch : DefaultPitch);
  WriteSetting(store_, setting::ChatFontSize, static_cast<int32_t>(info.pointSize()));
  WriteSetting(store_, setting::ChatFontBold, font.bold());
  WriteSetting(store_, setting::ChatFontItalic, font.italic());
  WriteSetting(store_, setting::ChatFontUnderline, font.underline());
  WriteSetting(store_, setting::ChatFontStrikeOut, font.strikeOut());
}

void TfmChat::ReadPlace(QPoint freePlace, QSize screen) {
  // The free place is used as the default when no value is stored.
  int top = store_.ReadSetting(setting::ChatTop.Path, static_cast<int32_t>(freePlace.y()));
  int left = store_.ReadSetting(setting::ChatLeft.Path, static_cast<int32_t>(freePlace.x()));
  // A place stored on a larger screen, or a broken one, would hide the window.
  if (top < 0 || top > screen.height()) top = freePlace.y();
  if (left < 0 || left > screen.width()) left = freePlace.x();
  const int h = ReadSetting(store_, setting::ChatHeight);
  const int w = ReadSetting(store_, setting::ChatWidth);
  move(left, top);
  // A missing or zero size still gives a window at least 1 by 1.
  resize(std::max(w, 1), std::max(h, 1));
}

void TfmChat::WritePlace() const {
  WriteSetting(store_, setting::ChatTop, static_cast<int32_t>(y()));
  WriteSetting(store_, setting::ChatHeight, static_cast<int32_t>(height()));
  WriteSetting(store_, setting::ChatWidth, static_cast<int32_t>(width()));
  WriteSetting(store_, setting::ChatLeft, static_cast<int32_t>(x()));
}

}  // namespace canasta
