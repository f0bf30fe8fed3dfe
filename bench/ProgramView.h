#pragma once

// A task view of a new program in a scratch directory of its own (which also receives the error log), in
// a window of its own; the start part that the view supplies is the test fixtures' sample. When it ends,
// the view, the window, the document manager and the settings go, and the directory with its contents.

#include <cstdlib>
#include <string>

#include "fixtures/PartSamples.h"
#include "fixtures/TempDir.h"
#include "tavix/apl/DocumentManager.h"
#include "tavix/apl/PartInfoHooks.h"
#include "tavix/apl/Setting.h"
#include "tavix/apl/WinView.h"
#include "tavix/base/TempDirectory.h"
#include "tavix/os/Window.h"

namespace tavix {
namespace bench {

inline boost::shared_ptr<tavix::apl::PartInfo> SampleStartPart(tavix::apl::PartType::Value type) {
  return type == tavix::apl::PartType::PT_OTHER_START ? tavix::test::StartPartInfo()
                                                      : boost::shared_ptr<tavix::apl::PartInfo>();
}

class ProgramView {
 public:
  // stem names the directory (<stem>- and six characters); the view's parts take the font by default.
  ProgramView(const std::string& stem, int width, int height, const std::string& font)
      : m_scratch(stem + "-") {
    if (tavix::base::SetTempDirectory(m_scratch.path()) != 0)
      std::abort();
    tavix::apl::SetDefaultFontname(font);
    tavix::apl::SetGeneratePartInfoFunction(&SampleStartPart);
    m_hwnd = tavix::os::CreateWindow(width, height, stem);
    m_view = tavix::apl::WinView::New(m_hwnd, m_scratch / "program.design");
    tavix::base::Size2<int> stored(-1, -1);
    if (!m_view->Initialize(tavix::base::Size2<int>(width, height), stored, nullptr))
      std::abort();
    m_view->OnSize(width, height);
  }
  ~ProgramView() {
    m_view.reset();
    tavix::os::DestroyWindow(m_hwnd);
    tavix::apl::SetGeneratePartInfoFunction(nullptr);
    tavix::apl::DocumentManager::Destroy();
    tavix::apl::Setting::Destroy();
  }
  ProgramView(const ProgramView&) = delete;
  ProgramView& operator=(const ProgramView&) = delete;

  const boost::shared_ptr<tavix::apl::WinView>& View() const { return m_view; }

 private:
  tavix::test::TempDir m_scratch;
  tavix::os::HWND m_hwnd = 0;
  boost::shared_ptr<tavix::apl::WinView> m_view;
};

}  // namespace bench
}  // namespace tavix
