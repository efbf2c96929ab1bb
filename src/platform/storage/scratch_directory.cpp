/*
 * Makes a uniquely named folder in /dev/shm, or in the system's temporary folder if that fails,
 * and deletes it with everything in it on destruction.
 */
#include "platform/storage/scratch_directory.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

namespace platform {

namespace fs = std::filesystem;

ScratchDirectory::ScratchDirectory() {
  for (const fs::path& parent : {fs::path("/dev/shm"), fs::temp_directory_path()}) {
    std::string name = parent / "scratch-XXXXXX";
    // mkdtemp overwrites the six X's in place, so on success `name` already holds the real path.
    if (mkdtemp(name.data())) {
      path_ = name;
      return;
    }
  }
  throw std::system_error(errno, std::generic_category(), "Cannot make a scratch directory");
}

ScratchDirectory::~ScratchDirectory() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

}  // namespace platform
