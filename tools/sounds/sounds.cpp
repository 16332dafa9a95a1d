// Synthesises the program's three sounds as 16-bit mono PCM WAV files:
//   son.wav    a short wooden click, played after each move;
//   gagne.wav  a rising major phrase, for a win;
//   Perdu.wav  a falling minor phrase, for a loss.
// Usage: sounds <output folder>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

namespace {
constexpr int sampleRate = 22050;

using Samples = std::vector<double>;

Samples silence(double seconds) { return Samples(static_cast<std::size_t>(seconds * sampleRate), 0.0); }

// A soft bell-like note: a few harmonics, a quick attack and an exponential fade.
void addNote(Samples& out, double start, double frequency, double length, double level) {
    const std::size_t first = static_cast<std::size_t>(start * sampleRate);
    const std::size_t count = static_cast<std::size_t>(length * sampleRate);
    if (out.size() < first + count) out.resize(first + count, 0.0);
    const double attack = 0.008;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = double(i) / sampleRate;
        const double envelope = std::min(1.0, t / attack) * std::exp(-3.5 * t / length) *
                                std::min(1.0, (length - t) / 0.02);  // no click at the end
        const double w = 2.0 * std::numbers::pi * frequency * t;
        const double tone = std::sin(w) + 0.35 * std::sin(2 * w) + 0.12 * std::sin(3 * w);
        out[first + i] += level * envelope * tone;
    }
}

double midi(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

Samples click() {
    Samples out = silence(0.06);
    std::uint32_t noise = 12345;  // fixed seed: the same file at every build
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / sampleRate;
        noise = noise * 1664525u + 1013904223u;
        const double n = (double(noise >> 8) / double(1u << 24)) * 2.0 - 1.0;
        const double body = std::sin(2.0 * std::numbers::pi * 1800.0 * t) * std::exp(-t / 0.006);
        const double knock = std::sin(2.0 * std::numbers::pi * 420.0 * t) * std::exp(-t / 0.012);
        out[i] = 0.45 * body + 0.35 * knock + 0.25 * n * std::exp(-t / 0.002);
    }
    return out;
}

Samples risingPhrase() {
    Samples out;
    const int notes[] = {60, 64, 67, 72};  // C E G C
    for (int i = 0; i < 4; ++i) addNote(out, 0.13 * i, midi(notes[i]), i == 3 ? 0.6 : 0.3, 0.3);
    addNote(out, 0.39, midi(76), 0.6, 0.15);  // the last note rings as a chord
    return out;
}

Samples fallingPhrase() {
    Samples out;
    const int notes[] = {67, 63, 60, 55};  // G E-flat C G, downward and slower
    for (int i = 0; i < 4; ++i) addNote(out, 0.22 * i, midi(notes[i]), i == 3 ? 0.7 : 0.4, 0.3);
    return out;
}

void put16(std::string& s, int v) {
    s += char(v & 0xFF);
    s += char((v >> 8) & 0xFF);
}
void put32(std::string& s, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) s += char((v >> (8 * i)) & 0xFF);
}

std::string wav(const Samples& samples) {
    double peak = 0;
    for (double x : samples) peak = std::max(peak, std::abs(x));
    const double scale = peak > 0 ? 0.7 / peak : 0;  // comfortable level, never clipping
    std::string data;
    for (double x : samples) put16(data, static_cast<int>(std::lround(x * scale * 32767.0)));
    std::string s = "RIFF";
    put32(s, 36 + static_cast<std::uint32_t>(data.size()));
    s += "WAVEfmt ";
    put32(s, 16);
    put16(s, 1);  // PCM
    put16(s, 1);  // mono
    put32(s, sampleRate);
    put32(s, sampleRate * 2);
    put16(s, 2);
    put16(s, 16);
    s += "data";
    put32(s, static_cast<std::uint32_t>(data.size()));
    return s + data;
}

bool writeReplacing(const std::filesystem::path& path, const std::string& bytes) {
    const std::filesystem::path temp = path.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out) return false;
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    return !ec;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: sounds <output folder>\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    const struct {
        const char* name;
        Samples samples;
    } files[] = {{"son.wav", click()}, {"gagne.wav", risingPhrase()}, {"Perdu.wav", fallingPhrase()}};
    for (const auto& f : files)
        if (!writeReplacing(dir / f.name, wav(f.samples))) {
            std::fprintf(stderr, "sounds: cannot write %s\n", (dir / f.name).c_str());
            return 1;
        }
    return 0;
}
