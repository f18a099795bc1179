// The engine's texts in the player's language: the English source is the
// key, looked up in the "Engine" context, then its markers are filled.
#pragma once

#include <QString>

#include "engine/text.h"

namespace canasta {

QString Translated(const TText& text);

// The language the program speaks ("en", "es", "pt_BR", ...): set when a
// translation is installed. Texts the program does not translate itself
// (the names of the card decks) are looked up in it.
QString ProgramLanguage();
void SetProgramLanguage(const QString& code);

}  // namespace canasta
