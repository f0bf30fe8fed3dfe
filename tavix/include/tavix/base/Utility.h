#pragma once

// Every base helper at once, for the sources that include them all; a new source includes the header of
// the helper it uses.

#include "tavix/base/CollectFiles.h"
#include "tavix/base/CurrentDirectoryKeepper.h"
#include "tavix/base/FileInfo.h"
#include "tavix/base/Format.h"
#include "tavix/base/ModuleInfo.h"
#include "tavix/base/ReplaceString.h"
#include "tavix/base/SplitPath.h"
