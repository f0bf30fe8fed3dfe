#pragma once

// The connector families' fixture: the sample parts and connectors (fixtures/PartSamples.h) with the
// settings they draw with.

#include <gtest/gtest.h>

#include "fixtures/PartSamples.h"
#include "tavix/apl/PartInfoHooks.h"
#include "tavix/apl/Setting.h"

namespace tavix {
namespace test {

class ConnectorFixture : public ::testing::Test, public ConnectorSamples {
 protected:
  ConnectorFixture() {
    tavix::apl::Setting::Destroy();
    tavix::apl::SetDefaultFontname("DejaVu Sans");
  }
  ~ConnectorFixture() override { tavix::apl::Setting::Destroy(); }
};

}  // namespace test
}  // namespace tavix
