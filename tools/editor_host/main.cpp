// editor_host --project DIR [--host-dir DIR] [--runtime-dir DIR] [--title TITLE] [--debugger NAME]
//             [--mode MODE] [--texts FILE|keys] [--script FILE|-] [--strict] [--help]
// Starts the editor on the project and runs the script, or a prompt on standard input.
#include <cstdio>
#include <string>

#include "Host.h"
#include "tavix/os/Module.h"

int main(int argc, char** argv) {
  editor_host::Options options;
  std::string error;
  if (!editor_host::ParseOptions(argc, argv, options, error)) {
    std::fprintf(stderr, "editor_host: %s\n%s", error.c_str(),
                 editor_host::HelpText().substr(0, 240).c_str());
    return editor_host::kExitScriptError;
  }
  if (options.help) {
    std::fputs(editor_host::HelpText().c_str(), stdout);
    return editor_host::kExitDone;
  }
  // The program's own directory, before --host-dir names another host directory.
  const std::string program = tavix::os::GetModuleFileName();
  const std::size_t slash = program.rfind('/');
  const std::string program_dir = slash == std::string::npos ? std::string(".") : program.substr(0, slash);
  editor_host::Host host(options, program_dir);
  return host.Run();
}
