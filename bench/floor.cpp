// The floor of the generation benchmark: writes as many list lines of the same shape as a generated
// list ("i<TAB>a<TAB>description" with a separator after every few lines, CR LF) to a file, through one
// 64 KiB buffer as the fastest writer would. Formatting and writing these bytes is the cost no generator
// can avoid.
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace {

class BufferedFile {
public:
    explicit BufferedFile(std::FILE* file) : file_(file) {}
    void write(std::string_view bytes) {
        if (bytes.size() > sizeof buffer_ - used_)
            flush();
        std::memcpy(buffer_ + used_, bytes.data(), bytes.size());
        used_ += bytes.size();
    }
    bool flush() {
        const bool written = std::fwrite(buffer_, 1, used_, file_) == used_;
        used_ = 0;
        ok_ = ok_ && written;
        return ok_;
    }

private:
    std::FILE* file_;
    char buffer_[64 * 1024];
    std::size_t used_ = 0;
    bool ok_ = true;
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: kelvaron-bench-floor LINES FILE\n");
        return 2;
    }
    const long lines = std::strtol(argv[1], nullptr, 10);
    std::FILE* file = std::fopen(argv[2], "wb");
    if (!file) {
        std::fprintf(stderr, "kelvaron-bench-floor: cannot write %s\n", argv[2]);
        return 1;
    }
    // The C library's own buffer is bypassed: every write hands one full 64 KiB piece to the system.
    std::setvbuf(file, nullptr, _IONBF, 0);
    static BufferedFile out(file);
    out.write("Benchmark\r\nSeed: (4711)\r\n");
    char digits[24];
    unsigned state = 4711;
    long open = 0;
    for (long i = 1; i <= lines; ++i) {
        if (open == 0) {
            state = state * 1103515245u + 12345u;
            open = 2 + 2 * static_cast<long>((state >> 16) % 4); // 2, 4, 6 or 8, like the blocks
        }
        state = state * 1103515245u + 12345u;
        const int arm = 1 + static_cast<int>((state >> 16) & 1u);
        out.write(std::string_view(
            digits, static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, i).ptr - digits)));
        out.write(arm == 1 ? "\t1\tVerum\r\n" : "\t2\tPlacebo\r\n");
        if (--open == 0)
            out.write("------- Block ------\r\n");
    }
    if (!out.flush() || std::fclose(file) != 0) {
        std::fprintf(stderr, "kelvaron-bench-floor: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
