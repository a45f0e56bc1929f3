#pragma once

#include "platform/base/Result.h"
#include "platform/gfx/Bitmap.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace codecs {

// Decodes the open-picture dialog's preview away from the user-interface
// thread: one worker, and only the newest request counts. A request made
// while another decodes replaces the one waiting; a result that is no
// longer the newest is dropped. Neither asking nor destroying ever waits
// for a decode (a decode still running when the loader goes finishes on its
// own and is thrown away).
class PreviewLoader {
  public:
    // Fits the file into the box; by default LoadPicturePreview.
    using Decoder = std::function<base::Result<gfx::Bitmap>(const std::string& path, int boxWidth,
                                                            int boxHeight)>;
    // Called on the worker thread with the request's ticket and the picture
    // (nothing when the file cannot be read); never after the loader is gone.
    using Delivery = std::function<void(std::uint64_t ticket, std::optional<gfx::Bitmap>)>;

    PreviewLoader(int boxWidth, int boxHeight, Delivery deliver, Decoder decode = {});
    ~PreviewLoader();
    PreviewLoader(const PreviewLoader&) = delete;
    PreviewLoader& operator=(const PreviewLoader&) = delete;

    // Asks for `path` and returns its ticket; an empty path only drops what
    // was asked before.
    std::uint64_t Request(const std::string& path);
    // Whether `ticket` is still the newest request (checked again on the
    // user-interface thread, where a delivery may arrive late).
    bool IsCurrent(std::uint64_t ticket) const;

  private:
    struct Shared;
    std::shared_ptr<Shared> shared_;
};

} // namespace codecs
