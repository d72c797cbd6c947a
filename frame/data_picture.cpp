/*
 * Loads a data-folder picture by its id. The second form turns a load failure into an empty
 * picture, either silently or reported under the given tag.
 */
#include "frame/data_picture.h"

#include <string>

#include "forms/pictures.h"
#include "frame/files.h"
#include "platform/failure.h"

namespace xpexam::frame {

forms::PicturePtr DataPicture(std::string_view name) {
  return forms::LoadPicture(DataPictureFile(name));
}

forms::PicturePtr DataPictureOrNone(std::string_view name, std::string_view tag) {
  forms::PicturePtr picture;
  const auto load = [&] { picture = DataPicture(name); };
  // Both branches run the same load. If it does not complete, picture keeps its default empty
  // value and that is what is returned.
  if (tag.empty())
    platform::Try(load);
  else
    platform::TryReport(tag, load);
  return picture;
}

}  // namespace xpexam::frame
