// The global search of the top bar over the demo accounts, invoices and marketplace orders
// (veri/cariler.json, veri/faturalar.json, veri/siparisler.json).
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/moduller/arama_katlama.h"
#include "demo_sunucu/moduller/moduller.h"

#include <QLocale>

namespace tarvix::demo::arama {

namespace {

// Caps each group on its own, so one answer carries at most 15 hits over the three groups.
constexpr int kGrupBasina = 5;

// A missing key or a value that isn't a string gives empty text, so an incomplete record still
// takes part in the search. The record itself must be a JSON object.
QString metin(const Json &kayit, const char *anahtar) {
    const Json deger = kayit.value(anahtar, Json());
    return deger.is_string() ? jsonMetni(deger) : QString();
}

// A missing or non-numeric amount counts as 0 and is shown as "0,00 ₺".
double sayi(const Json &kayit, const char *anahtar) {
    const Json deger = kayit.value(anahtar, Json());
    return deger.is_number() ? deger.get<double>() : 0.0;
}

// Only a JSON integer counts: an id stored as the text "12" gives 0, and the hit's link then ends
// in "id=0".
qint64 kimlik(const Json &kayit) {
    const Json deger = kayit.value("id", Json());
    return deger.is_number_integer() ? deger.get<qint64>() : 0;
}

// The Turkish locale groups with dots and puts a comma before the decimals: 1234.5 becomes
// "1.234,50 ₺".
QString tutar(double x) {
    return QLocale(QLocale::Turkish, QLocale::Turkey).toString(x, 'f', 2) + QStringLiteral(" ₺");
}

const Json *cari(const DemoVeri &veri, const Json &id) {
    return veri.kayit(QStringLiteral("cariler"), id);
}

// Hits keep the document's order, without ranking: the scan stops at the fifth match.
Json cariler(const DemoVeri &veri, const QString &q) {
    Json items = Json::array();
    const Json &liste = veri.belge(QStringLiteral("cariler"));
    if (!liste.is_array())
        return items;
    for (const Json &k : liste) {
        // The words of a query may come from different fields, such as one from the title and one
        // from the city. The blanks between the fields keep a word from matching across a
        // boundary.
        if (!eslesir(metin(k, "unvan") + u' ' + metin(k, "cari_kodu") + u' ' + metin(k, "sehir"), q))
            continue;
        // Any other type, a missing one included, gets the customer badge.
        const bool tedarikci = metin(k, "cari_tipi") == u"tedarikci";
        items.push_back(
            {{"title", std8(metin(k, "unvan"))},
             {"sub", std8(metin(k, "sehir") + QStringLiteral(" · Bakiye ") + tutar(sayi(k, "bakiye")))},
             {"badge", tedarikci ? "Tedarikçi" : "Müşteri"},
             {"url", std8(QStringLiteral("/musteriler/detay?id=%1").arg(kimlik(k)))}});
        if (int(items.size()) >= kGrupBasina)
            break;
    }
    return items;
}

Json faturalar(const DemoVeri &veri, const QString &q) {
    Json items = Json::array();
    // The invoice module's records when it serves them (they keep the company list's keys), so a
    // hit opens an invoice the module has.
    const QString ad = veri.belgeVar(QStringLiteral("fatura/faturalar")) ? QStringLiteral("fatura/faturalar")
                                                                         : QStringLiteral("faturalar");
    const Json &liste = veri.belge(ad);
    if (!liste.is_array())
        return items;
    for (const Json &f : liste) {
        // The invoice holds only the account's id, so the name is looked up for each invoice
        // before matching. If no account is found, the name stays empty and the invoice can still
        // be found by its number.
        const Json *sahibi = cari(veri, f.value("cari_id", Json()));
        const QString unvan = sahibi ? metin(*sahibi, "unvan") : QString();
        if (!eslesir(metin(f, "no") + u' ' + unvan, q))
            continue;
        items.push_back({{"title", std8(metin(f, "no"))},
                         {"sub", std8(unvan + QStringLiteral(" · ") + tutar(sayi(f, "tutar")))},
                         {"badge", metin(f, "tur") == u"alis" ? "Alış" : "Satış"},
                         {"url", std8(QStringLiteral("/faturalar/detay?id=%1").arg(kimlik(f)))}});
        if (int(items.size()) >= kGrupBasina)
            break;
    }
    return items;
}

// Unlike the other two groups, the link comes ready from the record, and the badge is the stored
// status text as it stands.
Json siparisler(const DemoVeri &veri, const QString &q) {
    Json items = Json::array();
    const Json &liste = veri.belge(QStringLiteral("siparisler"));
    if (!liste.is_array())
        return items;
    for (const Json &s : liste) {
        if (!eslesir(metin(s, "siparis_no") + u' ' + metin(s, "musteri"), q))
            continue;
        items.push_back({{"title", std8(metin(s, "siparis_no"))},
                         {"sub", std8(metin(s, "musteri") + QStringLiteral(" · ") + tutar(sayi(s, "tutar")))},
                         {"badge", std8(metin(s, "durum"))},
                         {"kanal", std8(metin(s, "kanal"))},
                         {"url", std8(metin(s, "url"))}});
        if (int(items.size()) >= kGrupBasina)
            break;
    }
    return items;
}

} // namespace

void kaydet(DemoSunucu &sunucu) {
    // The handler keeps a reference to the server, which must outlive the route.
    sunucu.yol("GET", "/arama", [&sunucu](const DemoIstek &istek) {
        const QString q = istek.sorguDegeri(QStringLiteral("q")).trimmed();
        Json gruplar = Json::array();
        // Counted after trimming, so " a " is too short. A short query is no error: it succeeds
        // with an empty "gruplar".
        if (q.size() >= 2) {
            const DemoVeri &veri = sunucu.veri();
            // The order here is the order of the groups in the answer; those without a hit are
            // left out below.
            const std::pair<const char *, Json> bulunan[] = {
                {"cari", cariler(veri, q)}, {"fatura", faturalar(veri, q)}, {"siparis", siparisler(veri, q)}};
            for (const auto &[anahtar, items] : bulunan)
                if (!items.empty())
                    gruplar.push_back({{"key", anahtar}, {"items", items}});
        }
        return zarfBasari({{"q", std8(q)}, {"gruplar", gruplar}});
    });
}

} // namespace tarvix::demo::arama
