#include <gtest/gtest.h>

#include "tavix/os/PickNameTable.h"

using tavix::os::PickNameTable;

TEST(PickNameTableTest, NamesStartAtOneAndMapBack) {
  PickNameTable table;
  int a = 0, b = 0;
  EXPECT_EQ(1u, table.GetName(&a));
  EXPECT_EQ(2u, table.GetName(&b));
  EXPECT_EQ(1u, table.GetName(&a));  // one name per object and pass
  EXPECT_EQ(2u, table.GetSize());
  EXPECT_EQ(&a, table.GetObject(1));
  EXPECT_EQ(&b, table.GetObject(2));
}

TEST(PickNameTableTest, ZeroUnknownAndNullMeanNoObject) {
  PickNameTable table;
  int a = 0;
  EXPECT_EQ(0u, table.GetName(nullptr));
  table.GetName(&a);
  EXPECT_EQ(nullptr, table.GetObject(0));
  EXPECT_EQ(nullptr, table.GetObject(2));
  EXPECT_EQ(nullptr, table.GetObject(0xFFFFFFFFu));
}

TEST(PickNameTableTest, ClearStartsANewPass) {
  PickNameTable table;
  int a = 0, b = 0;
  table.GetName(&a);
  table.Clear();
  EXPECT_EQ(nullptr, table.GetObject(1));
  EXPECT_EQ(1u, table.GetName(&b));
  EXPECT_EQ(&b, table.GetObject(1));
}
