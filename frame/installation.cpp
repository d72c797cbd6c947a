/*
 * Keeps one process-wide Installation in a function-local static; installation() hands it out
 * read-only and editInstallation() writable, and Reset and DialogCaption work on that instance.
 */
#include "frame/installation.h"

#include "forms/msgbox.h"

namespace xpexam::frame {
namespace {
Installation& Instance() {
  static Installation the;
  return the;
}
}  // namespace

void Installation::Reset() {
  *this = Installation();
  // The title is derived from the settings, so clearing them clears it too.
  forms::SetAppTitle("");
}

const Installation& installation() { return Instance(); }
Installation& editInstallation() { return Instance(); }

std::string DialogCaption() {
  const Installation& inst = installation();
  return inst.settings(setting::kBrand) + inst.settings(setting::kProductName) + "——" + inst.moduleName() + "模块";
}

}  // namespace xpexam::frame
