// "Check Upgrade...": asks the web site for the latest version and offers the
// download when it is later than ours; otherwise it says that ours is up to
// date, or why the latest version is unknown. The window stays responsive while
// the answer is awaited; the wait shows as a busy cursor.
#pragma once

#include <QDialog>
#include <string>

#include "online/upgrade_check.h"

class QLabel;
class QPushButton;

namespace canasta {

class IUrlOpener;
class TVersionRequest;

class TfmCheckUpgrade : public QDialog {
  Q_OBJECT
 public:
  static constexpr const char* WaitingText = QT_TR_NOOP("Asking the Canasta web site...");

  // The request starts at once; opener receives the installer address (when
  // it cannot open it, the address is shown).
  TfmCheckUpgrade(IUrlOpener& opener, QWidget* parent = nullptr,
                  const std::string& versionUrl = VersionFileUrl(),
                  int timeoutMillis = UpgradeTimeoutMillis);
  ~TfmCheckUpgrade() override;

  // The answer has come (or the time is up).
  bool Answered() const { return answered_; }
  void bnDownloadClick();

  QLabel* lbCurrent;
  QLabel* lbLatest;
  // "There is a later version available.", "Your version is up to date." or
  // why the latest version is unknown; hidden until the answer.
  QLabel* lbVerdict;
  QPushButton* bnDownload;
  QPushButton* bnClose;

 private:
  void ShowAnswer(const TVersionAnswer& answer);

  IUrlOpener& opener_;
  TVersionRequest* request_;
  bool answered_ = false;
};

}  // namespace canasta
