#include <gtest/gtest.h>

#include "fixtures/GlCheck.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // Saving a shown program renders task images through one window and context kept for the process.
  testing::AddGlobalTestEnvironment(new tavix::test::GlCheckEnvironment("tavix bitmap view"));
  return RUN_ALL_TESTS();
}
