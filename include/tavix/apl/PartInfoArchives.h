#pragma once

// The archives part-information records are stored with: Boost's XML output archive and the checked
// XML input archive. Include this before TAVIX_APL_EXPORT_IMPLEMENT so that the export instantiates
// the records' serializers for both.

#include <boost/archive/xml_oarchive.hpp>

#include "tavix/base/XmlIArchive.h"
