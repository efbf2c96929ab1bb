#include "bake/output/files.h"

#include <fstream>
#include <sstream>

#include "bake/error.h"

namespace bake {

namespace fs = std::filesystem;

std::string readFile(const fs::path& file) {
  const std::ifstream stream(file, std::ios::binary);
  if (!stream) throw Error("cannot read " + file.string());
  std::ostringstream content;
  content << stream.rdbuf();
  return std::move(content).str();
}

void replaceFile(const fs::path& file, const std::function<void(const fs::path&)>& write) {
  if (file.has_parent_path()) fs::create_directories(file.parent_path());
  const fs::path temporary = file.string() + ".part";
  try {
    write(temporary);
    fs::rename(temporary, file);
  } catch (...) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
    throw;
  }
}

void writeFile(const fs::path& file, std::string_view content) {
  if (fs::exists(file) && readFile(file) == content) return;
  replaceFile(file, [&](const fs::path& temporary) {
    std::ofstream stream(temporary, std::ios::binary);
    stream << content;
    stream.close();
    if (!stream) throw Error("cannot write " + file.string());
  });
}

}  // namespace bake
