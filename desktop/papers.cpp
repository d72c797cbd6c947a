/*
 * Builds the name of a paper's wrong-answer file from its two-digit number.
 */
#include "desktop/papers.h"

#include "platform/strings.h"

namespace xpexam::desktop {

std::string PaperWrongFileName(int paper) { return "1824" + platform::ZeroPad(paper, 2) + ".mxy"; }

}  // namespace xpexam::desktop
