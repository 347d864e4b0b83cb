// The quote list's two reads of the stand-in: a page of the documents and a revision chain.
#include "demo_sunucu/moduller/teklif/teklif_ic.h"

#include <QDate>

#include <algorithm>
#include <numeric>
#include <string_view>
#include <unordered_map>

namespace tarvix::demo::teklif {

namespace {

// The text field of a record, read in place (empty when it is missing or not a text).
const std::string &yazi(const Json &b, const char *ad) {
    // The shared empty string lets a missing field come back by reference. dizinle keeps the
    // address of the returned text while it sorts, so this must stay static and not become a
    // local.
    static const std::string bos;
    const auto it = b.find(ad);
    return it != b.end() && it->is_string() ? it->get_ref<const std::string &>() : bos;
}

// The index texts and the search term both pass through this folding, so listeSayfasi can match
// them with a plain contains.
QString katla(const std::string &s) {
    return QString::fromStdString(s).toCaseFolded();
}

// A missing or unreadable number reads as 0. For the callers, 0 means no filter for cari_id and
// hazirlayan_id, the default of 50 for boyut and the first page for sayfa.
qint64 sayiOku(const QUrlQuery &q, const char *ad) {
    bool ok = false;
    const qint64 v = q.queryItemValue(QString::fromLatin1(ad), QUrl::FullyDecoded).trimmed().toLongLong(&ok);
    return ok ? v : 0;
}

QString metin(const QUrlQuery &q, const char *ad) {
    return q.queryItemValue(QString::fromLatin1(ad), QUrl::FullyDecoded).trimmed();
}

// One entry per currency, taken from the "para" part of hesapla. A document with no entry in
// d.kalemler gets an empty object.
Json toplamlar(const Durum &d, qint64 id) {
    const auto it = d.kalemler.find(id);
    if (it == d.kalemler.end())
        return Json::object();
    Json sonuc = Json::object();
    // paralar is a named value because items() only refers to the object it walks, which has to
    // outlive the loop.
    const Json paralar = hesapla(it->second).value("para", Json::object());
    for (const auto &[para, t] : paralar.items())
        sonuc[para] = {
            {"net", t.value("net", 0.0)}, {"kdv", t.value("kdv", 0.0)}, {"toplam", t.value("toplam", 0.0)}};
    return sonuc;
}

bool gonderildi(const std::string &kod) {
    return kod == "gonderildi" || kod == "goruntulendi" || kod == "revizyon" || kod == "reddedildi";
}

// Builds one row from the full document, not from the index, so listeSayfasi calls it just for the
// rows of the requested page. A preparer who matches no user gets hazirlayan_id 0.
Json satir(const Durum &d, const Json &b, const QHash<QString, qint64> &kullanicilar) {
    const qint64 id = b.value("id", 0);
    const std::string kod = b.value("durum_kod", "hazirlik");
    Json s{{"id", id},
           {"revizyon", b.value("revizyon_no", 0)},
           {"no", b.value("teklif_no", "")},
           {"baslik", b.value("baslik", "")},
           {"unvan", b.value("unvan", "")},
           {"hazirlayan", b.value("hazirlayan", "")},
           {"hazirlayan_id", kullanicilar.value(QString::fromStdString(b.value("hazirlayan", "")), 0)},
           {"durum_kod", kod},
           {"belge_turu", b.value("belge_turu", "urun_teklifi")},
           {"tarih", b.value("olusturma_tarihi", "").substr(0, 10)},
           {"gonderim_tarih", gonderildi(kod) ? b.value("guncelleme_tarihi", "") : ""},
           {"gecerlilik_bitis", b.value("gecerlilik_tarihi", "").substr(0, 10)},
           {"ic_not", b.value("ic_not", "")},
           {"kilit", b.value("kilit", false)},
           {"silindi", b.value("silindi", false)},
           {"toplamlar", toplamlar(d, id)}};
    // A row carries either its invoice or the flag that one can be created, not both. The flag is
    // true for a won quote alone.
    if (b.contains("fatura"))
        s["fatura"] = b["fatura"];
    else
        s["fatura_olustur"] = kod == "kazanildi";
    return s;
}

// Rebuilds the index when the version or the document count has changed, and otherwise returns it
// as it is. The records hold pointers into d.belgeler, and the count misses an edit in place or
// one document swapped for another, so such writes must change d.listeSurumu.
const Durum::ListeDizini &dizinle(Durum &d) {
    Durum::ListeDizini &z = d.listeDizini;
    if (z.surum == d.listeSurumu && z.adet == d.belgeler.size())
        return z;
    z.kayitlar.clear();
    z.kayitlar.reserve(d.belgeler.size());
    // The records keep just the day, ten characters, while the order needs the whole timestamp.
    // These pointers share their positions with z.kayitlar and are needed only until the sort is
    // done.
    std::vector<const std::string *> tarihler;
    tarihler.reserve(d.belgeler.size());
    for (const auto &[id, b] : d.belgeler) {
        const std::string &tarih = yazi(b, "olusturma_tarihi");
        const auto kod = b.find("durum_kod");
        tarihler.push_back(&tarih);
        z.kayitlar.push_back(
            {&b,
             b.value("id", qint64(0)),
             b.value("cari_id", qint64(0)),
             yazi(b, "belge_turu") == "sozlesme",
             b.value("silindi", false),
             yazi(b, "hazirlayan"),
             tarih.substr(0, 10),
             kod != b.end() && kod->is_string() ? kod->get_ref<const std::string &>()
                                                : std::string("hazirlik"),
             {katla(yazi(b, "teklif_no")), katla(yazi(b, "baslik")), katla(yazi(b, "unvan"))}});
    }
    // yeniden holds positions, not records: kayitlar stays in the order of d.belgeler and the
    // newest-first order is a separate permutation of 0 to n-1.
    z.yeniden.resize(z.kayitlar.size());
    std::iota(z.yeniden.begin(), z.yeniden.end(), 0u);
    // Dates are compared as text, later ones first. With equal timestamps the higher id wins, so 9
    // comes before 7.
    std::stable_sort(z.yeniden.begin(), z.yeniden.end(), [&](quint32 a, quint32 b) {
        const std::string &ta = *tarihler[a], &tb = *tarihler[b];
        return ta != tb ? ta > tb : z.kayitlar[a].id > z.kayitlar[b].id;
    });
    // The stamp is written after the rebuild and is what the check at the top compares on the next
    // request.
    z.surum = d.listeSurumu;
    z.adet = d.belgeler.size();
    return z;
}

} // namespace

// Filters in record order, then collects the matches in newest-first order and cuts out one page.
// The order of the filters decides what the counters and the preparer list cover.
Json listeSayfasi(Durum &d, const QUrlQuery &q, const Json &kullanicilarBelgesi, Json izinler) {
    QHash<QString, qint64> kullanicilar;
    // Documents store the preparer's name, not an id, so users are looked up by name. If two users
    // share a name, the later one replaces the earlier.
    for (const Json &k : kullanicilarBelgesi)
        if (k.is_object())
            kullanicilar.insert(QString::fromStdString(k.value("name", "")), k.value("id", 0));
    const bool sozlesme = metin(q, "tur") == u"sozlesme";
    const std::string durum = metin(q, "durum_kod").toStdString();
    const QString ara = metin(q, "q").toCaseFolded();
    const qint64 cari = sayiOku(q, "cari_id");
    const qint64 hazirlayan = sayiOku(q, "hazirlayan_id");
    const std::string bas = metin(q, "bas").toStdString(), bit = metin(q, "bit").toStdString();
    const bool silinen = metin(q, "silinen") == u"1";
    int boyut = int(sayiOku(q, "boyut"));
    // Only 25, 50 and 100 are possible; boyut=30, for example, gives 50.
    if (boyut != 25 && boyut != 100)
        boyut = 50;
    const int sayfa = int(std::max<qint64>(1, sayiOku(q, "sayfa")));

    // The documents' fields read once into the index, and again after a write; a request then
    // walks the compact records, so 20,000 quotes answer in a few milliseconds.
    const Durum::ListeDizini &dizin = dizinle(d);
    // One mark per record position, so that the second walk through yeniden can pick the matches
    // without sorting them again.
    std::vector<char> uyan(dizin.kayitlar.size(), 0);
    Json sayac = Json::object(); // few codes, in the order they first come
    Json hazirlayanlar = Json::array();
    std::unordered_map<std::string, qint64> hazirlayanIdleri; // every name seen, 0 for no user
    for (size_t yer = 0; yer < dizin.kayitlar.size(); ++yer) {
        const Durum::ListeKaydi &k = dizin.kayitlar[yer];
        if (k.sozlesme != sozlesme || k.silindi != silinen)
            continue;
        // Preparers are gathered before the customer, preparer, date and text filters, so choosing
        // one does not shrink the list of choices. Each name is looked up once, and names without
        // a user are not offered.
        auto hid = hazirlayanIdleri.find(k.hazirlayan);
        if (hid == hazirlayanIdleri.end()) {
            hid = hazirlayanIdleri
                      .emplace(k.hazirlayan, kullanicilar.value(QString::fromStdString(k.hazirlayan), 0))
                      .first;
            if (!k.hazirlayan.empty() && hid->second > 0)
                hazirlayanlar.push_back({{"id", hid->second}, {"ad", k.hazirlayan}});
        }
        if (cari > 0 && k.cariId != cari)
            continue;
        if (hazirlayan > 0 && hid->second != hazirlayan)
            continue;
        // Both ends are inclusive. Text comparison works because gun is cut to its first ten
        // characters, so a quote made late on the last day still falls inside.
        if ((!bas.empty() && k.gun < bas) || (!bit.empty() && k.gun > bit))
            continue;
        if (!ara.isEmpty() &&
            std::none_of(k.aranan.begin(), k.aranan.end(), [&](const QString &m) { return m.contains(ara); }))
            continue;
        // Counted before the status filter: with 3 quotes in preparation and 2 sent, asking for
        // the sent ones gives toplam 2 while sayac still shows both figures. A new code starts as
        // null and becomes 1.
        Json &adet = sayac[k.durumKod];
        adet = adet.is_number() ? adet.get<int>() + 1 : 1;
        if (!durum.empty() && k.durumKod != durum)
            continue;
        uyan[yer] = 1;
    }
    std::vector<const Json *> bulunan;
    for (const quint32 yer : dizin.yeniden)
        if (uyan[yer])
            bulunan.push_back(dizin.kayitlar[yer].belge);
    Json items = Json::array();
    // Page 3 of 25 starts at index 50 and ends at 74. A page past the end returns no items but
    // still reports the full toplam.
    const size_t bas0 = size_t(sayfa - 1) * size_t(boyut);
    for (size_t i = bas0; i < bulunan.size() && i < bas0 + size_t(boyut); ++i)
        items.push_back(satir(d, *bulunan[i], kullanicilar));
    return {{"items", items},
            {"toplam", bulunan.size()},
            {"sayfa", sayfa},
            {"boyut", boyut},
            {"sayac", sayac},
            {"hazirlayanlar", hazirlayanlar},
            {"izinler", std::move(izinler)}};
}

// Returns null for an unknown id. Otherwise it lists the documents sharing the root, deleted ones
// included with their flag, and marks the requested one as aktif.
Json revizyonZinciri(Durum &d, qint64 id) {
    const auto it = d.belgeler.find(id);
    if (it == d.belgeler.end())
        return nullptr;
    // A document without kok_id counts as its own root, so a quote that was never revised forms a
    // chain of one.
    const qint64 kok = it->second.value("kok_id", id);
    std::vector<const Json *> zincir;
    for (const auto &[bid, b] : d.belgeler)
        if (b.value("kok_id", bid) == kok || bid == kok)
            zincir.push_back(&b);
    // Ordered by revision number; the stable sort keeps equal numbers in the order of d.belgeler.
    std::stable_sort(zincir.begin(), zincir.end(), [](const Json *a, const Json *b) {
        return a->value("revizyon_no", 0) < b->value("revizyon_no", 0);
    });
    Json l = Json::array();
    for (const Json *b : zincir)
        l.push_back({{"id", b->value("id", 0)},
                     {"revizyon_no", b->value("revizyon_no", 0)},
                     {"teklif_no", b->value("teklif_no", "")},
                     {"durum_kod", b->value("durum_kod", "hazirlik")},
                     {"tarih", b->value("olusturma_tarihi", "")},
                     {"kilit", b->value("kilit", false)},
                     {"aktif", b->value("id", 0) == id},
                     {"silindi", b->value("silindi", false)},
                     {"toplamlar", toplamlar(d, b->value("id", 0))}});
    return {{"zincir", l}};
}

} // namespace tarvix::demo::teklif
