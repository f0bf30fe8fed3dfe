#include <gtest/gtest.h>

#include <algorithm>

#include <dirent.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The ELF files of a directory (by their magic), sorted.
std::vector<std::string> ElfFiles(const std::string& dir) {
  std::vector<std::string> files;
  if (DIR* d = opendir(dir.c_str())) {
    while (dirent* entry = readdir(d)) {
      const std::string path = dir + "/" + entry->d_name;
      std::ifstream in(path, std::ios::binary);
      char magic[4] = {};
      if (in.read(magic, 4) && magic[0] == 0x7F && magic[1] == 'E' && magic[2] == 'L' && magic[3] == 'F')
        files.push_back(path);
    }
    closedir(d);
  }
  std::sort(files.begin(), files.end());
  return files;
}

bool StartsWith(const std::string& text, const std::string& prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}

// The lines that a command prints.
std::vector<std::string> Output(const std::string& command) {
  std::vector<std::string> lines;
  FILE* p = popen((command + " 2>/dev/null").c_str(), "r");
  if (p == nullptr)
    return lines;
  char line[4096];
  while (std::fgets(line, sizeof line, p) != nullptr) {
    std::string text(line);
    if (!text.empty() && text.back() == '\n')
      text.pop_back();
    lines.push_back(text);
  }
  pclose(p);
  return lines;
}

// The data symbols that a program only holds as copies of a shared object's (copy relocations): the
// object stays the library's one, which every reference in the process then uses.
std::set<std::string> CopiedSymbols(const std::string& file) {
  std::set<std::string> names;
  for (const std::string& line : Output("readelf -rW -C '" + file + "'")) {
    const std::string::size_type kind = line.find("R_X86_64_COPY");
    if (kind == std::string::npos)
      continue;
    std::istringstream in(line.substr(kind + 13));
    std::string value, name;
    in >> value;
    std::getline(in >> std::ws, name);
    name = name.substr(0, name.find('@'));
    const std::string::size_type plus = name.rfind(" + ");
    names.insert(plus == std::string::npos ? name : name.substr(0, plus));
  }
  return names;
}

// The process-wide objects of our libraries that file defines (data and bss symbols, local ones too,
// named s_… in our namespaces, not test or fuzz helpers), demangled.
std::set<std::string> OncePerProcessObjects(const std::string& file) {
  std::set<std::string> names;
  const bool program = file.find(".so") == std::string::npos;
  const std::set<std::string> copied = program ? CopiedSymbols(file) : std::set<std::string>();
  FILE* nm = popen(("nm -C --defined-only '" + file + "' 2>/dev/null").c_str(), "r");
  if (nm == nullptr)
    return names;
  char line[4096];
  while (std::fgets(line, sizeof line, nm) != nullptr) {
    std::istringstream in(line);
    std::string address, type, name;
    if (!(in >> address >> type) || type.size() != 1 ||
        std::string("bBdDu").find(type[0]) == std::string::npos)
      continue;
    std::getline(in >> std::ws, name);
    const bool ours = StartsWith(name, "tavix::") || StartsWith(name, "hst::") || StartsWith(name, "ldr::") ||
                      StartsWith(name, "gui::");
    if (ours && !StartsWith(name, "tavix::test::") && !StartsWith(name, "tavix::fuzz::") &&
        name.find("::s_") != std::string::npos && copied.count(name) == 0)
      names.insert(name);
  }
  pclose(nm);
  return names;
}

TEST(OncePerProcessTest, EachProcessWideObjectIsDefinedInOneSharedObjectOnly) {
  std::vector<std::string> files = ElfFiles(LDR_LIB_DIR);
  const std::vector<std::string> programs = ElfFiles(LDR_BIN_DIR);
  files.insert(files.end(), programs.begin(), programs.end());
  std::map<std::string, std::vector<std::string>> where;
  for (const std::string& file : files)
    for (const std::string& name : OncePerProcessObjects(file))
      where[name].push_back(file);

  // The ones that the host, the front end and the tests share must be among them, in their library.
  const std::map<std::string, std::string> expected = {
      {"ldr::EventManager::Instance()::s_instance", "libeditor_loader.so"},
      {"hst::(anonymous namespace)::s_hook", "libhst.so"},
      {"hst::(anonymous namespace)::s_responder", "libhst.so"},
  };
  for (const auto& e : expected) {
    ASSERT_EQ(1u, where.count(e.first)) << e.first << " not found";
    ASSERT_EQ(1u, where[e.first].size()) << e.first;
    EXPECT_NE(std::string::npos, where[e.first][0].find("/" + e.second)) << where[e.first][0];
  }
  for (const auto& w : where) {
    EXPECT_EQ(1u, w.second.size()) << w.first << " is defined in " << w.second.size() << " files, e.g. "
                                   << w.second[0] << " and " << w.second.back();
    EXPECT_NE(std::string::npos, w.second[0].find(".so")) << w.first << " lives in a program";
  }
}

}  // namespace
