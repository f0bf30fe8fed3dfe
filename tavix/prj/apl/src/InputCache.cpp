#include "tavix/apl/InputCache.h"

#include <sys/stat.h>

#include <cctype>
#include <climits>
#include <locale>
#include <sstream>

#include <boost/property_tree/exceptions.hpp>
#include <boost/property_tree/ini_parser.hpp>

#include "tavix/apl/CodePage.h"
#include "tavix/apl/DocumentManager.h"
#include "tavix/apl/PartInfoHooks.h"
#include "tavix/base/Exception.h"
#include "tavix/base/ExceptionProc.h"
#include "tavix/base/LogTracer.h"
#include "tavix/os/File.h"

namespace tavix {
namespace apl {

namespace {

InputCache* s_instance = nullptr;

const char kByteOrderMark[] = "\xEF\xBB\xBF";

// The number of a numbered key: the key without its first prefix_length characters, cut at the first
// "Name", without leading zeros ("0" when nothing remains). False when that is not a decimal number
// that fits an int.
bool KeyNumber(const std::string& key, std::size_t prefix_length, int& number) {
  if (key.size() < prefix_length)
    return false;
  std::string middle = key.substr(prefix_length);
  const std::string::size_type name = middle.find("Name");
  if (name != std::string::npos)
    middle.erase(name);
  const std::string::size_type digits = middle.find_first_not_of('0');
  middle = digits == std::string::npos ? std::string("0") : middle.substr(digits);
  long long value = 0;
  for (const char c : middle) {
    if (!std::isdigit(static_cast<unsigned char>(c)))
      return false;
    value = value * 10 + (c - '0');
    if (value > INT_MAX)
      return false;
  }
  number = static_cast<int>(value);
  return true;
}

}  // namespace

InputCache* InputCache::Instance() {
  if (!s_instance)
    s_instance = new InputCache;
  return s_instance;
}

void InputCache::Destroy() {
  delete s_instance;
  s_instance = nullptr;
}

bool InputCache::StatFile(const std::string& path, FileState& state) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0)
    return false;
  state.size = static_cast<long long>(st.st_size);
  state.mtime_sec = static_cast<long long>(st.st_mtim.tv_sec);
  state.mtime_nsec = static_cast<long long>(st.st_mtim.tv_nsec);
  return true;
}

bool InputCache::HasPendingDiff() {
  const std::string path = DocumentManager::Instance()->GetInputDiffFilePath();
  FileState state;
  if (!StatFile(path, state))
    return false;
  return !(m_left_diff && state == m_left_diff_state);
}

void InputCache::Refresh() {
  if (HasPendingDiff()) {
    MergeInput();
    Clear();
    const std::string path = DocumentManager::Instance()->GetInputDiffFilePath();
    FileState state;
    m_left_diff = StatFile(path, state);
    if (m_left_diff) {
      // Merged once; it is not merged again until it changes.
      m_left_diff_state = state;
      try {
        tavix::base::LogTracer::Instance()->Write(
            (path + " is still there after its merge; it is merged again only when it changes").c_str());
      } catch (...) {
      }
    }
  }
  if (IsEmpty())
    Load();
}

void InputCache::Load() {
  TAVIX_TRY {
    const std::string path = DocumentManager::Instance()->GetInputFilePath();
    tavix::os::File file;
    const int rc = tavix::os::OpenFile(path, tavix::os::OpenMode::Read, tavix::os::Share::DenyNone, file);
    if (rc != 0)
      throw tavix::base::Exception(rc, "cannot open " + path, __FILE__, __LINE__);
    std::string text;
    const int read_rc = file.ReadAll(text);
    if (read_rc != 0)
      throw tavix::base::Exception(read_rc, "cannot read " + path, __FILE__, __LINE__);
    file.Close();
    LoadText(text);
    return;
  }
  TAVIX_CATCH(;);
  TAVIX_GENERAL_CHECK(0);
}

void InputCache::LoadText(const std::string& text) {
  std::istringstream in(text.compare(0, 3, kByteOrderMark) == 0 ? text.substr(3) : text);
  in.imbue(std::locale::classic());
  boost::property_tree::ptree tree;
  boost::property_tree::ini_parser::read_ini(in, tree);
  m_tree.swap(tree);
}

boost::optional<std::string> InputCache::Get(const std::string& section, const std::string& key,
                                             bool refresh) {
  if (refresh)
    Refresh();
  // Names are looked up as they stand: a "." in them is no path separator.
  const boost::property_tree::ptree::const_assoc_iterator s = m_tree.find(section);
  if (s == m_tree.not_found())
    return boost::none;
  const boost::property_tree::ptree::const_assoc_iterator k = s->second.find(key);
  if (k == s->second.not_found())
    return boost::none;
  return ConvertUtf8ToSjis(k->second.data());
}

bool InputCache::GetNumbered(const std::string& section, bool refresh, NumberedList& list) {
  if (refresh)
    Refresh();
  const boost::property_tree::ptree::const_assoc_iterator s = m_tree.find(section);
  if (s == m_tree.not_found())
    throw boost::property_tree::ptree_bad_path("No such node",
                                               boost::property_tree::ptree::path_type(section, '\0'));
  for (const boost::property_tree::ptree::value_type& item : s->second) {
    if (item.first.find("Name") == std::string::npos)
      continue;
    int number = 0;
    if (KeyNumber(item.first, section.size(), number))
      list.push_back(std::make_pair(ConvertUtf8ToSjis(item.second.data()), number));
  }
  return true;
}

bool InputCache::HasSection(const std::string& section) {
  return m_tree.find(section) != m_tree.not_found();
}

void InputCache::Clear() {
  m_tree.clear();
}

}  // namespace apl
}  // namespace tavix
