#pragma once

namespace strapix {

class TForm1;
class TForm2;
class TForm3;

struct Fenster {
    TForm3* form3 = nullptr; // hidden main window
    TForm1* form1 = nullptr; // the player
    TForm2* form2 = nullptr; // the picture beside it
};

// Sets the title, creates the hidden main window, the player and the side
// window in this order and shows the player (which opens a file named on the
// command line). The caller then runs the message loop.
Fenster Start();

} // namespace strapix
