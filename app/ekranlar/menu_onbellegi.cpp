#include "app/ekranlar/menu_onbellegi.h"

#include "app/core/uygulama_veri_klasoru.h"
#include "app/tarvix_shared/core/json.h"

#include "platform/ayri_cekirdek.h"

#include <QDir>
#include <QFile>

#include <filesystem>
#include <system_error>

namespace tarvix {

namespace {

// What the file held: whose menu it is and the menu, parsed.
struct Okunan {
    Json kullanici;
    Json firma;
    std::optional<SunucuMenuAgaci> agac;
};

std::optional<Okunan> dosyadanOku(const QString &yol) {
    QFile dosya(yol);
    if (!dosya.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray icerik = dosya.readAll();
    Json belge = jsonOku(std::string_view(icerik.constData(), size_t(icerik.size())));
    if (!belge.is_object())
        return std::nullopt;
    const auto kullanici = belge.find("kullanici");
    const auto firma = belge.find("firma");
    const auto menu = belge.find("menu");
    if (kullanici == belge.end() || firma == belge.end() || menu == belge.end() || !menu->is_object())
        return std::nullopt;
    return Okunan{std::move(*kullanici), std::move(*firma), SunucuMenuAgaci::fromJson(*menu)};
}

// The file's modification time and size: what was read ahead serves only while they stand.
struct Damga {
    std::filesystem::file_time_type zaman;
    std::uintmax_t boyut = 0;
    bool operator==(const Damga &) const = default;
};

std::optional<Damga> damga(const QString &yol) {
    const std::filesystem::path dosya(QFile::encodeName(yol).toStdString());
    std::error_code hata;
    const auto zaman = std::filesystem::last_write_time(dosya, hata);
    if (hata)
        return std::nullopt;
    const auto boyut = std::filesystem::file_size(dosya, hata);
    if (hata)
        return std::nullopt;
    return Damga{zaman, boyut};
}

// A read of the file with its stamp; not kararli when the file changed while it was read.
struct OnOkuma {
    bool kararli = false;
    std::optional<Damga> damga;
    std::optional<Okunan> okunan;
};

// The read started ahead for one file (oncedenOku), until an oku() takes it or a yaz() drops it.
struct OncedenOkuma {
    QString yol;
    AyriIs<OnOkuma> is;
};

std::optional<OncedenOkuma> &oncedenOkuma() {
    static std::optional<OncedenOkuma> okuma;
    return okuma;
}

// What was read ahead for yol, once, if the file is still as it was read; none otherwise.
std::optional<std::optional<Okunan>> oncedenOkunaniAl(const QString &yol) {
    std::optional<OncedenOkuma> &okuma = oncedenOkuma();
    if (!okuma || okuma->yol != yol)
        return std::nullopt;
    OnOkuma sonuc = okuma->is.get();
    okuma.reset();
    if (!sonuc.kararli || damga(yol) != sonuc.damga)
        return std::nullopt;
    return std::move(sonuc.okunan);
}

// Ids are compared as numbers: 5 and 5.0 are the same user.
bool ayniSayi(const Json &deger, qint64 sayi) {
    if (deger.is_number_integer())
        return deger.is_number_unsigned() ? sayi >= 0 && deger.get<std::uint64_t>() == std::uint64_t(sayi)
                                          : deger.get<qint64>() == sayi;
    if (deger.is_number_float())
        return deger.get<double>() == double(sayi);
    return false;
}

} // namespace

size_t qHash(const MenuKimligi &k, size_t seed) noexcept {
    return qHashMulti(seed, k.kullaniciId, k.firmaId);
}

MenuOnbellegi::MenuOnbellegi(QString klasor) : klasor_(std::move(klasor)) {}

QString MenuOnbellegi::dosyaYolu() const {
    return QDir(klasor_).filePath(QString::fromLatin1(kDosyaAdi));
}

std::optional<SunucuMenuAgaci> MenuOnbellegi::oku(const MenuKimligi &kimlik) const {
    const QString yol = dosyaYolu();
    std::optional<std::optional<Okunan>> onceden = oncedenOkunaniAl(yol);
    const std::optional<Okunan> okunan = onceden ? std::move(*onceden) : dosyadanOku(yol);
    if (!okunan || !ayniSayi(okunan->kullanici, kimlik.kullaniciId) ||
        !ayniSayi(okunan->firma, kimlik.firmaId))
        return std::nullopt;
    if (!okunan->agac || okunan->agac->moduller.isEmpty())
        return std::nullopt;
    return okunan->agac;
}

void MenuOnbellegi::oncedenOku(const QString &klasor) {
    const QString yol = MenuOnbellegi(klasor).dosyaYolu();
    oncedenOkuma() = OncedenOkuma{yol, AyriIs<OnOkuma>([yol] {
                                      OnOkuma sonuc{.damga = damga(yol)};
                                      sonuc.okunan = dosyadanOku(yol);
                                      sonuc.kararli = damga(yol) == sonuc.damga;
                                      return sonuc;
                                  })};
}

bool MenuOnbellegi::yaz(const MenuKimligi &kimlik, const Json &menu) const {
    Json belge = Json::object();
    belge["kullanici"] = kimlik.kullaniciId;
    belge["firma"] = kimlik.firmaId;
    belge["menu"] = menu;
    // What was read ahead is older than what goes in now.
    if (std::optional<OncedenOkuma> &okuma = oncedenOkuma(); okuma && okuma->yol == dosyaYolu())
        okuma.reset();
    const std::string metin = belge.dump(-1, ' ', false, Json::error_handler_t::replace);
    return ozelDosyayaYaz(dosyaYolu(), QByteArrayView(metin.data(), qsizetype(metin.size())));
}

} // namespace tarvix
