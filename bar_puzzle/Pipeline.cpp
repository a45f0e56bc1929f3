/*
 * Turns a source picture into a complete puzzle document. Options are checked first; then the
 * scaled picture determines the grid, and that one grid drives both the cut and the bar layout,
 * which keeps picture and bars in agreement.
 */
#include "bar_puzzle/Pipeline.h"

#include "bar_puzzle/BarLayout.h"
#include "bar_puzzle/Cutting.h"
#include "bar_puzzle/GridFit.h"
#include "platform/gfx/Resample.h"

#include <string>

namespace bar_puzzle {

base::Result<Document> BuildDocument(const gfx::Bitmap& quelle, const BuildOptions& options,
                                     RandomSource& random) {
    if (quelle.Width() < kMinPictureSide || quelle.Height() < kMinPictureSide)
        return base::Fail("picture smaller than 200 pixels");
    // The default depends on the source size, not on the fitted size computed below.
    const int Mass = options.Mass.value_or(StartMass(quelle.Width(), quelle.Height()));
    if (Mass < kMinMass || Mass > kMaxMass)
        return base::Fail("grid unit " + std::to_string(Mass) + " outside 40..70");
    if (options.Muster < 0 || options.Muster >= BarLayout::kMusterCount)
        return base::Fail("pattern outside 0..12");

    const gfx::Size size = FitSize(quelle.Width(), quelle.Height(), options.flaeche);
    const gfx::Bitmap vorlage = gfx::Halftone(quelle, size.width, size.height);
    const GridFit fit = rechnen(Mass, size.width, size.height);
    // A long, flat picture can get here: 2000 x 200 fitted to 648 is 65 high, which holds no row
    // at Mass 70.
    if (fit.Spalten < 1 || fit.Zeilen < 1) return base::Fail("no whole cell fits the picture");

    Document doc;
    doc.Mass = Mass;
    doc.picture =
        CutToGrid(vorlage, fit, Mass, fit.HasMargins() ? FitOption::Beschneiden : FitOption::Keine);
    BarLayout layout(Mass, fit.Spalten, fit.Zeilen);
    layout.SetMuster(options.Muster);
    layout.neuteile(random);
    doc.Steine = layout.Steine();
    doc.Gitter = options.Gitter;
    doc.Daneben = options.Daneben;
    return doc;
}

} // namespace bar_puzzle
