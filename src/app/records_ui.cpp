/*
 * Carries the records' IRecordsUi calls to the main window. AskName shows an input box over the
 * window and turns a cancel into nullopt. ShowHighscores opens the Hall of Fame modally on the
 * window's settings store.
 */
#include "app/records_ui.h"

#include <QCoreApplication>

#include "app/main_window.h"
#include "app/players_page.h"
#include "app/records_dialogs.h"
#include "engine/text.h"

namespace canasta {

namespace {

class TQtRecordsUi : public IRecordsUi {
 public:
  explicit TQtRecordsUi(TfmCanMain& window) : window_(window) {}

  std::optional<std::string> AskName(const std::string& caption, const std::string& prompt,
                                     const std::string& proposed) override {
    const std::optional<QString> answer =
        // The records ask in English; the question is shown in the player's language.
        AskText(&window_, QCoreApplication::translate(EngineTextContext, caption.c_str()),
                QCoreApplication::translate(EngineTextContext, prompt.c_str()),
                QString::fromStdString(proposed));
    // A cancelled box gives nullopt, while an accepted empty answer comes back as an empty string.
    if (!answer) return std::nullopt;
    return answer->toStdString();
  }

  void ShowHighscores(int level, int type, int boldPlace) override {
    // exec blocks until the dialog closes, so the dialog can live on the stack.
    TfmHighscores dialog(window_.Settings(), level, type, boldPlace, &window_);
    dialog.exec();
  }

 private:
  TfmCanMain& window_;
};

}  // namespace

std::unique_ptr<IRecordsUi> MakeRecordsUi(TfmCanMain& window) {
  return std::make_unique<TQtRecordsUi>(window);
}

}  // namespace canasta
