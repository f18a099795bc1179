// The online password in the desktop's secret store (never in a file of the
// data folder). Where no store runs, each call says so and the password is
// asked at every sign-in.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

namespace canasta {

// available: a store runs; password empty when it holds none for the address.
using TPasswordRead = std::function<void(bool available, const QString& password)>;

void ReadPassword(const QString& address, QObject* context, TPasswordRead done);
// done(false) when no store took it.
void StorePassword(const QString& address, const QString& password, QObject* context,
                   std::function<void(bool stored)> done);
void ForgetPassword(const QString& address);

}  // namespace canasta
