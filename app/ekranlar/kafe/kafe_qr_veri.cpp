/*
 * Turns the QR settings and table codes into what the screen needs, without any widget. A draft is
 * copied from the settings by den(), checked by hata() and reduced by fark() to the changed keys,
 * which kafeQrAlanAdi() can put into the user's words. Codes are read from JSON one at a time,
 * then grouped by hall.
 */
#include "app/ekranlar/kafe/kafe_qr_veri.h"

#include "app/ekranlar/kafe/kit/kf_palet.h"
#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"

#include <QHash>
#include <QRegularExpression>

namespace tarvix {

namespace {

const QRegularExpression &renkKalibi() {
    static const QRegularExpression k(QStringLiteral("^#[0-9a-fA-F]{6}$"));
    return k;
}

bool adresGecerli(const QString &m) {
    return m.isEmpty() || m.startsWith(QLatin1String("https://")) || m.startsWith(QLatin1String("http://")) ||
           m.startsWith(QLatin1String("/uploads/"));
}

} // namespace

QString kafeQrModKisaEtiketi(KafeQrMod mod) {
    switch (mod) {
    case KafeQrMod::garsonOnayli:
        return QStringLiteral("Garson onaylı");
    case KafeQrMod::dogrudan:
        return QStringLiteral("Doğrudan");
    case KafeQrMod::kapali:
        break;
    }
    // Reached for the closed mode and for a value outside the three cases.
    return QStringLiteral("Kapalı");
}

KafeQrTaslak KafeQrTaslak::den(const KafeQrAyarlar &a) {
    // The values are matched to the draft's fields by position, so this order must follow the
    // declaration; two neighbouring texts swapped here would still compile.
    return {a.mod,      a.menuAktif,  a.fiyatGoster,     a.stoksuzlariGizle, a.temaRengi, a.logoUrl,
            a.kapakUrl, a.isletmeAdi, a.calismaSaatleri, a.wifiAdi,          a.wifiSifre, a.instagramUrl};
}

Json KafeQrTaslak::fark(const KafeQrAyarlar &a) const {
    // Stays an empty object when nothing differs.
    Json f = Json::object();
    if (mod != a.mod)
        f["qr_siparis_modu"] = kafeQrModKelimesi(mod).toStdString();
    if (menuAktif != a.menuAktif)
        f["qr_menu_aktif"] = menuAktif;
    if (fiyatGoster != a.fiyatGoster)
        f["fiyat_goster"] = fiyatGoster;
    if (stoksuzlariGizle != a.stoksuzlariGizle)
        f["stoksuzlari_gizle"] = stoksuzlariGizle;
    // "#ff8800" against "#FF8800" is no change, so a difference in letter case alone is not sent.
    if (temaRengi.trimmed().toUpper() != a.temaRengi.trimmed().toUpper())
        f["tema_rengi"] = temaRengi.trimmed().toStdString();
    const std::pair<const char *, std::pair<const QString *, const QString *>> metinler[] = {
        {"logo_url", {&logoUrl, &a.logoUrl}},
        {"kapak_url", {&kapakUrl, &a.kapakUrl}},
        {"isletme_adi", {&isletmeAdi, &a.isletmeAdi}},
        {"calisma_saatleri", {&calismaSaatleri, &a.calismaSaatleri}},
        {"wifi_adi", {&wifiAdi, &a.wifiAdi}},
        {"wifi_sifre", {&wifiSifre, &a.wifiSifre}},
        {"instagram_url", {&instagramUrl, &a.instagramUrl}}};
    // Both sides are trimmed before comparing, so spaces added at the ends are no change; a
    // cleared text is sent as an empty string.
    for (const auto &[anahtar, ikili] : metinler)
        if (ikili.first->trimmed() != ikili.second->trimmed())
            f[anahtar] = ikili.first->trimmed().toStdString();
    return f;
}

std::optional<QString> KafeQrTaslak::hata() const {
    const QString renk = temaRengi.trimmed();
    // An empty colour is accepted; the pattern is tried only on a filled one.
    if (!renk.isEmpty() && !renkKalibi().match(renk).hasMatch())
        return QStringLiteral("Tema rengi #RRGGBB biçiminde olmalı (ör. %1).")
            .arg(QColor(kfQrTemaRenkleri[0]).name().toUpper());
    if (!adresGecerli(logoUrl.trimmed()))
        return QStringLiteral("Logo adresi https:// ya da /uploads/ ile başlamalı.");
    if (!adresGecerli(kapakUrl.trimmed()))
        return QStringLiteral("Kapak görseli adresi https:// ya da /uploads/ ile başlamalı.");
    return std::nullopt;
}

QString kafeQrAlanAdi(const std::string &anahtar) {
    static const QHash<QString, QString> adlar{{"qr_siparis_modu", "Sipariş modu"},
                                               {"qr_menu_aktif", "QR menü açık"},
                                               {"fiyat_goster", "Fiyatları göster"},
                                               {"stoksuzlari_gizle", "Stoksuzları gizle"},
                                               {"tema_rengi", "Tema rengi"},
                                               {"logo_url", "Logo"},
                                               {"kapak_url", "Kapak görseli"},
                                               {"isletme_adi", "İşletme adı"},
                                               {"calisma_saatleri", "Çalışma saatleri"},
                                               {"wifi_adi", "Wi-Fi adı"},
                                               {"wifi_sifre", "Wi-Fi şifresi"},
                                               {"instagram_url", "Instagram"}};
    // A key missing from the table comes back as it is, so the user still sees something.
    return adlar.value(QString::fromStdString(anahtar), QString::fromStdString(anahtar));
}

std::optional<QColor> kafeQrRenkCoz(const QString &metin) {
    const QString m = metin.trimmed();
    if (!renkKalibi().match(m).hasMatch())
        return std::nullopt;
    // The pattern has already proved six hex digits, so the conversions cannot fail: "#1A2B3C"
    // gives 26, 43 and 60.
    return QColor(m.mid(1, 2).toInt(nullptr, 16), m.mid(3, 2).toInt(nullptr, 16),
                  m.mid(5, 2).toInt(nullptr, 16));
}

KafeQrKod KafeQrKod::json(const Json &m) {
    KafeQrKod k;
    k.masaId = ksI(ksIlk(m, {"masa_id"}));
    k.masa = ksS(ksIlk(m, {"masa"}));
    k.salonId = ksI(ksIlk(m, {"salon_id"}));
    k.salon = ksS(ksIlk(m, {"salon"}));
    k.url = ksS(ksIlk(m, {"url"}));
    k.durum = ksS(ksIlk(m, {"durum"}));
    k.okutma = ksI(ksIlk(m, {"okutma"}));
    QString zaman = ksS(ksIlk(m, {"son_okutma"}));
    // An empty or all-zero date leaves sonOkutma unset, which is later worded as not scanned yet.
    if (!zaman.isEmpty() && !zaman.startsWith(QLatin1String("0000"))) {
        // Puts the "T" of the ISO form in place of the first space, unless the text already has
        // one.
        if (const qsizetype bosluk = zaman.indexOf(u' '); !zaman.contains(u'T') && bosluk >= 0)
            zaman[bosluk] = u'T';
        const QDateTime z = QDateTime::fromString(zaman, Qt::ISODate);
        // A text with a zone is converted to local time; one without is read as local already.
        if (z.isValid())
            k.sonOkutma = z.toLocalTime();
    }
    return k;
}

QList<std::pair<QString, QList<KafeQrKod>>> kafeQrSalonGruplari(const QList<KafeQrKod> &kodlar) {
    QList<std::pair<QString, QList<KafeQrKod>>> gruplar;
    // Maps a hall's key to its index in gruplar, so the groups keep the order of first appearance
    // while the lookup stays quick.
    QHash<QString, qsizetype> yer;
    for (const KafeQrKod &k : kodlar) {
        // Ids and names never share a key: "#" cannot begin a name key.
        const QString anahtar =
            k.salonId >= 1 ? QStringLiteral("#%1").arg(k.salonId) : QStringLiteral("ad:") + k.salon;
        auto it = yer.constFind(anahtar);
        if (it == yer.constEnd()) {
            // The size is taken before the append, so it is the index the new group gets. The
            // group keeps the name of its first code, even if a later code with the same id has
            // another.
            it = yer.insert(anahtar, gruplar.size());
            gruplar.append({k.salon.isEmpty() ? QStringLiteral("Salonsuz") : k.salon, {}});
        }
        gruplar[*it].second.append(k);
    }
    return gruplar;
}

QString kafeQrSonOkutma(const std::optional<QDateTime> &zaman, const QDateTime &simdi) {
    if (!zaman)
        return QStringLiteral("Henüz okutulmadı");
    // Whole minutes, cut down: 59 seconds give 0 and 119 give 1. A scan slightly ahead of simdi
    // gives zero or less and reads as just now.
    const qint64 dakika = zaman->secsTo(simdi) / 60;
    if (dakika < 1)
        return QStringLiteral("az önce");
    if (dakika < 60)
        return QStringLiteral("%1 dk önce").arg(dakika);
    // The units are cut down too: 1439 minutes are 23 hours, 1440 are 1 day, and from 7 days on
    // the date is shown.
    if (dakika / 60 < 24)
        return QStringLiteral("%1 sa önce").arg(dakika / 60);
    if (dakika / (60 * 24) < 7)
        return QStringLiteral("%1 gün önce").arg(dakika / (60 * 24));
    return zaman->toLocalTime().toString(QStringLiteral("dd.MM.yyyy"));
}

std::optional<QUrl> kafeQrAcilabilirAdres(const QString &url) {
    const QUrl u(url.trimmed(), QUrl::StrictMode);
    const QString sema = u.scheme().toLower();
    if (!u.isValid() || (sema != u"http" && sema != u"https") || u.host().isEmpty())
        return std::nullopt;
    return u;
}

} // namespace tarvix
