#include "app/upgrade_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "online/url_opener.h"
#include "online/version.h"
#include "online/version_request.h"

namespace canasta {

TfmCheckUpgrade::TfmCheckUpgrade(IUrlOpener& opener, QWidget* parent, const std::string& versionUrl,
                                 int timeoutMillis)
    : QDialog(parent), opener_(opener), request_(new TVersionRequest(this)) {
  setWindowTitle("Canasta");
  setObjectName("fmCheckUpgrade");
  auto* layout = new QVBoxLayout(this);
  const TUpgradeVerdict before = JudgeUpgrade(OwnVersion, UnknownVersion);
  lbCurrent = new QLabel(QString::fromStdString(before.Current), this);
  lbLatest = new QLabel(WaitingText, this);
  lbLater = new QLabel(LaterVersionText, this);
  QFont bold = lbLater->font();
  bold.setBold(true);
  lbLater->setFont(bold);
  // Kept in the layout while hidden, so the window does not jump when it shows.
  QSizePolicy keep = lbLater->sizePolicy();
  keep.setRetainSizeWhenHidden(true);
  lbLater->setSizePolicy(keep);
  lbLater->hide();
  layout->addWidget(lbCurrent);
  layout->addWidget(lbLatest);
  layout->addSpacing(6);
  layout->addWidget(lbLater);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  bnDownload = new QPushButton("Download Now", this);
  bnDownload->setEnabled(false);
  bnClose = new QPushButton("Close", this);
  bnClose->setDefault(true);
  buttons->addWidget(bnDownload);
  buttons->addWidget(bnClose);
  layout->addLayout(buttons);
  setMinimumWidth(340);
  connect(bnDownload, &QPushButton::clicked, this, &TfmCheckUpgrade::bnDownloadClick);
  connect(bnClose, &QPushButton::clicked, this, &QDialog::reject);

  setCursor(Qt::BusyCursor);
  connect(request_, &TVersionRequest::Finished, this, &TfmCheckUpgrade::ShowAnswer);
  request_->Start(versionUrl, timeoutMillis);
}

TfmCheckUpgrade::~TfmCheckUpgrade() = default;

void TfmCheckUpgrade::ShowAnswer(const QString& latest) {
  const TUpgradeVerdict v = JudgeUpgrade(OwnVersion, latest.toStdString());
  lbLatest->setText(QString::fromStdString(v.Latest));
  lbLater->setVisible(v.LaterAvailable);
  bnDownload->setEnabled(v.LaterAvailable);
  if (v.LaterAvailable) bnDownload->setDefault(true);
  unsetCursor();
  answered_ = true;
}

void TfmCheckUpgrade::bnDownloadClick() {
  opener_.Open(InstallerUrl());
  accept();
}

}  // namespace canasta
