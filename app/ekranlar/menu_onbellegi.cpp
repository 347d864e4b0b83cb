#include "app/ekranlar/menu_onbellegi.h"

#include "app/core/uygulama_veri_klasoru.h"
#include "app/tarvix_shared/core/json.h"

#include <QDir>
#include <QFile>

namespace tarvix {

namespace {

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
    QFile dosya(dosyaYolu());
    if (!dosya.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray icerik = dosya.readAll();
    const Json belge = jsonOku(std::string_view(icerik.constData(), size_t(icerik.size())));
    if (!belge.is_object())
        return std::nullopt;
    const auto kullanici = belge.find("kullanici");
    const auto firma = belge.find("firma");
    const auto menu = belge.find("menu");
    if (kullanici == belge.end() || firma == belge.end() || menu == belge.end())
        return std::nullopt;
    if (!ayniSayi(*kullanici, kimlik.kullaniciId) || !ayniSayi(*firma, kimlik.firmaId) || !menu->is_object())
        return std::nullopt;
    std::optional<SunucuMenuAgaci> agac = SunucuMenuAgaci::fromJson(*menu);
    if (!agac || agac->moduller.isEmpty())
        return std::nullopt;
    return agac;
}

bool MenuOnbellegi::yaz(const MenuKimligi &kimlik, const Json &menu) const {
    Json belge = Json::object();
    belge["kullanici"] = kimlik.kullaniciId;
    belge["firma"] = kimlik.firmaId;
    belge["menu"] = menu;
    const std::string metin = belge.dump(-1, ' ', false, Json::error_handler_t::replace);
    return ozelDosyayaYaz(dosyaYolu(), QByteArrayView(metin.data(), qsizetype(metin.size())));
}

} // namespace tarvix
