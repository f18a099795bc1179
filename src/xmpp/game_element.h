// The program's own element inside XMPP messages: a game line (the bytes the
// TCP link carries, in base64 since they need not be text) or a step of an
// invitation. gloox finds it by its namespace.
#pragma once

#include <gloox/stanzaextension.h>
#include <gloox/tag.h>

#include <string>

#include "network/protocol.h"

namespace canasta::xmpp {

// The program's element and the feature service discovery announces: a
// contact whose program announces it can play.
inline constexpr const char* GameNamespace = "urn:canasta:game:1";
// Announced beside it: the game's protocol number, as the handshake sends it.
inline std::string ProtocolFeature() {
  return std::string("urn:canasta:protocol:") + std::string(net::ProtocolNumber);
}
inline constexpr int GameExtensionType = gloox::ExtUser + 31;

// Expired: the inviter's time-out, so that both sides say the same.
// Closed: the game's connection is over, as a TCP socket closed.
enum class TGameKind { Line, Invite, Accept, Decline, Cancel, Expired, Closed, Unknown };

class TGameElement : public gloox::StanzaExtension {
 public:
  explicit TGameElement(const gloox::Tag* tag = nullptr);
  TGameElement(TGameKind kind, const std::string& id, const std::string& payload,
               const std::string& address = {});

  TGameKind Kind() const { return kind_; }
  const std::string& Id() const { return id_; }
  // A line: its bytes; otherwise empty.
  const std::string& Payload() const { return payload_; }
  // An invitation names the inviter's full address: from a lobby the
  // message comes from the room, the answer goes to the inviter.
  const std::string& Address() const { return address_; }

  const std::string& filterString() const override;
  gloox::StanzaExtension* newInstance(const gloox::Tag* tag) const override {
    return new TGameElement(tag);
  }
  gloox::Tag* tag() const override;
  gloox::StanzaExtension* clone() const override { return new TGameElement(*this); }

 private:
  TGameKind kind_ = TGameKind::Unknown;
  std::string id_;
  std::string payload_;
  std::string address_;
};

}  // namespace canasta::xmpp
