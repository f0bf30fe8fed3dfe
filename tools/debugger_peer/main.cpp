// debugger_peer --name NAME [--editor TITLE] [--runtime-dir DIR] [--send TEXT]... [--no-reply]
//               [--until-end]
// Standard input: "send TEXT", "wait REGEX [MS]", "sleep MS", "quit".
#include <cstdio>
#include <string>

#include "DebuggerPeer.h"

int main(int argc, char** argv) {
  peer::Options options;
  std::string error;
  if (!peer::ParseOptions(argc, argv, options, error)) {
    std::fprintf(stderr,
                 "debugger_peer: %s\n"
                 "usage: debugger_peer --name NAME [--editor TITLE] [--runtime-dir DIR] [--send TEXT]...\n"
                 "                     [--no-reply] [--until-end]\n",
                 error.c_str());
    return 2;
  }
  peer::DebuggerPeer debugger(options);
  if (const int code = debugger.Start())
    return code;
  return debugger.Run();
}
