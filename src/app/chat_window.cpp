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

#include "storage/settings_store.h"
#include "table/card_pictures.h"

namespace canasta {

namespace {

constexpr const char* OldDefaultFace = "MS Sans Serif";
constexpr int DefaultFontHeight = -11;
constexpr int DefaultFontSize = 8;
constexpr int DefaultPitch = 0;
constexpr int FixedPitch = 2;

}  // namespace

QString ChatFontFamily(const QString& storedName) {
  if (storedName.isEmpty() || storedName == OldDefaultFace)
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
  return storedName;
}

TfmChat::TfmChat(SettingsStore& store, QPoint mainCorner, QSize screen, bool stayOnTop,
                 QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), store_(store) {
  setObjectName("fmChat");
  setWindowTitle(Caption);
  mmChat = new QPlainTextEdit(this);
  mmChat->setObjectName("mmChat");
  mmChat->setReadOnly(true);
  mmChat->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // The view keeps the same lines as the log.
  mmChat->setMaximumBlockCount(static_cast<int>(net::MaxChatLines));
  edChat = new QLineEdit(this);
  edChat->setObjectName("edChat");
  edChat->setMaxLength(static_cast<int>(net::MaxChatLineBytes));
  for (QWidget* w : {static_cast<QWidget*>(mmChat), static_cast<QWidget*>(edChat)}) {
    w->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(w, &QWidget::customContextMenuRequested, this,
            [this, w](const QPoint& pos) { ShowContextMenu(w, pos); });
  }
  connect(edChat, &QLineEdit::returnPressed, this, &TfmChat::SendInput);

  tmMessage.setObjectName("tmMessage");
  tmMessage.setInterval(FlashMillis);
  connect(&tmMessage, &QTimer::timeout, this, &TfmChat::EndFlash);

  SetStayOnTop(stayOnTop);
  ReadFont();
  ReadPlace(mainCorner, screen);
}

TfmChat::~TfmChat() {
  WritePlace();
}

void TfmChat::ShowContextMenu(QWidget* source, const QPoint& pos) {
  // The usual copy and paste stay; the font command comes after them.
  QMenu* menu = nullptr;
  if (auto* edit = qobject_cast<QLineEdit*>(source))
    menu = edit->createStandardContextMenu();
  else
    menu = mmChat->createStandardContextMenu();
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->addSeparator();
  connect(menu->addAction("Change &Font..."), &QAction::triggered, this, &TfmChat::ChangeFont);
  menu->popup(source->mapToGlobal(pos));
}

void TfmChat::AddChatLine(const std::string& line) {
  log_.AddChatLine(line);
  mmChat->appendPlainText(QString::fromStdString(line));
  mmChat->verticalScrollBar()->setValue(mmChat->verticalScrollBar()->maximum());
}

void TfmChat::ReceiveLine(const std::string& line) {
  if (isVisible()) raise();
  QPalette p = mmChat->palette();
  p.setColor(QPalette::Base, FlashColor);
  mmChat->setPalette(p);
  tmMessage.start();
  AddChatLine(net::CutChatLine(line));
}

void TfmChat::EndFlash() {
  tmMessage.stop();
  mmChat->setPalette(QPalette());
}

void TfmChat::SendInput() {
  if (!SendingAllowed) return;
  const std::string line = net::OutgoingChatLine(NetPlayerName, edChat->text().toStdString());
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
  const int log = std::max(0, height() - input);
  mmChat->setGeometry(0, 0, width(), log);
  edChat->setGeometry(0, log, width(), input);
}

void TfmChat::ChangeFont() {
  bool ok = false;
  const QFont font = QFontDialog::getFont(&ok, mmChat->font(), this, "Font");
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
      QString::fromStdString(store_.ReadSetting("Chat\\Font.Name", std::string(OldDefaultFace)))));
  // The size in points is read after the height, so it decides, as it did
  // when both were stored.
  const int height = store_.ReadSetting("Chat\\Font.Height", DefaultFontHeight);
  if (height < 0) font.setPixelSize(-height);
  const int size = store_.ReadSetting("Chat\\Font.Size", DefaultFontSize);
  if (size > 0) font.setPointSize(size);
  font.setFixedPitch(store_.ReadSetting("Chat\\Font.Pitch", DefaultPitch) == FixedPitch);
  font.setBold(store_.ReadSetting("Chat\\Font.Bold", false));
  font.setItalic(store_.ReadSetting("Chat\\Font.Italic", false));
  font.setUnderline(store_.ReadSetting("Chat\\Font.Underline", false));
  font.setStrikeOut(store_.ReadSetting("Chat\\Font.StrikeOut", false));
  ApplyFont(font, ColorFromValue(store_.ReadSetting("Chat\\Font.Color", 0)));
}

void TfmChat::WriteFont() const {
  const QFont font = mmChat->font();
  const QFontInfo info(font);
  store_.WriteSetting("Chat\\Font.Color", ValueFromColor(fontColor_));
  store_.WriteSetting("Chat\\Font.Height", -info.pixelSize());
  store_.WriteSetting("Chat\\Font.Name", font.family().toStdString());
  store_.WriteSetting("Chat\\Font.Pitch", font.fixedPitch() ? FixedPitch : DefaultPitch);
  store_.WriteSetting("Chat\\Font.Size", static_cast<int32_t>(info.pointSize()));
  store_.WriteSetting("Chat\\Font.Bold", font.bold());
  store_.WriteSetting("Chat\\Font.Italic", font.italic());
  store_.WriteSetting("Chat\\Font.Underline", font.underline());
  store_.WriteSetting("Chat\\Font.StrikeOut", font.strikeOut());
}

void TfmChat::ReadPlace(QPoint mainCorner, QSize screen) {
  int top = store_.ReadSetting("Chat\\Top", static_cast<int32_t>(mainCorner.y()));
  int left = store_.ReadSetting("Chat\\Left", static_cast<int32_t>(mainCorner.x()));
  // A place stored on a larger screen, or a broken one, would hide the window.
  if (top < 0 || top > screen.height()) top = mainCorner.y();
  if (left < 0 || left > screen.width()) left = mainCorner.x();
  const int h = store_.ReadSetting("Chat\\Height", DefaultHeight);
  const int w = store_.ReadSetting("Chat\\Width", DefaultWidth);
  move(left, top);
  resize(std::max(w, 1), std::max(h, 1));
}

void TfmChat::WritePlace() const {
  store_.WriteSetting("Chat\\Top", static_cast<int32_t>(y()));
  store_.WriteSetting("Chat\\Height", static_cast<int32_t>(height()));
  store_.WriteSetting("Chat\\Width", static_cast<int32_t>(width()));
  store_.WriteSetting("Chat\\Left", static_cast<int32_t>(x()));
}

}  // namespace canasta
