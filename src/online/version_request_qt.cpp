/*
 * Runs one GET of the version file with Qt Network and turns the reply, the deadline or an
 * oversized download into a TVersionAnswer sent through Finished. Done is the single exit: it
 * clears reply_ first, so whichever of finished, downloadProgress or the deadline comes first
 * decides, and later ones do nothing. FetchLatestVersion wraps one request in a local event loop
 * for callers without one.
 */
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
  connect(&deadline_, &QTimer::timeout, this, [this] {
    Done({UnknownVersion, TNoVersionReason::NoAnswer, {}});
  });
}

TVersionRequest::~TVersionRequest() {
  // Gone before the answer (the dialog was closed): nobody hears of it.
  if (!reply_) return;
  // Disconnecting before the abort keeps the reply's finished signal from reaching an object being
  // destroyed.
  reply_->disconnect(this);
  reply_->abort();
}

void TVersionRequest::Start(const std::string& url, int timeoutMillis) {
  QNetworkRequest request(QUrl(QString::fromStdString(url)));
  // AlwaysNetwork bypasses the HTTP cache, so a stored copy of the version file is not reused.
  request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
  reply_ = manager_.get(request);
  deadline_.start(timeoutMillis);
  QNetworkReply* reply = reply_;
  connect(reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64) {
    if (received > static_cast<qint64>(MaxVersionFileBytes))
      Done({UnknownVersion, TNoVersionReason::NotAVersion, {}});
  });
  connect(reply, &QNetworkReply::finished, this, [this, reply] {
    // A reply that is no longer the current one is ignored.
    if (reply == reply_) Done(AnswerOf(*reply));
  });
}

TVersionAnswer TVersionRequest::AnswerOf(QNetworkReply& reply) {
  switch (reply.error()) {
    case QNetworkReply::NoError:
      // Reading one byte over the limit lets LatestVersionFromBody see an overlong body and reject
      // it.
      return AnswerFromBody(reply.read(MaxVersionFileBytes + 1).toStdString());
    case QNetworkReply::ConnectionRefusedError:
      return {UnknownVersion, TNoVersionReason::Refused, {}};
    case QNetworkReply::ContentNotFoundError:
      return {UnknownVersion, TNoVersionReason::NotFound, {}};
    case QNetworkReply::TimeoutError:
      return {UnknownVersion, TNoVersionReason::NoAnswer, {}};
    default:
      return {UnknownVersion, TNoVersionReason::Other, reply.errorString().toStdString()};
  }
}

void TVersionRequest::Done(const TVersionAnswer& answer) {
  if (!reply_) return;
  deadline_.stop();
  QNetworkReply* reply = reply_;
  reply_ = nullptr;
  // Disconnecting first keeps the abort's finished signal from re-entering Done; deleteLater is
  // used because Done may run inside one of the reply's own signals.
  reply->disconnect(this);
  reply->abort();
  reply->deleteLater();
  emit Finished(answer);
}

TVersionAnswer FetchLatestVersion(const std::string& url, int timeoutMillis) {
  std::unique_ptr<QCoreApplication> app;
  if (!QCoreApplication::instance()) {
    static int argc = 1;
    static char name[] = "canasta";
    static char* argv[] = {name, nullptr};
    app = std::make_unique<QCoreApplication>(argc, argv);
  }
  TVersionAnswer latest;
  bool finished = false;
  QEventLoop loop;
  {
    TVersionRequest request;
    QObject::connect(&request, &TVersionRequest::Finished, &loop,
                     [&](const TVersionAnswer& answer) {
                       latest = answer;
                       finished = true;
                       loop.quit();
                     });
    request.Start(url, timeoutMillis);
    // The flag skips exec when Finished already came inside Start, where the quit would have come
    // before the loop ran.
    if (!finished) loop.exec();
  }
  return latest;
}

}  // namespace canasta
