// A stand-in tray program for the tests: appends "<pid> <argument count> <argv[0]>" to the file
// named by $VK_STUB_RECORD, then waits until it is killed (at most a minute).
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

int main(int argc, char** argv) {
    if (const char* record = std::getenv("VK_STUB_RECORD")) {
        if (FILE* f = std::fopen(record, "a")) {
            std::fprintf(f, "%d %d %s\n", int(getpid()), argc - 1, argv[0]);
            std::fclose(f);
        }
    }
    for (int i = 0; i < 60; ++i) sleep(1);
    return 0;
}
