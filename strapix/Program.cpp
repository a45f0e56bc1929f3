/*
 * Registers the pictures first, because the constructor of TForm1 already looks them up, then
 * creates the three forms and returns their pointers.
 */
#include "strapix/Program.h"

#include "common/Startup.h"
#include "resources/Resources.h"
#include "resources/strapix/StrapixArt.h"
#include "strapix/TForm1.h"
#include "strapix/TForm2.h"
#include "strapix/TForm3.h"

namespace strapix {

Fenster Start() {
    resources::Register(resources::StrapixPictures());
    const auto forms = common::StartStrapix<TForm3, TForm1, TForm2>();
    return {forms.form3, forms.form1, forms.form2};
}

} // namespace strapix
