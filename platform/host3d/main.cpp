// host3d: the headless host program. It loads the model-side libraries (which register their
// kinds as they load) and runs one job given on the command line.
//
//   host3d demo [FILE]   builds the demo bracket, saves it to FILE (a temporary file, removed
//                        afterwards, when none is given), opens it again and compares
#include "host3d/DemoJob.h"
#include "basekit/Utf8.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <unistd.h>

namespace {

int Usage()
{
    std::cerr << "usage: host3d demo [FILE]\n";
    return 2;
}

// A new empty file in the temporary directory for a document nobody asked to keep.
std::string MakeTemporaryFile()
{
    std::error_code error;
    const std::filesystem::path directory = std::filesystem::temp_directory_path(error);
    if (error)
        return {};
    std::string name = (directory / "host3d-demo-XXXXXX.vxp").string();
    const int fd = ::mkstemps(name.data(), 4);
    if (fd < 0)
        return {};
    ::close(fd);
    return name;
}

int Demo(int argc, char** argv)
{
    if (argc > 3)
        return Usage();
    if (argc == 3)
        return host3d::RunDemo(strings::FromUtf8(argv[2]), std::cout, std::cerr);
    const std::string temporary = MakeTemporaryFile();
    if (temporary.empty()) {
        std::cerr << "host3d: no temporary file could be made\n";
        return 2;
    }
    const int result = host3d::RunDemo(strings::FromUtf8(temporary), std::cout, std::cerr);
    std::remove(temporary.c_str());
    return result;
}

} // namespace

int main(int argc, char** argv)
{
    std::setlocale(LC_ALL, "C.UTF-8");
    if (argc >= 2 && std::string(argv[1]) == "demo")
        return Demo(argc, argv);
    return Usage();
}
