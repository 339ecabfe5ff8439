// The desktop host: plays the host application's part and runs the game headless (see --help).
#include <cstdio>
#include <string>

#include "DesktopHost.h"
#include "HostOptions.h"

int main(int argc, char** argv) {
    HostOptions options;
    std::string error;
    if (!HostOptions::parse(argc, argv, options, error)) {
        std::fprintf(stderr, "%s\n(%s --help lists the options)\n", error.c_str(), argv[0]);
        return DesktopHost::kBadSetup;
    }
    if (options.help) {
        std::printf("%s", HostOptions::usage(argv[0]).c_str());
        return DesktopHost::kDone;
    }
    return DesktopHost(std::move(options)).run();
}
