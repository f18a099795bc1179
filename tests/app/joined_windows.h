// Windows of the game joined over 127.0.0.1 through the connect dialog, for
// the tests of network play in the window: a free port of their own, settings
// that leave out animations and pauses, and the dialog answered.
#pragma once

#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTcpServer>
#include <memory>
#include <string>

#include "app/main_window.h"
#include "app_test_util.h"
#include "network/connect_dialog_qt.h"

namespace canasta {

struct TJoinedWindows : TTempHome {
  QByteArray OldPort = qgetenv("CANASTA_PORT");
  uint16_t Port = 0;

  TJoinedWindows() {
    QTcpServer probe;
    EXPECT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    Port = probe.serverPort();
    probe.close();
    qputenv("CANASTA_PORT", QByteArray::number(Port));
    StoreQuickTable([](SettingsStore& s) { s.WriteSetting("Settings\\AutoSave", false); });
    net::TfmConnect::AddressSource = [] { return QStringList{"192.168.0.7"}; };
  }
  ~TJoinedWindows() {
    net::TfmConnect::AddressSource = net::OwnAddresses;
    qputenv("CANASTA_PORT", OldPort);
  }

  // A window of the named player; seeded, the first deal gives the first draw
  // to the player.
  static std::unique_ptr<TfmCanMain> Start(const std::string& player, bool seeded = true) {
    auto w = std::make_unique<TfmCanMain>();
    if (seeded) SeedFirstDraw(w->Game(), true);
    w->show();
    w->tmSplashTimer();
    w->Game().Reconfigure([&](TMatchConfig& config) { config.CurrentPlayerName = player; });
    return w;
  }

  // "&Connect to Opponent..." answered as server or as client of address.
  static void ConnectThroughDialog(TfmCanMain& w, bool serve,
                                   const QString& address = "127.0.0.1") {
    OnNextModal<net::TfmConnect>([serve, address](net::TfmConnect& d) {
      (serve ? d.rbServer : d.rbClient)->click();
      if (!serve) d.cbIPPartner->setEditText(address);
      d.bnConnect->click();
    });
    w.Menu().ConnecttoPartner1->trigger();
  }
};

}  // namespace canasta
