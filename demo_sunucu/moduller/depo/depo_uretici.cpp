// The warehouse's generated demo data: cards from small Turkish word lists, five warehouses with
// locations, projects, issue places and six months of movements, always the same (fixed seed).
#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/moduller/depo/depo_durumu.h"

#include "demo_sunucu/demo_veri.h"

#include <QDateTime>
#include <QRandomGenerator>

#include <array>
#include <cmath>

namespace tarvix::demo::depo {

namespace {

// One product kind that kartlar() draws from. The members are plain pointers to literals, so the
// whole table can be constexpr and nothing has to be freed.
struct Tur {
    const char *ad;
    const char *kategori;
    const char *onek; // of the stock code
    const char *birim;
    // A base cost, not the card's final one: kartlar() multiplies it by 0.7 up to 1.3, so 120
    // gives a card cost between 84 and 156.
    double maliyet;
};

// Kinds are drawn by index, so adding, removing or reordering a row changes which cards the fixed
// seed gives. Two texts are also looked up elsewhere: ortakBarkodlar() searches card names for
// "Baldo Pirinç" and "Siyah Çay", and the category "Yağ" decides the tax rate in kartlar().
constexpr std::array kTurler{
    Tur{"Ayçiçek Yağı", "Yağ", "YAG", "Lt", 120},
    Tur{"Zeytinyağı", "Yağ", "YAG", "Lt", 320},
    Tur{"Baldo Pirinç", "Bakliyat", "BAK", "Kg", 70},
    Tur{"Kırmızı Mercimek", "Bakliyat", "BAK", "Kg", 48},
    Tur{"Nohut", "Bakliyat", "BAK", "Kg", 55},
    Tur{"Toz Şeker", "Temel Gıda", "GID", "Kg", 38},
    Tur{"Un", "Temel Gıda", "GID", "Kg", 25},
    Tur{"Makarna", "Temel Gıda", "GID", "Paket", 16},
    Tur{"Domates Salçası", "Temel Gıda", "GID", "Adet", 55},
    Tur{"Siyah Çay", "İçecek", "ICE", "Paket", 150},
    Tur{"Maden Suyu", "İçecek", "ICE", "Paket", 40},
    Tur{"Meyve Suyu", "İçecek", "ICE", "Lt", 30},
    Tur{"Bisküvi", "Atıştırmalık", "ATI", "Paket", 12},
    Tur{"Fındıklı Gofret", "Atıştırmalık", "ATI", "Adet", 8},
    Tur{"Çamaşır Deterjanı", "Temizlik", "TEM", "Kg", 190},
    Tur{"Bulaşık Deterjanı", "Temizlik", "TEM", "Lt", 55},
    Tur{"Yüzey Temizleyici", "Temizlik", "TEM", "Lt", 40},
    Tur{"Kağıt Havlu", "Temizlik", "TEM", "Paket", 85},
    Tur{"Şampuan", "Kişisel Bakım", "KIS", "Adet", 80},
    Tur{"Sıvı Sabun", "Kişisel Bakım", "KIS", "Lt", 35},
    Tur{"A4 Fotokopi Kağıdı", "Kırtasiye", "KIR", "Paket", 140},
    Tur{"Tükenmez Kalem", "Kırtasiye", "KIR", "Adet", 6},
    Tur{"Koli Bandı", "Ambalaj", "AMB", "Adet", 18},
    Tur{"Streç Film", "Ambalaj", "AMB", "Adet", 160},
    Tur{"Karton Koli", "Ambalaj", "AMB", "Adet", 12},
    Tur{"İş Eldiveni", "İş Güvenliği", "ISG", "Paket", 60},
    Tur{"Baret", "İş Güvenliği", "ISG", "Adet", 110},
    Tur{"Vida Seti", "Hırdavat", "HIR", "Paket", 45},
    Tur{"Silikon", "Hırdavat", "HIR", "Adet", 65},
    Tur{"Uzatma Kablosu", "Elektrik", "ELK", "Adet", 130},
    Tur{"LED Ampul", "Elektrik", "ELK", "Adet", 38},
    Tur{"Pil", "Elektrik", "ELK", "Paket", 70},
};

constexpr std::array kMarkalar{"Anadolu", "Marmara", "Ege Doğal", "Karadeniz", "Toros",  "Kapadokya",
                               "Güneş",   "Yıldız",  "Akdeniz",   "Boğaziçi",  "Uludağ", "Pamukkale"};
// The empty entry is a real choice: a card that draws it gets no size word, and kartlar() then
// leaves out the separating space too.
constexpr std::array kBoyutlar{"", "Ekonomik", "Büyük Boy", "Küçük Boy", "Aile Boyu", "Premium", "Klasik"};

struct DepoTanimi {
    const char *ad;
    const char *kod;
    const char *sehir;
    const char *ilce;
    const char *sorumlu;
};

// The position in this table becomes the warehouse id, starting at 1. The order therefore matters:
// the first row gets an opening balance of every card that hareketler() sees, the first three get
// locations, and a transfer goes from one row to the next.
constexpr std::array kDepolar{
    DepoTanimi{"Merkez Depo", "MRK", "İstanbul", "Tuzla", "Ahmet Yılmaz"},
    DepoTanimi{"Ankara Şube", "ANK", "Ankara", "Ostim", "Zeynep Kaya"},
    DepoTanimi{"İzmir Depo", "IZM", "İzmir", "Kemalpaşa", "Mehmet Demir"},
    DepoTanimi{"Bursa Depo", "BRS", "Bursa", "Nilüfer", "Elif Şahin"},
    DepoTanimi{"Antalya Depo", "ANT", "Antalya", "Kepez", "Murat Çelik"},
};

constexpr std::array kKisiler{"Ali Veli",     "Ayşe Demir",   "Can Aydın",  "Fatma Koç",
                              "Hasan Öztürk", "Selin Arslan", "Burak Kurt", "Deniz Aksoy"};
constexpr std::array kCikisNedenleri{"Proje kullanımı", "Şantiye ihtiyacı", "Ofis kullanımı",
                                     "Numune gönderimi", "Bakım onarım"};
constexpr std::array kFireNedenleri{"Kırık / hasarlı", "Son kullanma tarihi geçti", "Nem hasarı",
                                    "Sayım farkı"};
// These names serve twice: depolar() lists them as projects with ids, and an issue movement stores
// one of them as text in "proje_ad", so both stay in step by sharing the table.
constexpr std::array kProjeler{"Ofis Kurulumu", "Ankara Şantiye", "Yeni Mağaza Açılışı", "Depo Yenileme"};
constexpr std::array kVerilisYerleri{"Şantiye", "Merkez Ofis", "Mağaza", "Servis Aracı"};

struct KaynakTanimi {
    const char *deger;
    const char *etiket;
};

// EAN-13 with its check digit.
std::string ean13(const std::string &onIkiHane) {
    // Weights alternate 1, 3, 1, 3 from the left, which is right only for exactly twelve digits.
    // For "869000001001" the sum is 8 + 18 + 9 + 1 + 3 = 39.
    int toplam = 0;
    for (size_t i = 0; i < onIkiHane.size(); ++i)
        toplam += (onIkiHane[i] - '0') * (i % 2 == 0 ? 1 : 3);
    // The check digit fills the sum up to the next ten: 39 gives 1, so the code ends as
    // "8690000010011". The outer remainder turns a 10 into 0 when the sum is already a multiple of
    // ten.
    return onIkiHane + char('0' + (10 - toplam % 10) % 10);
}

// Rounds to two decimals, with halves going away from zero.
double yuvarla(double x) {
    return std::round(x * 100) / 100;
}

// Fills one DepoDurumu in steps that build on each other: depolar() first, then kartlar(), then
// hareketler(), which needs cards to book on, and last ortakBarkodlar(), which needs the generated
// names. It only refers to the state and the documents, so both must outlive it.
struct Uretici {
    DepoDurumu &d;
    const DemoVeri &veri;
    // One stream feeds all the steps, so the data depends on the number and order of draws. An
    // extra draw anywhere shifts everything generated after it.
    QRandomGenerator rnd{20260318};

    // Both ends are included; bounded() leaves out its upper end, hence the + 1.
    int sayi(int alt, int ust) { return int(rnd.bounded(alt, ust + 1)); }
    // Picks an entry with equal chance. The array must not be empty, and a value listed twice is
    // drawn twice as often, which kTipler makes use of.
    template <class Dizi> const char *sec(const Dizi &dizi) {
        return dizi[size_t(rnd.bounded(int(dizi.size())))];
    }

    void depolar() {
        qint64 id = 0;
        for (const DepoTanimi &t : kDepolar) {
            ++id;
            d.depolar.push_back({{"id", id},
                                 {"ad", t.ad},
                                 {"kod", t.kod},
                                 {"sehir", t.sehir},
                                 {"ilce", t.ilce},
                                 {"adres", ""},
                                 {"sorumlu_kisi", t.sorumlu},
                                 {"telefon", ""},
                                 {"kapasite_adet", nullptr},
                                 {"aktif", 1}});
        }
        // The counter stays at the highest id given, 5 for this table.
        d.sonDepoId = id;
        // Locations in the first three warehouses; the others have none.
        for (qint64 depoId = 1; depoId <= 3; ++depoId)
            for (char koridor = 'A'; koridor <= 'C'; ++koridor)
                for (int raf = 1; raf <= 3; ++raf) {
                    // Drawn once per aisle and shelf, so each pair has a single location and its
                    // code is unique within the warehouse. Three aisles of three shelves make nine
                    // locations per warehouse, 27 in all.
                    const int goz = sayi(1, 4);
                    // The shelf is padded to two digits: aisle B, shelf 2 and slot 3 give
                    // "B-02-3".
                    const QString kod = QStringLiteral("%1-%2-%3")
                                            .arg(QChar(char16_t(koridor)))
                                            .arg(raf, 2, 10, QChar(u'0'))
                                            .arg(goz);
                    d.lokasyonlar.push_back({{"id", ++d.sonLokasyonId},
                                             {"depo_id", depoId},
                                             {"koridor", std::string(1, koridor)},
                                             {"raf", std8(QStringLiteral("%1").arg(raf, 2, 10, QChar(u'0')))},
                                             {"goz", std::to_string(goz)},
                                             {"kod", std8(kod)},
                                             {"ad", raf == 1 && koridor == 'A' ? "Giriş rafı" : ""}});
                }
        for (const char *ad : kProjeler)
            d.projeler.push_back({{"id", ++d.sonProjeId}, {"ad", ad}});
        for (const char *ad : kVerilisYerleri)
            d.verilisYerleri.push_back({{"id", ++d.sonVerilisId}, {"ad", ad}});
    }

    // urunSayisi is the size the list should reach, ready cards included. With 30 ready cards and
    // 100 asked for, 70 are generated; if there are already more ready cards than asked for, all
    // of them stay and none is generated.
    void kartlar(int urunSayisi) {
        const Json &hazir = veri.belge(QStringLiteral("depo/kartlar"));
        if (hazir.is_array())
            for (const Json &k : hazir)
                if (k.is_object()) {
                    // The document is const, so the card is completed on a copy.
                    Json kart = k;
                    // A ready card without a category becomes "Genel"; the empty text tells
                    // kartTamamla to leave the category alone.
                    kartTamamla(kart, dMetin(k.value("kategori", Json())).isEmpty() ? "Genel" : "");
                    d.kartEkle(std::move(kart));
                }
        // Read after the ready cards are in, so new ids go on above the highest of them and start
        // at 1001 at the earliest. ortakBarkodlar() relies on that limit of 1000.
        qint64 id = std::max<qint64>(d.sonKartId, 1000);
        for (int sira = int(d.kartlar.size()); sira < urunSayisi; ++sira) {
            const Tur &tur = kTurler[size_t(rnd.bounded(int(kTurler.size())))];
            const char *marka = sec(kMarkalar);
            const char *boyut = sec(kBoyutlar);
            QString ad = QString::fromUtf8(marka) + u' ' + QString::fromUtf8(tur.ad);
            if (*boyut)
                ad += u' ' + QString::fromUtf8(boyut);
            ++id;
            // Nine padded digits after "869" make the twelve that ean13() needs: id 1001 becomes
            // "869000001001". As the id is part of it, no two generated cards share a main
            // barcode.
            const std::string barkod =
                ean13("869" + QStringLiteral("%1").arg(id, 9, 10, QChar(u'0')).toStdString());
            // Two draws happen inside this list, first for "durum" (about one card in forty is
            // passive), then for the cost. A braced list is evaluated from left to right, so
            // moving either field above the other changes the data.
            Json kart{
                {"id", id},
                {"ad", std8(ad)},
                {"kod",
                 std8(QStringLiteral("%1-%2").arg(QString::fromUtf8(tur.onek)).arg(id, 5, 10, QChar(u'0')))},
                {"barkod", barkod},
                {"birim", tur.birim},
                {"para_birimi", "TRY"},
                {"durum", rnd.bounded(40) == 0 ? 0 : 1},
                {"mevcut_miktar", 0},
                {"birim_maliyet", yuvarla(tur.maliyet * (0.7 + rnd.generateDouble() * 0.6))},
                {"kdv_orani", std::string_view(tur.kategori) == "Yağ" ? 1 : 20},
                {"gorsel", ""},
                {"kategori", tur.kategori},
                {"marka", marka}};
            // The category is already set, so null is passed; the call is still needed for the
            // minimum stock, the empty balance list and the missing text fields.
            kartTamamla(kart, nullptr);
            d.kartEkle(std::move(kart));
        }
    }

    // Brings a card to the shape the rest of the module reads. Descriptive fields are filled only
    // where they are missing, but the minimum stock, location, balances and total are overwritten,
    // so it has to run before any balance is booked on the card.
    void kartTamamla(Json &kart, const char *kategori) {
        if (kategori && *kategori)
            kart["kategori"] = kategori;
        // Only a missing key is filled; one that is present keeps its value, even if that is null.
        for (const char *alan : {"marka", "stok_tipi", "aciklama"})
            if (!kart.contains(alan))
                kart[alan] = "";
        // The draw is made only when the cost is missing. Giving a ready card a cost of its own
        // therefore also shifts the random numbers of everything after it.
        if (!kart.contains("birim_maliyet"))
            kart["birim_maliyet"] = yuvarla(20 + rnd.generateDouble() * 200);
        if (!kart.contains("kdv_orani"))
            kart["kdv_orani"] = 20;
        if (!kart.contains("para_birimi"))
            kart["para_birimi"] = "TRY";
        // Gives 10, 20, 30 or 40.
        kart["min_stok"] = sayi(1, 4) * 10;
        kart["lokasyon_id"] = 0;
        // The list and the total below are cleared together, so that the total agrees with the
        // balances from the start.
        kart["depolar"] = Json::array();
        kart["mevcut_miktar"] = 0;
    }

    // Opening balances for every card in one to three warehouses, then six months of movements in
    // time order, so that each row's before and after figures agree with the balances now.
    void hareketler() {
        const qsizetype kartSayisi = qsizetype(d.kartlar.size());
        for (qsizetype i = 0; i < kartSayisi; ++i) {
            Json &kart = d.kartlar[size_t(i)];
            const int depoSayisi = sayi(1, 3);
            for (int j = 0; j < depoSayisi; ++j) {
                // The first balance is in warehouse 1 for every card, the others in 2 to 5. The
                // same warehouse can be drawn twice, so depoSayisi is an upper limit.
                const qint64 depoId = j == 0 ? 1 : sayi(2, int(kDepolar.size()));
                // Adds to what is there instead of replacing it: if warehouse 3 is drawn twice
                // with 50 and 75, it ends with 125. A single amount is 10 to 200 in steps of five.
                d.bakiyeKoy(kart, depoId, DepoDurumu::bakiye(kart, depoId) + sayi(2, 40) * 5);
            }
            // The numbers 1 to 9 fit the nine locations that depolar() makes first, those of
            // warehouse 1, where each of these cards has a balance.
            if (i % 5 == 0) {
                // Some cards carry a stored location of their first warehouse.
                kart["lokasyon_id"] = sayi(1, 9);
            }
        }
        const QDateTime simdi = demoSimdi();
        const QDateTime baslangic = simdi.addDays(-182);
        const int adet = 1800;
        // Length of one time slot in whole seconds: 182 days of 86,400 seconds divided by 1800
        // movements are 8736 seconds, a little under two and a half hours.
        const qint64 adim = baslangic.secsTo(simdi) / adet;
        // Only the first 400 cards move, so each has a history of four or five rows on average
        // instead of most having none. With no cards at all the pool is 0 and the loop below is
        // skipped, so no index is drawn from an empty range.
        const qsizetype havuz = std::min<qsizetype>(kartSayisi, 400);
        Json sira = Json::array();
        // The draw is below 1, so a movement stays inside its slot: n = 2 with a draw of 0.5 lies
        // 2.5 × 8736 = 21,840 seconds after the start.
        for (int n = 0; n < adet && havuz > 0; ++n) {
            // Spread over the half year, each in its own slot, so the list's order is the time's.
            const QDateTime an = baslangic.addSecs(qint64((n + rnd.generateDouble()) * double(adim)));
            Json &kart = d.kartlar[size_t(rnd.bounded(int(havuz)))];
            // hareketUret also books the movement on the card. The calls must therefore run from
            // oldest to newest, or a row's starting figure would not be the result of the row
            // before it.
            sira.push_back(hareketUret(kart, an));
        }
        // The rows were made oldest first but the state keeps them newest first, so they are
        // copied backwards. The product list's header counts on this when it takes the first
        // station rows as the latest.
        for (auto it = sira.rbegin(); it != sira.rend(); ++it)
            d.hareketler.push_back(*it);
    }

    // Some barcodes are on more than one card, as happens when a supplier's code is entered on a
    // look-alike product: the first generated cards of the same kind as two of the ready cards
    // answer to those cards' barcodes too (two cards for 103's, three for 106's). No random number
    // is drawn, so the rest of the data stays as it was.
    void ortakBarkodlar() {
        const std::array<std::pair<qint64, const char *>, 2> ortaklar{
            std::pair<qint64, const char *>{103, "Baldo Pirinç"}, {106, "Siyah Çay"}};
        for (const auto &[hazirId, tur] : ortaklar) {
            // If the ready cards do not contain this id, there is no barcode to share and the pair
            // is skipped.
            const Json *hazir = d.kart(hazirId);
            if (!hazir)
                continue;
            const std::string barkod = hazir->value("barkod", std::string());
            int kalan = hazirId == 106 ? 2 : 1;
            for (qsizetype i = 0; i < qsizetype(d.kartlar.size()) && kalan > 0; ++i) {
                Json &kart = d.kartlar[size_t(i)];
                // Passing over ids up to 1000 keeps cards 103 and 106 from getting their own
                // barcode as an extra one, although their names may match too.
                if (dTam(kart.value("id", Json())) <= 1000 ||
                    !dMetin(kart.value("ad", Json())).contains(QString::fromUtf8(tur)))
                    continue;
                kart["ek_barkodlar"] = Json::array({barkod});
                // The list searches the prepared keys and not the card itself, so this card's
                // entry is renewed after the field is set.
                d.anahtarYenile(i);
                --kalan;
            }
        }
    }

    // Makes one movement row and books it on the card in the same step. The card needs at least
    // one balance, because the warehouse is drawn from its list; hareketler() sees to that before
    // the first call.
    Json hareketUret(Json &kart, const QDateTime &an) {
        // Repeated entries are weights: of the thirteen, "giris" and "cikis" have three each and
        // the other seven types one each.
        static constexpr std::array kTipler{
            "giris", "giris",    "giris", "cikis",        "cikis",        "cikis",          "fire",
            "iade",  "transfer", "sayim", "uretim_giris", "uretim_cikis", "siparis_kesinti"};
        std::string tip = sec(kTipler);
        const Json &bakiyeler = kart["depolar"];
        const qint64 depoId =
            dTam(bakiyeler[size_t(rnd.bounded(int(bakiyeler.size())))].value("depo_id", Json()));
        const double onceki = DepoDurumu::bakiye(kart, depoId);
        // Nothing leaves an empty shelf: such a card gets goods in instead.
        const bool cikan = tip == "cikis" || tip == "fire" || tip == "transfer" || tip == "uretim_cikis" ||
                           tip == "siparis_kesinti";
        // Changed before the amount is drawn and the row is built, so the new type decides the
        // amount, the source and the stored text alike.
        if (cikan && onceki < 1)
            tip = "giris";
        // Receipts come in fives, 5 to 60; other types move 1 to 12 before any limit by the stock.
        double miktar = sayi(1, 12) * (tip == "giris" || tip == "uretim_giris" ? 5 : 1);
        double sonraki = onceki;
        Json h{{"id", ++d.sonHareketId},
               {"hareket_tipi", tip},
               {"kart_id", kart["id"]},
               {"depo_id", depoId},
               {"created_at", std8(an.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))}};
        std::string kaynak = "manuel";
        std::string kaynakEtiketi = "Elle";
        std::string referans;
        // The types that add stock. Half of the "giris" rows come from an invoice, and a third of
        // the others from the barcode station; a return has the same one-in-three chance, and what
        // is left stays manual.
        if (tip == "giris" || tip == "iade" || tip == "uretim_giris") {
            sonraki = onceki + miktar;
            if (tip == "giris" && rnd.bounded(2) == 0) {
                kaynak = "fatura";
                kaynakEtiketi = "Alış Faturası";
                h["fatura_no"] = std8(QStringLiteral("ALS2025%1").arg(sayi(1000, 9999)));
            } else if (tip == "uretim_giris") {
                kaynak = "uretim";
                kaynakEtiketi = "Üretim";
                referans = std8(QStringLiteral("URT-%1").arg(sayi(100, 999)));
            } else if (rnd.bounded(3) == 0) {
                kaynak = "istasyon";
                kaynakEtiketi = "Barkod İstasyonu";
            }
            h["verilis_nedeni"] = tip == "iade" ? "Müşteri iadesi" : "";
        } else if (tip == "sayim") {
            // A count differs from the books by at most three and does not go below zero. The
            // amount is the real difference: with 2 on the shelf and a draw of -3, the new balance
            // is 0 and the amount 2. Its direction shows only in the before and after figures.
            sonraki = std::max(0.0, onceki + sayi(-3, 3));
            miktar = std::abs(sonraki - onceki);
            kaynak = "sayim";
            kaynakEtiketi = "Sayım";
            referans = std8(QStringLiteral("SAY-%1").arg(sayi(10, 99)));
        } else if (tip == "transfer") {
            // No more can leave than is there, so the source warehouse does not go negative: a
            // draw of 12 with 5 in stock moves 5.
            miktar = std::min(miktar, onceki);
            // The next warehouse in the table, wrapping at the end: 2 goes to 3, and 5 goes to 5 %
            // 5 + 1 = 1. With more than one warehouse the target is never the source.
            const qint64 hedef = depoId % qint64(kDepolar.size()) + 1;
            sonraki = onceki - miktar;
            // The receiving side is booked here and the sending side at the end with the other
            // types. Both share one row, whose before and after figures are those of the sending
            // warehouse.
            d.bakiyeKoy(kart, hedef, DepoDurumu::bakiye(kart, hedef) + miktar);
            h["kaynak_depo_ad"] = std8(d.depoAdi(depoId));
            h["hedef_depo_ad"] = std8(d.depoAdi(hedef));
            kaynak = "transfer";
            kaynakEtiketi = "Transfer";
            referans = std8(QStringLiteral("TRF-%1").arg(sayi(100, 999)));
        } else {
            // The same limit as for a transfer, for issues, waste, order deductions and goods used
            // in production.
            miktar = std::min(miktar, onceki);
            sonraki = onceki - miktar;
            if (tip == "cikis") {
                h["kime_verildi"] = sec(kKisiler);
                h["teslim_alan"] = rnd.bounded(2) ? sec(kKisiler) : "";
                h["verilis_nedeni"] = sec(kCikisNedenleri);
                if (rnd.bounded(2))
                    h["proje_ad"] = sec(kProjeler);
            } else if (tip == "fire") {
                h["verilis_nedeni"] = sec(kFireNedenleri);
            } else if (tip == "siparis_kesinti") {
                kaynak = "siparis";
                kaynakEtiketi = "Sipariş";
                referans = std8(QStringLiteral("SP-%1").arg(sayi(10000, 99999)));
            } else {
                kaynak = "uretim";
                kaynakEtiketi = "Üretim";
            }
        }
        // Shared by all the branches: each one only works out sonraki, and this makes the card
        // agree with the row's "sonraki_miktar". Leaving it out would break the chain to the next
        // row.
        d.bakiyeKoy(kart, depoId, sonraki);
        h["miktar"] = miktar;
        h["onceki_miktar"] = onceki;
        h["sonraki_miktar"] = sonraki;
        h["kaynak"] = kaynak;
        h["kaynak_etiketi"] = kaynakEtiketi;
        h["kaynak_referans"] = referans;
        h["kullanici"] = rnd.bounded(4) ? "Demo Kullanıcı" : "Kasa Personeli";
        return h;
    }
};

} // namespace

// Builds the whole warehouse state anew, so calling it again with the same documents and size
// gives the same cards, balances and movement amounts.
void depoVerisiUret(DepoDurumu &d, const DemoVeri &veri, int urunSayisi) {
    // The object is assigned in place and not replaced by another, so the pointers to it that the
    // route handlers keep stay valid.
    d = DepoDurumu();
    Uretici u{d, veri};
    u.depolar();
    // The cafe's cards count within the catalogue's size; they are appended at the end.
    const qsizetype kafeKartlari = veri.belgeVar(QStringLiteral("depo/kafe_kartlari"))
                                       ? qsizetype(veri.belge(QStringLiteral("depo/kafe_kartlari")).size())
                                       : 0;
    // With 500 asked for and 20 cafe cards, kartlar() is asked for 480. The floor of 0 covers a
    // size smaller than the cafe's list; ready cards are still added then.
    u.kartlar(int(std::max<qsizetype>(urunSayisi - kafeKartlari, 0)));
    u.hareketler();
    u.ortakBarkodlar();
    // The cafe's stock cards (milk, coffee beans, cheese …), after everything generated so the
    // generated catalogue stays as it was; their ids are the cafe recipes' components.
    if (veri.belgeVar(QStringLiteral("depo/kafe_kartlari")))
        for (const Json &k : veri.belge(QStringLiteral("depo/kafe_kartlari")))
            if (k.is_object()) {
                // These cards come after hareketler(), so they leave here without opening balances
                // or movements. The empty category text keeps the one in the document.
                Json kart = k;
                u.kartTamamla(kart, "");
                d.kartEkle(std::move(kart));
                // Counts the cafe cards at the tail of the list; entries that are not objects are
                // skipped and not counted.
                ++d.kafeKartSayisi;
            }
}

} // namespace tarvix::demo::depo
