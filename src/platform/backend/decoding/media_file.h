#pragma once

extern "C" {
#include <libavformat/avformat.h>
}

#include <filesystem>

#include "platform/core/owned.h"

namespace platform {

using MediaFile = Owned<AVFormatContext, avformat_close_input>;

/// Opens a sound or a film and learns its tracks and length. Null if the file is neither.
MediaFile openMedia(const std::filesystem::path& file);

}  // namespace platform
