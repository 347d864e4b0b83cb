/*
 * Reads the agreements reply into typed records, derives from them what the screen shows, and
 * writes a record back as the body of a save. A fetch takes the "data" part of the reply envelope
 * and splits it into agreements, templates, clients and collection labels; the provider keeps the
 * result for the session. Lookups in the JSON share one tolerant helper, so a missing key reaches
 * the readers as null instead of throwing. The summary, chip, pill and expiry functions keep no
 * data of their own and work on the records passed in.
 */
#include "app/ekranlar/dijital/paket/dj_paket_verisi.h"

#include "app/ekranlar/dijital/dijital_istemci.h"
#include "app/ekranlar/dijital/dj_gorunum.h"
#include "app/ekranlar/dijital/dj_okuyucular.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <nlohmann/json.hpp>

namespace tarvix {

using namespace tarvix::dijital;

namespace {

// Gives a reference into v, or to one shared null value when v is not an object or lacks the key.
// The caller must keep v alive while it uses the result.
const Json &alan(const Json &v, const char *anahtar) {
    static const Json kBos;
    if (!v.is_object())
        return kBos;
    const auto it = v.find(anahtar);
    return it == v.end() ? kBos : *it;
}

const DjSozluk &yerlesikTahsilat() {
    static const DjSozluk s{{QStringLiteral("bekliyor"), QStringLiteral("Bekliyor")},
                            {QStringLiteral("kismi"), QStringLiteral("Kısmi")},
                            {QStringLiteral("tahsil_edildi"), QStringLiteral("Tahsil Edildi")},
                            {QStringLiteral("gecikti"), QStringLiteral("Gecikti")}};
    return s;
}

} // namespace

DjPaketListesi DjPaketListesi::json(const Json &veri) {
    DjPaketListesi l;
    l.anlasmalar = djKayitlar<DjPaket>(alan(veri, "anlasmalar"));
    l.sablonlar = djKayitlar<DjPaket>(alan(veri, "sablonlar"));
    l.tahsilatDurumlari = djSozluk(alan(veri, "tahsilat_durumlari"));
    return l;
}

DjPaketVerisi DjPaketVerisi::json(const Json &veri) {
    DjPaketVerisi v;
    v.liste = DjPaketListesi::json(veri);
    v.cariler = djCariAdlari(alan(veri, "cariler"));
    // The server's labels replace the built-in ones whole; the two are not merged, so a server
    // list of two entries leaves two.
    v.tahsilatEtiketleri =
        v.liste.tahsilatDurumlari.isEmpty() ? yerlesikTahsilat() : v.liste.tahsilatDurumlari;
    return v;
}

// Agreements that are not active count nowhere. With active 1000 "gecikti", active 500
// "tahsil_edildi" and passive 900 "gecikti" the result is aktif 2, aylik 1500, acik 1, geciken 1.
DjPaketOzeti DjPaketOzeti::hesapla(const QList<DjPaket> &anlasmalar) {
    DjPaketOzeti o;
    for (const DjPaket &p : anlasmalar) {
        if (p.durum != u"aktif")
            continue;
        ++o.aktif;
        o.aylik += p.aylikUcret;
        if (p.tahsilatDurumu != u"tahsil_edildi")
            ++o.acik;
        if (p.tahsilatDurumu == u"gecikti")
            ++o.geciken;
    }
    return o;
}

QString DjPaketOzeti::acikBirimi() const {
    return geciken > 0 ? QStringLiteral("anlaşma · %1 gecikti").arg(geciken) : QStringLiteral("anlaşma");
}

const DjSozluk &djAnlasmaDurumlari() {
    static const DjSozluk s{{QStringLiteral("aktif"), QStringLiteral("Aktif")},
                            {QStringLiteral("pasif"), QStringLiteral("Pasif")},
                            {QStringLiteral("iptal"), QStringLiteral("İptal")}};
    return s;
}

QList<std::pair<QString, QString>> djPaketSuzgecleri(const QList<DjPaket> &anlasmalar) {
    QList<std::pair<QString, QString>> l{{QString(), QStringLiteral("Tümü (%1)").arg(anlasmalar.size())}};
    for (const auto &[kod, ad] : djAnlasmaDurumlari()) {
        qsizetype n = 0;
        // A record whose state is none of the three listed counts under "Tümü" alone, so the state
        // counts can add up to less than the total.
        for (const DjPaket &p : anlasmalar)
            n += p.durum == kod;
        l.append({kod, QStringLiteral("%1 (%2)").arg(ad).arg(n)});
    }
    return l;
}

QString djAnlasmaPilAnahtari(const QString &durum) {
    if (durum == u"aktif")
        return QStringLiteral("giris");
    if (durum == u"iptal")
        return QStringLiteral("cikis");
    return QStringLiteral("muted");
}

QString djTahsilatPilAnahtari(const QString &durum) {
    if (durum == u"bekliyor")
        return QStringLiteral("fire");
    if (durum == u"kismi")
        return QStringLiteral("iade");
    if (durum == u"tahsil_edildi")
        return QStringLiteral("giris");
    if (durum == u"gecikti")
        return QStringLiteral("cikis");
    return QStringLiteral("muted");
}

std::optional<QDate> djPaketTarihi(const QString &metin) {
    if (metin.trimmed().isEmpty() || metin.startsWith(QLatin1String("0000")))
        return std::nullopt;
    const std::optional<QDateTime> t = tarihOku(metin);
    if (!t || !t->date().isValid())
        return std::nullopt;
    return t->date();
}

QString djPaketGun(const QString &metin) {
    const std::optional<QDate> g = djPaketTarihi(metin);
    return g ? g->toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

// An agreement without a readable end date does not expire. An end of 2025-03-07 is still running
// on that day and expired on 2025-03-08.
bool djPaketSuresiDoldu(const DjPaket &paket, const QDate &bugun) {
    const std::optional<QDate> bitis = djPaketTarihi(paket.bitisTarihi);
    return paket.durum == u"aktif" && bitis && *bitis < bugun;
}

Json djPaketGovdesi(const DjPaket &p, const QString &durum) {
    // A date that cannot be read goes out as an empty text, so the key stays in the body.
    const auto gun = [](const QString &m) {
        const std::optional<QDate> g = djPaketTarihi(m);
        return g ? tarihAnahtari(*g).toStdString() : std::string();
    };
    // Flags travel as 1 or 0, a template goes out with client 0 whatever its record holds, and an
    // empty collection state becomes "bekliyor".
    return Json{{"id", p.id},
                {"is_sablon", p.isSablon ? 1 : 0},
                {"cari_id", p.isSablon ? 0 : p.cariId},
                {"paket_adi", p.paketAdi.toStdString()},
                {"aylik_ucret", p.aylikUcret},
                {"icerik_limiti", p.icerikLimiti},
                {"reklam_yonetimi_dahil", p.reklamYonetimiDahil ? 1 : 0},
                {"raporlama_dahil", p.raporlamaDahil ? 1 : 0},
                {"otomatik_yenilensin", p.otomatikYenilensin ? 1 : 0},
                {"baslangic_tarihi", gun(p.baslangicTarihi)},
                {"bitis_tarihi", gun(p.bitisTarihi)},
                {"tahsilat_durumu",
                 p.tahsilatDurumu.isEmpty() ? std::string("bekliyor") : p.tahsilatDurumu.toStdString()},
                {"durum", durum.toStdString()}};
}

bool djPaketGovdeyeUyar(const Json &g, const DjPaket &p) {
    // A missing key or one of another type reads as an empty text here and as 0 in sayi, so the
    // comparison does not throw on an incomplete body.
    const auto metin = [&g](const char *k) {
        const Json &v = alan(g, k);
        return v.is_string() ? QString::fromStdString(v.get<std::string>()) : QString();
    };
    const auto sayi = [&g](const char *k) {
        const Json &v = alan(g, k);
        return v.is_number() ? v.get<double>() : 0.0;
    };
    // Fees are doubles, so they match within 0.005: 1500 and 1500.004 are the same fee, 1500 and
    // 1500.01 are not.
    return p.paketAdi.trimmed() == metin("paket_adi") && p.cariId == qint64(sayi("cari_id")) &&
           qAbs(p.aylikUcret - sayi("aylik_ucret")) < 0.005 &&
           p.icerikLimiti == qint64(sayi("icerik_limiti")) && p.durum == metin("durum");
}

QCoro::Task<DjPaketVerisi> paketVerisi(const DijitalIstemci &istemci) {
    // The copy lives in the coroutine's frame. The reference parameter may name an object that is
    // gone once the request suspends, as with a temporary passed by the provider.
    const DijitalIstemci c = istemci;
    QString yol = QStringLiteral("/dijital/paketler");
    const Json zarf = co_await c.getir(std::move(yol));
    co_return DjPaketVerisi::json(alan(zarf, "data"));
}

// The family's key is ignored because there is one list per session. The session is captured by
// reference and must outlive the provider.
DijitalPaketSaglayici::DijitalPaketSaglayici(Kapsayici &oturum)
    : SaglayiciAilesi<int, DjPaketVerisi>(
          [&oturum](int) { return paketVerisi(dijitalIstemciProvider(oturum)); }, &djYenidenDene) {}
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(DijitalPaketSaglayici, dijitalPaketProvider)

} // namespace tarvix
