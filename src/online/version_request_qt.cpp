#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>
#include <memory>

#include "online/upgrade_check.h"
#include "online/version_request.h"

namespace canasta {

TVersionRequest::TVersionRequest(QObject* parent) : QObject(parent) {
  deadline_.setSingleShot(true);
  // The whole answer must be there in time, not just its first byte.
  connect(&deadline_, &QTimer::timeout, this, [this] { Done(UnknownVersion); });
}

TVersionRequest::~TVersionRequest() {
  // Gone before the answer (the dialog was closed): nobody hears of it.
  if (!reply_) return;
  reply_->disconnect(this);
  reply_->abort();
}

void TVersionRequest::Start(const std::string& url, int timeoutMillis) {
  QNetworkRequest request(QUrl(QString::fromStdString(url)));
  request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
  reply_ = manager_.get(request);
  deadline_.start(timeoutMillis);
  QNetworkReply* reply = reply_;
  connect(reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64) {
    if (received > static_cast<qint64>(MaxVersionFileBytes)) Done(UnknownVersion);
  });
  connect(reply, &QNetworkReply::finished, this, [this, reply] {
    if (reply != reply_) return;
    if (reply->error() != QNetworkReply::NoError) {
      Done(UnknownVersion);
      return;
    }
    const QByteArray body = reply->read(MaxVersionFileBytes + 1);
    Done(QString::fromStdString(LatestVersionFromBody(body.toStdString())));
  });
}

void TVersionRequest::Done(const QString& latest) {
  if (!reply_) return;
  deadline_.stop();
  QNetworkReply* reply = reply_;
  reply_ = nullptr;
  reply->disconnect(this);
  reply->abort();
  reply->deleteLater();
  emit Finished(latest);
}

std::string FetchLatestVersion(const std::string& url, int timeoutMillis) {
  std::unique_ptr<QCoreApplication> app;
  if (!QCoreApplication::instance()) {
    static int argc = 1;
    static char name[] = "canasta";
    static char* argv[] = {name, nullptr};
    app = std::make_unique<QCoreApplication>(argc, argv);
  }
  std::string latest = UnknownVersion;
  bool finished = false;
  QEventLoop loop;
  {
    TVersionRequest request;
    QObject::connect(&request, &TVersionRequest::Finished, &loop, [&](const QString& answer) {
      latest = answer.toStdString();
      finished = true;
      loop.quit();
    });
    request.Start(url, timeoutMillis);
    if (!finished) loop.exec();
  }
  return latest;
}

}  // namespace canasta
