/*
 * Reports a failed save, or closes the window after a good one if `beenden` is set; false covers
 * both cases.
 */
#include "common/MakerSave.h"

#include "platform/ui/Application.h"

namespace common {

bool NachDemSpeichern(ui::Form& fenster, bool geschrieben, bool beenden) {
    if (!geschrieben) {
        ui::App().MessageBox(kFehlerBeimSpeichern, kFehler, ui::MessageIcon::Error);
        return false;
    }
    if (!beenden) return true;
    ui::App().ProcessMessages();
    ui::App().Sleep(200);
    fenster.Close();
    return false;
}

} // namespace common
