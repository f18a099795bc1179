// The HTTP GET of the version file through Qt Network. The answer comes as a
// signal on the thread's event loop, so a window stays responsive while it
// waits; a tool without a window uses the blocking FetchLatestVersion.
#pragma once

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <string>

#include "online/upgrade_check.h"

namespace canasta {

class TVersionRequest : public QObject {
  Q_OBJECT
 public:
  explicit TVersionRequest(QObject* parent = nullptr);
  ~TVersionRequest() override;

  // One GET of url. Finished follows exactly once: with the latest version,
  // or "unknown" and why after an error, a time-out or a body that is no
  // version.
  void Start(const std::string& url, int timeoutMillis);
  bool Running() const { return reply_ != nullptr; }

 signals:
  void Finished(const canasta::TVersionAnswer& answer);

 private:
  void Done(const TVersionAnswer& answer);
  // What the finished reply tells.
  static TVersionAnswer AnswerOf(QNetworkReply& reply);

  QNetworkAccessManager manager_;
  QPointer<QNetworkReply> reply_;
  QTimer deadline_;
};

// Runs the request to its end on an event loop of its own (creating the
// application object when there is none) and returns its answer.
TVersionAnswer FetchLatestVersion(const std::string& url, int timeoutMillis);

}  // namespace canasta
