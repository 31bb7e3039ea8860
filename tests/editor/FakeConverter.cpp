// Stands in for the converter in the Import dialog's tests; the first word
// of the input file says how it ends: "crash" dies of SIGSEGV, "hang" writes
// its process id to INPUT.pid and waits to be killed, anything else is
// refused.
#include <csignal>
#include <cstdio>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

int main(int argc, char **argv)
{
    if (argc < 3)
        return 2;
    const std::string input = argv[argc - 2];
    std::string behaviour;
    std::ifstream(input) >> behaviour;
    if (behaviour == "crash") {
        const rlimit noCoreFile{0, 0};
        setrlimit(RLIMIT_CORE, &noCoreFile);
        std::raise(SIGSEGV);
    }
    if (behaviour == "hang") {
        std::ofstream(input + ".pid") << getpid() << std::flush;
        for (;;)
            pause();
    }
    std::fprintf(stderr, "dotsmith-convert: %s: not a font this fake reads\n", input.c_str());
    return 1;
}
