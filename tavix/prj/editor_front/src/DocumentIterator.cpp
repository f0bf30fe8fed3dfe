#include "gui/DocumentIterator.h"

#include "tavix/apl/Document.h"

namespace gui {

void DocumentIterator::First() {}

bool DocumentIterator::IsDone() const {
  return true;
}

boost::shared_ptr<tavix::apl::Document> DocumentIterator::GetItem() {
  return boost::shared_ptr<tavix::apl::Document>();
}

void DocumentIterator::Next() {}

void DocumentIterator::GetInfos(std::vector<Info>& /*infos*/) {}

bool RemoveDocument(const std::string& /*design_path*/) {
  return false;
}

bool RemoveDocument2(const std::vector<std::string>& /*design_paths*/) {
  return false;
}

bool RenameDocument(const std::string& /*old_design_path*/, const std::string& /*new_design_path*/,
                    bool /*clear_history*/) {
  return false;
}

}  // namespace gui
