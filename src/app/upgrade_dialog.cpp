/*
 * Shows our version, then the latest version and a verdict once the version request finishes. The
 * constructor lays out the labels and buttons and starts the request at once. ShowAnswer runs on
 * the request's Finished signal: it fills the labels through JudgeUpgrade, enables Download only
 * when a later version exists, and sets answered_. Download hands the installer address to the
 * opener and closes the dialog only when that succeeds.
 */
#include "app/upgrade_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/open_address.h"
#include "online/version.h"
#include "online/version_request.h"
#include "table/engine_text.h"

namespace canasta {

TfmCheckUpgrade::TfmCheckUpgrade(IUrlOpener& opener, QWidget* parent, const std::string& versionUrl,
                                 int timeoutMillis)
    : QDialog(parent), opener_(opener), request_(new TVersionRequest(this)) {
  setWindowTitle(tr("Canasta"));
  setObjectName("fmCheckUpgrade");
  auto* layout = new QVBoxLayout(this);
  // Judging with an empty answer gives the text for our own version before any reply has come.
  const TUpgradeVerdict before = JudgeUpgrade(OwnVersion, {});
  lbCurrent = new QLabel(Translated(before.CurrentText), this);
  lbLatest = new QLabel(tr(WaitingText), this);
  // Sized for the longest of its usual texts, so the window does not jump
  // when the answer shows; the network's own words may wrap.
  lbVerdict = new QLabel(Translated(NoVersionText(TNoVersionReason::NotAVersion)), this);
  QFont bold = lbVerdict->font();
  bold.setBold(true);
  lbVerdict->setFont(bold);
  // The minimum width is taken from the unwrapped text, before word wrap is turned on, which would
  // change the size hint.
  lbVerdict->setMinimumWidth(lbVerdict->sizeHint().width());
  lbVerdict->setWordWrap(true);
  QSizePolicy keep = lbVerdict->sizePolicy();
  keep.setRetainSizeWhenHidden(true);
  // The label's space stays reserved while it is hidden.
  lbVerdict->setSizePolicy(keep);
  lbVerdict->hide();
  layout->addWidget(lbCurrent);
  layout->addWidget(lbLatest);
  layout->addSpacing(6);
  layout->addWidget(lbVerdict);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  bnDownload = new QPushButton(tr("Download Now"), this);
  // Download stays disabled until an answer reports a later version.
  bnDownload->setEnabled(false);
  bnClose = new QPushButton(tr("Close"), this);
  bnClose->setDefault(true);
  buttons->addWidget(bnDownload);
  buttons->addWidget(bnClose);
  layout->addLayout(buttons);
  setMinimumWidth(340);
  connect(bnDownload, &QPushButton::clicked, this, &TfmCheckUpgrade::bnDownloadClick);
  connect(bnClose, &QPushButton::clicked, this, &QDialog::reject);

  // The busy cursor lasts until ShowAnswer unsets it.
  setCursor(Qt::BusyCursor);
  // Connected before Start, so a Finished emitted during Start itself still reaches ShowAnswer.
  connect(request_, &TVersionRequest::Finished, this, &TfmCheckUpgrade::ShowAnswer);
  request_->Start(versionUrl, timeoutMillis);
}

TfmCheckUpgrade::~TfmCheckUpgrade() = default;

void TfmCheckUpgrade::ShowAnswer(const TVersionAnswer& answer) {
  const TUpgradeVerdict v = JudgeUpgrade(OwnVersion, answer);
  lbLatest->setText(Translated(v.LatestText));
  lbVerdict->setText(Translated(v.VerdictText));
  // An empty verdict leaves the label hidden.
  lbVerdict->setVisible(!v.Verdict.empty());
  bnDownload->setEnabled(v.LaterAvailable);
  // Download becomes the default button, so Enter starts the download.
  if (v.LaterAvailable) bnDownload->setDefault(true);
  unsetCursor();
  answered_ = true;
}

void TfmCheckUpgrade::bnDownloadClick() {
  // Without a browser the address was shown; the dialog stays for another try.
  if (OpenOrShowAddress(this, opener_, InstallerUrl())) accept();
}

}  // namespace canasta
