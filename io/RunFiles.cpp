/*
 * Compares each output with the files to be kept and with the outputs before it, stopping at the
 * first match with a message. Existing files are matched by device and inode, others by their
 * resolved path.
 */
#include "io/RunFiles.h"

#include <sys/stat.h>

#include <filesystem>
#include <system_error>

#include "io/FileFault.h"

namespace torva {

namespace {

struct Identity {
  bool exists = false;
  dev_t device = 0;
  ino_t inode = 0;
  std::string absolute;  // for a file not there yet
};

Identity identityOf(const std::string& path) {
  Identity id;
  struct stat status {};
  // stat follows symbolic links, so a link has the identity of its target; hard links share one
  // inode.
  if (::stat(path.c_str(), &status) == 0) {
    id.exists = true;
    id.device = status.st_dev;
    id.inode = status.st_ino;
    return id;
  }
  std::error_code error;
  const std::filesystem::path absolute =
      std::filesystem::weakly_canonical(std::filesystem::absolute(path, error), error);
  // With out a plain directory, out/../new.csv comes down to the same text as new.csv; should
  // resolving fail, the path stands as given.
  id.absolute = error ? path : absolute.string();
  return id;
}

bool sameFile(const Identity& a, const Identity& b) {
  if (a.exists != b.exists) return false;
  if (a.exists) return a.device == b.device && a.inode == b.inode;
  return a.absolute == b.absolute;
}

}  // namespace

bool checkOutputsApart(std::span<const RunFile> kept, std::span<const RunFile> outputs,
                       std::string& message) {
  for (std::size_t i = 0; i < outputs.size(); ++i) {
    const RunFile& output = outputs[i];
    const Identity id = identityOf(output.path);
    const auto refuse = [&](const RunFile& other) {
      message =
          fileFault(output.path, "is " + std::string(other.role) + " " + other.path + " - give " +
                                     std::string(output.role) + " a file of its own");
      return false;
    };
    for (const RunFile& file : kept) {
      if (sameFile(id, identityOf(file.path))) return refuse(file);
    }
    // Looking back only at earlier outputs tests each pair once and names the later one as
    // refused.
    for (std::size_t j = 0; j < i; ++j) {
      if (sameFile(id, identityOf(outputs[j].path))) return refuse(outputs[j]);
    }
  }
  return true;
}

}  // namespace torva
