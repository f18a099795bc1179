#include "app/records_ui.h"

#include "app/main_window.h"
#include "app/players_page.h"
#include "app/records_dialogs.h"

namespace canasta {

namespace {

class TQtRecordsUi : public IRecordsUi {
 public:
  explicit TQtRecordsUi(TfmCanMain& window) : window_(window) {}

  std::optional<std::string> AskName(const std::string& caption, const std::string& prompt,
                                     const std::string& proposed) override {
    const std::optional<QString> answer =
        AskText(&window_, QString::fromStdString(caption), QString::fromStdString(prompt),
                QString::fromStdString(proposed));
    if (!answer) return std::nullopt;
    return answer->toStdString();
  }

  void ShowHighscores(int level, int type, int boldPlace) override {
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
