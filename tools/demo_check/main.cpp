// demo_check --project DIR --expected FILE [--same-as DIR] [--picture FILE.png]...
// Checks what the demo script left in the project folder against the expected charts; with --same-as,
// also that the programs' ".output" files equal those of the other folder. Exit codes: 0 every check
// holds, 1 a check failed, 2 a usage error or an unreadable expected file.
#include <cstdio>
#include <string>
#include <vector>

#include "Check.h"

namespace {

int Usage(const char* message) {
  std::fprintf(stderr,
               "demo_check: %s\nusage: demo_check --project DIR --expected FILE [--same-as DIR] "
               "[--picture FILE.png]...\n",
               message);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string project, expected, same_as;
  std::vector<std::string> pictures;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (i + 1 >= argc)
      return Usage(("a value is missing after " + arg).c_str());
    const std::string value = argv[++i];
    if (arg == "--project")
      project = value;
    else if (arg == "--expected")
      expected = value;
    else if (arg == "--same-as")
      same_as = value;
    else if (arg == "--picture")
      pictures.push_back(value);
    else
      return Usage(("unknown option " + arg).c_str());
  }
  if (project.empty() || expected.empty())
    return Usage("--project and --expected are needed");
  std::string text, error;
  std::vector<demo_check::ExpectedProgram> programs;
  if (!demo_check::ReadSmallFile(expected, text, error))
    return Usage(error.c_str());
  if (!demo_check::ParseExpected(text, programs, error))
    return Usage((expected + ": " + error).c_str());
  std::vector<std::string> failures = demo_check::CheckProject(project, programs);
  if (!same_as.empty()) {
    const std::vector<std::string> more = demo_check::CompareOutputs(same_as, project, programs);
    failures.insert(failures.end(), more.begin(), more.end());
  }
  for (const std::string& picture : pictures) {
    const std::vector<std::string> more = demo_check::CheckPicture(picture);
    failures.insert(failures.end(), more.begin(), more.end());
  }
  for (const std::string& failure : failures)
    std::fprintf(stderr, "demo_check: %s\n", failure.c_str());
  if (!failures.empty())
    return 1;
  std::printf("demo_check: %zu programs as expected\n", programs.size());
  return 0;
}
