#include "tavix/apl/PartInfoHooks.h"

namespace tavix {
namespace apl {

namespace {

GeneratePartInfoFunction s_generate = nullptr;
InputMergeFunction s_merge = nullptr;

std::string& DefaultFontname() {
  static std::string s_name;
  return s_name;
}

std::string& ConnectorTrueString() {
  static std::string s_caption;
  return s_caption;
}

std::string& ConnectorFalseString() {
  static std::string s_caption;
  return s_caption;
}

// Runs the generator over every type value in order; stops at the first record accepted by match
// when first_only is set.
template <class Match, class Take>
void ForEachGenerated(Match match, Take take, bool first_only) {
  for (int type = 0; type <= kMaxPartType; ++type) {
    boost::shared_ptr<PartInfo> info = GeneratePartInfo(static_cast<PartType::Value>(type));
    if (info && match(*info)) {
      take(info);
      if (first_only)
        return;
    }
  }
}

}  // namespace

void SetGeneratePartInfoFunction(GeneratePartInfoFunction function) {
  s_generate = function;
}

boost::shared_ptr<PartInfo> GeneratePartInfo(PartType::Value type) {
  if (!s_generate)
    return boost::shared_ptr<PartInfo>();
  return s_generate(type);
}

boost::shared_ptr<PartInfo> GeneratePartInfo(CategoryType::Value category, const std::string& tag) {
  boost::shared_ptr<PartInfo> result;
  ForEachGenerated(
      [&](const PartInfo& info) {
        return (category == CategoryType::CT_ALL || category == info.m_ctype) && tag == info.m_tag;
      },
      [&](const boost::shared_ptr<PartInfo>& info) { result = info; }, true);
  return result;
}

boost::shared_ptr<PartInfo> GeneratePartInfo(const std::string& tag) {
  boost::shared_ptr<PartInfo> result;
  ForEachGenerated([&](const PartInfo& info) { return tag == info.m_tag; },
                   [&](const boost::shared_ptr<PartInfo>& info) { result = info; }, true);
  return result;
}

void GeneratePartInfos(CategoryType::Value category, std::vector<boost::shared_ptr<PartInfo> >& infos) {
  ForEachGenerated(
      [&](const PartInfo& info) { return category == CategoryType::CT_ALL || category == info.m_ctype; },
      [&](const boost::shared_ptr<PartInfo>& info) { infos.push_back(info); }, false);
}

void SetDefaultFontname(const std::string& name) {
  DefaultFontname() = name;
}
std::string GetDefaultFontname() {
  return DefaultFontname();
}
void SetConnectorTrueString(const std::string& caption) {
  ConnectorTrueString() = caption;
}
std::string GetConnectorTrueString() {
  return ConnectorTrueString();
}
void SetConnectorFalseString(const std::string& caption) {
  ConnectorFalseString() = caption;
}
std::string GetConnectorFalseString() {
  return ConnectorFalseString();
}

void SetInputMergeFunction(InputMergeFunction function) {
  s_merge = function;
}

void MergeInput() {
  if (s_merge)
    s_merge();
}

}  // namespace apl
}  // namespace tavix
