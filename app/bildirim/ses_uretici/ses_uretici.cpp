// Writes the notification sounds as WAV files (16-bit PCM, mono, 22050 Hz) into the folder named
// on the command line: one short tone pattern per sound code of the table file (sesler.txt), each
// under a second. They are made at build time so that no binary file lives in the sources.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kOrnekHizi = 22050;
constexpr double kPi = 3.14159265358979323846;

// One note: its start and length in ms, its frequency at the start and at the end (a glide when
// they differ), its loudness 0..1, its shape and how fast it fades (higher is drier).
struct Nota {
    enum class Dalga { sinus, kare, ucgen, gurultu };
    double baslangicMs = 0;
    double sureMs = 0;
    double frekans = 0;
    double bitisFrekansi = 0;
    double ses = 0;
    Dalga dalga = Dalga::sinus;
    double sonum = 0;
};

struct Sesler {
    std::string kod;
    double toplamMs = 0;
    std::vector<Nota> notalar;
};

using D = Nota::Dalga;

std::optional<D> dalgaAdi(const std::string &ad) {
    static const std::pair<const char *, D> kAdlar[] = {
        {"sinus", D::sinus}, {"kare", D::kare}, {"ucgen", D::ucgen}, {"gurultu", D::gurultu}};
    for (const auto &[a, d] : kAdlar)
        if (ad == a)
            return d;
    return std::nullopt;
}

// The sounds of the table file (its head says the form); a line it cannot read stops it, with the
// line's number in hata.
std::optional<std::vector<Sesler>> tanimlariOku(const std::string &yol, std::string &hata) {
    std::ifstream dosya(yol);
    if (!dosya) {
        hata = "okunamadı: " + yol;
        return std::nullopt;
    }
    std::vector<Sesler> t;
    std::string satir;
    for (int no = 1; std::getline(dosya, satir); ++no) {
        std::istringstream s(satir);
        std::string ilk;
        if (!(s >> ilk) || ilk.front() == '#')
            continue;
        bool tamam = false;
        if (ilk == "ses") {
            Sesler yeni;
            tamam = static_cast<bool>(s >> yeni.kod >> yeni.toplamMs) && yeni.toplamMs > 0;
            t.push_back(std::move(yeni));
        } else if (!t.empty()) {
            Nota n;
            std::string dalga;
            s.clear();
            s.str(satir);
            tamam = static_cast<bool>(s >> n.baslangicMs >> n.sureMs >> n.frekans >> n.bitisFrekansi >>
                                      n.ses >> dalga >> n.sonum);
            if (const auto d = dalgaAdi(dalga); tamam && d) {
                n.dalga = *d;
                t.back().notalar.push_back(n);
            } else {
                tamam = false;
            }
        }
        std::string fazla;
        if (!tamam || s >> fazla) {
            hata = yol + ":" + std::to_string(no) + ": okunamayan satır";
            return std::nullopt;
        }
    }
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
    if (argc != 3) {
        std::fprintf(stderr, "kullanım: %s <tanım dosyası> <klasör>\n", argv[0]);
        return 2;
    }
    std::string hata;
    const auto tanimlar = tanimlariOku(argv[1], hata);
    if (!tanimlar) {
        std::fprintf(stderr, "%s\n", hata.c_str());
        return 1;
    }
    const std::string klasor = argv[2];
    for (const Sesler &s : *tanimlar) {
        const std::string yol = klasor + "/" + s.kod + ".wav";
        if (!wavYaz(yol, ornekler(s))) {
            std::fprintf(stderr, "yazılamadı: %s\n", yol.c_str());
            return 1;
        }
    }
    return 0;
}
