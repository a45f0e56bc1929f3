// Renders one window with every control in every state and writes it as a
// PNG beside the test program, for a person to look at.
#include "common/Border.h"
#include "common/TCheck.h"
#include "common/TPictBtn.h"
#include "common/TRButton.h"
#include "common/TSlider.h"
#include "common/WindowFrame.h"
#include "resources/Resources.h"
#include "resources/common/ButtonStrips.h"

#include "platform/codecs/Png.h"
#include "platform/host_test/TestHost.h"
#include "platform/ui/Application.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>

namespace {

using gfx::Color;

// Used for the form, the ground of the frame picture and the surround of the text buttons, so that
// they blend into one surface.
const Color kBack = Color::FromRgb(0xE3EDD1);

// The constructor lays out the whole window in rows from top to bottom, and the public vectors
// keep the controls that are set up further by index or driven by the test. Looks that depend on
// the pointer cannot be set here, so the test produces them after the form is shown.
class Gallery : public ui::Form {
  public:
    Gallery() {
        SetBounds(0, 0, 640, 400);
        SetColor(kBack);
        SetFont(gfx::Font{"Arial", 13});
        // This image fills the window and is made first, so that the controls made after it are
        // drawn over it.
        auto* hig = Make<ui::Image>();
        hig->SetBounds(0, 0, 640, 400);
        gfx::Bitmap pic(640, 400, gfx::PixelFormat::Bgr24, kBack);
        {
            gfx::Canvas cnv(pic);
            // Width 4 with the inner rim gives a frame 8 pixels deep: four rings lit at the top
            // left, then four with the colours reversed.
            common::border(cnv, Color::FromRgb(0xC0CCC0), Color::FromRgb(0x306630), true, 4);
        }
        hig->SetPicture(pic);

        Caption(16, 14, "TCheck  (Art 0-3: aus/an, dann gesperrt)");
        for (int art = 0; art < 4; ++art)
            for (int state = 0; state < 4; ++state) {
                auto* c = Make<common::TCheck>();
                // Four boxes 18 pixels apart take 3 * 18 + 12 = 66 pixels, which fits the 80 given
                // to each art.
                c->SetBounds(20 + art * 80 + state * 18, 36, 12, 12);
                c->SetArt(static_cast<std::uint8_t>(art));
                // States 0 to 3 come out as off, on, off and disabled, on and disabled.
                c->SetChecked(state % 2 == 1);
                if (state >= 2) c->SetEnabled(false);
            }

        Caption(16, 62,
                "TRButton  (auf, gedrückt, gehalten, gesperrt, ohne Rahmen, transparent, Glyphe, "
                "erhaben)");
        const char* captions[] = {"Laden",     "Lösung",  "Gruppe", "Gesperrt",
                                  "Rahmenlos", "Transp.", "",       "&Erhaben"};
        for (int i = 0; i < 8; ++i) {
            auto* b = Make<common::TRButton>();
            // The eighth button starts at 20 + 7 * 76 = 552 and ends at 622, still clear of the
            // frame.
            b->SetBounds(20 + i * 76, 84, 70, 26);
            b->SetColor(Color::FromRgb(0x8080FF));
            b->SetFont(gfx::Font{"MS Sans Serif", 11, true, false, false, Color::White()});
            b->SetRahmenFarbe(Color::FromRgb(0x30389C));
            b->SetParentColorR(false);
            b->SetNotEnabledColor(Color::FromRgb(0xBCBFD8));
            b->SetNotEnabledBild(Color::FromRgb(0x808080));
            b->SetCaption(captions[i]);
            rbuttons.push_back(b);
        }
        // The indices here follow the order of the captions above, so moving a caption means
        // moving its setting as well.
        rbuttons[1]->SetDown(true);
        // Only the group is set here; the test clicks this button later to bring it into the held
        // state.
        rbuttons[2]->SetGroupIndex(3);
        rbuttons[3]->SetEnabled(false);
        rbuttons[4]->SetRahmen(false);
        rbuttons[5]->SetTransparent(true);
        // Two 16-pixel pictures side by side, matching the glyph count of 2. The second circle
        // starts at 18 = 16 + 2, so it sits in its half just as the first does.
        gfx::Bitmap glyph(32, 16, gfx::PixelFormat::Bgr24, Color::White());
        {
            gfx::Canvas g(glyph);
            g.SetPen(gfx::Pen{Color::FromRgb(0xFFE040)});
            g.GetBrush().color = Color::FromRgb(0xFFE040);
            g.Ellipse(2, 2, 14, 14);
            g.SetPen(gfx::Pen{Color::FromRgb(0x404040)});
            g.GetBrush().color = Color::FromRgb(0x404040);
            g.Ellipse(18, 2, 30, 14);
        }
        rbuttons[6]->SetNumGlyphs(2);
        rbuttons[6]->SetGlyph(glyph);
        rbuttons[6]->SetNumGlyphs(2);
        rbuttons[7]->SetFlat(false);

        Caption(16, 122, "TSlider  (Standard, Tilbo, inaktiv, gesperrt, senkrecht)");
        for (int i = 0; i < 4; ++i) {
            auto* s = Make<common::TSlider>();
            // Four sliders at a step of 128 end at 20 + 3 * 128 + 113 = 517, which leaves room for
            // the upright one at 560.
            s->SetBounds(20 + i * 128, 146, 113, 10);
            sliders.push_back(s);
        }
        sliders[1]->SetSchieberfarbe(Color::FromRgb(0x9496C5));
        sliders[1]->SetRandfarbe(Color::FromRgb(0x9293C0));
        sliders[1]->SetFarbe(Color::FromRgb(0xCDCEE4));
        auto* vertical = Make<common::TSlider>();
        vertical->SetBounds(560, 120, 113, 10);
        vertical->SetWaagerecht(false);
        // Set after the turn, so that 80 is the height that counts whatever the turn does to the
        // size.
        vertical->SetHeight(80);
        // Goes in as index 4, so the indices 2 and 3 used below still mean horizontal sliders.
        sliders.push_back(vertical);
        sliders[2]->SetAktiv(false);
        sliders[3]->SetEnabled(false);

        Caption(16, 170, "TPictBtn  (Minimieren, Schließen: normal, Zeiger darüber, gedrückt)");
        // Buttons 0 to 2 minimise and 3 to 5 close. Within each three the first stays normal, the
        // second is left for the test to hover over and the third is latched down.
        for (int i = 0; i < 6; ++i) {
            auto* b = Make<common::TPictBtn>();
            b->SetLeft(20 + i * 30);
            b->SetTop(194);
            const bool close = i >= 3;
            common::DressFrameButton(
                *b, close ? resources::FrameGlyph::Close : resources::FrameGlyph::Minimise,
                close ? resources::CloseButtonColors() : resources::FrameButtonColors{});
            if (i % 3 == 2) {
                // Latched so that the pressed look stays for the picture.
                b->SetSnap(true);
                b->SetDown(true);
            }
            frameButtons.push_back(b);
        }

        Caption(16, 228,
                "TPictBtn-Textknöpfe  (normal, Zeiger darüber, gesperrt, gedrückt, transparent)");
        resources::TextButtonColors tc;
        tc.face = Color::FromRgb(0x6A8F5A);
        tc.over = Color::FromRgb(0x86AD74);
        tc.disabled = Color::FromRgb(0xB8B8B8);
        tc.outline = Color::FromRgb(0x2F4A24);
        tc.back = kBack;
        const char* texts[] = {"&Speichern", "Bild laden", "Gesperrt", "Gedrückt", "Rund"};
        for (int i = 0; i < 5; ++i) {
            auto* b = Make<common::TPictBtn>();
            b->SetLeft(20 + i * 120);
            b->SetTop(252);
            b->SetPictType(common::TPicts::pbAll);
            // The up and down strips share size and colours, so a press changes the look without
            // moving the button's edges.
            b->SetPictUp(resources::TextButtonStrip({112, 28}, 3, tc, resources::StripPress::Up));
            b->SetPictDown(
                resources::TextButtonStrip({112, 28}, 3, tc, resources::StripPress::Down));
            b->SetFont(gfx::Font{"Arial", 13, true, false, false, Color::White()});
            b->SetCaption(texts[i]);
            textButtons.push_back(b);
        }
        // Button 1 gets no setting here because its look comes from the pointer, which the test
        // moves over it.
        textButtons[2]->SetEnabled(false);
        textButtons[3]->SetSnap(true);
        textButtons[3]->SetDown(true);
        textButtons[4]->SetTransparency(true);

        Caption(16, 296, "Bilder: waag, senk");
        auto* waag = Make<ui::Image>();
        waag->SetBounds(20, 320, 9, 10);
        waag->SetPicture(resources::Bitmap("waag"));
        auto* senk = Make<ui::Image>();
        senk->SetBounds(40, 320, 10, 9);
        senk->SetPicture(resources::Bitmap("senk"));
    }

    std::vector<common::TRButton*> rbuttons;
    std::vector<common::TSlider*> sliders;
    std::vector<common::TPictBtn*> frameButtons;
    std::vector<common::TPictBtn*> textButtons;

  private:
    // Places a heading by its top left corner. It is transparent so that the background picture
    // shows through around the letters.
    void Caption(int x, int y, const char* text) {
        auto* l = Make<ui::Label>();
        l->SetLeft(x);
        l->SetTop(y);
        l->SetTransparent(true);
        l->SetCaption(text);
    }
};

// Pastes `c` as it looks with the pointer over it.
void PasteHovered(host_test::TestHost& host, ui::Form& f, ui::Control& c, gfx::Bitmap& out) {
    // One pointer can hover over only one control at a time, so each hovered look needs a render
    // of its own. Just the control's rectangle is copied, which leaves the rest of `out` as it
    // was; both pictures must come from the same form for the coordinates to agree.
    const gfx::Rect r = c.FormRect();
    host.MouseMove(f, r.left + r.Width() / 2, r.top + r.Height() / 2);
    const gfx::Bitmap shot = host.Render(f);
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            out.SetPixel(x, y, shot.Pixel(x, y));
    // Parks the pointer in the bottom right corner, where no button lies, so that the next render
    // does not show this control as hovered.
    host.MouseMove(f, 630, 390);
}

// The order matters: the base picture is taken after the click and with the pointer parked, and
// only then are the three hovered looks pasted into it. The checks at the end sample a few pixels
// and one state; the rest is left to the eye.
TEST(Gallery, WritesEveryControlInEveryStateAsPng) {
    host_test::TestHost host;
    auto* f = ui::App().CreateForm<Gallery>();
    f->Show();
    // The group button is clicked so that it shows being held down.
    const gfx::Rect group = f->rbuttons[2]->FormRect();
    host.Click(*f, group.left + 10, group.top + 10);
    // Without this the group button would still have the pointer over it in the base picture.
    host.MouseMove(*f, 630, 390);
    gfx::Bitmap out = host.Render(*f);
    PasteHovered(host, *f, *f->frameButtons[1], out);
    PasteHovered(host, *f, *f->frameButtons[4], out);
    PasteHovered(host, *f, *f->textButtons[1], out);

    // Beside the test binary under CTest, where a person looks for it.
    const auto path = std::filesystem::current_path() / "controls_gallery.png";
    ASSERT_TRUE(codecs::WritePng(out, path.string()).ok());
    std::cout << "gallery: " << path.string() << "\n";
    // The frame's top left corner is lit and its top right corner shaded, which shows that the
    // background picture reached the output.
    EXPECT_EQ(out.Pixel(0, 0), Color::FromRgb(0xC0CCC0));
    EXPECT_EQ(out.Pixel(639, 0), Color::FromRgb(0x306630));
    EXPECT_EQ(f->rbuttons[2]->StateImage(), 3);
    // Proves that the hovered look was pasted: window pixel (61, 205) lies 11 pixels into the
    // second minimise button, and it must match column 33 of the strip, 11 pixels into the part
    // that starts at 22.
    EXPECT_EQ(out.Pixel(20 + 30 * 1 + 11, 194 + 11), resources::Bitmap("mini").Pixel(22 + 11, 11));
}

} // namespace
