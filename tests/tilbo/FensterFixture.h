#pragma once

#include "platform/base/FileIo.h"
#include "platform/host_test/TestHost.h"
#include "tests/tilbo/Fixtures.h"
#include "tilbo/Program.h"
#include "tilbo/TForm2.h"
#include "tilbo/TPzzl.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace tilbo::test {

// The real program on the headless host: the about window and the main
// window as start-up makes them, driven with the mouse at window coordinates.
class Fenster : public ::testing::Test {
  protected:
    void SetUp() override {
        ordner = std::filesystem::temp_directory_path() / "tilbo-fenster";
        std::filesystem::remove_all(ordner);
        std::filesystem::create_directories(ordner / "docs");
        std::filesystem::create_directories(ordner / "state");
        setenv("XDG_STATE_HOME", (ordner / "state").c_str(), 1);
        host = std::make_unique<host_test::TestHost>();
        host->SetDocumentsFolder((ordner / "docs").string());
        setenv("XDG_CONFIG_HOME", (ordner / "config").c_str(), 1);
    }
    void TearDown() override {
        // The main window goes with the host (writing the settings), then the about window.
        host.reset();
        fenster.reset();
    }

    // Starts the program with `args`; false when it made no window.
    bool Starten(std::vector<std::string> args = {}) {
        fenster = tilbo::Start(args);
        if (!fenster) return false;
        f = fenster->pzzl;
        f->SetZufall(SaatZufall(7));
        f->Show();
        host->Advance(1);
        return true;
    }

    std::string Datei(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        const std::string pfad = (ordner / name).string();
        EXPECT_TRUE(base::WriteFileAtomically(pfad, bytes).ok());
        return pfad;
    }
    std::string Puzzle(int spalten, int zeilen, std::uint8_t mitdrehen = 0,
                       const std::string& name = "p.pux") {
        return Datei(name, tilbo::PuxDateiBytes(Landschaft(spalten, zeilen, 3, mitdrehen)));
    }
    void Oeffnen(const std::string& pfad) {
        host->AnswerFileDialog(pfad);
        Klick(*f->rbutton1);
        // A rotation notice blinks for three seconds.
        host->Advance(10);
    }

    static gfx::Point Mitte(const ui::Control& c) {
        const gfx::Rect r = c.FormRect();
        return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
    void Klick(const ui::Control& c, ui::MouseButton b = ui::MouseButton::Left) {
        const gfx::Point p = Mitte(c);
        host->Click(*c.ParentForm(), p.x, p.y, b);
    }

    const Tl& Stueck(gfx::Point ort) const { return f->Spiel().Stueck(ort); }
    gfx::Point Brett() const { return {f->pu->Left(), f->pu->Top()}; }

    // Where the piece of `ort` lies in the band (window), with the band
    // scrolled so that its slot is in view.
    gfx::Point ImBand(gfx::Point ort) {
        const Tl& t = Stueck(ort);
        const int pos = std::min(kPlatz * t.z, f->Slider1->Max());
        f->Slider1->SetPosition(pos);
        return {f->band->Left() + kPlatz * t.z - f->Pos() + (kPlatz - t.b.Width()) / 2,
                f->band->Top() + (kBandHoehe - t.b.Height()) / 2};
    }
    // Picks up the piece whose picture's top-left is at `von` (window) by the
    // middle of its cell part and lets go with the picture's top-left at `nach`.
    void Ziehen(gfx::Point ort, gfx::Point von, gfx::Point nach) {
        const Tl& t = Stueck(ort);
        const gfx::Point griff{t.w0 + 38, t.w1 + 38};
        host->MouseMove(*f, von.x + griff.x, von.y + griff.y);
        host->MouseDown(*f, von.x + griff.x, von.y + griff.y);
        host->MouseMove(*f, nach.x + griff.x, nach.y + griff.y);
        host->MouseUp(*f, nach.x + griff.x, nach.y + griff.y);
    }
    // Where the piece's picture lies when it lies in `zelle`.
    gfx::Point ImBrett(gfx::Point ort, gfx::Point zelle) const {
        const Tl& t = Stueck(ort);
        return {Brett().x + kZelle * zelle.x - t.w0, Brett().y + kZelle * zelle.y - t.w1};
    }
    void AusBandInsBrett(gfx::Point ort, gfx::Point zelle, gfx::Point versatz = {}) {
        const gfx::Point von = ImBand(ort);
        const gfx::Point ziel = ImBrett(ort, zelle);
        Ziehen(ort, von, {ziel.x + versatz.x, ziel.y + versatz.y});
    }
    // Lays every piece home, the one of `zuletzt` last (left out when given).
    void AllesHeim(std::optional<gfx::Point> ohne = std::nullopt) {
        for (int c = 0; c < f->Spiel().Spalten(); ++c)
            for (int r = 0; r < f->Spiel().Zeilen(); ++r)
                if (!ohne || !(*ohne == gfx::Point{c, r})) AusBandInsBrett({c, r}, {c, r});
    }

    gfx::Bitmap Bild() { return host->Render(*f); }
    void Png(const std::string& name) {
        ASSERT_TRUE(host->RenderPng(*f, (ordner / name).string()).ok());
    }

    std::filesystem::path ordner;
    std::unique_ptr<host_test::TestHost> host;
    std::optional<tilbo::Fenster> fenster;
    TPzzl* f = nullptr;
};

} // namespace tilbo::test
