// Loads arbitrary bytes as a stored part-information record: loading must succeed or throw, never
// crash. A record that loads must clone, and its saved form must load again and save the same.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <typeinfo>

#include <boost/shared_ptr.hpp>

#include "tavix/apl/PartInfoArchives.h"
#include "tavix/apl/PartInfoSerialization.h"
#include "tavix/apl/io/IoInfos.h"
#include "tavix/apl/operation/OperationInfos.h"

namespace {

boost::shared_ptr<tavix::apl::PartInfo> Load(const std::string& xml) {
  std::istringstream in(xml);
  tavix::base::XmlIArchive ar(in);
  boost::shared_ptr<tavix::apl::PartInfo> info;
  ar >> boost::serialization::make_nvp("info", info);
  return info;
}

std::string Save(const boost::shared_ptr<tavix::apl::PartInfo>& info) {
  std::ostringstream out;
  {
    boost::archive::xml_oarchive ar(out);
    ar << boost::serialization::make_nvp("info", info);
  }
  return out.str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  boost::shared_ptr<tavix::apl::PartInfo> info;
  try {
    info = Load(std::string(reinterpret_cast<const char*>(data), size));
  } catch (const std::exception&) {
    return 0;
  }
  if (!info)
    return 0;
  // From here on nothing may fail: an exception escapes and counts as a finding.
  const tavix::apl::PartInfo& loaded = *info;
  const std::type_info& type = typeid(loaded);
  const boost::shared_ptr<tavix::apl::PartInfo> clone = info->Clone();
  if (!clone || clone.get() == info.get())
    __builtin_trap();
  const tavix::apl::PartInfo& copy = *clone;
  if (typeid(copy) != type)
    __builtin_trap();
  const std::string saved = Save(clone);
  const boost::shared_ptr<tavix::apl::PartInfo> again = Load(saved);
  if (!again)
    __builtin_trap();
  const tavix::apl::PartInfo& reloaded = *again;
  if (typeid(reloaded) != type || Save(again) != saved)
    __builtin_trap();
  return 0;
}
