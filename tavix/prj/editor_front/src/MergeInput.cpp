#include "gui/MergeInput.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <locale>
#include <sstream>

#include <boost/property_tree/ini_parser.hpp>

#include "MergeInputDetail.h"
#include "gui/DocumentIterator.h"
#include "gui/FrontEndHelpers.h"
#include "gui/HandlerGuard.h"
#include "hst/Exception.h"
#include "hst/Responder.h"
#include "ldr/Api.h"
#include "tavix/apl/CodePage.h"
#include "tavix/apl/Document.h"
#include "tavix/apl/DocumentManager.h"
#include "tavix/apl/Part.h"
#include "tavix/apl/WinView.h"
#include "tavix/base/Exception.h"
#include "tavix/base/ExceptionProc.h"
#include "tavix/base/LogTracer.h"
#include "tavix/core/Repository.h"
#include "tavix/os/File.h"
#include "tavix/os/Text.h"

namespace gui {
namespace mergeinput__ {

namespace {

const char kSource[] = "src/MergeInput.cpp";
const char kGeneralError[] = "TAVIX GENERAL ERROR           : [ 0 ]";

// The grammar steps that can fail, by the line each one reports.
enum FailLine {
  kNoFirstBlank = 217,
  kNoSection = 224,
  kNoEquals = 247,
  kNoBlank = 249,
  kNoOldValue = 262,
  kNoNewKey = 266,
  kNoNewValueStart = 278,
  kNoNewValueEnd = 284
};

[[noreturn]] void Fail(FailLine line) {
  throw tavix::base::Exception(100, kGeneralError, kSource, line);
}

// " → " in UTF-8: blank, U+2192, blank.
const char kSeparatorUtf8[] = " \xE2\x86\x92 ";

tavix::apl::PartInfo::EditInputArg ParseLine(const std::string& line, const std::string& separator) {
  const std::string::size_type first = line.find(' ');
  if (first == std::string::npos)
    Fail(kNoFirstBlank);
  const std::string fields = line.substr(first + 1);
  const std::string::size_type blank = fields.find(' ');
  if (blank == std::string::npos || blank == 0)
    Fail(kNoSection);
  tavix::apl::PartInfo::EditInputArg arg;
  arg.m_section = fields.substr(0, blank);
  const std::string rest = fields.substr(blank + 1);

  const std::string::size_type equals = rest.find('=');
  if (equals == std::string::npos)
    Fail(kNoEquals);
  const std::string::size_type space = rest.find(' ');
  if (space == std::string::npos)
    Fail(kNoBlank);
  std::string::size_type at = 0;
  if (equals < space) {
    // key="OLD" → "NEW"
    if (equals == 0)
      Fail(kNoEquals);
    arg.m_key = arg.m_new_key = rest.substr(0, equals);
    if (equals + 1 >= rest.size() || rest[equals + 1] != '"')
      Fail(kNoOldValue);
    const std::string::size_type close = rest.find('"', equals + 2);
    if (close == std::string::npos)
      Fail(kNoOldValue);
    arg.m_old_value = rest.substr(equals + 2, close - (equals + 2));
    at = close + 1;
  } else {
    // key → NEWKEY="NEW"
    if (space == 0)
      Fail(kNoEquals);
    arg.m_key = rest.substr(0, space);
    const std::string::size_type new_key = space + separator.size();
    if (rest.compare(space, separator.size(), separator) != 0 || new_key >= equals)
      Fail(kNoNewKey);
    arg.m_new_key = rest.substr(new_key, equals - new_key);
    at = equals + 1;
  }

  const std::string::size_type open = rest.find('"', at);
  if (open == std::string::npos)
    Fail(kNoNewValueStart);
  const std::string::size_type close = rest.rfind('"');
  if (close == open)
    Fail(kNoNewValueEnd);
  arg.m_new_value = rest.substr(open + 1, close - (open + 1));
  return arg;
}

// Whether text has blanks (as the ini reader trims them) at either end.
bool HasOuterBlank(const std::string& text) {
  const std::locale& classic = std::locale::classic();
  return !text.empty() && (std::isspace(text.front(), classic) || std::isspace(text.back(), classic));
}

bool HasLineBreak(const std::string& text) {
  return text.find_first_of("\r\n") != std::string::npos;
}

void CheckIniName(const std::string& name, bool section) {
  const bool bad =
      name.empty() || HasOuterBlank(name) || HasLineBreak(name) ||
      (section ? name.find(']') != std::string::npos
               : name.find('=') != std::string::npos || name[0] == ';' || name[0] == '#' || name[0] == '[');
  if (bad)
    throw tavix::base::Exception(
        100,
        (section ? "input.txt cannot hold the section name \"" : "input.txt cannot hold the key \"") + name +
            "\"",
        kSource, __LINE__);
}

void CheckIniValue(const std::string& value) {
  if (HasOuterBlank(value) || HasLineBreak(value))
    throw tavix::base::Exception(100, "input.txt cannot hold the value \"" + value + "\"", kSource, __LINE__);
}

typedef boost::property_tree::ptree Tree;

// The first child of node called key (taken literally); created last when missing.
Tree& Child(Tree& node, const std::string& key) {
  const Tree::assoc_iterator found = node.find(key);
  if (found != node.not_found())
    return found->second;
  return node.push_back(Tree::value_type(key, Tree()))->second;
}

void MergeRecord(Tree& tree, const tavix::apl::PartInfo::EditInputArg& record) {
  const std::string section = tavix::apl::ConvertSjisToUtf8(record.m_section);
  const std::string key = tavix::apl::ConvertSjisToUtf8(record.m_key);
  const std::string new_key = tavix::apl::ConvertSjisToUtf8(record.m_new_key);
  const std::string new_value = tavix::apl::ConvertSjisToUtf8(record.m_new_value);
  CheckIniName(section, true);
  CheckIniName(key, false);
  CheckIniName(new_key, false);
  CheckIniValue(new_value);

  Tree& keys = Child(tree, section);
  if (!keys.data().empty())
    throw tavix::base::Exception(100, "input.txt holds \"" + section + "\" as a key outside any section",
                                 kSource, __LINE__);
  Child(keys, key).put_value(new_value);
  if (new_key != key) {
    keys.erase(key);
    Child(keys, new_key).put_value(new_value);
  }
  if (new_value.empty()) {
    keys.erase(new_key);
    if (keys.empty())
      tree.erase(section);
  }
}

}  // namespace

EditInputArgs ParseInputDiff(const std::string& bytes, const std::string& code_page) {
  const std::string separator = tavix::apl::detail::ConvertUtf8ToCodePage(kSeparatorUtf8, code_page);
  EditInputArgs args;
  std::string::size_type begin = 0;
  while (begin < bytes.size()) {
    std::string::size_type end = bytes.find('\n', begin);
    if (end == std::string::npos)
      end = bytes.size();
    std::string line = bytes.substr(begin, end - begin);
    if (!line.empty() && line.back() == '\r')
      line.pop_back();
    if (line.empty())
      break;
    args.push_back(ParseLine(tavix::apl::detail::ConvertUtf8ToCodePage(line, code_page), separator));
    begin = end + 1;
  }
  return args;
}

void MergeIniTree(Tree& tree, const EditInputArgs& args) {
  Tree merged = tree;
  for (const tavix::apl::PartInfo::EditInputArg& record : args)
    MergeRecord(merged, record);
  tree.swap(merged);
}

namespace {
const char kByteOrderMark[] = "\xEF\xBB\xBF";
}  // namespace

Tree ReadIniText(const std::string& text) {
  std::istringstream in(text.compare(0, 3, kByteOrderMark) == 0 ? text.substr(3) : text);
  in.imbue(std::locale::classic());
  Tree tree;
  boost::property_tree::ini_parser::read_ini(in, tree);
  return tree;
}

std::string WriteIniText(const Tree& tree) {
  std::ostringstream out;
  out.imbue(std::locale::classic());
  boost::property_tree::ini_parser::write_ini(out, tree);
  const std::string lf = out.str();
  std::string crlf;
  crlf.reserve(lf.size() + lf.size() / 8);
  for (const char c : lf) {
    if (c == '\n')
      crlf += '\r';
    crlf += c;
  }
  // A first key that begins with the mark's bytes would lose them to the reader, which skips a
  // leading mark: such a text starts with a mark of its own.
  if (crlf.compare(0, 3, kByteOrderMark) == 0)
    crlf.insert(0, kByteOrderMark);
  return crlf;
}

bool RunGuarded(const boost::function<void()>& body, const char* file, unsigned int line) {
  tavix::base::detail::InitializeExceptionProc();
  try {
    body();
    return true;
  } catch (tavix::base::Exception& e) {
    tavix::base::detail::ExceptionProc(e, file, line);
  } catch (std::exception& e) {
    tavix::base::detail::ExceptionProc(e, file, line);
  } catch (hst::Exception& e) {
    guard__::LogHostException(e, file, line);
  } catch (...) {
    tavix::base::detail::ExceptionProc(file, line);
  }
  return false;
}

std::string GetInputDiffPath() {
  return tavix::apl::DocumentManager::Instance()->GetInputDiffFilePath();
}

std::string GetInputFilePath() {
  return tavix::apl::DocumentManager::Instance()->GetInputFilePath();
}

namespace {

// The whole content of a regular file; throws code 100 (or the errno) when it cannot be read.
std::string ReadFile(const std::string& path) {
  tavix::os::File file;
  int rc = tavix::os::OpenFile(path, tavix::os::OpenMode::Read, tavix::os::Share::DenyNone, file);
  if (rc != 0)
    throw tavix::base::Exception(rc, "cannot open " + path, kSource, __LINE__);
  std::string content;
  rc = file.ReadAll(content);
  if (rc != 0)
    throw tavix::base::Exception(rc, "cannot read " + path, kSource, __LINE__);
  return content;
}

// "input.txt" with the records applied, as the text to write.
std::string MergedIniText(const EditInputArgs& args) {
  Tree tree = ReadIniText(ReadFile(GetInputFilePath()));
  MergeIniTree(tree, args);
  return WriteIniText(tree);
}

void WriteIniFile(const std::string& text) {
  const std::string path = GetInputFilePath();
  const int rc = tavix::os::SaveFileAtomically(path, text);
  if (rc != 0)
    throw tavix::base::Exception(rc, "cannot write " + path, kSource, __LINE__);
}

}  // namespace

void OnEditProc(const EditInputArgs& args, tavix::apl::Document* document) {
  std::vector<boost::shared_ptr<tavix::core::Entity> > entities;
  document->GetRepository()->GetAll(entities);
  for (const boost::shared_ptr<tavix::core::Entity>& entity : entities) {
    const boost::shared_ptr<tavix::apl::Part> part = boost::dynamic_pointer_cast<tavix::apl::Part>(entity);
    if (!part)
      continue;
    const boost::shared_ptr<tavix::apl::PartInfo> info = part->GetPartInfo()->Clone();
    for (const tavix::apl::PartInfo::EditInputArg& arg : args)
      info->OnEditInput(arg);
    part->SetPartInfo(info);
  }
}

namespace {

void Log(const std::string& text) {
  try {
    tavix::base::LogTracer::Instance()->Write(text.c_str());
  } catch (...) {
  }
}

// One pass of changes over the project's programs. Every program is loaded before anything changes, so
// a program that cannot be loaded fails the pass with nothing changed. The walk's items take the locks
// they released again when the pass ends, also after a throw.
class ProgramPass {
 public:
  // Every program, or only those whose name is in names (the others are only released).
  ProgramPass(const std::list<std::string>* names, unsigned int save_line) : m_save_line(save_line) {
    for (m_walk.First(); !m_walk.IsDone(); m_walk.Next()) {
      const boost::shared_ptr<DocumentIterator::Item> item = m_walk.GetItem();
      if (!item || !item->m_file)
        continue;
      if (names &&
          std::find(names->begin(), names->end(), ldr::Api::SplitFileName(item->m_path)) == names->end())
        item->m_file->Unlock();
      else
        m_items.push_back(item);
    }
  }
  ProgramPass(const ProgramPass&) = delete;
  ProgramPass& operator=(const ProgramPass&) = delete;

  // Each stored copy gets the changes and is saved; then the open document that shows the program gets
  // them in memory. A failed save throws, and the programs from that one on stay as they were.
  void Apply(const EditInputArgs& args) {
    for (const boost::shared_ptr<DocumentIterator::Item>& item : m_items) {
      OnEditProc(args, item->m_file.get());
      if (!item->m_file->Save())
        throw tavix::base::Exception(100, "TAVIX GENERAL ERROR           : [ item->m_file->Save() ]", kSource,
                                     m_save_line);
      item->m_file->Unlock();
      if (item->m_view && item->m_view->GetDocument())
        OnEditProc(args, item->m_view->GetDocument());
    }
  }

 private:
  DocumentIterator m_walk;
  std::vector<boost::shared_ptr<DocumentIterator::Item> > m_items;
  unsigned int m_save_line;
};

// Sets a list that failed to merge aside as "input_diff.txt.failed" (replacing an older one), so that
// it is neither merged again nor lost; else deletes it. One that can be neither stays, and the input
// cache merges it again only once it changes.
void SetListAside(const std::string& path) {
  struct stat st;
  if (::lstat(path.c_str(), &st) != 0)
    return;
  const std::string failed = path + ".failed";
  if (tavix::os::RenameReplace(path, failed) == 0) {
    Log(path + " was not merged; it is kept as " + failed);
    return;
  }
  if (tavix::os::RemoveFile(path) == 0) {
    Log(path + " was not merged and could not be kept as " + failed + "; it is deleted");
    return;
  }
  Log(path + " was not merged and can be neither kept as " + failed + " nor deleted");
}

}  // namespace

}  // namespace mergeinput__

void MergeInput() {
  namespace mi = mergeinput__;
  const std::string path = mi::GetInputDiffPath();
  bool pending = true;
  const bool merged = mi::RunGuarded(
      [&path, &pending] {
        struct stat st;
        if (::lstat(path.c_str(), &st) != 0 && errno == ENOENT) {
          pending = false;
          return;
        }
        // Programs change outside any command from here on.
        tavix::apl::DocumentManager::Instance()->ClearHistory();
        const std::string bytes = mi::ReadFile(path);
        const mi::EditInputArgs args = mi::ParseInputDiff(bytes, tavix::os::GetSystemCodePage());
        mi::ProgramPass pass(nullptr, 126);
        const std::string ini = mi::MergedIniText(args);
        pass.Apply(args);
        mi::WriteIniFile(ini);
      },
      mi::kSource, 364);
  if (!pending)
    return;
  if (merged) {
    const int rc = tavix::os::RemoveFile(path);
    if (rc != 0 && rc != ENOENT)
      mi::Log(path + " is merged but cannot be deleted");
    return;
  }
  try {
    hst::MessageBox::Show(LoadString2("IDS_MSG_ERROR_IN_MERGE_INPUT"), LoadString2("IDS_EDITOR_HOST"),
                          hst::MessageBoxButtons::OK, hst::MessageBoxIcon::Error);
  } catch (...) {
  }
  mi::SetListAside(path);
}

void MenteProgram(std::vector<tavix::apl::PartInfo::EditInputArg> args) {
  mergeinput__::ProgramPass(nullptr, 126).Apply(args);
}

void MenteProgram(std::vector<tavix::apl::PartInfo::EditInputArg> args, const std::list<std::string>& names) {
  mergeinput__::ProgramPass(&names, 152).Apply(args);
}

void MergeIni(std::vector<tavix::apl::PartInfo::EditInputArg> args) {
  mergeinput__::WriteIniFile(mergeinput__::MergedIniText(args));
}

}  // namespace gui
