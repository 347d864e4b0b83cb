// The web store stand-in's orders, made once from a fixed seed: about 250 a month, at one rate a
// day, over the twelve months up to the stand-in's clock (or the number "--eticaret-siparis" asks
// for), this month's up to now, buyers from
// small Turkish word lists, lines from the warehouse's cards, every status and re-shipment state.
// The current month always holds an order whose number has a "/" and one with a space.
#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/moduller/arama_katlama.h"
#include "demo_sunucu/moduller/eticaret/eticaret_ic.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace tarvix::demo::eticaret {

namespace {

// Anything but a JSON string, a missing key's null included, gives an empty QString instead of a
// type error.
QString q(const Json &v) {
    return v.is_string() ? QString::fromStdString(v.get<std::string>()) : QString();
}

// Rounds to two decimals, halves away from zero: 149.904 gives 149.9.
double kurus(double x) {
    return std::round(x * 100) / 100;
}

// The draws share one engine with a fixed seed, so the data depends on the exact sequence of calls
// in uret. A draw added, dropped or moved changes every value drawn after it.
struct Zar {
    std::mt19937 m{20240611u};
    // Gives 0 to ust - 1. A limit of zero or less counts as 1, so the result is 0, yet a draw is
    // still used up.
    int n(int ust) { return int(m() % unsigned(std::max(ust, 1))); }
    bool yuzde(int p) { return n(100) < p; }
    // Moves in 10,000 equal steps from a up to just under b.
    double aralik(double a, double b) { return a + (b - a) * (double(m() % 10000) / 10000.0); }
    // The list must not be empty: n(0) gives 0 and l[0] would read past the end. metinler and
    // kartlar return at least one entry for this reason.
    template <typename T> const T &sec(const std::vector<T> &l) { return l[size_t(n(int(l.size())))]; }
};

// Orders come in from 08:00 to 23:00.
constexpr qint64 kAcikSaniye = 15 * 3600;

// The open seconds of the month up to the moment.
qint64 gecenAcikSaniye(const QDateTime &an) {
    // Each earlier day counts 15 hours, and today's share is held between 0 and 15 hours. The 3rd
    // at 10:00 gives 2 * 54000 + 7200 = 115200; the 1st before 08:00 gives 0.
    return qint64(an.date().day() - 1) * kAcikSaniye +
           std::clamp<qint64>(QTime(8, 0).secsTo(an.time()), 0, kAcikSaniye);
}

// The moment of the month's open second n.
QDateTime acikAn(const QDate &ayBasi, qint64 n) {
    // The reverse of gecenAcikSaniye: 115200 is two whole days and 7200 seconds, so the 3rd at
    // 10:00. An n equal to the whole month's open seconds would land on the 1st of the next month.
    return QDateTime(ayBasi.addDays(n / kAcikSaniye), QTime(8, 0).addSecs(int(n % kAcikSaniye)));
}

// Returns at least one entry, since Zar::sec needs something to pick. A missing or empty list
// becomes one empty string, and an element that isn't text stays in as an empty string.
std::vector<QString> metinler(const Json &l) {
    std::vector<QString> v;
    if (l.is_array())
        for (const Json &e : l)
            v.push_back(q(e));
    if (v.empty())
        v.push_back(QString());
    return v;
}

// A maliyet of -1 means the cost isn't known. It is copied into the order lines, where karTahmini
// counts such lines instead of adding them up.
struct Kart {
    QString ad, kod, barkod;
    double fiyat = 0;
    double maliyet = -1;
};

// Builds the list the order lines are drawn from, using three fixed products when there is no
// stock module or none of its cards has a name.
std::vector<Kart> kartlar(DemoSunucu &sunucu) {
    std::vector<Kart> l;
    if (DemoStok *stok = sunucu.stok())
        for (const Json &k : stok->kartlar()) {
            // The limit counts the cards kept, so those without a name don't use it up.
            if (l.size() >= 400)
                break;
            Kart c{q(k.value("ad", Json())), q(k.value("kod", Json())), q(k.value("barkod", Json()))};
            // The type is checked first because value() with a double default throws when the key
            // holds text or null. A cost of 50 gives a price of 110; a missing, zero or negative
            // one gives a maliyet of -1 and the flat price.
            const double m =
                k.value("birim_maliyet", Json(0)).is_number() ? k.value("birim_maliyet", 0.0) : 0.0;
            c.maliyet = m > 0 ? m : -1;
            c.fiyat = m > 0 ? kurus(m * 2.2) : 149.90;
            if (!c.ad.isEmpty())
                l.push_back(c);
        }
    if (l.empty())
        l = {{QStringLiteral("Bambu Çay Bardağı Seti"), QStringLiteral("BCB-01"),
              QStringLiteral("8690001000011"), 189.9, 92},
             {QStringLiteral("Seramik Kupa 350 ml"), QStringLiteral("SK-350"),
              QStringLiteral("8690001000028"), 89.9, 31},
             {QStringLiteral("Pamuk Havlu 50x90"), QStringLiteral("PH-5090"), QStringLiteral("8690001000035"),
              129.5, -1}};
    return l;
}

// uret picks from these with z.n(5), so that number has to change along with the list.
const char *const kYgSebepleri[] = {"Kırık / Hasarlı", "Arızalı", "Eksik ürün", "Yanlış ürün",
                                    "Kargoda kayboldu"};

} // namespace

// The list is static, so the pointers durumTanimi hands out stay valid. Ids 6 and 7 share the tab
// "iade", which means a tab can't be turned back into a single id.
const std::vector<DurumTanimi> &durumlar() {
    static const std::vector<DurumTanimi> l{
        {1, "Yeni Sipariş", "yeni", "approved"},      {2, "Hazırlanıyor", "hazirlaniyor", "pending"},
        {3, "Kargoya Verildi", "kargoda", "shipped"}, {4, "Teslim Edildi", "teslim", "approved"},
        {5, "İptal Edildi", "iptal", "cancel"},       {6, "İade Edildi", "iade", "return"},
        {7, "Kısmi İade", "iade", "return"},          {8, "Ödeme Bekleniyor", "bekleyen", "pending"},
    };
    return l;
}

// Returns null for an unknown id, which callers have to check before reading a name or tab.
const DurumTanimi *durumTanimi(int id) {
    for (const DurumTanimi &t : durumlar())
        if (t.id == id)
            return &t;
    return nullptr;
}

// The iptal flag wins over the status: a cancelled order with durumId 4 goes to "iptal", not
// "teslim". An unknown id gives an empty tab.
QString sekmesi(const Siparis &s) {
    if (s.iptal)
        return QStringLiteral("iptal");
    const DurumTanimi *t = durumTanimi(s.durumId);
    return t ? QString::fromLatin1(t->sekme) : QString();
}

// Fills d on the first call and returns at once on later ones. Word lists and products are read
// first, then orders are made month by month from the newest back, and the lookups by number and
// month are built last, once the positions are final.
void uret(Durum &d, DemoSunucu &sunucu) {
    if (d.hazir)
        return;
    d.hazir = true;
    d.uretimAni = demoSimdi();
    const Json &k = sunucu.veri().belge(QStringLiteral("eticaret/kelimeler"));
    const auto adlar = metinler(k.value("adlar", Json()));
    const auto soyadlar = metinler(k.value("soyadlar", Json()));
    const auto sokaklar = metinler(k.value("sokaklar", Json()));
    const auto varyantlar = metinler(k.value("varyantlar", Json()));
    const auto odemeler = metinler(k.value("odemeler", Json()));
    const auto kargolar = metinler(k.value("kargolar", Json()));
    const auto notMetinleri = metinler(k.value("notlar", Json()));
    const auto yazanlar = metinler(k.value("yazanlar", Json()));
    std::vector<std::pair<QString, std::vector<QString>>> sehirler;
    // value() returns a copy, and the const reference keeps it alive through the loop, so the
    // iterators stay valid. Each key is a city and its value the list of districts.
    if (const Json &s = k.value("sehirler", Json::object()); s.is_object())
        for (auto it = s.begin(); it != s.end(); ++it)
            sehirler.push_back({QString::fromStdString(it.key()), metinler(it.value())});
    if (sehirler.empty())
        sehirler.push_back({QStringLiteral("İstanbul"), {QStringLiteral("Kadıköy")}});
    const std::vector<Kart> urunler = kartlar(sunucu);

    Zar z;
    const QDateTime simdi = demoSimdi();
    const QDate bugun = simdi.date();
    const int toplam = d.hedef > 0 ? d.hedef : 250 * 12;
    // With a small target such as 5 the division gives 0, so one order a month is the least.
    const int ayBasina = std::max(1, toplam / 12);
    // Returning buyers: a fifth of the orders come from the first few dozen buyers.
    std::vector<std::pair<QString, QString>> musteriler;
    // The pool fixes a buyer's name and city. District, phone and street address are drawn anew
    // for each order, so they differ between one buyer's orders.
    for (int i = 0; i < 40; ++i)
        musteriler.push_back({z.sec(adlar) + u' ' + z.sec(soyadlar), z.sec(sehirler).first});

    // Ids follow the order of making, not the dates: the first order gets 90001, and older months
    // get higher ids than the current one.
    qint64 id = 90000;
    int uretilen = 0;
    // Twelve months up to now at one rate a day: this month holds the part of its month that has
    // passed, the month a year back the rest of its own.
    const QDate buAy(bugun.year(), bugun.month(), 1);
    const qint64 gecen = gecenAcikSaniye(simdi);
    // Thirteen calendar months are visited, the first and last in part. With 3000 orders on 16
    // June at 08:00, half of June's open time has passed: June gets 125, the next eleven months
    // 250 each, and last June the remaining 125.
    for (int ay = 0; ay <= 12 && uretilen < toplam; ++ay) {
        const QDate ayBasi = buAy.addMonths(-ay);
        const qint64 ayinSaniyesi = qint64(ayBasi.daysInMonth()) * kAcikSaniye;
        // The open seconds of the month the orders fall in, from bas on.
        qint64 bas = 0, uzunluk = ayinSaniyesi;
        int bu = std::min(ayBasina, toplam - uretilen);
        if (ay == 0) {
            uzunluk = gecen;
            // Two at least, for the numbers with a "/" and a space below.
            bu = std::min(toplam - uretilen, std::max(2, int(std::llround(double(ayBasina) * double(gecen) /
                                                                          double(ayinSaniyesi)))));
        } else if (ay == 12) {
            // The cap keeps uzunluk from going negative: on 29 February, gecen can exceed the open
            // seconds of the 28-day February a year back.
            bas = std::min(ayinSaniyesi, gecen);
            uzunluk = ayinSaniyesi - bas;
            // Takes whatever is left, so the total comes out exact despite the rounding in the
            // earlier months.
            bu = toplam - uretilen;
        }
        std::vector<Siparis> ayinkiler;
        for (int i = 0; i < bu; ++i, ++uretilen) {
            Siparis s;
            s.id = ++id;
            s.no = QStringLiteral("WEB-%1").arg(s.id);
            // A moment drawn evenly over the month's open hours, then scaled into its window.
            const qint64 gun = z.n(ayBasi.daysInMonth());
            const qint64 saat = z.n(15);
            const qint64 dakika = z.n(60);
            // Runs from 0 to ayinSaniyesi - 1, so the scaled moment below stays inside the window
            // whenever the window isn't empty.
            const qint64 cekilen = ((gun * 15 + saat) * 60 + dakika) * 60 + z.n(60);
            // With half of June's 1620000 open seconds gone, a draw of 810000 shrinks to 405000:
            // seven days and 27000 seconds, so 8 June at 15:30.
            s.tarih = acikAn(ayBasi, bas + qint64(double(cekilen) / double(ayinSaniyesi) * double(uzunluk)));
            // Before 08:00 on the 1st no open second has passed, and acikAn would give a time
            // still to come. The orders are then spread evenly between midnight and now: two
            // orders at 06:00 fall at 02:00 and 04:00.
            if (ay == 0 && (uzunluk <= 0 || s.tarih > simdi))
                s.tarih = QDateTime(ayBasi, QTime(0, 0))
                              .addSecs(QDateTime(ayBasi, QTime(0, 0)).secsTo(simdi) * (i + 1) / (bu + 1));
            // Year and month in one number, 202406 for June 2024; it is the key of d.aylar.
            s.ayAnahtari = ayBasi.year() * 100 + ayBasi.month();
            const bool donen = z.yuzde(20);
            // Both branches yield a temporary pair, which the const reference keeps alive until
            // the end of the loop body.
            const auto &m = donen ? z.sec(musteriler)
                                  : std::pair<QString, QString>{z.sec(adlar) + u' ' + z.sec(soyadlar),
                                                                z.sec(sehirler).first};
            s.musteri = m.first;
            s.sehir = m.second;
            // The district comes from the list of the buyer's own city, and about a tenth of the
            // orders have none.
            for (const auto &[sehir, ilceler] : sehirler)
                if (sehir == s.sehir)
                    s.ilce = z.yuzde(90) ? ilceler[size_t(z.n(int(ilceler.size())))] : QString();
            // Built from the name alone, so buyers with the same name share an address.
            QString eposta = katla(s.musteri).replace(u' ', u'.');
            s.eposta = z.yuzde(95) ? eposta + QStringLiteral("@ornek.com.tr") : QString();
            // The number added runs from 300000000 to 899999998, so it keeps nine digits and the
            // phone eleven.
            s.telefon = z.yuzde(90) ? QStringLiteral("05%1").arg(300000000 + z.n(599999999)) : QString();
            s.adres =
                z.yuzde(95) ? QStringLiteral("%1 No: %2").arg(z.sec(sokaklar)).arg(1 + z.n(120)) : QString();
            s.odeme = z.sec(odemeler);

            const int satir = 1 + z.n(5);
            double ara = 0;
            for (int j = 0; j < satir; ++j) {
                const Kart &u = z.sec(urunler);
                Kalem kl;
                kl.id = ++d.sonKalemId;
                // Three quarters of the lines hold one piece; the rest draw 1 to 3.
                kl.adet = 1 + (z.yuzde(25) ? z.n(3) : 0);
                kl.baslik = u.ad;
                kl.stokKodu = u.kod;
                kl.barkod = u.barkod;
                kl.varyant = z.sec(varyantlar);
                kl.tutar = kurus(u.fiyat * kl.adet);
                // Some lines lose their cost even when the card has one, so orders with an
                // incomplete profit estimate turn up.
                kl.maliyet = z.yuzde(8) ? -1 : u.maliyet;
                ara += kl.tutar;
                s.kalemler.push_back(kl);
            }
            s.indirim = z.yuzde(25) ? kurus(ara * z.aralik(0.05, 0.15)) : 0;
            // The limit is tested before the discount: 600 less 60 still ships free.
            s.kargo = ara >= 500 ? 0 : 49.90;
            // Line prices include 20% tax. For 600 less 60, ara is 540 / 1.2 = 450 and kdv 90.
            // Taking kdv as the remainder, not as a rounded share of its own, keeps the two parts
            // adding up to the discounted sum.
            s.ara = kurus((ara - s.indirim) / 1.2);
            s.kdv = kurus(ara - s.indirim - s.ara);
            s.toplam = kurus(s.ara + s.kdv + s.kargo);
            s.kargoGideri = z.yuzde(70) ? kurus(z.aralik(38, 95)) : 0;
            s.kdvHesapli = z.yuzde(75);
            s.stopajOran = z.yuzde(30) ? 1 : 0;

            // The status: the older the order, the further along; only the last two days' orders
            // still wait for their shipment.
            const int r = z.n(100);
            // daysTo counts calendar days, not spans of 24 hours: an order from 22:00 yesterday
            // has an age of 1 in the morning.
            const qint64 yas = s.tarih.daysTo(simdi);
            // One draw is read against growing limits. An r of 15 means status 1 for an order of
            // the last two days, but 3 for an older one.
            if (ay == 0 && yas < 2)
                s.durumId = r < 25 ? 1 : r < 45 ? 2 : r < 60 ? 3 : r < 64 ? 6 : r < 67 ? 7 : r < 72 ? 8 : 4;
            else if (ay == 0)
                s.durumId = r < 30 ? 3 : r < 34 ? 6 : r < 37 ? 7 : r < 42 ? 8 : 4;
            else
                s.durumId = r < 6 ? 6 : r < 9 ? 7 : r < 12 ? 8 : r < 18 ? 3 : 4;
            // Drawn apart from the status, so a cancelled order keeps its durumId; readers have to
            // look at this flag first.
            s.iptal = z.yuzde(5);
            s.iptalAksiyon = z.yuzde(15);
            if (s.durumId == 5)
                s.iptal = true;

            // posOdenen stays without a value for other payment kinds and for orders awaiting
            // payment, and panelSatiri then sends a null "pos".
            if (s.odeme == u"Kredi Kartı" && s.durumId != 8) {
                s.posOdenen = s.toplam;
                // A rate of 0 on a card payment is what detay reports as "komisyon_tanimsiz".
                s.posOran = z.yuzde(15) ? 0 : (z.yuzde(50) ? 2.49 : 1.99);
                if (s.durumId == 6 || s.iptal) {
                    s.posIade = s.toplam;
                    s.posTamIade = true;
                } else if (s.durumId == 7) {
                    s.posIade = kurus(s.toplam * 0.4);
                }
            }

            // Returned orders count as sent, since goods have to go out before they come back.
            const bool gonderildi = s.durumId == 3 || s.durumId == 4 || s.durumId == 6 || s.durumId == 7;
            QString kargo = z.sec(kargolar);
            s.kargoSecilen = z.yuzde(60) ? kargo : QString();
            // Half of the sent orders keep the drawn carrier and the others draw again, so the
            // chosen and the actual carrier can differ.
            s.kargoFirma = gonderildi ? (z.yuzde(50) ? kargo : z.sec(kargolar)) : QString();
            s.firmaGoster = gonderildi || z.yuzde(30);
            if (gonderildi) {
                // takip holds either a link or a bare number, so a reader has to accept both
                // forms.
                s.takip = z.yuzde(35)
                              ? QStringLiteral("https://kargotakip.ornek.com.tr/?no=%1").arg(7000000 + s.id)
                              : QString::number(1200000000LL + s.id * 7);
                s.kargoDurum = s.durumId == 3 ? QStringLiteral("Dağıtımda") : QStringLiteral("Teslim edildi");
            }

            if (z.yuzde(12)) {
                const int nNot = 1 + z.n(3);
                for (int j = 0; j < nNot; ++j) {
                    Not n;
                    n.id = ++d.sonNotId;
                    n.icerik = z.sec(notMetinleri);
                    n.yazan = z.sec(yazanlar);
                    // Half of the notes carry epoch seconds and half a text date, so both forms
                    // reach the reader of islem. Notes follow the order by one hour, then two,
                    // then three.
                    n.tarih = z.yuzde(50) ? Json(s.tarih.addSecs(3600 * (j + 1)).toSecsSinceEpoch())
                                          : Json(std8(s.tarih.addSecs(3600 * (j + 1))
                                                          .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))));
                    n.acik = z.yuzde(40);
                    s.notlar.push_back(n);
                }
            }
            for (Kalem &kl : s.kalemler) {
                // Only status 6 marks the lines as returned; with a partial return they stay at
                // "kargoda".
                kl.durum = s.durumId == 6 ? QStringLiteral("iade")
                           : gonderildi   ? QStringLiteral("kargoda")
                                          : QStringLiteral("hazirlaniyor");
                kl.iadeKilit = z.yuzde(5);
            }

            // An unsent order skips the draw altogether, because && stops at the first false.
            if (gonderildi && z.yuzde(6)) {
                YenidenGonderim y;
                y.id = ++d.sonYgId;
                // Padded with zeros to five digits: id 7 gives YG-00007.
                y.ref = QStringLiteral("YG-%1").arg(y.id, 5, 10, QChar(u'0'));
                y.sebep = QString::fromUtf8(kYgSebepleri[z.n(5)]);
                const int tur = z.n(6);
                static const char *const kDurumlar[] = {"hazirlaniyor", "kargoda", "teslim", "iptal"};
                y.durum = QString::fromLatin1(kDurumlar[z.n(4)]);
                // A third of the cases each go to "geliver" and to "elle". The last third gets no
                // method, carrier or fee, so its bedel stays without a value.
                if (tur <= 1) {
                    y.yontem = QStringLiteral("geliver");
                    y.glFirma = QStringLiteral("Yurtiçi Kargo");
                    y.glTakipUrl = QStringLiteral("https://geliver.ornek.com.tr/takip/%1").arg(y.id);
                    y.bedel = 64.5;
                } else if (tur <= 3) {
                    y.yontem = QStringLiteral("elle");
                    y.kargoFirma = QStringLiteral("Aras Kargo");
                    y.kargoTakip = QString::number(5500000 + y.id);
                    y.bedel = 59.9;
                }
                // An order has at least one line, so front() is valid. karTahmini finds the cost
                // again through this title, so it must match the line's text.
                const Kalem &kl = s.kalemler.front();
                y.kalemler.push_back({kl.baslik, 1});
                s.yg.push_back(y);
            }
            s.aramaMetni = katla(QStringList{s.no, s.musteri, s.eposta, s.telefon}.join(u' '));
            ayinkiler.push_back(std::move(s));
        }
        // Months are made newest first, so sorting each one the same way leaves the whole list in
        // falling date order.
        std::stable_sort(ayinkiler.begin(), ayinkiler.end(),
                         [](const Siparis &a, const Siparis &b) { return a.tarih > b.tarih; });
        // Must come after the sort, so that the two newest orders get these numbers. With a target
        // of 1 there is just one order and the step is skipped.
        if (ay == 0 && ayinkiler.size() >= 2) {
            ayinkiler[0].no = QStringLiteral("WEB/%1").arg(ayinkiler[0].id);
            ayinkiler[1].no = QStringLiteral("WEB %1").arg(ayinkiler[1].id);
            for (int j = 0; j < 2; ++j) {
                Siparis &s = ayinkiler[size_t(j)];
                // The search text contains the number, so it has to be built again after the
                // change.
                s.aramaMetni = katla(QStringList{s.no, s.musteri, s.eposta, s.telefon}.join(u' '));
            }
        }
        for (Siparis &s : ayinkiler)
            d.siparisler.push_back(std::move(s));
    }
    // Both lookups store positions in d.siparisler, so removing or reordering orders later would
    // leave them pointing at the wrong ones. Each month's positions run from newest to oldest.
    for (int i = 0; i < int(d.siparisler.size()); ++i) {
        d.numaralar.insert(d.siparisler[size_t(i)].no, i);
        d.aylar[d.siparisler[size_t(i)].ayAnahtari].push_back(i);
    }
}

} // namespace tarvix::demo::eticaret
