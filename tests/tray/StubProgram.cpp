// A stand-in for a program the tray starts: appends one line per start to the file named by
// $VARNEL_STUB_RECORD, its arguments separated by the unit separator 0x1f, then stays
// $VARNEL_STUB_MS milliseconds.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

int main(int argc, char** argv) {
    if (const char* record = std::getenv("VARNEL_STUB_RECORD")) {
        if (FILE* f = std::fopen(record, "a")) {
            for (int i = 1; i < argc; ++i) std::fprintf(f, i > 1 ? "\x1f%s" : "%s", argv[i]);
            std::fprintf(f, "\n");
            std::fclose(f);
        }
    }
    const char* ms = std::getenv("VARNEL_STUB_MS");
    std::this_thread::sleep_for(std::chrono::milliseconds(ms ? std::atoi(ms) : 0));
    return 0;
}
