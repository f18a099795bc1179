/*
 * Each call makes a QtKeychain job under the program's service name with the address as key,
 * starts it, and lets it delete itself when finished. Results arrive later through done, delivered
 * in context's thread, and not at all if context is destroyed first.
 */
#include "app/password_store.h"

#include <qt6keychain/keychain.h>

namespace canasta {
namespace {

// The store's name for this program's entries; the key is the address.
constexpr const char* Service = "Canasta";

template <typename TJob>
TJob* NewJob(const QString& address) {
  auto* job = new TJob(QString::fromLatin1(Service));
  job->setAutoDelete(true);
  // Never the plain-file fallback: the password stays out of the data folder.
  job->setInsecureFallback(false);
  job->setKey(address);
  return job;
}

}  // namespace

void ReadPassword(const QString& address, QObject* context, TPasswordRead done) {
  auto* job = NewJob<QKeychain::ReadPasswordJob>(address);
  QObject::connect(job, &QKeychain::Job::finished, context, [done](QKeychain::Job* j) {
    const QKeychain::Error e = j->error();
    // A missing entry still proves the store runs: available stays true and the password is empty.
    const bool available = e == QKeychain::NoError || e == QKeychain::EntryNotFound;
    done(available, e == QKeychain::NoError
                        ? static_cast<QKeychain::ReadPasswordJob*>(j)->textData()
                        : QString());
  });
  job->start();
}

void StorePassword(const QString& address, const QString& password, QObject* context,
                   std::function<void(bool stored)> done) {
  auto* job = NewJob<QKeychain::WritePasswordJob>(address);
  job->setTextData(password);
  QObject::connect(job, &QKeychain::Job::finished, context,
                   [done](QKeychain::Job* j) { done(j->error() == QKeychain::NoError); });
  job->start();
}

// There is no callback, so the result of the deletion is not reported.
void ForgetPassword(const QString& address) {
  NewJob<QKeychain::DeletePasswordJob>(address)->start();
}

}  // namespace canasta
