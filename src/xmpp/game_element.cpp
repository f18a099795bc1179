/*
 * Converts the game element between gloox tags and TGameElement fields. The tag constructor reads
 * the kind, id and jid attributes and, for a line only, base64-decodes the character data. tag()
 * writes the same attributes and data back, so for every kind in the table a built tag parses back
 * to equal fields. KindWords is the one table both directions use to map kinds to attribute words.
 */
#include "xmpp/game_element.h"

#include <gloox/base64.h>

#include <array>
#include <utility>

namespace canasta::xmpp {

namespace {

const std::array<std::pair<TGameKind, const char*>, 7> KindWords = {{
    {TGameKind::Line, "line"},
    {TGameKind::Invite, "invite"},
    {TGameKind::Accept, "accept"},
    {TGameKind::Decline, "decline"},
    {TGameKind::Cancel, "cancel"},
    {TGameKind::Expired, "expired"},
    {TGameKind::Closed, "closed"},
}};

}  // namespace

TGameElement::TGameElement(const gloox::Tag* tag) : StanzaExtension(GameExtensionType) {
  if (!tag) return;
  const std::string kind = tag->findAttribute("kind");
  // A missing or unrecognised kind word matches no entry, so kind_ keeps its Unknown default and
  // OnGame ignores the element.
  for (const auto& [k, word] : KindWords)
    if (kind == word) kind_ = k;
  id_ = tag->findAttribute("id");
  address_ = tag->findAttribute("jid");
  // Only a line carries data; any character data on the other kinds is ignored and their payload
  // stays empty.
  if (kind_ == TGameKind::Line) payload_ = gloox::Base64::decode64(tag->cdata());
}

TGameElement::TGameElement(TGameKind kind, const std::string& id, const std::string& payload,
                           const std::string& address)
    : StanzaExtension(GameExtensionType),
      kind_(kind),
      id_(id),
      payload_(payload),
      address_(address) {}

const std::string& TGameElement::filterString() const {
  static const std::string filter = std::string("/message/game[@xmlns='") + GameNamespace + "']";
  return filter;
}

gloox::Tag* TGameElement::tag() const {
  auto* t = new gloox::Tag("game");
  t->setXmlns(GameNamespace);
  // Unknown has no word in the table, so such an element is written without a kind attribute.
  for (const auto& [k, word] : KindWords)
    if (k == kind_) t->addAttribute("kind", word);
  if (!id_.empty()) t->addAttribute("id", id_);
  if (!address_.empty()) t->addAttribute("jid", address_);
  if (kind_ == TGameKind::Line) t->setCData(gloox::Base64::encode64(payload_));
  return t;
}

}  // namespace canasta::xmpp
