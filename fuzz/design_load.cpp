// Opens arbitrary bytes as a design file: the document must open or fail cleanly, never crash or hang;
// a document that opened must save to another path and open again with the same task id.
#include "fixtures/ProbeEntity.h"

#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

#include <boost/archive/xml_oarchive.hpp>

#include "fixtures/ProgramScratch.h"
#include "tavix/apl/Document.h"
#include "tavix/base/TempDirectory.h"
#include "tavix/base/XmlIArchive.h"
#include "tavix/os/SaveFiles.h"

BOOST_CLASS_EXPORT_IMPLEMENT(tavix::test::ProbeEntity)

namespace {

// A private scratch directory that also receives the error log; removed when the process ends.
const std::string& Scratch() {
  return tavix::test::ProgramScratch("fuzz_design_load.");
}

void RemoveProgram(const std::string& stem) {
  unlink((stem + ".design").c_str());
  unlink((stem + ".output").c_str());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using tavix::apl::Document;
  const std::string input = Scratch() + "/input";
  const std::string copy = Scratch() + "/copy";
  if (tavix::os::SaveFilePairAtomically(input + ".output", "", input + ".design",
                                        std::string(reinterpret_cast<const char*>(data), size)) != 0)
    abort();
  {
    boost::shared_ptr<Document> document = Document::New();
    Document::ErrorCode ec = Document::EC_UNKNOWN;
    if (document->Open(input + ".design", &ec)) {
      if (document->GetPathName() != input + ".design" || !document->GetRepository())
        __builtin_trap();
      if (document->GetTaskInfo().m_ttype == tavix::apl::TaskInfo::TT_UNKNOWN) {
        tavix::apl::TaskInfo info;
        info.m_ttype = tavix::apl::TaskInfo::TT_NORMAL;
        document->SetTaskInfo(info);
      }
      if (!document->SaveAs(copy + ".design"))
        __builtin_trap();
      document->Unlock();
      boost::shared_ptr<Document> reopened = Document::New();
      if (!reopened->Open(copy + ".design", nullptr) || reopened->GetTaskID() != document->GetTaskID())
        __builtin_trap();
    } else if (ec != Document::EC_VERSION && ec != Document::EC_UNKNOWN) {
      __builtin_trap();
    }
  }
  RemoveProgram(input);
  RemoveProgram(copy);
  return 0;
}
