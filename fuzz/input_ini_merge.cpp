// Reads arbitrary bytes as an "input.txt" (up to the first zero byte) and an "input_diff.txt" (the
// rest), and merges the parsed records into the tree: the merge succeeds or refuses leaving the tree as
// it was, and what is written reads back as the same tree.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

#include "MergeInputDetail.h"
#include "tavix/base/Exception.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::string::size_type zero = bytes.find('\0');
  const std::string ini = bytes.substr(0, zero);
  const std::string diff = zero == std::string::npos ? std::string() : bytes.substr(zero + 1);
  boost::property_tree::ptree tree;
  gui::mergeinput__::EditInputArgs args;
  try {
    tree = gui::mergeinput__::ReadIniText(ini);
    args = gui::mergeinput__::ParseInputDiff(diff, "UTF-8");
  } catch (const std::exception&) {
    return 0;
  }
  const boost::property_tree::ptree before = tree;
  try {
    gui::mergeinput__::MergeIniTree(tree, args);
  } catch (const tavix::base::Exception&) {
    if (tree != before)
      __builtin_trap();
    return 0;
  }
  std::string written;
  try {
    written = gui::mergeinput__::WriteIniText(tree);
  } catch (const std::exception&) {
    __builtin_trap();
  }
  if (gui::mergeinput__::ReadIniText(written) != tree)
    __builtin_trap();
  return 0;
}
