#include <cstring>

#include <gtest/gtest.h>

#include "fixtures/ChildProcess.h"

// "--child <mode> <args...>" runs one start-up case in a process of its own instead of the tests.
int main(int argc, char** argv) {
  if (argc >= 2 && std::strcmp(argv[1], "--child") == 0)
    return tavix::test::ChildMain(argc - 2, argv + 2);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
