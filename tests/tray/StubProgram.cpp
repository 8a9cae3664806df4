// A stand-in for a program the tray starts: appends its arguments, one a line, to the file named
// by $VARNEL_STUB_RECORD (an empty line ends each start), then stays $VARNEL_STUB_MS milliseconds.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

int main(int argc, char** argv) {
    if (const char* record = std::getenv("VARNEL_STUB_RECORD")) {
        if (FILE* f = std::fopen(record, "a")) {
            for (int i = 1; i < argc; ++i) std::fprintf(f, "%s\n", argv[i]);
            std::fprintf(f, "\n");
            std::fclose(f);
        }
    }
    const char* ms = std::getenv("VARNEL_STUB_MS");
    std::this_thread::sleep_for(std::chrono::milliseconds(ms ? std::atoi(ms) : 0));
    return 0;
}
