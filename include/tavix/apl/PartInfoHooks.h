#pragma once

// Functions and texts that the editor front end registers with the part-information library at
// start-up, and the queries that run over the registered generator.

#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "tavix/apl/PartInfo.h"

namespace tavix {
namespace apl {

typedef boost::shared_ptr<PartInfo> (*GeneratePartInfoFunction)(PartType::Value type);
typedef void (*InputMergeFunction)();

void SetGeneratePartInfoFunction(GeneratePartInfoFunction function);

// The generator's record for a type; empty without a generator.
boost::shared_ptr<PartInfo> GeneratePartInfo(PartType::Value type);
// First record by type order whose category (or CT_ALL) and tag match; empty when none.
boost::shared_ptr<PartInfo> GeneratePartInfo(CategoryType::Value category, const std::string& tag);
// First record by type order whose tag matches; empty when none.
boost::shared_ptr<PartInfo> GeneratePartInfo(const std::string& tag);
// A plain number would pick the text overload: call with PartType::Value.
boost::shared_ptr<PartInfo> GeneratePartInfo(int) = delete;
// Appends every record of the category (or of all with CT_ALL) in type order.
void GeneratePartInfos(CategoryType::Value category, std::vector<boost::shared_ptr<PartInfo> >& infos);

void SetDefaultFontname(const std::string& name);
std::string GetDefaultFontname();
void SetConnectorTrueString(const std::string& caption);
std::string GetConnectorTrueString();
void SetConnectorFalseString(const std::string& caption);
std::string GetConnectorFalseString();

void SetInputMergeFunction(InputMergeFunction function);
// Calls the registered merge function, if any.
void MergeInput();

// When "input_diff.txt" exists in the project directory: clears the undo history and lets the
// input-name cache merge it and read "input.txt" again. Defined with the document model.
void UpdateInputCache();

}  // namespace apl
}  // namespace tavix
