#pragma once

// The steps of the input merge and of the replace, for the two handlers, their tests, the fuzz targets
// and the bench.

#include <list>
#include <string>
#include <vector>

#include <boost/function.hpp>
#include <boost/property_tree/ptree.hpp>

#include "tavix/apl/InputType.h"
#include "tavix/apl/PartInfo.h"
#include "tavix/apl/Value.h"

namespace tavix {
namespace apl {
class Document;
}
}  // namespace tavix

namespace gui {
namespace mergeinput__ {

typedef std::vector<tavix::apl::PartInfo::EditInputArg> EditInputArgs;

// The records of the bytes of an "input_diff.txt" (UTF-8), each line converted to code_page first (an
// iconv character set; the system code page in the editor). Reading stops at the first line that is
// empty once a CR before its LF is dropped. A malformed line throws code 100 with the line of the
// grammar step that failed; nothing is read out of range.
EditInputArgs ParseInputDiff(const std::string& bytes, const std::string& code_page);

// Applies the records (system code page) to an "input.txt" tree (UTF-8). Sections and keys are single
// names, never paths. Throws code 100, leaving the tree as it was, for a name or value that the ini
// form cannot hold as it stands (empty, with a line break or with blanks at an end, a section with
// "]", a key with "=" or starting with ";", "#" or "[").
void MergeIniTree(boost::property_tree::ptree& tree, const EditInputArgs& args);
// The tree read from the text of an "input.txt" (a leading byte-order mark skipped); throws what the
// ini reader throws.
boost::property_tree::ptree ReadIniText(const std::string& text);
// The tree as the text of an "input.txt", lines ended by CR LF; throws what the ini writer throws.
std::string WriteIniText(const boost::property_tree::ptree& tree);

// Applies the records to every part of the document, in memory.
void OnEditProc(const EditInputArgs& args, tavix::apl::Document* document);

// Runs body after resetting the last exception; whatever it throws (the base exception, a standard
// one, one of the host's runtime, anything else) is logged once with file and line, and the result is
// false.
bool RunGuarded(const boost::function<void()>& body, const char* file, unsigned int line);

std::string GetInputDiffPath();
std::string GetInputFilePath();

}  // namespace mergeinput__

namespace replace__ {

// The first "unitNum" entry read as a whole decimal 32-bit number; 1 without one or when it does not
// read so.
int UnitCount(const std::vector<tavix::apl::IniValue>& units);
// The same over the entries of the input kind "unit".
int UnitCount();

// One record per row of the four lists (host texts), each text in the system code page, the new value
// as old and new value. Lists of different lengths throw code 100.
mergeinput__::EditInputArgs BuildRecords(const std::vector<std::string>& section,
                                         const std::vector<std::string>& key,
                                         const std::vector<std::string>& new_key,
                                         const std::vector<std::string>& new_value);

}  // namespace replace__
}  // namespace gui
