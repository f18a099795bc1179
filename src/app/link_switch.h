// The session's link that is either the TCP one or the XMPP one: the session
// holds one link for its life, while a game may come over either.
#pragma once

#include "network/session.h"

namespace canasta {

class TLinkSwitch : public net::ILink {
 public:
  explicit TLinkSwitch(net::ILink& first) : target_(&first) {}
  void Use(net::ILink& link) { target_ = &link; }
  bool Uses(const net::ILink& link) const { return target_ == &link; }

  void Write(const std::string& bytes) override { target_->Write(bytes); }
  void Close() override { target_->Close(); }
  void DropConnection() override { target_->DropConnection(); }

 private:
  net::ILink* target_;
};

}  // namespace canasta
