#include "app/ekranlar/depo/depo_karti.h"

namespace tarvix {

namespace {

QString metin(const Json &j, const char *anahtar) {
    const auto it = j.find(anahtar);
    if (it == j.end() || it->is_null())
        return QString();
    if (it->is_string())
        return QString::fromStdString(it->get<std::string>());
    return QString::fromStdString(it->dump());
}

std::optional<double> sayi(const Json &j, const char *anahtar) {
    const auto it = j.find(anahtar);
    if (it == j.end())
        return std::nullopt;
    if (it->is_number())
        return it->get<double>();
    if (it->is_string()) {
        bool tamam = false;
        const double d = QString::fromStdString(it->get<std::string>()).trimmed().toDouble(&tamam);
        if (tamam)
            return d;
    }
    return std::nullopt;
}

bool pasifMi(const Json &j) {
    const auto it = j.find("durum");
    if (it == j.end() || it->is_null())
        return false;
    if (it->is_boolean())
        return !it->get<bool>();
    const std::optional<double> d = sayi(j, "durum");
    return d && *d == 0;
}

} // namespace

DepoKarti DepoKarti::fromJson(const Json &json, const QUrl &taban) {
    DepoKarti kart;
    if (!json.is_object())
        return kart;
    kart.id = qint64(sayi(json, "id").value_or(0));
    kart.ad = metin(json, "ad");
    kart.kod = metin(json, "kod");
    kart.barkod = metin(json, "barkod");
    kart.birim = metin(json, "birim");
    kart.mevcutMiktar = sayi(json, "mevcut_miktar").value_or(0);
    kart.pasif = pasifMi(json);
    const QString gorsel = metin(json, "gorsel").trimmed();
    if (!gorsel.isEmpty()) {
        const QUrl adres(gorsel);
        if (adres.isRelative() && taban.isValid()) {
            QUrl kok = taban;
            kok.setPath(QString());
            kart.gorsel = kok.resolved(QUrl(gorsel.startsWith(u'/') ? gorsel : u'/' + gorsel));
        } else {
            kart.gorsel = adres;
        }
    }
    return kart;
}

} // namespace tarvix
