#pragma once

namespace tilbo_maker {

class TForm1;

// Chooses the program's pictures, sets the title and creates the one window,
// which is the main window. The caller then runs the message loop.
TForm1* Start();

} // namespace tilbo_maker
