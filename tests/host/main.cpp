#include <gtest/gtest.h>

#include "fixtures/GlCheck.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  testing::AddGlobalTestEnvironment(new tavix::test::GlCheckEnvironment);
  return RUN_ALL_TESTS();
}
