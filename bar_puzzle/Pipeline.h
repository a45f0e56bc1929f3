#pragma once

#include "bar_puzzle/BuildOptions.h"
#include "bar_puzzle/Document.h"
#include "bar_puzzle/RandomSource.h"
#include "platform/base/Result.h"
#include "platform/gfx/Bitmap.h"

namespace bar_puzzle {

// The builder's road from a loaded picture to a document: fit into the work
// area, grid and margins, cut (all margins when there are any), generate the
// bars. Fails on pictures the builder refuses and on grids without a cell.
base::Result<Document> BuildDocument(const gfx::Bitmap& quelle, const BuildOptions& options,
                                     RandomSource& random);

} // namespace bar_puzzle
