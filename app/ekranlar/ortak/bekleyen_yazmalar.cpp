#include "app/ekranlar/ortak/bekleyen_yazmalar.h"

#include "app/core/uygulama_veri_klasoru.h"
#include "app/ekranlar/ortak/istek_kimligi.h"
#include "app/ekranlar/ortak/modul_aktarim.h"
#include "app/tarvix_shared/core/json.h"
#include "app/tarvix_shared/core/json_okuyucular.h"
#include "platform/ozel_klasor.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tarvix {

namespace {

// A request id the file keeps: the modules' UUID, or a module's own prefixed form (a short prefix,
// the time in base 36, 12 random base-36 characters: "sg-…"), which goes into a header unchanged.
bool kimlikSaklanir(const QString &kimlik) {
    return modulIslemIdGecerli(kimlik) || onekliIstekKimligiGecerli(kimlik);
}

constexpr int kSurum = 1;

// The module's name becomes a file's name: lower-case letters, digits and "_" only.
bool modulAdiGecerli(const QString &modul) {
    if (modul.isEmpty() || modul.size() > 40)
        return false;
    for (const QChar c : modul) {
        const char16_t u = c.unicode();
        if (!((u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9') || u == u'_'))
            return false;
    }
    return true;
}

} // namespace

std::optional<BekleyenYazma> BekleyenYazma::fromJson(const Json &deger) {
    const Json &govde = azAlan(deger, "govde");
    BekleyenYazma k;
    k.kimlik = azS(azAlan(deger, "kimlik"));
    if (!kimlikSaklanir(k.kimlik) || !govde.is_object())
        return std::nullopt;
    k.govde = govde;
    k.zaman = QDateTime::fromString(azS(azAlan(deger, "zaman")), Qt::ISODateWithMs);
    k.ek = azM(azAlan(deger, "ek"));
    return k;
}

Json BekleyenYazma::toJson() const {
    return Json{{"kimlik", kimlik.toStdString()},
                {"govde", govde},
                {"zaman", zaman.toString(Qt::ISODateWithMs).toStdString()},
                {"ek", ek.is_object() ? ek : Json::object()}};
}

BekleyenYazmalar::BekleyenYazmalar(QString modul, qint64 firma, qint64 kullanici, QString klasor) {
    if (!modulAdiGecerli(modul) || firma < 1 || kullanici < 1)
        return;
    if (klasor.isEmpty())
        klasor = uygulamaVeriKlasoru() + QStringLiteral("/bekleyen");
    yol_ =
        QDir(klasor).filePath(QStringLiteral("bekleyen_%1_%2_%3.json").arg(modul).arg(firma).arg(kullanici));
}

std::optional<Json> BekleyenYazmalar::oku() const {
    if (yol_.isEmpty() || !ozelKlasoruHazirla(QFileInfo(yol_).absolutePath()))
        return std::nullopt;
    const DosyaIcerigi dosya = dosyaIcerigiOku(yol_);
    if (!dosya.var)
        return Json::object();
    if (!dosya.hata.isEmpty())
        return std::nullopt;
    const Json kok = jsonOku(std::string_view(dosya.icerik.constData(), size_t(dosya.icerik.size())));
    const Json &kayitlar = azAlan(kok, "bekleyenler");
    if (!kayitlar.is_object()) {
        // Written whole every time, so only a damaged disk leaves this: nothing in it can be
        // sent again, and the next record takes its place. It is moved aside (still in the
        // private folder) rather than written over, so what it held can still be looked at.
        const QString kenar = yol_ + QStringLiteral(".bozuk");
        QFile::remove(kenar);
        QFile::rename(yol_, kenar);
        qWarning().noquote() << QStringLiteral("[bekleyen] okunamayan dosya kenara alındı: ") + kenar;
        return Json::object();
    }
    return kayitlar;
}

bool BekleyenYazmalar::yaz(const Json &kayitlar) const {
    const Json kok{{"surum", kSurum}, {"bekleyenler", kayitlar}};
    std::string metin;
    try {
        metin = kok.dump();
    } catch (...) {
        // A text that is not valid UTF-8 cannot be written as JSON.
        return false;
    }
    return ozelDosyayiDegistir(yol_, QByteArrayView(metin.data(), qsizetype(metin.size())));
}

bool BekleyenYazmalar::koy(const QString &anahtar, const BekleyenYazma &kayit) {
    std::optional<Json> kayitlar = oku();
    if (!kayitlar || anahtar.isEmpty() || !kimlikSaklanir(kayit.kimlik))
        return false;
    (*kayitlar)[anahtar.toStdString()] = kayit.toJson();
    return yaz(*kayitlar);
}

bool BekleyenYazmalar::sil(const QString &anahtar, const QString &kimlik) {
    std::optional<Json> kayitlar = oku();
    if (!kayitlar)
        return false;
    const auto it = kayitlar->find(anahtar.toStdString());
    if (it == kayitlar->end() || azS(azAlan(*it, "kimlik")) != kimlik)
        return true;
    kayitlar->erase(it);
    return yaz(*kayitlar);
}

std::optional<BekleyenYazma> BekleyenYazmalar::al(const QString &anahtar) const {
    const std::optional<Json> kayitlar = oku();
    if (!kayitlar)
        return std::nullopt;
    return BekleyenYazma::fromJson(azAlan(*kayitlar, anahtar.toStdString()));
}

QList<std::pair<QString, BekleyenYazma>> BekleyenYazmalar::hepsi() const {
    QList<std::pair<QString, BekleyenYazma>> sonuc;
    const std::optional<Json> kayitlar = oku();
    if (!kayitlar)
        return sonuc;
    for (auto it = kayitlar->begin(); it != kayitlar->end(); ++it)
        if (std::optional<BekleyenYazma> k = BekleyenYazma::fromJson(it.value()))
            sonuc.append({QString::fromStdString(it.key()), std::move(*k)});
    return sonuc;
}

int bekleyenleriSonuclandir(
    BekleyenYazmalar &dosya,
    const std::function<BekleyenDurumu(const QString &anahtar, const BekleyenYazma &)> &karar) {
    int n = 0;
    for (const auto &[anahtar, kayit] : dosya.hepsi()) {
        const BekleyenDurumu d = karar(anahtar, kayit);
        if (d == BekleyenDurumu::acik || !dosya.sil(anahtar, kayit.kimlik))
            continue;
        ++n;
        qInfo().noquote() << QStringLiteral("[bekleyen] %1 (%2): %3")
                                 .arg(anahtar, kayit.kimlik,
                                      d == BekleyenDurumu::yazilmis
                                          ? QStringLiteral("okuma yazıldığını gösteriyor, kayıt kapatıldı")
                                          : QStringLiteral("kaydın konusu o zamandan beri değişmiş, kayıt "
                                                           "yeniden gönderilmeden bırakıldı"));
    }
    return n;
}

} // namespace tarvix
