// The session writes to one link for its life; the tool plays over TCP or
// over XMPP: this link passes everything on to the one in use.
#pragma once

#include "network/session.h"

namespace canasta::cli {

class TLinkChoice : public net::ILink {
 public:
  explicit TLinkChoice(net::ILink& first) : current_(&first) {}
  void Use(net::ILink& link) { current_ = &link; }
  net::ILink& Current() const { return *current_; }

  void Write(const std::string& bytes) override { current_->Write(bytes); }
  void Close() override { current_->Close(); }
  void DropConnection() override { current_->DropConnection(); }

 private:
  net::ILink* current_;
};

}  // namespace canasta::cli
