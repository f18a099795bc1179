// How the records reach the player in the window: the name prompt as an
// input box and the Hall of Fame with the new entry in bold.
#pragma once

#include <memory>

#include "records/records.h"

namespace canasta {

class TfmCanMain;

std::unique_ptr<IRecordsUi> MakeRecordsUi(TfmCanMain& window);

}  // namespace canasta
