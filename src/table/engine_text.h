// The engine's texts in the player's language: the English source is the
// key, looked up in the "Engine" context, then its markers are filled.
#pragma once

#include <QString>

#include "engine/text.h"

namespace canasta {

QString Translated(const TText& text);

}  // namespace canasta
