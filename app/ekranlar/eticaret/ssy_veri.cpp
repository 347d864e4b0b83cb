/*
 * Reads the server's answer into one body, SsyDurum::Ic, that copies of a state share, and answers
 * the screen's questions from it; the client then fetches states and sends changes as forms. A
 * JSON tree and the one-pass read through SsyAlici fill the same lists, after which dizinle builds
 * the indexes and the body stays as it is, but for parts worked out once on first use. The columns
 * come before the counts and suggestions, which look them up. A reload gets the state before it,
 * to take over texts that did not change.
 */
#include "app/ekranlar/eticaret/ssy_veri.h"

#include "app/core/tr_okuyucular.h"
#include "app/ekranlar/eticaret/et_ortak.h"
#include "app/ekranlar/eticaret/ssy_akis.h"
#include "app/ekranlar/eticaret/ssy_okuma.h"
#include "app/ekranlar/eticaret/ssy_paket.h"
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
#include <malloc.h>
#include <mutex>
#include <vector>

namespace tarvix {

namespace ssy {

// A whole number from an integer, a float or a text; none for null, an empty or unreadable text,
// or a value out of range. Fractions are cut towards zero: "12,7" gives 12 and -3.9 gives -3.
std::optional<qint64> inN(const Json &v) {
    if (v.is_null())
        return std::nullopt;
    // An unsigned value above INT64_MAX is held at that limit; a plain cast would turn it
    // negative.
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
        // A decimal comma is read as a point. A text with both, such as "1.234,5", becomes
        // "1.234.5", does not read and gives none.
        s.replace(u',', u'.');
        bool ok = false;
        d = s.toDouble(&ok);
        if (!ok)
            return std::nullopt;
    }
    // Converting a double that does not fit into qint64 is undefined behaviour. The bound lies
    // just under 2^63, about 9.223e18, and infinities and NaN are sorted out by the same test.
    if (!std::isfinite(d) || std::abs(d) >= 9.2e18)
        return std::nullopt;
    return qint64(std::trunc(d));
}

// Null and empty count as active, so a mapping is switched off by an explicit value alone. Among
// texts, "1" and "1.0" are on, while "0", "2" and "true" are off. ssyBirse goes the other way:
// whatever does not read as 1 is off there.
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

// Marketplace 7 with product "123" and no variant gives "7::123::"; the last separator stays, so
// the key has three parts in either case.
QString ssyAnahtar(qint64 pazaryeri, const QString &urun, const QString &varyant) {
    return QString::number(pazaryeri) + QStringLiteral("::") + urun + QStringLiteral("::") + varyant;
}

// For the short lists that are kept as full records, the marketplaces and the alerts; the long
// ones go through ssyUrunOku, depoOku and ssyEslemeOku.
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
    // An exact comparison: a code in capitals or with a space around it is not taken.
    return kKodlar.contains(kod);
}

SsyPazaryeri SsyPazaryeri::json(const Json &j) {
    return {.id = ssyTam(j, "id"),
            .siraNo = ssyTam(j, "sort_order"),
            .kod = ssyMetin(j, "code"),
            .ad = ssyMetin(j, "name")};
}

// ssyUrunOku reads the same keys by the same rules into the packed record, so a change to one has
// to be made to the other. platformStok stays optional here: a stock that was not told is not the
// same as 0.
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

// A stock that is negative or does not read is held as 0, so -4 becomes 0; depoOku keeps the same
// rule.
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
    // No image gives none, and not an address built from an empty name.
    if (gorsel.isEmpty())
        return std::nullopt;
    return etGorselAdresi(gorsel, panelTabani);
}

SsyEsleme SsyEsleme::json(const Json &j) {
    // A missing multiplier means 1.0, a price passed on unchanged, while a 0 that is written out
    // stays 0.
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

namespace {

// The two long lists read straight into their packed records, field by field as
// SsyKatalogUrunu::json and SsyEsleme::json read them, without a record of QStrings in between.
void ssyUrunOku(ssy::PaketListe<ssy::PaketUrun> &l, const Json &j) {
    // The packed record holds the stock as a plain number and a flag beside it, so that an unknown
    // stock is not lost in the 0 put in its place.
    const std::optional<qint64> stok = ssy::inN(azAlan(j, "platform_stock"));
    // The status is kept twice: as the flag kontrol, with which urunDurumu and the counts work
    // without comparing texts, and as the last of the texts, for the full record.
    const Json &durum = azAlan(j, "match_status");
    const ssy::PaketUrun k{.pazaryeriId = ssyTam(j, "marketplace_id"),
                           .onerilenDepoUrunId = ssyTam(j, "suggested_warehouse_product_id"),
                           .satisFiyati = ssyReel(j, "sale_price"),
                           .platformStok = stok.value_or(0),
                           .platformStokVar = stok.has_value(),
                           .kontrol = crS(durum) == u"review",
                           .metinler = {}};
    // The texts are told apart by their place in this array alone, so the order must be the one by
    // which the record is unpacked. Two lines swapped would still compile and give one field the
    // other's text.
    const Json *const degerler[ssy::PaketUrun::kMetinSayisi] = {&azAlan(j, "external_product_id"),
                                                                &azAlan(j, "external_variant_id"),
                                                                &azAlan(j, "name"),
                                                                &azAlan(j, "barcode"),
                                                                &azAlan(j, "sku"),
                                                                &azAlan(j, "external_sku"),
                                                                &azAlan(j, "erp_barkod"),
                                                                &durum};
    l.ekle(k, degerler);
}

void ssyEslemeOku(ssy::PaketListe<ssy::PaketEsleme> &l, const Json &j) {
    const Json &carpan = azAlan(j, "price_multiplier");
    // As with the products, the status becomes a flag, basarisiz, for the counts and also stays as
    // a text.
    const Json &durum = azAlan(j, "last_sync_status");
    const ssy::PaketEsleme k{.id = ssyTam(j, "id"),
                             .pazaryeriId = ssyTam(j, "marketplace_id"),
                             .depoUrunId = ssyTam(j, "warehouse_product_id"),
                             .minStok = ssyTam(j, "min_stock"),
                             .emniyetStogu = ssyTam(j, "safety_stock"),
                             .fiyatCarpani = carpan.is_null() ? 1.0 : crD(carpan),
                             .aktif = ssy::etkin(azAlan(j, "is_active")),
                             .stokSenkron = ssyBirse(j, "sync_stock"),
                             .stokGonder = ssyBirse(j, "send_stock_to_platform"),
                             .fiyatSenkron = ssyBirse(j, "sync_price"),
                             .saltOkunur = crB(azAlan(j, "salt_okunur")),
                             .basarisiz = crS(durum) == u"failed",
                             .metinler = {}};
    // Order counts here in the same way: nine places, the status in the fifth.
    const Json *const degerler[ssy::PaketEsleme::kMetinSayisi] = {&azAlan(j, "external_product_id"),
                                                                  &azAlan(j, "external_variant_id"),
                                                                  &azAlan(j, "barcode"),
                                                                  &azAlan(j, "sku"),
                                                                  &durum,
                                                                  &azAlan(j, "last_sync_message"),
                                                                  &azAlan(j, "kaynak"),
                                                                  &azAlan(j, "shopier_durum"),
                                                                  &azAlan(j, "shopier_url")};
    l.ekle(k, degerler);
}

} // namespace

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

// What an alert line calls its product: the name cut to 60 characters, else the barcode, else the
// number as in "#42". The result is thus not empty even for an alert that names neither.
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
    // A channel that is not in the table is shown under its own code.
    return kEtiketler.value(kanalKodu, kanalKodu);
}

// The body every copy of a state shares. The indexes are built once the lists are read; the
// columns, counts and suggestions on first use (call_once: a state may be read from a worker).
struct SsyDurum::Ic {
    QList<SsyPazaryeri> pazaryerleri;
    ssy::PaketListe<ssy::PaketUrun> urunler;
    QList<SsyDepoUrunu> depo;
    // The warehouse products as read: numbers, and texts back to back in one buffer, made into
    // the list above once the read is over. Their QStrings made amid the read's short-lived
    // objects each held a page of the allocator that those had left, most of the state's
    // resident size above its records.
    struct DepoHam {
        qint64 id = 0;
        qint64 stok = 0;
        double satisFiyati = 0;
        // Lengths in UTF-8 bytes of name, barcode, sku, warehouse_info and image, in that order.
        // No offsets are kept, so the texts can be taken apart only from the front and in reading
        // order.
        quint32 uzunluk[5] = {};
    };
    std::vector<DepoHam> depoHam;
    std::string depoMetinleri;
    // How long depoMetinleri ran before it was let go: the room the next read takes for its own.
    size_t depoMetinBoyu = 0;
    ssy::PaketListe<ssy::PaketEsleme> eslemeler;
    QList<SsyAlarm> alarmlar;

    // The active mappings by cell: the mappings' numbers grouped by cell in server order, and
    // each cell's run of them.
    std::vector<quint32> hucreEslemeleri;
    // Under (warehouse product, marketplace) stand the start and the length of the cell's run in
    // hucreEslemeleri; a cell without an active mapping has no entry.
    QHash<std::pair<qint64, qint64>, std::pair<quint32, quint32>> hucreler;
    // Goes by the same index as depo.
    QStringList depoAramalari;

    // Mutable because sharers see the body as const. The counts and the suggestions both read
    // sutunlar, so the column flag has to be passed before either of the other two.
    mutable std::once_flag sutunBayragi, ozetBayragi, oneriBayragi;
    mutable QList<SsyPazaryeri> sutunlar;
    mutable SsyOzet ozet;
    mutable std::vector<quint32> oneriler;

    // Texts that recur across the warehouse products (their shelves) are held once.
    void ortaklastir() {
        QSet<QString> ortak;
        for (SsyDepoUrunu &u : depo) {
            if (u.depoBilgisi.isEmpty())
                continue;
            // The first product with a text lends it to the later ones: assigning a QString shares
            // its data, and the product's own copy is freed. 5,000 products on 40 shelves end up
            // holding 40 texts.
            const auto it = ortak.constFind(u.depoBilgisi);
            if (it == ortak.constEnd())
                ortak.insert(u.depoBilgisi);
            else
                u.depoBilgisi = *it;
        }
    }

    void depoOku(const Json &j) {
        DepoHam h{.id = ssyTam(j, "id"),
                  .stok = std::max<qint64>(0, ssy::inN(azAlan(j, "stock_qty")).value_or(0)),
                  .satisFiyati = ssyReel(j, "sale_price")};
        // The order fixes the places in uzunluk, and with them those of eskiler and m in
        // depoyuKur: a key added here needs its place in all of them.
        const char *const anahtarlar[5] = {"name", "barcode", "sku", "warehouse_info", "image"};
        for (int i = 0; i < 5; ++i)
            h.uzunluk[i] = ssy::metinYaz(depoMetinleri, azAlan(j, anahtarlar[i]));
        depoHam.push_back(h);
    }

    // The products made from what was read. A product at the same place under the same id as in
    // the state read before (onceki) takes that state's texts where they are the same: a reload
    // then makes new texts only for what changed, and the unchanged ones stay where they were
    // rather than hundreds of thousands of small blocks being made anew beside the old.
    void depoyuKur(const Ic *onceki) {
        depo.reserve(qsizetype(depoHam.size()));
        size_t konum = 0;
        for (const DepoHam &h : depoHam) {
            // The place of the product now being made, since it is not appended yet. Old and new
            // are compared at the same place only: a product inserted at the front shifts the
            // rest, which then get new texts, slower but with the same result.
            const qsizetype n = depo.size();
            const SsyDepoUrunu *eski =
                onceki && n < onceki->depo.size() && onceki->depo[n].id == h.id ? &onceki->depo[n] : nullptr;
            const QString *const eskiler[5] = {
                eski ? &eski->ad : nullptr, eski ? &eski->barkod : nullptr, eski ? &eski->sku : nullptr,
                eski ? &eski->depoBilgisi : nullptr, eski ? &eski->gorsel : nullptr};
            QString m[5];
            for (int i = 0; i < 5; ++i) {
                const std::string_view v = std::string_view(depoMetinleri).substr(konum, h.uzunluk[i]);
                // Moves on for each text, the empty and the taken-over ones included; one step
                // left out would shift the texts of the products that follow.
                konum += h.uzunluk[i];
                // Compares UTF-8 with UTF-16 directly, so that finding an unchanged text makes no
                // string. The assignment then shares the old state's data, which lives on even
                // after that state is freed.
                if (eskiler[i] &&
                    QAnyStringView::equal(QUtf8StringView(v.data(), qsizetype(v.size())), *eskiler[i]))
                    m[i] = *eskiler[i];
                else
                    m[i] = ssy::metinAc(v);
            }
            depo.append({.id = h.id,
                         .stok = h.stok,
                         .ad = m[0],
                         .barkod = m[1],
                         .sku = m[2],
                         .depoBilgisi = m[3],
                         .gorsel = m[4],
                         .satisFiyati = h.satisFiyati});
        }
        depoMetinBoyu = depoMetinleri.size();
        // Swapped with an empty temporary, because clear() would keep the capacity, and this
        // memory is of no further use to the state.
        std::vector<DepoHam>().swap(depoHam);
        std::string().swap(depoMetinleri);
    }

    // Room for the lists as long as the state read before had them, before the first record.
    void yerAyir(const Ic *onceki) {
        if (!onceki)
            return;
        urunler.yerAyir(onceki->urunler);
        eslemeler.yerAyir(onceki->eslemeler);
        const size_t depoSayisi = size_t(onceki->depo.size());
        // A thirty-second more than last time: after 50,000 products there is room for 51,562, so
        // a few new ones do not make the vector grow and copy itself.
        depoHam.reserve(depoSayisi + depoSayisi / 32);
        depoMetinleri.reserve(onceki->depoMetinBoyu + onceki->depoMetinBoyu / 32);
    }

    // Runs once on a body, after its last record and before the body is shared. depoyuKur has to
    // come before ortaklastir and the search texts, which work on the list it makes; the cells
    // need eslemeler finished. Without a state before, each text is made anew.
    void dizinle(const Ic *onceki = nullptr) {
        urunler.bitir();
        depoyuKur(onceki);
        depo.squeeze();
        eslemeler.bitir();
        ortaklastir();
        std::vector<std::pair<std::pair<qint64, qint64>, quint32>> etkin;
        etkin.reserve(size_t(eslemeler.size()));
        for (qsizetype n = 0; n < eslemeler.size(); ++n)
            if (eslemeler[n].aktif)
                etkin.push_back({{eslemeler[n].depoUrunId, eslemeler[n].pazaryeriId}, quint32(n)});
        // Stable, so that mappings of one cell keep the server's order: the match window takes the
        // first of them as the cell's mapping.
        std::stable_sort(etkin.begin(), etkin.end(),
                         [](const auto &a, const auto &b) { return a.first < b.first; });
        hucreEslemeleri.reserve(etkin.size());
        hucreler.reserve(qsizetype(etkin.size()));
        // After the sort a cell's mappings lie side by side. For the cells (5,1), (5,1), (5,2)
        // this enters (5,1) with start 0 and length 2, and (5,2) with start 2 and length 1.
        for (size_t i = 0; i < etkin.size(); ++i) {
            if (i == 0 || etkin[i].first != etkin[i - 1].first)
                hucreler.insert(etkin[i].first, {quint32(i), 0});
            ++hucreler[etkin[i].first].second;
            hucreEslemeleri.push_back(etkin[i].second);
        }
        depoAramalari.reserve(depo.size());
        for (qsizetype n = 0; n < depo.size(); ++n) {
            const SsyDepoUrunu &u = depo[n];
            // The search text of a product whose texts are those of the state before is that one's.
            if (onceki && n < onceki->depo.size() && n < onceki->depoAramalari.size()) {
                const SsyDepoUrunu &e = onceki->depo[n];
                // Compares the id and exactly the texts that go into the search text below. A
                // field added there has to be added here, or a changed product would keep its old
                // search text. Stock, price and image are left out on purpose: they are not
                // searched.
                if (e.id == u.id && e.ad == u.ad && e.barkod == u.barkod && e.sku == u.sku &&
                    e.depoBilgisi == u.depoBilgisi) {
                    depoAramalari.append(onceki->depoAramalari[n]);
                    continue;
                }
            }
            depoAramalari.append(etAramaMetni(u.ad + u' ' + u.barkod + u' ' + u.sku + u' ' + u.depoBilgisi));
        }
    }

    // Works on sutunlar as it stands and does not build it: SsyDurum::sutunlar() must have run
    // before, or the answer is false for any id.
    bool sutunMu(qint64 pazaryeriId) const {
        for (const SsyPazaryeri &p : sutunlar)
            if (p.id == pazaryeriId)
                return true;
        return false;
    }

    // The mapping under a marketplace product's key, -1 for none.
    qsizetype urunEslemesi(qsizetype urun) const { return eslemeler.bul(urunler.anahtar(urun)); }

    // urunDurumu over the packed records: "review" as 1, "matched" as 2, "unmatched" as 0.
    int urunDurumu(qsizetype urun) const {
        const qsizetype e = urunEslemesi(urun);
        const bool kontrol = urunler[urun].kontrol;
        // A mapping that is switched off counts like no mapping at all, and the product's own flag
        // decides.
        if (e < 0 || !eslemeler[e].aktif)
            return kontrol ? 1 : 0;
        // The same rule as in SsyDurum::urunDurumu, which works on full records; the two must
        // change together, or the counts and the cells would disagree.
        if (eslemeler[e].basarisiz || kontrol)
            return 1;
        return 2;
    }

    qsizetype kayitSayisi() const { return urunler.size() + depo.size() + eslemeler.size(); }
};

namespace {
// The key holds views and no copies, so both arrays must outlive it. The callers pass toUtf8()
// results inside the call to bul, where such temporaries last until the lookup is done.
ssy::PaketAnahtar ssyAnahtari(const QByteArray &urun, const QByteArray &varyant, qint64 pazaryeri) {
    return {pazaryeri, std::string_view(urun.constData(), size_t(urun.size())),
            std::string_view(varyant.constData(), size_t(varyant.size()))};
}
} // namespace

namespace {
const std::shared_ptr<const SsyDurum::Ic> &ssyBosIc() {
    // A default SsyDurum points to this one empty body, so its methods need no test for null and
    // making such a state costs no body of its own.
    static const std::shared_ptr<const SsyDurum::Ic> kBos = std::make_shared<const SsyDurum::Ic>();
    return kBos;
}

// A state of tens of thousands of records takes tens of milliseconds to free: the last copy let
// go on the UI thread frees it on a worker, so no frame waits for it.
void ssyIcBirak(SsyDurum::Ic *ic) {
    // At shutdown there may be no application object; the body is then deleted on the spot, as it
    // is on other threads and for 2000 records or fewer, where the handover is not worth it.
    const QCoreApplication *uygulama = QCoreApplication::instance();
    if (uygulama && QThread::currentThread() == uygulama->thread() && ic->kayitSayisi() > 2000)
        arkaPlanHavuzu()->start([ic] { delete ic; });
    else
        delete ic;
}

std::shared_ptr<SsyDurum::Ic> ssyYeniIc() {
    // Made with new because make_shared takes no deleter, and ssyIcBirak has to run when the last
    // copy goes.
    return std::shared_ptr<SsyDurum::Ic>(new SsyDurum::Ic, &ssyIcBirak);
}

bool ssyJsonTuru(const QByteArray &icerikTuru) {
    // Parameters after the semicolon are cut off: "application/json; charset=utf-8" passes, and so
    // does a type like "application/problem+json".
    const QByteArray tur = icerikTuru.split(';').first().trimmed().toLower();
    return tur == "application/json" || tur == "text/json" || tur.endsWith("+json");
}

// The records of the answer read in one pass go into the state's lists. The long lists keep only
// the fields their readers read (ssyUrunOku, Ic::depoOku, ssyEslemeOku): their keys here.
constexpr std::string_view kSsyUrunAlanlari[] = {"marketplace_id",
                                                 "suggested_warehouse_product_id",
                                                 "sale_price",
                                                 "platform_stock",
                                                 "match_status",
                                                 "external_product_id",
                                                 "external_variant_id",
                                                 "name",
                                                 "barcode",
                                                 "sku",
                                                 "external_sku",
                                                 "erp_barkod"};
// A key that depoOku starts to read has to be added here as well, since the one-pass read leaves
// out the fields not listed; the same holds for the product and mapping lists. SsyDurum::json
// reads from a full tree and would not show the omission.
constexpr std::string_view kSsyDepoAlanlari[] = {"id",      "stock_qty", "sale_price",     "name",
                                                 "barcode", "sku",       "warehouse_info", "image"};
constexpr std::string_view kSsyEslemeAlanlari[] = {"id",
                                                   "marketplace_id",
                                                   "warehouse_product_id",
                                                   "min_stock",
                                                   "safety_stock",
                                                   "price_multiplier",
                                                   "is_active",
                                                   "sync_stock",
                                                   "send_stock_to_platform",
                                                   "sync_price",
                                                   "salt_okunur",
                                                   "last_sync_status",
                                                   "external_product_id",
                                                   "external_variant_id",
                                                   "barcode",
                                                   "sku",
                                                   "last_sync_message",
                                                   "kaynak",
                                                   "shopier_durum",
                                                   "shopier_url"};

// Takes the records of a one-pass read and puts them into the body in the order they come, which
// is the server's order that cells and candidates keep later.
class SsyAlici final : public ssy::OkumaAlicisi {
public:
    explicit SsyAlici(SsyDurum::Ic &ic) : ic_(ic) {}
    void temizle(ssy::Liste l) override {
        switch (l) {
        case ssy::Liste::pazaryeri:
            ic_.pazaryerleri.clear();
            break;
        case ssy::Liste::urun:
            ic_.urunler.temizle();
            break;
        case ssy::Liste::depo:
            // Lengths and texts are emptied together: depoyuKur cuts the texts by these lengths
            // from the front, so a rest in either would misplace what follows.
            ic_.depoHam.clear();
            ic_.depoMetinleri.clear();
            break;
        case ssy::Liste::esleme:
            ic_.eslemeler.temizle();
            break;
        case ssy::Liste::alarm:
            ic_.alarmlar.clear();
            break;
        case ssy::Liste::yok:
            break;
        }
    }
    void kayit(ssy::Liste l, const Json &j) override {
        switch (l) {
        case ssy::Liste::pazaryeri:
            ic_.pazaryerleri.append(SsyPazaryeri::json(j));
            break;
        case ssy::Liste::urun:
            ssyUrunOku(ic_.urunler, j);
            break;
        case ssy::Liste::depo:
            ic_.depoOku(j);
            break;
        case ssy::Liste::esleme:
            ssyEslemeOku(ic_.eslemeler, j);
            break;
        case ssy::Liste::alarm:
            ic_.alarmlar.append(SsyAlarm::json(j));
            break;
        case ssy::Liste::yok:
            break;
        }
    }
    std::span<const std::string_view> alanlar(ssy::Liste l) const override {
        switch (l) {
        case ssy::Liste::urun:
            return kSsyUrunAlanlari;
        case ssy::Liste::depo:
            return kSsyDepoAlanlari;
        case ssy::Liste::esleme:
            return kSsyEslemeAlanlari;
        default:
            return {};
        }
    }

private:
    // The body is referred to, not owned: the caller's shared pointer has to outlive the receiver.
    SsyDurum::Ic &ic_;
};

} // namespace

SsyDurum::SsyDurum() : ic_(ssyBosIc()) {}

SsyDurum::SsyDurum(std::shared_ptr<const Ic> ic) : ic_(std::move(ic)) {}

// Builds a state from a tree that is already parsed. Unlike okunandan it leaves counts and
// suggestions to their first use.
SsyDurum SsyDurum::json(const Json &veri) {
    auto ic = ssyYeniIc();
    ic->pazaryerleri = ssyListe<SsyPazaryeri>(veri, "marketplaces");
    for (const Json &j : crL(azAlan(veri, "marketplace_products")))
        ssyUrunOku(ic->urunler, j);
    for (const Json &j : crL(azAlan(veri, "warehouse_products")))
        ic->depoOku(j);
    for (const Json &j : crL(azAlan(veri, "mappings")))
        ssyEslemeOku(ic->eslemeler, j);
    ic->alarmlar = ssyListe<SsyAlarm>(veri, "stock_sync_alerts");
    ic->dizinle();
    return SsyDurum(std::move(ic));
}

// The answer read into a state: by tekGecisteOku, or, for a text that may go (birakilacak, then the
// text itself), by tekGecisteOkuBirakarak and let go before the indexes are built.
SsyDurum SsyDurum::oku(const QByteArray &icerikTuru, const QByteArray &bayt, QByteArray *birakilacak,
                       Json &zarf, const SsyDurum *onceki) {
    // An answer of another type, or an empty one, is left to httpGovdesiniCoz; the envelope then
    // holds what it made of the body, and the state is empty.
    if (!ssyJsonTuru(icerikTuru) || bayt.trimmed().isEmpty()) {
        zarf = httpGovdesiniCoz(icerikTuru, bayt);
        return SsyDurum();
    }
    auto ic = ssyYeniIc();
    ic->yerAyir(onceki ? onceki->ic_.get() : nullptr);
    SsyAlici alici(*ic);
    Json kalan;
    const bool okundu =
        birakilacak ? ssy::tekGecisteOkuBirakarak(birakilacak->data(),
                                                  birakilacak->data() + birakilacak->size(), alici, kalan)
                    : ssy::tekGecisteOku(bayt.constData(), bayt.constData() + bayt.size(), alici, kalan);
    // The envelope becomes the text itself, so that the caller can still report what came. After
    // the releasing read no more than the first kBirakilmayanBas bytes are taken, as the rest may
    // be gone.
    if (!okundu) {
        zarf =
            QString::fromUtf8(birakilacak ? bayt.left(qsizetype(ssy::kBirakilmayanBas)) : bayt).toStdString();
        return SsyDurum();
    }
    // When yanittan calls this, bayt is the same array as *birakilacak: from here on it is empty
    // too and must not be read.
    if (birakilacak)
        *birakilacak = QByteArray();
    return okunandan(std::move(ic), std::move(kalan), zarf, onceki);
}

SsyDurum SsyDurum::okunandan(std::shared_ptr<Ic> ic, Json kalan, Json &zarf, const SsyDurum *onceki) {
    // Handed over before the test for "data", so that an error answer without it still reaches the
    // caller with its message.
    zarf = std::move(kalan);
    // Without a "data" object the state is empty, as its reader gives it.
    if (!azAlan(zarf, "data").is_object())
        return SsyDurum();
    ic->dizinle(onceki ? onceki->ic_.get() : nullptr);
    SsyDurum durum(std::move(ic));
    // Both results are dropped; the calls are there for their effect. They fill the columns,
    // counts and suggestions on the thread that reads, and the UI thread later finds them ready.
    durum.ozet();
    durum.oneriSayisi();
    return durum;
}

SsyDurum SsyDurum::parcalardan(const QByteArray &icerikTuru, ssy::ParcaKaynagi &kaynak, Json &zarf,
                               const SsyDurum &onceki) {
    // A body that is not JSON is first gathered whole, an empty piece marking its end, and then
    // takes the ordinary way.
    if (!ssyJsonTuru(icerikTuru)) {
        QByteArray bayt;
        for (std::string_view parca = kaynak.sonraki(); !parca.empty(); parca = kaynak.sonraki())
            bayt.append(parca.data(), qsizetype(parca.size()));
        return oku(icerikTuru, bayt, nullptr, zarf, &onceki);
    }
    auto ic = ssyYeniIc();
    // Has to come before the first record, as room reserved once the lists have grown would no
    // longer save the copying.
    ic->yerAyir(onceki.ic_.get());
    SsyAlici alici(*ic);
    Json kalan;
    std::string bas;
    if (!ssy::tekGecisteOkuParcali(kaynak, alici, kalan, bas)) {
        // What an empty answer or one that does not read is, as yanittan gives it.
        const QByteArray metin = QByteArray::fromStdString(bas);
        // Blank or empty gives null; anything else becomes a string made from the part that was
        // kept, so the caller can tell "no answer" from "not readable".
        zarf = metin.trimmed().isEmpty() ? Json(nullptr) : Json(QString::fromUtf8(metin).toStdString());
        return SsyDurum();
    }
    return okunandan(std::move(ic), std::move(kalan), zarf, &onceki);
}

SsyDurum SsyDurum::yanittan(const QByteArray &icerikTuru, const QByteArray &bayt, Json &zarf) {
    return oku(icerikTuru, bayt, nullptr, zarf, nullptr);
}

SsyDurum SsyDurum::yanittan(const QByteArray &icerikTuru, QByteArray &&bayt, Json &zarf,
                            const SsyDurum &onceki) {
    // Moved and not copied: a copy would raise the reference count, and isDetached below would
    // then be false even where the caller had the only one.
    QByteArray metin = std::move(bayt);
    // Shared (or not its own, fromRawData), its pages are not this read's to give back: reaching
    // them would copy it whole first.
    if (!metin.isDetached())
        return oku(icerikTuru, metin, nullptr, zarf, &onceki);
    return oku(icerikTuru, metin, &metin, zarf, &onceki);
}

const QList<SsyPazaryeri> &SsyDurum::pazaryerleri() const {
    return ic_->pazaryerleri;
}
SsyKayitlar<SsyKatalogUrunu> SsyDurum::katalogUrunleri() const {
    // The full records are not stored: a function unpacks the one at a given index. The body goes
    // along as a shared pointer, so the list can outlive the state it came from.
    return {ic_, ic_->urunler.size(), [](const void *ic, qsizetype i) {
                return ssy::urunAc(static_cast<const Ic *>(ic)->urunler, i);
            }};
}
const QList<SsyDepoUrunu> &SsyDurum::depoUrunleri() const {
    return ic_->depo;
}
SsyKayitlar<SsyEsleme> SsyDurum::eslemeler() const {
    return {ic_, ic_->eslemeler.size(), [](const void *ic, qsizetype i) {
                return ssy::eslemeAc(static_cast<const Ic *>(ic)->eslemeler, i);
            }};
}
const QList<SsyAlarm> &SsyDurum::alarmlar() const {
    return ic_->alarmlar;
}

QString SsyDurum::hucreAnahtari(qint64 depoUrunId, qint64 pazaryeriId) {
    return QString::number(depoUrunId) + QStringLiteral("::") + QString::number(pazaryeriId);
}

const QList<SsyPazaryeri> &SsyDurum::sutunlar() const {
    // Leaves out the marketplace coded "other_marketplaces" and orders the rest by siraNo; the
    // stable sort keeps the server's order between equal numbers. call_once makes a second thread
    // wait until the list is complete.
    std::call_once(ic_->sutunBayragi, [ic = ic_.get()] {
        for (const SsyPazaryeri &p : ic->pazaryerleri)
            if (p.kod != u"other_marketplaces")
                ic->sutunlar.append(p);
        std::stable_sort(ic->sutunlar.begin(), ic->sutunlar.end(),
                         [](const SsyPazaryeri &a, const SsyPazaryeri &b) { return a.siraNo < b.siraNo; });
    });
    return ic_->sutunlar;
}

// Active mappings alone, in server order; an unknown cell and an empty one both give an empty
// list. hucreDolu answers the yes or no without unpacking anything.
QList<SsyEsleme> SsyDurum::hucre(qint64 depoUrunId, qint64 pazaryeriId) const {
    QList<SsyEsleme> l;
    const auto it = ic_->hucreler.constFind({depoUrunId, pazaryeriId});
    if (it == ic_->hucreler.constEnd())
        return l;
    l.reserve(it->second);
    for (quint32 i = it->first; i < it->first + it->second; ++i)
        l.append(ssy::eslemeAc(ic_->eslemeler, ic_->hucreEslemeleri[i]));
    return l;
}

bool SsyDurum::hucreDolu(qint64 depoUrunId, qint64 pazaryeriId) const {
    return ic_->hucreler.contains({depoUrunId, pazaryeriId});
}

std::optional<SsyKatalogUrunu> SsyDurum::katalogUrunu(const SsyEsleme &e) const {
    const qsizetype i =
        ic_->urunler.bul(ssyAnahtari(e.disUrunId.toUtf8(), e.disVaryantId.toUtf8(), e.pazaryeriId));
    if (i < 0)
        return std::nullopt;
    return ssy::urunAc(ic_->urunler, i);
}

// The reverse of katalogUrunu, over the same three-part key. It also returns a mapping that is
// switched off, so a caller who cares has to look at aktif.
std::optional<SsyEsleme> SsyDurum::urunEslemesi(const SsyKatalogUrunu &u) const {
    const qsizetype i =
        ic_->eslemeler.bul(ssyAnahtari(u.disUrunId.toUtf8(), u.disVaryantId.toUtf8(), u.pazaryeriId));
    if (i < 0)
        return std::nullopt;
    return ssy::eslemeAc(ic_->eslemeler, i);
}

// A pointer into the shared body, good as long as a copy of this state lives. It searches from the
// front, so a loop over many ids would go through the list again for each.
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

QList<SsyKatalogUrunu> SsyDurum::pazaryeriUrunleri(qint64 pazaryeriId) const {
    QList<SsyKatalogUrunu> l;
    // The marketplace is tested on the packed record, so only the products that match are
    // unpacked.
    for (qsizetype i = 0; i < ic_->urunler.size(); ++i)
        if (ic_->urunler[i].pazaryeriId == pazaryeriId)
            l.append(ssy::urunAc(ic_->urunler, i));
    return l;
}

QString SsyDurum::urunDurumu(const SsyKatalogUrunu &u) const {
    const std::optional<SsyEsleme> e = urunEslemesi(u);
    // With no active mapping the product's own flag decides between "review" and "unmatched".
    if (!e || !e->aktif)
        return u.kontrol() ? QStringLiteral("review") : QStringLiteral("unmatched");
    if (e->sonSenkronDurumu == u"failed" || u.kontrol())
        return QStringLiteral("review");
    return QStringLiteral("matched");
}

// The first case that fits wins, so the order of the tests is the rule itself: Shopier, sent and
// not listed yet, failed, the product's own state, its stock, and last the mapping's sync status.
// u may be null when the catalogue does not list the product.
SsyHucreDurumu SsyDurum::hucreDurumu(const SsyEsleme &e, const SsyKatalogUrunu *u, qint64 depoStok) const {
    const auto h = [](const char *etiket, const char *ton, const char *tur) {
        return SsyHucreDurumu{QString::fromUtf8(etiket), QString::fromLatin1(ton), QString::fromLatin1(tur)};
    };
    // Shopier mappings go by their own status word alone; stock is not compared for them. A word
    // not listed here reads as waiting.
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
    // Comes before the test for a failure: a product that was sent and is not in the catalogue yet
    // shows as sent, whatever its last sync status says.
    if (e.gonderimBekliyor() && !u)
        return h("Gönderildi", "sent", "sent");
    if (e.sonSenkronDurumu == u"failed")
        return h("Kontrol", "danger", "review");
    if (u) {
        if (urunDurumu(*u) == u"review")
            return h("Kontrol", "danger", "review");
        // An unknown platform stock counts as 0 and gives "Stok yok". So does 0 against a
        // warehouse stock of 0, since this is tested before the two are compared.
        const qint64 platform = u->platformStok.value_or(0);
        if (platform == 0)
            return h("Stok yok", "danger", "stokyok");
        // 9 on the platform against 12 in the warehouse shows the difference, even if the last
        // sync was reported a success.
        if (platform != depoStok)
            return h("Fark var", "warn", "mapped");
    }
    if (e.sonSenkronDurumu == u"success")
        return h("Senkron", "ok", "mapped");
    return h("Bekliyor", "pending", "mapped");
}

const SsyOzet &SsyDurum::ozet() const {
    // Builds the columns first, because sutunMu inside the block reads them as they are. The
    // result is thrown away.
    sutunlar();
    std::call_once(ic_->ozetBayragi, [ic = ic_.get()] {
        SsyOzet o;
        // Products of a marketplace that is not a column are left out, so the total fits what the
        // matrix shows.
        for (qsizetype i = 0; i < ic->urunler.size(); ++i)
            if (ic->sutunMu(ic->urunler[i].pazaryeriId)) {
                ++o.toplam;
                if (ic->urunDurumu(i) == 1)
                    ++o.kontrol;
            }
        // Every key with a mapping once: the mapping its key leads to.
        for (qsizetype i = 0; i < ic->eslemeler.size(); ++i)
            if (ic->sutunMu(ic->eslemeler[i].pazaryeriId) && ic->eslemeler.kazanan(i))
                ++o.eslesmis;
        // eslesmis counts mapping keys, among them those of products the catalogue does not list,
        // so it can pass the total: 8 products and 9 keys give 0 and not -1.
        o.eslesmemis = std::max<qint64>(0, o.toplam - o.eslesmis);
        // These go over active mappings whatever their marketplace. A failed mapping raises
        // kontrol here, and its listed product has raised it above: the number counts records to
        // look at, so such a pair makes 2.
        for (qsizetype i = 0; i < ic->eslemeler.size(); ++i) {
            const ssy::PaketEsleme &e = ic->eslemeler[i];
            if (!e.aktif)
                continue;
            o.stokSenkron += e.stokSenkron ? 1 : 0;
            o.fiyatSenkron += e.fiyatSenkron ? 1 : 0;
            o.kontrol += e.basarisiz ? 1 : 0;
        }
        ic->ozet = o;
    });
    return ic_->ozet;
}

namespace {
const std::vector<quint32> &ssyOneriler(const SsyDurum &d, const SsyDurum::Ic *ic) {
    d.sutunlar();
    std::call_once(ic->oneriBayragi, [ic] {
        for (qsizetype i = 0; i < ic->urunler.size(); ++i) {
            const ssy::PaketUrun &u = ic->urunler[i];
            // A suggestion is for a product with no mapping at all: one that is switched off rules
            // it out as well. What is stored is the product's index, from which oneriAdaylari
            // unpacks the record.
            if (u.onerilenDepoUrunId > 0 && ic->sutunMu(u.pazaryeriId) && ic->urunEslemesi(i) < 0)
                ic->oneriler.push_back(quint32(i));
        }
    });
    return ic->oneriler;
}
} // namespace

QList<SsyKatalogUrunu> SsyDurum::oneriAdaylari() const {
    QList<SsyKatalogUrunu> l;
    const std::vector<quint32> &oneriler = ssyOneriler(*this, ic_.get());
    l.reserve(qsizetype(oneriler.size()));
    for (quint32 i : oneriler)
        l.append(ssy::urunAc(ic_->urunler, i));
    return l;
}

// Takes the length of the index list, so a badge with the number costs no unpacked records.
qsizetype SsyDurum::oneriSayisi() const {
    return qsizetype(ssyOneriler(*this, ic_.get()).size());
}

const QStringList &SsyDurum::depoAramaMetinleri() const {
    return ic_->depoAramalari;
}

SsySenkronRaporu SsySenkronRaporu::json(const QString &mesaj, const Json &veriGelen) {
    Json veri = azM(veriGelen);
    // The report stands either directly in the data or one level down under "genel"; the inner one
    // is tried when neither "details" nor "stats" is at the top.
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
    // Failed 0, skipped 1, success 2, anything else 3. The card shows the first 80 rows, so what
    // needs attention has to come first; the stable sort keeps the server's order within a group.
    const auto derece = [](const SsySenkronSatiri &s) {
        return s.durum == u"failed" ? 0 : s.durum == u"skipped" ? 1 : s.durum == u"success" ? 2 : 3;
    };
    std::stable_sort(
        r.satirlar.begin(), r.satirlar.end(),
        [&](const SsySenkronSatiri &a, const SsySenkronSatiri &b) { return derece(a) < derece(b); });
    // Without a total from the server the number of rows stands in for it; the other counts fall
    // back to what ssyTam gives for a missing field.
    r.toplam = stats.contains("total") ? ssyTam(stats, "total") : r.satirlar.size();
    r.basarili = ssyTam(stats, "success");
    r.hatali = ssyTam(stats, "failed");
    r.atlanan = ssyTam(stats, "skipped");
    r.desteklenmeyen = ssyTam(stats, "unsupported");
    return r;
}

// The client.

SsyIstemci::SsyIstemci(Kapsayici &oturum) : SsyIstemci(ssIstemciProvider(oturum).aktarim()) {}

// Keeps a pointer, not a copy: the transport has to outlive the client.
SsyIstemci::SsyIstemci(const EtAktarim &aktarim) : aktarim_(&aktarim) {}

QString SsyIstemci::reel(double x) {
    return crMetin(Json(x));
}

namespace {
// The states are read on a thread of their own, always the same one. The allocator gives every
// thread that allocates an arena of its own: read on whichever of the shared pool's threads was
// free, the states spread their pages over several arenas, each keeping some of them resident.
QThreadPool *ssyOkumaHavuzu() {
    // Destroyed after main returns, once its last read is done.
    static QThreadPool havuz;
    // The static's initialiser runs once even if two threads arrive together. One thread at most
    // means that reads run one after another, and an expiry of -1 keeps that thread alive while
    // idle, so its arena is used again.
    static const bool kuruldu = [] {
        havuz.setMaxThreadCount(1);
        havuz.setExpiryTimeout(-1);
        return true;
    }();
    Q_UNUSED(kuruldu);
    return &havuz;
}

// The network thread's buffers of the answer, freed as the screen took them, stay resident in
// that thread's arena until the allocator is told to give them back: given back before a state is
// built beside them, or a reload's peak held them too.
void ssyBosunuGeriVer() {
#ifdef __GLIBC__
    // A glibc call, hence the guard; elsewhere the function does nothing.
    malloc_trim(0);
#endif
}

// Envelope and state travel together: whether the answer is accepted is decided later, back in
// durum, and that needs the envelope.
struct SsyOkunan {
    Json zarf;
    SsyDurum durum;
};
} // namespace

QCoro::Task<SsyDurum> SsyIstemci::durum() const {
    // The answer runs to tens of megabytes with 50,000 products: it is read into the state on a
    // worker piece by piece as it comes, the UI thread meanwhile painting on, and the state before
    // stays on screen until the new one is out.
    const auto akis = std::make_shared<SsyAkis>();
    // However this call ends (an error, or its task dropped while it waits), the read is told so:
    // left waiting, it would hold the reading thread for good.
    const std::unique_ptr<SsyAkis, void (*)(SsyAkis *)> bitiren(akis.get(), [](SsyAkis *a) { a->bitir({}); });
    // Members are copied into locals before the first wait, here and with aktarim below, so the
    // rest of the coroutine does not go through the client. The weak pointer sits in a shared one
    // so that the result can still be noted after the wait.
    const std::shared_ptr<std::weak_ptr<const SsyDurum::Ic>> sonOkunan = sonOkunan_;
    SsyDurum onceki;
    // The client does not keep the last state alive. If the screen has let it go, lock() gives
    // null and the read starts from an empty state, with nothing to take over.
    if (std::shared_ptr<const SsyDurum::Ic> ic = sonOkunan->lock())
        onceki = SsyDurum(std::move(ic));
    // Started before the request goes out, so that the reader is there when the first piece comes
    // and reading runs alongside the download.
    QFuture<SsyOkunan> is = QtConcurrent::run(ssyOkumaHavuzu(), [akis, onceki = std::move(onceki)]() mutable {
        ssyBosunuGeriVer();
        SsyOkunan o;
        o.durum = SsyDurum::parcalardan(akis->tur(), *akis, o.zarf, onceki);
        akis->kapat();
        // Let go here, not when the pool deletes the task after the result is out: holding the
        // last hold on it then, this thread would free the old state while the next read
        // waits, unseen by the screen that let it go.
        onceki = SsyDurum();
        return o;
    });
    const ModulIstegi istek{.yol = QStringLiteral("/eticaret/ssy"),
                            .sureler = {.alim = std::chrono::seconds(120)},
                            .yanitTuru = HttpYanitTuru::bayt,
                            .govdeAkisi = akis};
    const EtAktarim *aktarim = aktarim_;
    // A copy is sent, because the request itself is needed again below if the answer is refused.
    ModulIstegi giden = istek;
    HttpYanit y = co_await aktarim->hamIstek(std::move(giden));
    // Must come before the wait on is: the reader ends once it is told that the answer is over,
    // and waiting for it first would not return.
    akis->bitir(y.baslik("content-type"));
    SsyOkunan okunan = co_await is;
    *sonOkunan = okunan.durum.ic_;
    // The body went to the reader as a stream, so for a refusal the envelope is put back as the
    // body, where reddet finds what the server said.
    if (!etZarfKabul(y.durum, okunan.zarf)) {
        y.govde = std::move(okunan.zarf);
        aktarim->reddet(y, istek);
    }
    co_return std::move(okunan.durum);
}

// The arguments come by value and are moved on: they live in the coroutine's frame, whatever the
// caller does with its own while the request runs.
QCoro::Task<Json> SsyIstemci::_form(QString yol, Form form, QString kimlik, int saniye) const {
    ModulIstegi istek{.yontem = QByteArrayLiteral("POST"),
                      .yol = std::move(yol),
                      .govde = HttpForm{std::move(form)},
                      .kimlik = std::move(kimlik),
                      .sureler = {.alim = std::chrono::seconds(saniye)}};
    co_return co_await aktarim_->zarf(std::move(istek));
}

QCoro::Task<Json> SsyIstemci::formGonder(QString yol, Form form, QString kimlik) const {
    // A stock sync run is given 360 seconds, other forms 90. It is worked out ahead of the next
    // line, which moves yol away.
    const int saniye = yol.endsWith(QLatin1String("/stok-senkron")) ? 360 : 90;
    co_return co_await _form(std::move(yol), std::move(form), std::move(kimlik), saniye);
}

namespace {
// The server's own message goes first; the fixed text steps in when there is none, so a saved
// change is confirmed in words either way.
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
    // The mapping that is being replaced, or null for a first link. Its minimum, safety stock and
    // multiplier are sent again; without it they go as 0, 0 and 1.0.
    const SsyEsleme *m = sc.mevcut ? &*sc.mevcut : nullptr;
    // sku and external_sku stand in for each other: with sku empty and disSku "A1" both fields
    // carry "A1". Sending stock goes as 1 only while syncing is on too, and the price switches go
    // as 0.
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

// Names the cell by its warehouse product and marketplace, with mapping number 0 and empty product
// ids: what is to be unlinked is the cell, not one mapping in it.
SsyIstemci::Form SsyIstemci::kaldirFormu(qint64 depoUrunId, qint64 pazaryeriId) {
    return {{QStringLiteral("mapping_id"), QStringLiteral("0")},
            {QStringLiteral("marketplace_id"), ssySayi(pazaryeriId)},
            {QStringLiteral("warehouse_product_id"), ssySayi(depoUrunId)},
            {QStringLiteral("external_product_id"), QString()},
            {QStringLiteral("external_variant_id"), QString()}};
}

namespace {
// The four fields by which a price change and a stock change name their mapping; kept in one place
// so that both forms name it alike.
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

// The form is made before the first wait from arguments held by value, so a reload of the state
// meanwhile cannot change what is sent.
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

// Carries no fields. Where the other calls return a message, this one makes the report from the
// answer's data, with the message inside it.
QCoro::Task<SsySenkronRaporu> SsyIstemci::stokSenkron(QString kimlik) const {
    Form bos;
    const Json zarf =
        co_await formGonder(QStringLiteral("/eticaret/ssy/stok-senkron"), std::move(bos), std::move(kimlik));
    co_return SsySenkronRaporu::json(crS(azAlan(zarf, "message")), azM(azAlan(zarf, "data")));
}

SsyIstemci &ssyIstemciProvider(Kapsayici &oturum) {
    return oturum.al<SsyIstemci>();
}

// The client is looked up once and held by reference, so it has to live as long as this provider.
// The family's number is left aside: whichever is asked for, the same request is made.
SsyDurumSaglayici::SsyDurumSaglayici(Kapsayici &oturum)
    : SaglayiciAilesi([&c = ssyIstemciProvider(oturum)](int) { return c.durum(); }, etYenidenDene) {}
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(SsyDurumSaglayici, ssyDurumProvider)

} // namespace tarvix
