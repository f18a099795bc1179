// "canasta --check-data": whether this copy of the game finds what it ships
// with (card backs, card faces, the manual, the event sounds and the default
// music piece, the files of its share folder),
// one line per item, so that an installation can be checked without a window.
#pragma once

#include <QTextStream>

namespace canasta {

// Writes the report; returns 0 when everything was found, else 1.
int ReportShippedData(QTextStream& out);

}  // namespace canasta
