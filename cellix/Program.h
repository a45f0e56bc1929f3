#pragma once

namespace cellix {

class TForm1;

// Chooses the program's pictures, sets the title and creates the one window,
// which is the main window. The caller then runs the message loop; the
// window opens a puzzle named on the command line when it is first shown.
TForm1* Start();

} // namespace cellix
