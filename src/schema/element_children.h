// Where each element may stand: for each element that takes children, the
// spellings its handler matches them with, read from the handlers' own
// tables.
#pragma once

#include <string_view>
#include <vector>

namespace cfgxlate {

struct ElementChildren {
  std::string_view parent;                  // any spelling of the parent
  std::vector<std::string_view> spellings;  // as the handler matches the children's tag lines
};

const std::vector<ElementChildren>& ChildrenOfElements();

}  // namespace cfgxlate
