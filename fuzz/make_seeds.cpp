// Writes the seed corpus of every fuzz target into OUTDIR/<target>/, using
// the fixture builders. Each target adds its seeds in its own function below.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

void WriteSeed(const std::filesystem::path& dir, const std::string& name, const std::vector<unsigned char>& bytes) {
    std::filesystem::create_directories(dir);
    std::ofstream out(dir / name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_seeds OUTDIR\n");
        return 2;
    }
    std::filesystem::path out = argv[1];
    // Targets add their seeds here: WriteSeed(out / "fuzz_<parser>", "name", bytes);
    (void)WriteSeed;
    (void)out;
    return 0;
}
