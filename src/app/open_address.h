// Web pages and mail links leave through the desktop; when it cannot start a
// program for one, the player is told so and given the address to use
// elsewhere.
#pragma once

#include <QtGlobal>
#include <string>

class QWidget;

namespace canasta {

class IUrlOpener;

inline constexpr const char* NoBrowserText =
    QT_TRANSLATE_NOOP("OpenAddress", "Canasta could not start a web browser. The address is:");
inline constexpr const char* NoMailProgramText =
    QT_TRANSLATE_NOOP("OpenAddress", "Canasta could not start a mail program. The mail link is:");

// Opens url through opener; when nothing could be started, a message box says
// failureText with the address below it, selectable for copying. Returns
// whether the address was opened.
bool OpenOrShowAddress(QWidget* parent, IUrlOpener& opener, const std::string& url,
                       const char* failureText = NoBrowserText);

}  // namespace canasta
