#pragma once

namespace strapix_builder {

class TForm1;

// Sets the title and creates the one window, which is the main window. The
// caller then runs the message loop.
TForm1* Start();

} // namespace strapix_builder
