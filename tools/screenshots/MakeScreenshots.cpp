// make-screenshots SAMPLES-DIR OUT-DIR
// Each program's window as the README shows it, rendered on the headless
// host: the players with a bundled sample, the makers with a picture drawn
// by code, each written small as OUT-DIR/<program>.png. Run again whenever a
// window changes, so the pictures stay current.
#include "bar_puzzle/ClockRandom.h"
#include "cellix/Program.h"
#include "cellix/TForm1.h"
#include "cellix_maker/Program.h"
#include "cellix_maker/TForm1.h"
#include "platform/codecs/Png.h"
#include "platform/gfx/Resample.h"
#include "platform/host_test/TestHost.h"
#include "platform/ui/Application.h"
#include "resources/landscape/Landscape.h"
#include "strapix/Program.h"
#include "strapix/TForm1.h"
#include "strapix_builder/Program.h"
#include "strapix_builder/TForm1.h"
#include "tilbo/Program.h"
#include "tilbo/TForm2.h"
#include "tilbo/TPzzl.h"
#include "tilbo/Zufall.h"
#include "tilbo_maker/Program.h"
#include "tilbo_maker/TForm1.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

namespace {

namespace fs = std::filesystem;

// The README's pictures are at most this wide.
constexpr int kWidth = 480;

// Pairs a program's name with the function that drives it on a test host until its window is worth
// showing. main runs these one after another, renders the returned form and lets Save shrink it to
// a PNG. Inside each function the order counts: the answer to a file dialog is handed to the host
// before the click that needs it, and seeds are set before loading. A shot that fails is counted
// and the rest still run.
struct Shot {
    const char* program;
    // Starts the program on `host` and brings it into the state to show;
    // returns the window to picture.
    std::function<ui::Form*(host_test::TestHost& host)> show;
};

// Aims at the middle of the control in its form's coordinates, so the shots keep working when a
// control moves or changes size.
void Click(host_test::TestHost& host, const ui::Control& c) {
    const gfx::Rect r = c.FormRect();
    host.Click(*c.ParentForm(), (r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

bool Save(const gfx::Bitmap& window, const fs::path& out) {
    // Windows narrower than kWidth keep their own width, so nothing is enlarged.
    const int w = std::min(kWidth, window.Width());
    // Scales the height by w / Width, rounded to nearest by adding half the divisor: 1000 x 702 at
    // w = 480 gives (673920 + 1000) / 2000 = 337, where plain division would give 336. The long
    // long keeps the product from overflowing.
    const int h = static_cast<int>((static_cast<long long>(window.Height()) * w * 2 +
                                    window.Width()) / (window.Width() * 2LL));
    auto written = codecs::WritePng(gfx::Halftone(window, w, h), out.string());
    if (!written) std::fprintf(stderr, "make-screenshots: %s: %s\n", out.c_str(),
                               written.error().message.c_str());
    return written.ok();
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make-screenshots SAMPLES-DIR OUT-DIR\n");
        return 2;
    }
    const fs::path samples = argv[1], out = argv[2];
    const fs::path work = fs::temp_directory_path() / "make-screenshots";
    fs::create_directories(work);
    fs::create_directories(out);
    const std::string picture = (work / "bild.png").string();
    // The three makers load this file through their dialogs, so it has to exist before the first
    // shot runs.
    if (!codecs::WritePng(landscape::Landscape(landscape::Lake(), 1024, 680), picture)) return 1;
    // Tilbo's settings stay out of the user's own.
    setenv("XDG_CONFIG_HOME", work.c_str(), 1);

    // The functions capture main's locals by reference, which holds because they are only called
    // in the loop below.
    const Shot shots[] = {
        {"strapix",
         [&](host_test::TestHost& host) -> ui::Form* {
             strapix::TForm1* f = strapix::Start().form1;
             f->Random().seed(1);
             host.AnswerFileDialog((samples / "sample.stpx").string());
             Click(host, *f->Laden);
             host.Advance(500);
             // A few bars already in place.
             for (int i = 0; i < 6; ++i) {
                 // Asked for anew in each round, as a bar that has been placed is no longer the
                 // current one.
                 const bar_puzzle::Stein& s = f->Spiel().CurrentStein();
                 const gfx::Rect bar = f->Panel1->BoundsRect(), board = f->schild->BoundsRect();
                 const int m = f->Mass();
                 host.MouseMove(*f, bar.left + 5, bar.top + 5);
                 host.MouseDown(*f, bar.left + 5, bar.top + 5);
                 // s.X and s.Y count cells, m is the cell size in pixels. The bar is gripped 5
                 // pixels in from its corner and dropped 5 pixels in from the cell's corner, so
                 // the two corners meet: cell 3, 2 with m = 40 means 125, 85 from the board's
                 // corner.
                 host.MouseMove(*f, board.left + s.X * m + 5, board.top + s.Y * m + 5);
                 host.MouseUp(*f, board.left + s.X * m + 5, board.top + s.Y * m + 5);
                 host.Advance(1500);
             }
             return f;
         }},
        {"strapix-builder",
         [&](host_test::TestHost& host) -> ui::Form* {
             strapix_builder::TForm1* f = strapix_builder::Start();
             f->Show();
             // A counter from 0 takes the place of the clock, so each run draws the same bars. It
             // must be set before the click on erstellen.
             f->SetRandom(std::make_unique<bar_puzzle::ClockRandom>([n = 0ull]() mutable {
                 return n++;
             }));
             host.AnswerFileDialog(picture);
             Click(host, *f->Laden);
             Click(host, *f->erstellen);
             host.Advance(500);
             return f;
         }},
        {"cellix",
         [&](host_test::TestHost& host) -> ui::Form* {
             cellix::TForm1* f = cellix::Start();
             f->Show();
             f->Zufall().seed(1);
             host.AnswerFileDialog((samples / "sample.celx").string());
             Click(host, *f->Laden);
             host.Advance(500);
             return f;
         }},
        {"cellix-maker",
         [&](host_test::TestHost& host) -> ui::Form* {
             cellix_maker::TForm1* f = cellix_maker::Start();
             f->Show();
             host.AnswerFileDialog(picture);
             Click(host, *f->Laden);
             Click(host, *f->Erstellen);
             host.Advance(500);
             return f;
         }},
        {"tilbo",
         [&](host_test::TestHost& host) -> ui::Form* {
             // Static because main renders the returned form after this function has ended; a
             // local would be gone by then.
             static std::optional<tilbo::Fenster> fenster;
             fenster = tilbo::Start({});
             // main counts a null form as a failed shot.
             if (!fenster) return nullptr;
             tilbo::TPzzl* f = fenster->pzzl;
             f->Show();
             f->SetZufall(tilbo::SaatZufall(1));
             host.AnswerFileDialog((samples / "sample.pux").string());
             Click(host, *f->rbutton1);
             host.Advance(3000);
             return fenster->pzzl;
         }},
        {"tilbo-maker",
         [&](host_test::TestHost& host) -> ui::Form* {
             tilbo_maker::TForm1* f = tilbo_maker::Start();
             f->Show();
             f->SetSaat(1);
             host.AnswerFileDialog(picture);
             Click(host, *f->Laden);
             return f;
         }},
    };

    int failed = 0;
    for (const Shot& shot : shots) {
        // A new host for each shot, so no dialog answer or elapsed time carries over from the
        // program before. It must live until Render is done.
        host_test::TestHost host;
        host.SetWorkArea({0, 0, 1280, 994});
        host.SetDocumentsFolder(work.string());
        ui::Form* form = shot.show(host);
        // The null test comes first, so Render is never given a missing form.
        if (!form || !Save(host.Render(*form), out / (std::string(shot.program) + ".png"))) {
            std::fprintf(stderr, "make-screenshots: %s: no picture\n", shot.program);
            ++failed;
        }
    }
    return failed == 0 ? 0 : 1;
}
