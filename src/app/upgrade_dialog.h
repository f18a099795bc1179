// "Check Upgrade...": asks the web site for the latest version and offers the
// download when it is another than ours. The window stays responsive while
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
  static constexpr const char* WaitingText = "Asking the Canasta web site...";

  // The request starts at once; opener receives the installer address.
  TfmCheckUpgrade(IUrlOpener& opener, QWidget* parent = nullptr,
                  const std::string& versionUrl = VersionFileUrl(),
                  int timeoutMillis = UpgradeTimeoutMillis);
  ~TfmCheckUpgrade() override;

  // The answer has come (or the time is up).
  bool Answered() const { return answered_; }
  void bnDownloadClick();

  QLabel* lbCurrent;
  QLabel* lbLatest;
  QLabel* lbLater;  // "There is a later version available.", hidden until then
  QPushButton* bnDownload;
  QPushButton* bnClose;

 private:
  void ShowAnswer(const QString& latest);

  IUrlOpener& opener_;
  TVersionRequest* request_;
  bool answered_ = false;
};

}  // namespace canasta
