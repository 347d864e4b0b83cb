/*
 * Reads the JSON of the label endpoints into plain records, accepting several key names and value
 * shapes, and derives from them the lists and texts to show. ManuelBaskiIsi::json does the largest
 * part: it groups labels into orders, then reads shortfalls, print counts and leases; birlestir
 * joins the jobs of several pieces into one. The text "kanal|no" identifies an order in the seen
 * set, the print counts and the lease check, so it has to be formed the same way in each. The
 * caller owns the seen set and passes it from piece to piece, which makes the order of reading
 * matter.
 */
#include "app/ekranlar/kargo/etiket/kargo_etiket_kayitlari.h"

#include "app/tarvix_shared/core/json_okuyucular.h"
#include "app/yazdirma/etiket/etiket_okuyuculari.h"
#include "app/yazdirma/etiket/etiket_verisi.h"
#include "app/yazdirma/oto/baski_kayitlari.h"

#include <QRegularExpression>

namespace tarvix {

namespace {

// Trims, so a text of blanks counts as empty in the tests below.
QString tm(const Json &j) {
    return metinOku(j).trimmed();
}

// Content decides, not presence: {"siparis_no":"","no":"55"} gives "55" for these two names in
// this order.
QString ilkMetin(const Json &m, std::initializer_list<const char *> adlar) {
    for (const char *ad : adlar)
        if (const QString t = tm(azAlan(m, ad)); !t.isEmpty())
            return t;
    return {};
}

// Here presence decides, unlike in ilkMetin: {"sayi":0,"basim_sayisi":3} gives the 0. The result
// may refer into m, so m has to live as long as it is used.
const Json &ilkVar(const Json &m, const char *a, const char *b) {
    return m.is_object() && m.contains(a) ? m[a] : azAlan(m, b);
}

// A lease text: "kanal|no" when "|" comes after the first character, else a number on the given
// channel.
std::optional<OtoKira> kiraMetni(const Json &deger, const QString &kanal) {
    const QString t = tm(deger);
    if (t.isEmpty())
        return std::nullopt;
    // "trendyol|123" has the bar at index 8 and splits into channel and number; "|55" has it at 0
    // and stays whole as a number on the given channel.
    const qsizetype ayrac = t.indexOf(u'|');
    if (ayrac >= 1)
        return OtoKira{t.left(ayrac), t.mid(ayrac + 1)};
    return OtoKira{kanal, t};
}

// Accepts a list of objects or texts, or an object that maps a channel to a list of texts. For
// other values, such as a plain true, the list stays empty. Entries without a number are skipped.
QList<OtoKira> otoKiraOku(const Json &v, const QString &varsayilanKanal) {
    QList<OtoKira> l;
    if (v.is_array()) {
        for (const Json &e : v) {
            if (e.is_object()) {
                const QString no = ilkMetin(e, {"siparis_no", "no"});
                if (no.isEmpty())
                    continue;
                const QString kanal = tm(azAlan(e, "kanal"));
                l << OtoKira{kanal.isEmpty() ? varsayilanKanal : kanal, no};
            } else if (auto k = kiraMetni(e, varsayilanKanal)) {
                l << *k;
            }
        }
    } else if (v.is_object()) {
        for (auto it = v.begin(); it != v.end(); ++it) {
            if (!it.value().is_array())
                continue;
            // The key is the channel for its texts, yet a text of the form "kanal|no" still brings
            // its own.
            const QString kanal = QString::fromStdString(it.key()).trimmed();
            for (const Json &e : it.value())
                if (auto k = kiraMetni(e, kanal))
                    l << *k;
        }
    }
    return l;
}

// The colon belongs to the test: without it the number "12" would also claim a warning that begins
// with "123:". An empty number is refused, as it would match whatever starts with a colon.
bool numarayla(const QString &uyari, const QString &no) {
    return !no.isEmpty() && uyari.startsWith(no + QLatin1Char(':'));
}

} // namespace

// An empty list gives [], not null.
Json siparisAnahtarlariJson(const QList<SiparisAnahtari> &ogeler) {
    Json j = Json::array();
    for (const SiparisAnahtari &o : ogeler)
        j.push_back(Json{{"kanal", o.kanal.toStdString()}, {"siparis_no", o.siparisNo.toStdString()}});
    return j;
}

// One label that cannot be printed holds back the whole order. The empty case is asked first
// because the loop would otherwise answer true for an order without labels.
bool SiparisEtiketleri::basilabilir() const {
    if (etiketler.isEmpty())
        return false;
    for (const Json &e : etiketler)
        if (!EtiketVerisi::oku(e).basilabilir())
            return false;
    return true;
}

// Taken from the first label alone; the other labels of the order are not compared with it.
QString SiparisEtiketleri::alici() const {
    return etiketler.isEmpty() ? QString() : tm(azAlan(etiketler.first(), "ad_soyad"));
}

// The barcode comes last and stands in as the number when the entry names no order.
EksikEtiket EksikEtiket::json(const Json &m) {
    return {ilkMetin(m, {"kanal", "pazaryeri"}), ilkMetin(m, {"no", "siparis_no", "barkod"}),
            tm(azAlan(m, "sebep")), tm(azAlan(m, "mesaj"))};
}

// The server's own message wins, then the sentence for the reason code; a code outside the table
// is returned as it is, so the reason is not lost.
QString EksikEtiket::aciklama() const {
    if (!mesaj.isEmpty())
        return mesaj;
    static const QHash<QString, QString> satirlar{
        {QStringLiteral("bulunamadi"), QStringLiteral("Sipariş bulunamadı.")},
        {QStringLiteral("takip_yok"),
         QStringLiteral("Kargo takip numarası yok; etiket basılamaz (önce siparişi senkronize edin).")},
        {QStringLiteral("coklu"), QStringLiteral("Birden fazla sipariş eşleşti; numaranın tamamını okutun.")},
        {QStringLiteral("gecersiz"), QStringLiteral("Geçersiz sipariş numarası / barkod.")},
        {QStringLiteral("kanal_yok"), QStringLiteral("Bilinmeyen pazaryeri.")},
        {QStringLiteral("no_yok"), QStringLiteral("Sipariş numarası verilmedi.")},
        {QStringLiteral("okunamadi"), QStringLiteral("Sipariş tablosu okunamadı.")},
    };
    return satirlar.value(sebep, sebep);
}

// mesaj is left out of the hash: records that differ just in it share a bucket, which costs a
// comparison but gives no wrong match.
size_t qHash(const EksikEtiket &e, size_t tohum) {
    return qHashMulti(tohum, e.kanal, e.no, e.sebep);
}

// Reads {"sayi":3,"son":"…"} as well as a bare 3. Null, false and counts of zero or below give
// nullopt, so a value that is present means at least one print.
std::optional<BasimBilgisi> BasimBilgisi::oku(const Json &v) {
    if (v.is_null() || (v.is_boolean() && !v.get<bool>()))
        return std::nullopt;
    if (v.is_object()) {
        const qint64 sayi = tamSayiOku(ilkVar(v, "sayi", "basim_sayisi"), 0);
        if (sayi <= 0)
            return std::nullopt;
        return BasimBilgisi{int(sayi), ilkMetin(v, {"son", "son_basim"})};
    }
    const qint64 sayi = tamSayiOku(v, 0);
    if (sayi <= 0)
        return std::nullopt;
    // A bare number carries no time, so the last print stays empty.
    return BasimBilgisi{int(sayi), {}};
}

// Orders without a print are left out: {"11":2,"12":0} gives an entry for 11 alone, and a missing
// key reads as not printed.
BasimHaritasi basimHaritasiOku(const Json &deger) {
    BasimHaritasi h;
    const Json m = haritaOku(deger);
    for (auto it = m.begin(); it != m.end(); ++it)
        if (auto b = BasimBilgisi::oku(it.value()))
            h.insert(QString::fromStdString(it.key()), *b);
    return h;
}

// A channel stays in the list even when none of its orders was printed.
KanalliBasimHaritasi kanalliBasimHaritasiOku(const Json &deger) {
    KanalliBasimHaritasi h;
    const Json m = haritaOku(deger);
    for (auto it = m.begin(); it != m.end(); ++it)
        h.append({QString::fromStdString(it.key()), basimHaritasiOku(it.value())});
    return h;
}

// Groups labels by order, keeping the order in which each first appears, and drops orders that an
// earlier call with the same set already returned. With B in the set, the labels A, A, B give one
// group A with two labels, and the set then holds A and B.
QList<SiparisEtiketleri> siparislereAyir(const QList<Json> &etiketler, QSet<QString> &goruldu,
                                         const QString &varsayilanKanal) {
    QList<SiparisEtiketleri> gruplar;
    QHash<QString, qsizetype> yer;
    for (const Json &e : etiketler) {
        QString kanal = ilkMetin(e, {"kanal", "pazaryeri"});
        if (kanal.isEmpty())
            kanal = varsayilanKanal;
        const QString no = tm(azAlan(e, "siparis_no"));
        const QString anahtar = kanal + QLatin1Char('|') + no;
        if (goruldu.contains(anahtar))
            continue;
        auto it = yer.find(anahtar);
        // The hash stores the position in gruplar, not a pointer, because the list may move its
        // elements as it grows.
        if (it == yer.end()) {
            it = yer.insert(anahtar, gruplar.size());
            gruplar << SiparisEtiketleri{kanal, no, {}};
        }
        gruplar[*it].etiketler << e;
    }
    // Must wait until the loop is done: marking an order at its first label would make the check
    // above drop its second label from this same answer.
    for (const SiparisEtiketleri &g : std::as_const(gruplar))
        goruldu.insert(g.anahtar());
    return gruplar;
}

// Changes goruldu through siparislereAyir, so reading the same answer twice with one set gives no
// orders the second time.
ManuelBaskiIsi ManuelBaskiIsi::json(const Json &yanit, QSet<QString> &goruldu,
                                    const QString &varsayilanKanal) {
    ManuelBaskiIsi is;
    is.siparisler = siparislereAyir(haritaListesiOku(azAlan(yanit, "etiketler")), goruldu, varsayilanKanal);
    is.sablon = haritaOku(azAlan(yanit, "sablon"));
    is.uyarilar = metinListesiOku(azAlan(yanit, "uyarilar"));
    for (const Json &m : haritaListesiOku(azAlan(yanit, "eksikler"))) {
        const EksikEtiket e = EksikEtiket::json(m);
        // An entry with nothing but a channel has nothing to tell and is dropped.
        if (!e.no.isEmpty() || !e.sebep.isEmpty() || !e.mesaj.isEmpty())
            is.eksikler << e;
    }
    // Flattens the counts by channel into keys such as "trendyol|123", since the same number may
    // exist on two channels.
    for (const auto &[kanal, numaralar] : kanalliBasimHaritasiOku(azAlan(yanit, "basimlar")))
        for (auto it = numaralar.begin(); it != numaralar.end(); ++it)
            is.basimlar.insert(kanal + QLatin1Char('|') + it.key(), it.value());
    // Tells "nothing printed yet" apart from "the answer did not speak of prints"; the map is
    // empty in both cases.
    is.basimlarVar = yanit.is_object() && yanit.contains("basimlar");
    const Json &kira = azAlan(yanit, "oto_kirada");
    // The flag is set by a boolean or a number alone. A list or an object leaves it false and
    // fills otoKiralar instead, so a false flag does not mean that there are no leases.
    is.otoKirada = kira.is_boolean() ? kira.get<bool>() : kira.is_number() ? kira.get<double>() != 0 : false;
    is.otoKiralar = otoKiraOku(kira, varsayilanKanal);
    return is;
}

// Joins the pieces in the given order; the template comes from the first piece that has one.
ManuelBaskiIsi ManuelBaskiIsi::birlestir(const QList<ManuelBaskiIsi> &isler) {
    ManuelBaskiIsi b;
    QSet<QString> kiralar;
    for (const ManuelBaskiIsi &is : isler) {
        if (b.sablon.empty() && !is.sablon.empty())
            b.sablon = is.sablon;
        for (const QString &u : is.uyarilar)
            if (!b.uyarilar.contains(u))
                b.uyarilar << u;
        // Repeats are dropped just for entries with a number; without one, equal entries may stand
        // for different orders, so each is kept.
        for (const EksikEtiket &e : is.eksikler)
            if (e.no.isEmpty() || !b.eksikler.contains(e))
                b.eksikler << e;
        for (const OtoKira &k : is.otoKiralar)
            if (!kiralar.contains(k.kanal + QLatin1Char('|') + k.siparisNo)) {
                kiralar.insert(k.kanal + QLatin1Char('|') + k.siparisNo);
                b.otoKiralar << k;
            }
        // For an order counted in two pieces the later piece wins.
        for (auto it = is.basimlar.begin(); it != is.basimlar.end(); ++it)
            b.basimlar.insert(it.key(), it.value());
        // Appended without a check for repeats: an order stays single here because the pieces were
        // read with one shared goruldu.
        b.siparisler << is.siparisler;
        b.otoKirada = b.otoKirada || is.otoKirada;
    }
    // A single piece without counts makes the counts of the whole job incomplete, so the flag
    // falls. The test for an empty list is needed because all_of is true when there is nothing to
    // check.
    b.basimlarVar = !isler.isEmpty() && std::all_of(isler.begin(), isler.end(),
                                                    [](const ManuelBaskiIsi &is) { return is.basimlarVar; });
    return b;
}

// Leaves out the warnings that eksikler or otoKiralar already tell, so that they do not appear
// twice.
QList<QString> ManuelBaskiIsi::gosterilecekUyarilar() const {
    QList<QString> l;
    for (const QString &u : uyarilar) {
        const bool eksik = std::any_of(eksikler.begin(), eksikler.end(),
                                       [&](const EksikEtiket &e) { return numarayla(u, e.no); });
        // Both the phrase and the number have to fit; another warning about a leased order is
        // still shown.
        const bool kirada = u.contains(QStringLiteral("otomatik yazdırma")) &&
                            std::any_of(otoKiralar.begin(), otoKiralar.end(),
                                        [&](const OtoKira &k) { return numarayla(u, k.siparisNo); });
        if (!eksik && !kirada)
            l << u;
    }
    return l;
}

// The count goes by the first key that is present, the texts by the first that is not empty.
BasimGecmisiSatiri BasimGecmisiSatiri::json(const Json &m) {
    BasimGecmisiSatiri s;
    s.kanal = tm(azAlan(m, "kanal"));
    s.kanalAdi = tm(azAlan(m, "kanal_adi"));
    s.siparisNo = tm(azAlan(m, "siparis_no"));
    s.sayi = int(tamSayiOku(ilkVar(m, "sayi", "basim_sayisi"), 0));
    s.ilk = ilkMetin(m, {"ilk", "ilk_basim"});
    s.son = ilkMetin(m, {"son", "son_basim"});
    s.kullanici = ilkMetin(m, {"kullanici", "son_kullanici"});
    return s;
}

// Uses the key names of a label from the server, so a preview reads both in the same way.
Json OnizlemeVerisi::ornekEtiket() {
    return Json{{"pazaryeri", "trendyol"},
                {"pazaryeri_adi", "Trendyol"},
                {"takip_no", "7330036841908240"},
                {"siparis_no", "1234567890"},
                {"ad_soyad", "ÖRNEK ALICI"},
                {"adres", "ÖRNEK MAHALLESİ ÖRNEK CADDESİ NO 16 DAİRE 4 KADIKÖY İSTANBUL"},
                {"mahalle", "ÖRNEK MAHALLESİ"},
                {"ilce_il", "KADIKÖY / İSTANBUL"},
                {"posta_kodu", "34710"},
                {"telefon", "0555 000 00 00"},
                {"kargo_firma", "TRENDYOL EXPRESS"},
                {"hediye_paketi", false},
                {"sube", ""},
                {"lokasyon_kodu", ""}};
}

OnizlemeVerisi OnizlemeVerisi::json(const Json &yanit) {
    const Json etiket = haritaOku(azAlan(yanit, "etiket"));
    // A missing or empty label is replaced by the sample and marked as one.
    if (etiket.empty())
        return {ornekEtiket(), true};
    // The mark may stand beside the label or inside it; the outer one decides when present, even
    // if it is false.
    const bool ornek =
        yanit.contains("ornek_mi") ? mantikOku(yanit["ornek_mi"]) : mantikOku(azAlan(etiket, "ornek_mi"));
    return {etiket, ornek};
}

YeniSiparis YeniSiparis::json(const Json &m) {
    YeniSiparis y;
    y.siparisNo = ilkMetin(m, {"siparis_no", "no"});
    y.tarih = tm(azAlan(m, "tarih"));
    y.alici = tm(azAlan(m, "alici"));
    // An order counts as having a tracking number unless the answer says otherwise; with false as
    // the default, basilacaklar would leave out each order whose entry lacks the key.
    y.takipVar = m.is_object() && m.contains("takip_var") ? mantikOku(m["takip_var"]) : true;
    y.etiketSayisi = int(tamSayiOku(azAlan(m, "etiket_sayisi"), 0));
    y.basim = BasimBilgisi::oku(azAlan(m, "basim"));
    return y;
}

// Orders without a number are dropped first, and the fallback counts are taken from what is left.
YeniSiparisListesi YeniSiparisListesi::json(const Json &yanit) {
    YeniSiparisListesi l;
    for (const Json &m : haritaListesiOku(azAlan(yanit, "ogeler")))
        if (YeniSiparis y = YeniSiparis::json(m); !y.siparisNo.isEmpty())
            l.ogeler << y;
    l.fazla = mantikOku(azAlan(yanit, "fazla"));
    const Json &sayilar = azAlan(yanit, "sayilar");
    const int basilmis = int(std::count_if(l.ogeler.begin(), l.ogeler.end(),
                                           [](const YeniSiparis &y) { return y.basim.has_value(); }));
    // The server's totals win and may exceed the list, which holds just the orders sent. Without
    // "sayilar", 100 orders with 30 printed give 100, 70 and 30.
    l.toplam = int(tamSayiOku(azAlan(sayilar, "toplam"), l.ogeler.size()));
    l.basilmamis = int(tamSayiOku(azAlan(sayilar, "basilmamis"), l.ogeler.size() - basilmis));
    l.basilmis = int(tamSayiOku(azAlan(sayilar, "basilmis"), basilmis));
    l.sinirli = mantikOku(azAlan(sayilar, "sinirli"));
    return l;
}

// Keeps those with a tracking number and no print so far, in the order of the list.
QList<YeniSiparis> YeniSiparisListesi::basilacaklar() const {
    QList<YeniSiparis> l;
    for (const YeniSiparis &y : ogeler)
        if (y.takipVar && !y.basim)
            l << y;
    return l;
}

// Typed text is split at commas, semicolons and white space, so "11, 12;11" gives 11 and 12. Input
// from another source stays one number per entry, inner blanks included. The first occurrence
// fixes the position.
TemizNumaralar numaralariTemizle(const QList<QString> &girdiler, NumaraKaynagi kaynak) {
    static const QRegularExpression ayrac(QStringLiteral("[,;\\s]+"));
    TemizNumaralar t;
    QSet<QString> gorulen;
    for (const QString &g : girdiler)
        for (const QString &p :
             kaynak == NumaraKaynagi::yazilan ? g.split(ayrac, Qt::SkipEmptyParts) : QStringList{g}) {
            const QString n = p.trimmed();
            if (n.isEmpty() || gorulen.contains(n))
                continue;
            gorulen.insert(n);
            // Asked after the check for repeats and before adding: 100 different numbers followed
            // by repeats are not a cut, while the 101st different one sets kesildi and ends the
            // reading.
            if (t.nolar.size() == 100) {
                t.kesildi = true;
                return t;
            }
            t.nolar << n;
        }
    return t;
}

QString kargoKanalAdi(const QString &anahtar) {
    static const QHash<QString, QString> adlar{
        {QStringLiteral("trendyol"), QStringLiteral("Trendyol")},
        {QStringLiteral("hepsiburada"), QStringLiteral("Hepsiburada")},
        {QStringLiteral("n11"), QStringLiteral("n11")},
        {QStringLiteral("pttavm"), QStringLiteral("PTT AVM")},
        {QStringLiteral("trendruum"), QStringLiteral("Trendruum")},
        {QStringLiteral("pazarama"), QStringLiteral("Pazarama")},
    };
    // An unknown channel is shown under its key instead of as an empty name.
    return adlar.value(anahtar, anahtar);
}

// Without a last time the text is just the count, as in "2 kez basıldı".
QString basimMetni(const BasimBilgisi &b) {
    const QString son = b.son.trimmed();
    if (son.isEmpty())
        return QStringLiteral("%1 kez basıldı").arg(b.sayi);
    // Tests the beginning alone, so a time may follow the date. Text that does not begin with
    // year, month and day is shown as it came instead of being formatted.
    static const QRegularExpression tarih(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}"));
    // The time is joined with + and not through a second arg, so a percent mark in the server's
    // text is not taken for a place marker.
    return QStringLiteral("%1 kez · son ").arg(b.sayi) +
           (tarih.match(son).hasMatch() ? bsTarihSaat(son) : son);
}

} // namespace tarvix
