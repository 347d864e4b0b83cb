#include "app/ekranlar/eticaret/ssy_veri.h"

#include "app/core/tr_okuyucular.h"
#include "app/ekranlar/eticaret/et_ortak.h"
#include "app/ekranlar/eticaret/site_siparis_istemci.h"
#include "app/core/is_havuzlari.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/json.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QCoreApplication>
#include <QSet>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <qcoro/qcorofuture.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <vector>

namespace tarvix {

namespace ssy {

std::optional<qint64> inN(const Json &v) {
    if (v.is_null())
        return std::nullopt;
    if (v.is_number_integer())
        return v.is_number_unsigned() ? qint64(std::min<quint64>(v.get<quint64>(), quint64(INT64_MAX)))
                                      : v.get<qint64>();
    double d = 0;
    if (v.is_number_float()) {
        d = v.get<double>();
    } else {
        QString s = crMetin(v).trimmed();
        if (s.isEmpty())
            return std::nullopt;
        s.replace(u',', u'.');
        bool ok = false;
        d = s.toDouble(&ok);
        if (!ok)
            return std::nullopt;
    }
    if (!std::isfinite(d) || std::abs(d) >= 9.2e18)
        return std::nullopt;
    return qint64(std::trunc(d));
}

bool etkin(const Json &v) {
    if (v.is_null())
        return true;
    if (v.is_boolean())
        return v.get<bool>();
    const QString s = crMetin(v).trimmed();
    if (s.isEmpty())
        return true;
    bool ok = false;
    const double d = s.toDouble(&ok);
    return ok && d == 1.0;
}

} // namespace ssy

namespace {

QString ssyMetin(const Json &j, std::string_view k) {
    return crS(azAlan(j, k));
}

qint64 ssyTam(const Json &j, std::string_view k) {
    return crI(azAlan(j, k));
}

double ssyReel(const Json &j, std::string_view k) {
    return crD(azAlan(j, k));
}

bool ssyBirse(const Json &j, std::string_view k) {
    return crI(azAlan(j, k)) == 1;
}

QString ssyAnahtar(qint64 pazaryeri, const QString &urun, const QString &varyant) {
    return QString::number(pazaryeri) + QStringLiteral("::") + urun + QStringLiteral("::") + varyant;
}

template <typename T> QList<T> ssyListe(const Json &veri, std::string_view k) {
    QList<T> l;
    const QList<Json> ham = crL(azAlan(veri, k));
    l.reserve(ham.size());
    for (const Json &j : ham)
        l.append(T::json(j));
    return l;
}

} // namespace

bool SsyPazaryeri::gonderilebilir() const {
    static const QStringList kKodlar{QStringLiteral("trendyol"),  QStringLiteral("hepsiburada"),
                                     QStringLiteral("n11"),       QStringLiteral("pttavm"),
                                     QStringLiteral("trendruum"), QStringLiteral("pazarama")};
    return kKodlar.contains(kod);
}

SsyPazaryeri SsyPazaryeri::json(const Json &j) {
    return {.id = ssyTam(j, "id"),
            .siraNo = ssyTam(j, "sort_order"),
            .kod = ssyMetin(j, "code"),
            .ad = ssyMetin(j, "name")};
}

SsyKatalogUrunu SsyKatalogUrunu::json(const Json &j) {
    return {.pazaryeriId = ssyTam(j, "marketplace_id"),
            .onerilenDepoUrunId = ssyTam(j, "suggested_warehouse_product_id"),
            .disUrunId = ssyMetin(j, "external_product_id"),
            .disVaryantId = ssyMetin(j, "external_variant_id"),
            .ad = ssyMetin(j, "name"),
            .barkod = ssyMetin(j, "barcode"),
            .sku = ssyMetin(j, "sku"),
            .disSku = ssyMetin(j, "external_sku"),
            .erpBarkod = ssyMetin(j, "erp_barkod"),
            .eslesmeDurumu = ssyMetin(j, "match_status"),
            .satisFiyati = ssyReel(j, "sale_price"),
            .platformStok = ssy::inN(azAlan(j, "platform_stock"))};
}

QString SsyKatalogUrunu::anahtar() const {
    return ssyAnahtar(pazaryeriId, disUrunId, disVaryantId);
}

SsyDepoUrunu SsyDepoUrunu::json(const Json &j) {
    return {.id = ssyTam(j, "id"),
            .stok = std::max<qint64>(0, ssy::inN(azAlan(j, "stock_qty")).value_or(0)),
            .ad = ssyMetin(j, "name"),
            .barkod = ssyMetin(j, "barcode"),
            .sku = ssyMetin(j, "sku"),
            .depoBilgisi = ssyMetin(j, "warehouse_info"),
            .gorsel = ssyMetin(j, "image"),
            .satisFiyati = ssyReel(j, "sale_price")};
}

std::optional<QString> SsyDepoUrunu::gorselUrl(const QString &panelTabani) const {
    if (gorsel.isEmpty())
        return std::nullopt;
    return etGorselAdresi(gorsel, panelTabani);
}

SsyEsleme SsyEsleme::json(const Json &j) {
    const Json &carpan = azAlan(j, "price_multiplier");
    return {.id = ssyTam(j, "id"),
            .pazaryeriId = ssyTam(j, "marketplace_id"),
            .depoUrunId = ssyTam(j, "warehouse_product_id"),
            .disUrunId = ssyMetin(j, "external_product_id"),
            .disVaryantId = ssyMetin(j, "external_variant_id"),
            .barkod = ssyMetin(j, "barcode"),
            .sku = ssyMetin(j, "sku"),
            .sonSenkronDurumu = ssyMetin(j, "last_sync_status"),
            .sonSenkronMesaji = ssyMetin(j, "last_sync_message"),
            .aktif = ssy::etkin(azAlan(j, "is_active")),
            .stokSenkron = ssyBirse(j, "sync_stock"),
            .stokGonder = ssyBirse(j, "send_stock_to_platform"),
            .fiyatSenkron = ssyBirse(j, "sync_price"),
            .minStok = ssyTam(j, "min_stock"),
            .emniyetStogu = ssyTam(j, "safety_stock"),
            .fiyatCarpani = carpan.is_null() ? 1.0 : crD(carpan),
            .kaynak = ssyMetin(j, "kaynak"),
            .shopierDurum = ssyMetin(j, "shopier_durum"),
            .shopierUrl = ssyMetin(j, "shopier_url"),
            .saltOkunur = crB(azAlan(j, "salt_okunur"))};
}

QString SsyEsleme::anahtar() const {
    return ssyAnahtar(pazaryeriId, disUrunId, disVaryantId);
}

SsyAlarm SsyAlarm::json(const Json &j) {
    return {.kanalKodu = ssyMetin(j, "channel_code"),
            .urunAdi = ssyMetin(j, "urun_adi"),
            .barkod = ssyMetin(j, "barkod"),
            .zaman = ssyMetin(j, "updated_at"),
            .mesaj = ssyMetin(j, "message"),
            .depoUrunId = ssyTam(j, "warehouse_product_id"),
            .depoStok = ssy::inN(azAlan(j, "warehouse_stock")),
            .kanalStok = ssy::inN(azAlan(j, "channel_stock"))};
}

QString SsyAlarm::kim() const {
    if (!urunAdi.isEmpty())
        return urunAdi.left(60);
    if (!barkod.isEmpty())
        return barkod;
    return QStringLiteral("#") + QString::number(depoUrunId);
}

QString SsyAlarm::kanalEtiketi() const {
    static const QHash<QString, QString> kEtiketler{
        {QStringLiteral("trendyol"), QStringLiteral("Trendyol")},
        {QStringLiteral("hepsiburada"), QStringLiteral("Hepsiburada")},
        {QStringLiteral("website"), QStringLiteral("E-Ticaret Sitesi")},
        {QStringLiteral("n11"), QStringLiteral("n11")},
        {QStringLiteral("pttavm"), QStringLiteral("PTT AVM")},
        {QStringLiteral("trendruum"), QStringLiteral("Trendruum")}};
    return kEtiketler.value(kanalKodu, kanalKodu);
}

namespace {

// A mapping's or a marketplace product's key (marketplace, product id, variant id) over the
// record's own texts: an index of a hundred thousand keys then holds no text of its own.
struct SsyAnahtar {
    qint64 pazaryeri = 0;
    QString urun;
    QString varyant;
    bool operator==(const SsyAnahtar &) const = default;
};

size_t qHash(const SsyAnahtar &a, size_t tohum = 0) {
    return qHashMulti(tohum, a.pazaryeri, a.urun, a.varyant);
}

SsyAnahtar ssyAnahtari(const SsyEsleme &e) {
    return {e.pazaryeriId, e.disUrunId, e.disVaryantId};
}
SsyAnahtar ssyAnahtari(const SsyKatalogUrunu &u) {
    return {u.pazaryeriId, u.disUrunId, u.disVaryantId};
}
} // namespace

// The body every copy of a state shares. The three indexes are built in the constructor; the
// columns, counts and suggestions on first use (call_once: a state may be read from a worker).
struct SsyDurum::Ic {
    QList<SsyPazaryeri> pazaryerleri;
    QList<SsyKatalogUrunu> urunler;
    QList<SsyDepoUrunu> depo;
    QList<SsyEsleme> eslemeler;
    QList<SsyAlarm> alarmlar;

    QHash<SsyAnahtar, qsizetype> eslemeAnahtari;
    QHash<std::pair<qint64, qint64>, std::vector<const SsyEsleme *>> hucreler;
    QHash<SsyAnahtar, qsizetype> urunAnahtari;
    QStringList depoAramalari;

    mutable std::once_flag sutunBayragi, ozetBayragi, oneriBayragi;
    mutable QList<SsyPazaryeri> sutunlar;
    mutable SsyOzet ozet;
    mutable QList<const SsyKatalogUrunu *> oneriler;

    // Texts that recur across the records (states, sources, shelves) are held once.
    void ortaklastir() {
        QSet<QString> ortak;
        const auto tek = [&ortak](QString &m) {
            if (m.isEmpty())
                return;
            const auto it = ortak.constFind(m);
            if (it == ortak.constEnd())
                ortak.insert(m);
            else
                m = *it;
        };
        for (SsyKatalogUrunu &u : urunler)
            tek(u.eslesmeDurumu);
        for (SsyDepoUrunu &u : depo)
            tek(u.depoBilgisi);
        for (SsyEsleme &e : eslemeler) {
            tek(e.sonSenkronDurumu);
            tek(e.sonSenkronMesaji);
            tek(e.kaynak);
            tek(e.shopierDurum);
        }
    }

    void dizinle() {
        urunler.squeeze();
        depo.squeeze();
        eslemeler.squeeze();
        ortaklastir();
        eslemeAnahtari.reserve(eslemeler.size());
        for (qsizetype n = 0; n < eslemeler.size(); ++n) {
            const SsyEsleme &e = eslemeler[n];
            eslemeAnahtari.insert(ssyAnahtari(e), n);
            if (e.aktif)
                hucreler[{e.depoUrunId, e.pazaryeriId}].push_back(&e);
        }
        urunAnahtari.reserve(urunler.size());
        for (qsizetype n = 0; n < urunler.size(); ++n)
            urunAnahtari.insert(ssyAnahtari(urunler[n]), n);
        depoAramalari.reserve(depo.size());
        for (const SsyDepoUrunu &u : depo)
            depoAramalari.append(etAramaMetni(u.ad + u' ' + u.barkod + u' ' + u.sku + u' ' + u.depoBilgisi));
    }

    bool sutunMu(qint64 pazaryeriId) const {
        for (const SsyPazaryeri &p : sutunlar)
            if (p.id == pazaryeriId)
                return true;
        return false;
    }

    qsizetype kayitSayisi() const { return urunler.size() + depo.size() + eslemeler.size(); }
};

namespace {
const std::shared_ptr<const SsyDurum::Ic> &ssyBosIc() {
    static const std::shared_ptr<const SsyDurum::Ic> kBos = std::make_shared<const SsyDurum::Ic>();
    return kBos;
}

// A state of tens of thousands of records takes tens of milliseconds to free: the last copy let
// go on the UI thread frees it on a worker, so no frame waits for it.
void ssyIcBirak(SsyDurum::Ic *ic) {
    const QCoreApplication *uygulama = QCoreApplication::instance();
    if (uygulama && QThread::currentThread() == uygulama->thread() && ic->kayitSayisi() > 2000)
        arkaPlanHavuzu()->start([ic] { delete ic; });
    else
        delete ic;
}

std::shared_ptr<SsyDurum::Ic> ssyYeniIc() {
    return std::shared_ptr<SsyDurum::Ic>(new SsyDurum::Ic, &ssyIcBirak);
}

bool ssyJsonTuru(const QByteArray &icerikTuru) {
    const QByteArray tur = icerikTuru.split(';').first().trimmed().toLower();
    return tur == "application/json" || tur == "text/json" || tur.endsWith("+json");
}

// The lists of "data" the state reads, by their key.
enum class SsyListe { yok, pazaryeri, urun, depo, esleme, alarm };

SsyListe ssyListesi(const std::string &anahtar) {
    if (anahtar == "marketplaces")
        return SsyListe::pazaryeri;
    if (anahtar == "marketplace_products")
        return SsyListe::urun;
    if (anahtar == "warehouse_products")
        return SsyListe::depo;
    if (anahtar == "mappings")
        return SsyListe::esleme;
    if (anahtar == "stock_sync_alerts")
        return SsyListe::alarm;
    return SsyListe::yok;
}

// Real data nests a few levels; anything deeper than this is dropped unread.
constexpr int kSsyEnDerin = 64;

} // namespace

SsyDurum::SsyDurum() : ic_(ssyBosIc()) {}

SsyDurum::SsyDurum(std::shared_ptr<const Ic> ic) : ic_(std::move(ic)) {}

SsyDurum SsyDurum::json(const Json &veri) {
    auto ic = ssyYeniIc();
    ic->pazaryerleri = ssyListe<SsyPazaryeri>(veri, "marketplaces");
    ic->urunler = ssyListe<SsyKatalogUrunu>(veri, "marketplace_products");
    ic->depo = ssyListe<SsyDepoUrunu>(veri, "warehouse_products");
    ic->eslemeler = ssyListe<SsyEsleme>(veri, "mappings");
    ic->alarmlar = ssyListe<SsyAlarm>(veri, "stock_sync_alerts");
    ic->dizinle();
    return SsyDurum(std::move(ic));
}

SsyDurum SsyDurum::yanittan(const QByteArray &icerikTuru, const QByteArray &bayt, Json &zarf) {
    if (!ssyJsonTuru(icerikTuru) || bayt.trimmed().isEmpty()) {
        zarf = httpGovdesiniCoz(icerikTuru, bayt);
        return SsyDurum();
    }
    auto ic = ssyYeniIc();
    const auto temizle = [&ic](SsyListe l) {
        switch (l) {
        case SsyListe::pazaryeri:
            ic->pazaryerleri.clear();
            break;
        case SsyListe::urun:
            ic->urunler.clear();
            break;
        case SsyListe::depo:
            ic->depo.clear();
            break;
        case SsyListe::esleme:
            ic->eslemeler.clear();
            break;
        case SsyListe::alarm:
            ic->alarmlar.clear();
            break;
        case SsyListe::yok:
            break;
        }
    };
    // Where the parser stands: the envelope's key, whether it is inside the "data" object, and
    // the list of "data" whose elements come. Each element object is read into its record as
    // soon as it ends and then dropped from the document (crL's rule: a list's objects, or an
    // object's values; anything else is left out). A key given twice keeps its last value, as the
    // document would.
    std::string kokAnahtari;
    bool veride = false;
    SsyListe liste = SsyListe::yok;
    Json::parser_callback_t geri = [&](int derinlik, Json::parse_event_t olay, Json &deger) -> bool {
        using O = Json::parse_event_t;
        switch (olay) {
        case O::key:
            if (derinlik == 1) {
                kokAnahtari = deger.get<std::string>();
                veride = false;
                if (kokAnahtari == "data")
                    for (SsyListe l : {SsyListe::pazaryeri, SsyListe::urun, SsyListe::depo, SsyListe::esleme,
                                       SsyListe::alarm})
                        temizle(l);
            } else if (derinlik == 2 && veride) {
                liste = ssyListesi(deger.get<std::string>());
                temizle(liste);
            }
            return true;
        case O::object_start:
            if (derinlik == 1) {
                veride = kokAnahtari == "data";
                liste = SsyListe::yok;
            }
            return derinlik <= kSsyEnDerin;
        case O::array_start:
            if (derinlik == 1)
                veride = false;
            return derinlik <= kSsyEnDerin;
        case O::object_end:
            if (derinlik == 1)
                veride = false;
            if (derinlik != 3 || !veride || liste == SsyListe::yok)
                return true;
            switch (liste) {
            case SsyListe::pazaryeri:
                ic->pazaryerleri.append(SsyPazaryeri::json(deger));
                break;
            case SsyListe::urun:
                ic->urunler.append(SsyKatalogUrunu::json(deger));
                break;
            case SsyListe::depo:
                ic->depo.append(SsyDepoUrunu::json(deger));
                break;
            case SsyListe::esleme:
                ic->eslemeler.append(SsyEsleme::json(deger));
                break;
            case SsyListe::alarm:
                ic->alarmlar.append(SsyAlarm::json(deger));
                break;
            case SsyListe::yok:
                break;
            }
            return false;
        case O::array_end:
        case O::value:
            return derinlik != 3 || !veride || liste == SsyListe::yok;
        }
        return true;
    };
    Json kalan = Json::parse(bayt.constData(), bayt.constData() + bayt.size(), geri, false);
    if (kalan.is_discarded()) {
        zarf = QString::fromUtf8(bayt).toStdString();
        return SsyDurum();
    }
    zarf = std::move(kalan);
    // Without a "data" object the state is empty, as its reader gives it.
    if (!azAlan(zarf, "data").is_object())
        return SsyDurum();
    ic->dizinle();
    SsyDurum durum(std::move(ic));
    durum.ozet();
    durum.oneriAdaylari();
    return durum;
}

const QList<SsyPazaryeri> &SsyDurum::pazaryerleri() const {
    return ic_->pazaryerleri;
}
const QList<SsyKatalogUrunu> &SsyDurum::katalogUrunleri() const {
    return ic_->urunler;
}
const QList<SsyDepoUrunu> &SsyDurum::depoUrunleri() const {
    return ic_->depo;
}
const QList<SsyEsleme> &SsyDurum::eslemeler() const {
    return ic_->eslemeler;
}
const QList<SsyAlarm> &SsyDurum::alarmlar() const {
    return ic_->alarmlar;
}

QString SsyDurum::hucreAnahtari(qint64 depoUrunId, qint64 pazaryeriId) {
    return QString::number(depoUrunId) + QStringLiteral("::") + QString::number(pazaryeriId);
}

const QList<SsyPazaryeri> &SsyDurum::sutunlar() const {
    std::call_once(ic_->sutunBayragi, [ic = ic_.get()] {
        for (const SsyPazaryeri &p : ic->pazaryerleri)
            if (p.kod != u"other_marketplaces")
                ic->sutunlar.append(p);
        std::stable_sort(ic->sutunlar.begin(), ic->sutunlar.end(),
                         [](const SsyPazaryeri &a, const SsyPazaryeri &b) { return a.siraNo < b.siraNo; });
    });
    return ic_->sutunlar;
}

std::span<const SsyEsleme *const> SsyDurum::hucre(qint64 depoUrunId, qint64 pazaryeriId) const {
    const auto it = ic_->hucreler.constFind({depoUrunId, pazaryeriId});
    if (it == ic_->hucreler.constEnd())
        return {};
    return {it->data(), it->size()};
}

const SsyKatalogUrunu *SsyDurum::katalogUrunu(const SsyEsleme &e) const {
    const auto it = ic_->urunAnahtari.constFind(ssyAnahtari(e));
    return it == ic_->urunAnahtari.constEnd() ? nullptr : &ic_->urunler[*it];
}

const SsyEsleme *SsyDurum::urunEslemesi(const SsyKatalogUrunu &u) const {
    const auto it = ic_->eslemeAnahtari.constFind(ssyAnahtari(u));
    return it == ic_->eslemeAnahtari.constEnd() ? nullptr : &ic_->eslemeler[*it];
}

const SsyDepoUrunu *SsyDurum::depoUrunu(qint64 id) const {
    for (const SsyDepoUrunu &u : ic_->depo)
        if (u.id == id)
            return &u;
    return nullptr;
}

const SsyPazaryeri *SsyDurum::pazaryeri(qint64 id) const {
    for (const SsyPazaryeri &p : ic_->pazaryerleri)
        if (p.id == id)
            return &p;
    return nullptr;
}

QList<const SsyKatalogUrunu *> SsyDurum::pazaryeriUrunleri(qint64 pazaryeriId) const {
    QList<const SsyKatalogUrunu *> l;
    for (const SsyKatalogUrunu &u : ic_->urunler)
        if (u.pazaryeriId == pazaryeriId)
            l.append(&u);
    return l;
}

QString SsyDurum::urunDurumu(const SsyKatalogUrunu &u) const {
    const SsyEsleme *e = urunEslemesi(u);
    if (!e || !e->aktif)
        return u.kontrol() ? QStringLiteral("review") : QStringLiteral("unmatched");
    if (e->sonSenkronDurumu == u"failed" || u.kontrol())
        return QStringLiteral("review");
    return QStringLiteral("matched");
}

SsyHucreDurumu SsyDurum::hucreDurumu(const SsyEsleme &e, const SsyKatalogUrunu *u, qint64 depoStok) const {
    const auto h = [](const char *etiket, const char *ton, const char *tur) {
        return SsyHucreDurumu{QString::fromUtf8(etiket), QString::fromLatin1(ton), QString::fromLatin1(tur)};
    };
    if (e.shopier()) {
        if (e.shopierDurum == u"senkron")
            return h("Senkron", "ok", "mapped");
        if (e.shopierDurum == u"izin_yok")
            return h("Stok gönderilemiyor", "warn", "mapped");
        if (e.shopierDurum == u"silinmis")
            return h("Shopier’de yok", "danger", "mapped");
        if (e.shopierDurum == u"hata")
            return h("Gönderim hatası", "danger", "mapped");
        return h("Bekliyor", "pending", "mapped");
    }
    if (e.gonderimBekliyor() && !u)
        return h("Gönderildi", "sent", "sent");
    if (e.sonSenkronDurumu == u"failed")
        return h("Kontrol", "danger", "review");
    if (u) {
        if (urunDurumu(*u) == u"review")
            return h("Kontrol", "danger", "review");
        const qint64 platform = u->platformStok.value_or(0);
        if (platform == 0)
            return h("Stok yok", "danger", "stokyok");
        if (platform != depoStok)
            return h("Fark var", "warn", "mapped");
    }
    if (e.sonSenkronDurumu == u"success")
        return h("Senkron", "ok", "mapped");
    return h("Bekliyor", "pending", "mapped");
}

const SsyOzet &SsyDurum::ozet() const {
    sutunlar();
    std::call_once(ic_->ozetBayragi, [this, ic = ic_.get()] {
        SsyOzet o;
        for (const SsyKatalogUrunu &u : ic->urunler)
            if (ic->sutunMu(u.pazaryeriId)) {
                ++o.toplam;
                if (urunDurumu(u) == u"review")
                    ++o.kontrol;
            }
        for (auto it = ic->eslemeAnahtari.cbegin(); it != ic->eslemeAnahtari.cend(); ++it)
            if (ic->sutunMu(ic->eslemeler[*it].pazaryeriId))
                ++o.eslesmis;
        o.eslesmemis = std::max<qint64>(0, o.toplam - o.eslesmis);
        for (const SsyEsleme &e : ic->eslemeler) {
            if (!e.aktif)
                continue;
            o.stokSenkron += e.stokSenkron ? 1 : 0;
            o.fiyatSenkron += e.fiyatSenkron ? 1 : 0;
            o.kontrol += e.sonSenkronDurumu == u"failed" ? 1 : 0;
        }
        ic->ozet = o;
    });
    return ic_->ozet;
}

const QList<const SsyKatalogUrunu *> &SsyDurum::oneriAdaylari() const {
    sutunlar();
    std::call_once(ic_->oneriBayragi, [ic = ic_.get()] {
        for (const SsyKatalogUrunu &u : ic->urunler)
            if (u.onerilenDepoUrunId > 0 && ic->sutunMu(u.pazaryeriId) &&
                !ic->eslemeAnahtari.contains(ssyAnahtari(u)))
                ic->oneriler.append(&u);
    });
    return ic_->oneriler;
}

const QStringList &SsyDurum::depoAramaMetinleri() const {
    return ic_->depoAramalari;
}

SsySenkronRaporu SsySenkronRaporu::json(const QString &mesaj, const Json &veriGelen) {
    Json veri = azM(veriGelen);
    if (!veri.contains("details") && !veri.contains("stats"))
        veri = azM(azAlan(veri, "genel"));
    const Json stats = azM(azAlan(veri, "stats"));
    SsySenkronRaporu r;
    r.mesaj = mesaj.trimmed();
    for (const Json &j : crL(azAlan(veri, "details")))
        r.satirlar.append({.disUrunId = ssyMetin(j, "external_product_id"),
                           .disVaryantId = ssyMetin(j, "external_variant_id"),
                           .durum = ssyMetin(j, "status"),
                           .mesaj = ssyMetin(j, "message"),
                           .pazaryeriId = ssyTam(j, "marketplace_id"),
                           .yayinlanan = ssy::inN(azAlan(j, "publish_qty"))});
    const auto derece = [](const SsySenkronSatiri &s) {
        return s.durum == u"failed" ? 0 : s.durum == u"skipped" ? 1 : s.durum == u"success" ? 2 : 3;
    };
    std::stable_sort(
        r.satirlar.begin(), r.satirlar.end(),
        [&](const SsySenkronSatiri &a, const SsySenkronSatiri &b) { return derece(a) < derece(b); });
    r.toplam = stats.contains("total") ? ssyTam(stats, "total") : r.satirlar.size();
    r.basarili = ssyTam(stats, "success");
    r.hatali = ssyTam(stats, "failed");
    r.atlanan = ssyTam(stats, "skipped");
    r.desteklenmeyen = ssyTam(stats, "unsupported");
    return r;
}

// The client.

SsyIstemci::SsyIstemci(Kapsayici &oturum) : SsyIstemci(ssIstemciProvider(oturum).aktarim()) {}

SsyIstemci::SsyIstemci(const EtAktarim &aktarim) : aktarim_(&aktarim) {}

QString SsyIstemci::reel(double x) {
    return crMetin(Json(x));
}

namespace {
struct SsyOkunan {
    Json zarf;
    SsyDurum durum;
};
} // namespace

QCoro::Task<SsyDurum> SsyIstemci::durum() const {
    // The answer runs to tens of megabytes with 50,000 products: it comes as bytes and is read
    // into the state on a worker, the UI thread meanwhile painting on.
    const ModulIstegi istek{.yol = QStringLiteral("/eticaret/ssy"),
                            .sureler = {.alim = std::chrono::seconds(120)},
                            .yanitTuru = HttpYanitTuru::bayt};
    const EtAktarim *aktarim = aktarim_;
    ModulIstegi giden = istek;
    HttpYanit y = co_await aktarim->hamIstek(std::move(giden));
    const QByteArray tur = y.baslik("content-type");
    QFuture<SsyOkunan> is = QtConcurrent::run(arkaPlanHavuzu(), [tur, bayt = std::move(y.bayt)] {
        SsyOkunan o;
        o.durum = SsyDurum::yanittan(tur, bayt, o.zarf);
        return o;
    });
    SsyOkunan okunan = co_await is;
    if (!etZarfKabul(y.durum, okunan.zarf)) {
        y.govde = std::move(okunan.zarf);
        aktarim->reddet(y, istek);
    }
    co_return std::move(okunan.durum);
}

QCoro::Task<Json> SsyIstemci::_form(QString yol, Form form, QString kimlik, int saniye) const {
    ModulIstegi istek{.yontem = QByteArrayLiteral("POST"),
                      .yol = std::move(yol),
                      .govde = HttpForm{std::move(form)},
                      .kimlik = std::move(kimlik),
                      .sureler = {.alim = std::chrono::seconds(saniye)}};
    co_return co_await aktarim_->zarf(std::move(istek));
}

QCoro::Task<Json> SsyIstemci::formGonder(QString yol, Form form, QString kimlik) const {
    const int saniye = yol.endsWith(QLatin1String("/stok-senkron")) ? 360 : 90;
    co_return co_await _form(std::move(yol), std::move(form), std::move(kimlik), saniye);
}

namespace {
QString ssyMesajYoksa(const Json &zarf, const char *yedek) {
    const QString m = crS(azAlan(zarf, "message"));
    return m.isEmpty() ? QString::fromUtf8(yedek) : m;
}
QString ssySayi(qint64 n) {
    return QString::number(n);
}
} // namespace

SsyIstemci::Form SsyIstemci::esleFormu(const SsyKatalogUrunu &u, qint64 depoUrunId,
                                       const EsleSecenekleri &sc) {
    const SsyEsleme *m = sc.mevcut ? &*sc.mevcut : nullptr;
    return {{QStringLiteral("marketplace_id"), ssySayi(u.pazaryeriId)},
            {QStringLiteral("warehouse_product_id"), ssySayi(depoUrunId)},
            {QStringLiteral("external_product_id"), u.disUrunId},
            {QStringLiteral("external_variant_id"), u.disVaryantId},
            {QStringLiteral("barcode"), u.barkod},
            {QStringLiteral("sku"), u.sku.isEmpty() ? u.disSku : u.sku},
            {QStringLiteral("external_sku"), u.disSku.isEmpty() ? u.sku : u.disSku},
            {QStringLiteral("sync_stock"), sc.stokSenkron ? QStringLiteral("1") : QStringLiteral("0")},
            {QStringLiteral("send_stock_to_platform"),
             sc.stokSenkron && sc.stokGonder ? QStringLiteral("1") : QStringLiteral("0")},
            {QStringLiteral("sync_price"), QStringLiteral("0")},
            {QStringLiteral("stock_source"), QStringLiteral("warehouse")},
            {QStringLiteral("price_source"), QStringLiteral("warehouse")},
            {QStringLiteral("send_price_to_platform"), QStringLiteral("0")},
            {QStringLiteral("min_stock"), ssySayi(m ? m->minStok : 0)},
            {QStringLiteral("safety_stock"), ssySayi(m ? m->emniyetStogu : 0)},
            {QStringLiteral("price_multiplier"), reel(m ? m->fiyatCarpani : 1.0)}};
}

SsyIstemci::Form SsyIstemci::kaldirFormu(qint64 depoUrunId, qint64 pazaryeriId) {
    return {{QStringLiteral("mapping_id"), QStringLiteral("0")},
            {QStringLiteral("marketplace_id"), ssySayi(pazaryeriId)},
            {QStringLiteral("warehouse_product_id"), ssySayi(depoUrunId)},
            {QStringLiteral("external_product_id"), QString()},
            {QStringLiteral("external_variant_id"), QString()}};
}

namespace {
SsyIstemci::Form ssyEslemeAlanlari(const SsyEsleme &e) {
    return {{QStringLiteral("mapping_id"), QString::number(e.id)},
            {QStringLiteral("marketplace_id"), QString::number(e.pazaryeriId)},
            {QStringLiteral("external_product_id"), e.disUrunId},
            {QStringLiteral("external_variant_id"), e.disVaryantId}};
}
} // namespace

SsyIstemci::Form SsyIstemci::fiyatFormu(const SsyEsleme &e, double fiyat) {
    Form f = ssyEslemeAlanlari(e);
    f.append({QStringLiteral("price"), reel(fiyat)});
    return f;
}

SsyIstemci::Form SsyIstemci::stokFormu(const SsyEsleme &e, qint64 stok) {
    Form f = ssyEslemeAlanlari(e);
    f.append({QStringLiteral("stock"), ssySayi(stok)});
    return f;
}

QCoro::Task<QString> SsyIstemci::esle(SsyKatalogUrunu urun, qint64 depoUrunId, EsleSecenekleri secenek,
                                      QString kimlik) const {
    Form form = esleFormu(urun, depoUrunId, secenek);
    const Json zarf =
        co_await formGonder(QStringLiteral("/eticaret/ssy/esle"), std::move(form), std::move(kimlik));
    co_return ssyMesajYoksa(zarf, "Eşleşme güncellendi.");
}

QCoro::Task<QString> SsyIstemci::esleKaldir(qint64 depoUrunId, qint64 pazaryeriId, QString kimlik) const {
    Form form = kaldirFormu(depoUrunId, pazaryeriId);
    const Json zarf =
        co_await formGonder(QStringLiteral("/eticaret/ssy/esle-kaldir"), std::move(form), std::move(kimlik));
    co_return ssyMesajYoksa(zarf, "Eşleşme kaldırıldı.");
}

QCoro::Task<QString> SsyIstemci::hizliFiyat(SsyEsleme esleme, double fiyat, QString kimlik) const {
    Form form = fiyatFormu(esleme, fiyat);
    const Json zarf =
        co_await formGonder(QStringLiteral("/eticaret/ssy/fiyat"), std::move(form), std::move(kimlik));
    co_return ssyMesajYoksa(zarf, "Fiyat güncellendi.");
}

QCoro::Task<QString> SsyIstemci::hizliStok(SsyEsleme esleme, qint64 stok, QString kimlik) const {
    Form form = stokFormu(esleme, stok);
    const Json zarf =
        co_await formGonder(QStringLiteral("/eticaret/ssy/stok"), std::move(form), std::move(kimlik));
    co_return ssyMesajYoksa(zarf, "Stok güncellendi.");
}

QCoro::Task<SsySenkronRaporu> SsyIstemci::stokSenkron(QString kimlik) const {
    Form bos;
    const Json zarf =
        co_await formGonder(QStringLiteral("/eticaret/ssy/stok-senkron"), std::move(bos), std::move(kimlik));
    co_return SsySenkronRaporu::json(crS(azAlan(zarf, "message")), azM(azAlan(zarf, "data")));
}

SsyIstemci &ssyIstemciProvider(Kapsayici &oturum) {
    return oturum.al<SsyIstemci>();
}

SsyDurumSaglayici::SsyDurumSaglayici(Kapsayici &oturum)
    : SaglayiciAilesi([&c = ssyIstemciProvider(oturum)](int) { return c.durum(); }, etYenidenDene) {}

SsyDurumSaglayici &ssyDurumProvider(Kapsayici &oturum) {
    return oturum.al<SsyDurumSaglayici>();
}

} // namespace tarvix
