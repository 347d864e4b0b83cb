// Writes the notification sounds as WAV files (16-bit PCM, mono, 22050 Hz) into the folder named
// on the command line: one short tone pattern per sound code, each under a second. They are made
// at build time so that no binary file lives in the sources.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kOrnekHizi = 22050;
constexpr double kPi = 3.14159265358979323846;

// One note: its start and length in ms, its frequency at the start and at the end (a glide when
// they differ), its loudness 0..1 and its shape.
struct Nota {
    enum class Dalga { sinus, kare, ucgen, gurultu };
    double baslangicMs;
    double sureMs;
    double frekans;
    double bitisFrekansi;
    double ses = 0.6;
    Dalga dalga = Dalga::sinus;
    double sonum = 6.0; // how fast it fades: higher is drier
};

struct Sesler {
    const char *kod;
    double toplamMs;
    std::vector<Nota> notalar;
};

using D = Nota::Dalga;

// Distinct patterns, all well under one second.
const std::vector<Sesler> &tanimlar() {
    static const std::vector<Sesler> t = {
        {"nazik", 520, {{0, 260, 784, 784, 0.5}, {200, 320, 1046.5, 1046.5, 0.45}}},
        {"zil",
         900,
         {{0, 900, 1318.5, 1318.5, 0.5, D::sinus, 4},
          {0, 900, 2637, 2637, 0.2, D::sinus, 5},
          {0, 900, 3951, 3951, 0.1, D::sinus, 7}}},
        {"dijital",
         420,
         {{0, 90, 1760, 1760, 0.35, D::kare, 2},
          {140, 90, 1760, 1760, 0.35, D::kare, 2},
          {280, 140, 2349, 2349, 0.35, D::kare, 2}}},
        {"kristal",
         800,
         {{0, 800, 2093, 2093, 0.45, D::sinus, 5},
          {90, 700, 2637, 2637, 0.35, D::sinus, 5},
          {180, 620, 3136, 3136, 0.3, D::sinus, 5}}},
        {"alarm",
         900,
         {{0, 200, 880, 880, 0.45, D::kare, 1},
          {225, 200, 660, 660, 0.45, D::kare, 1},
          {450, 200, 880, 880, 0.45, D::kare, 1},
          {675, 200, 660, 660, 0.45, D::kare, 1}}},
        {"kisa", 150, {{0, 150, 1000, 1000, 0.55, D::sinus, 3}}},
        {"damla", 350, {{0, 350, 1400, 500, 0.6, D::sinus, 9}}},
        {"pop", 160, {{0, 160, 300, 900, 0.7, D::sinus, 12}}},
        {"marimba",
         700,
         {{0, 350, 523.25, 523.25, 0.6, D::ucgen, 10},
          {160, 350, 659.25, 659.25, 0.6, D::ucgen, 10},
          {320, 380, 783.99, 783.99, 0.6, D::ucgen, 10}}},
        {"arp",
         880,
         {{0, 400, 523.25, 523.25, 0.35},
          {120, 400, 659.25, 659.25, 0.35},
          {240, 400, 783.99, 783.99, 0.35},
          {360, 520, 1046.5, 1046.5, 0.35}}},
        {"gong",
         980,
         {{0, 980, 196, 196, 0.55, D::sinus, 3},
          {0, 980, 293.7, 293.7, 0.3, D::sinus, 4},
          {0, 980, 466.2, 466.2, 0.2, D::sinus, 5}}},
        {"piyano",
         760,
         {{0, 760, 440, 440, 0.45, D::ucgen, 6},
          {0, 760, 880, 880, 0.2, D::sinus, 8},
          {0, 760, 1320, 1320, 0.1, D::sinus, 10}}},
        {"yukselis", 600, {{0, 600, 400, 1600, 0.45, D::sinus, 1.5}}},
        {"inis", 600, {{0, 600, 1600, 400, 0.45, D::sinus, 1.5}}},
        {"kus",
         700,
         {{0, 120, 3000, 4200, 0.35, D::sinus, 3},
          {160, 120, 3200, 4500, 0.35, D::sinus, 3},
          {360, 200, 4200, 2800, 0.35, D::sinus, 3}}},
        {"kasa",
         760,
         {{0, 90, 3000, 3000, 0.25, D::gurultu, 8},
          {110, 650, 2637, 2637, 0.45, D::sinus, 4},
          {110, 650, 3520, 3520, 0.3, D::sinus, 5}}},
        {"mesaj",
         380,
         {{0, 150, 1174.7, 1174.7, 0.5, D::sinus, 4}, {170, 210, 1568, 1568, 0.5, D::sinus, 4}}},
        {"sonar", 950, {{0, 950, 1200, 1150, 0.5, D::sinus, 3.5}}},
        {"fanfar",
         900,
         {{0, 160, 523.25, 523.25, 0.35, D::kare, 2},
          {170, 160, 523.25, 523.25, 0.35, D::kare, 2},
          {340, 160, 523.25, 523.25, 0.35, D::kare, 2},
          {510, 390, 698.46, 698.46, 0.35, D::kare, 1.5}}},
        {"tiktak",
         620,
         {{0, 40, 2500, 2500, 0.5, D::kare, 15},
          {300, 40, 1800, 1800, 0.5, D::kare, 15},
          {580, 40, 2500, 2500, 0.5, D::kare, 15}}},
    };
    return t;
}

double dalga(D tur, double faz, std::uint32_t &tohum) {
    switch (tur) {
    case D::sinus:
        return std::sin(faz);
    case D::kare:
        return std::sin(faz) >= 0 ? 0.6 : -0.6;
    case D::ucgen:
        return 2.0 / kPi * std::asin(std::sin(faz));
    case D::gurultu:
        tohum = tohum * 1664525u + 1013904223u;
        return (static_cast<double>(tohum >> 8) / 8388608.0) - 1.0;
    }
    return 0;
}

std::vector<std::int16_t> ornekler(const Sesler &s) {
    const auto adet = static_cast<std::size_t>(s.toplamMs * kOrnekHizi / 1000.0);
    std::vector<double> karisim(adet, 0.0);
    std::uint32_t tohum = 12345;
    for (const Nota &n : s.notalar) {
        const auto ilk = static_cast<std::size_t>(n.baslangicMs * kOrnekHizi / 1000.0);
        const auto uzunluk = static_cast<std::size_t>(n.sureMs * kOrnekHizi / 1000.0);
        double faz = 0;
        for (std::size_t i = 0; i < uzunluk && ilk + i < adet; ++i) {
            const double oran = static_cast<double>(i) / static_cast<double>(uzunluk);
            const double frekans = n.frekans + (n.bitisFrekansi - n.frekans) * oran;
            faz += 2 * kPi * frekans / kOrnekHizi;
            // A short rise keeps the start from clicking; the fade carries the rest.
            const double yukselis = std::min(1.0, static_cast<double>(i) / (kOrnekHizi * 0.004));
            const double zarf = yukselis * std::exp(-n.sonum * oran) * (1.0 - oran * oran * oran);
            karisim[ilk + i] += n.ses * zarf * dalga(n.dalga, faz, tohum);
        }
    }
    std::vector<std::int16_t> sonuc(adet);
    for (std::size_t i = 0; i < adet; ++i) {
        const double d = std::max(-1.0, std::min(1.0, karisim[i]));
        sonuc[i] = static_cast<std::int16_t>(std::lround(d * 30000.0));
    }
    return sonuc;
}

void yaz32(std::ofstream &d, std::uint32_t v) {
    const char b[4] = {char(v & 0xff), char((v >> 8) & 0xff), char((v >> 16) & 0xff), char((v >> 24) & 0xff)};
    d.write(b, 4);
}

void yaz16(std::ofstream &d, std::uint16_t v) {
    const char b[2] = {char(v & 0xff), char((v >> 8) & 0xff)};
    d.write(b, 2);
}

bool wavYaz(const std::string &yol, const std::vector<std::int16_t> &veri) {
    std::ofstream d(yol, std::ios::binary | std::ios::trunc);
    if (!d)
        return false;
    const auto veriBayti = static_cast<std::uint32_t>(veri.size() * 2);
    d.write("RIFF", 4);
    yaz32(d, 36 + veriBayti);
    d.write("WAVE", 4);
    d.write("fmt ", 4);
    yaz32(d, 16);
    yaz16(d, 1); // PCM
    yaz16(d, 1); // mono
    yaz32(d, kOrnekHizi);
    yaz32(d, kOrnekHizi * 2);
    yaz16(d, 2);
    yaz16(d, 16);
    d.write("data", 4);
    yaz32(d, veriBayti);
    for (std::int16_t o : veri)
        yaz16(d, static_cast<std::uint16_t>(o));
    return static_cast<bool>(d);
}

} // namespace

int main(int argc, char **argv) {
    if (argc != 2) {
        std::fprintf(stderr, "kullanım: %s <klasör>\n", argv[0]);
        return 2;
    }
    const std::string klasor = argv[1];
    for (const Sesler &s : tanimlar()) {
        const std::string yol = klasor + "/" + s.kod + ".wav";
        if (!wavYaz(yol, ornekler(s))) {
            std::fprintf(stderr, "yazılamadı: %s\n", yol.c_str());
            return 1;
        }
    }
    return 0;
}
