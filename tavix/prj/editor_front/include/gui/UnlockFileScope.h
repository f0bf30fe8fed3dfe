#pragma once

#include <boost/noncopyable.hpp>

namespace tavix {
namespace apl {
class Document;
}
}  // namespace tavix

namespace gui {

// Releases the document's file locks while it lives and takes them again at its end.
class UnlockFileScope : private boost::noncopyable {
 public:
  explicit UnlockFileScope(tavix::apl::Document* document);
  ~UnlockFileScope();

 private:
  tavix::apl::Document* m_document;
};

}  // namespace gui
