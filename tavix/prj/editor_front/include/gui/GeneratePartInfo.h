#pragma once

// The part-info generator that the front end registers with the part-information library.

#include <boost/shared_ptr.hpp>

#include "tavix/apl/PartInfo.h"

namespace gui {

// A new default record of the type's class, with the type's category, symbol and display name (the
// host text of its display key) and that name as comment; empty for a type without a generated record.
boost::shared_ptr<tavix::apl::PartInfo> GeneratePartInfo(tavix::apl::PartType::Value type);

}  // namespace gui
