#pragma once

#include "platform/ui/Form.h"

#include <string>

namespace common {

// What a maker shows when its puzzle file could not be written.
inline constexpr const char* kFehlerBeimSpeichern = "Fehler beim Speichern";
inline constexpr const char* kFehler = "FEHLER";

// The end of a maker's "Speichern" once the file is written or not. A file
// that could not be written is reported and the maker stays as it was, for
// another try. After a written file with the close option ticked, pending
// events run and the window closes 200 ms later. True when the file was
// written and the window stays open.
bool NachDemSpeichern(ui::Form& fenster, bool geschrieben, bool beenden);

} // namespace common
