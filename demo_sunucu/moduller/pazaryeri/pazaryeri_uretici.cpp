// The marketplace data of the stand-in, made once with fixed seeds: whatever day the stand-in's
// clock shows, every connected channel has orders in every status group, new ones among the
// newest, returning buyers, pending invoices with deadlines on trendyol, and questions in every
// state. As the channel table (demo_kanallar.h) has them, a passive channel keeps the orders it had
// before it was turned off and none since, a channel never set up has none (a data folder without
// the table counts every channel connected).
#include "demo_sunucu/demo_kanallar.h"
#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/demo_stok.h"
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/moduller/pazaryeri/pazaryeri_durumu.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cmath>

namespace tarvix::demo::pazaryeri {

namespace {

// Wraps i around the list's length, so callers can pass a random number without knowing the size:
// i = 812 in a list of 50 picks entry 12. A value that is not an array, an empty list or an entry
// that is not text gives an empty string.
QString metin(const Json &liste, quint32 i) {
    if (!liste.is_array() || liste.empty())
        return {};
    const Json &e = liste[i % liste.size()];
    return e.is_string() ? QString::fromStdString(e.get<std::string>()) : QString();
}

// A channel without an entry here, trendyol among them, gets order numbers of bare digits.
const char *onek(const QString &kanal) {
    if (kanal == u"n11")
        return "N11-";
    if (kanal == u"pttavm")
        return "PTT";
    if (kanal == u"trendruum")
        return "TR";
    if (kanal == u"pazarama")
        return "PZR-";
    return "";
}

// A few lines' worth of cards with a barcode, in the warehouse's order; a small stand-in set
// when the warehouse has none.
std::vector<Json> kartlariAl(DemoSunucu *sunucu) {
    std::vector<Json> kartlar;
    if (sunucu && sunucu->stok())
        for (const Json &k : sunucu->stok()->kartlar()) {
            // Order lines and questions copy the barcode from their card, so a card without one is
            // passed over.
            if (k.value("barkod", std::string()).empty())
                continue;
            kartlar.push_back(k);
            if (kartlar.size() >= 80)
                break;
        }
    // After this step the list is never empty. kalemleriDoldur and uret index it with a random
    // number below its size and do not check again.
    if (kartlar.empty())
        for (int i = 1; i <= 12; ++i)
            kartlar.push_back(
                Json{{"id", i},
                     {"ad", QStringLiteral("Demo ürün %1").arg(i).toStdString()},
                     {"kod", QStringLiteral("DMO-%1").arg(i, 4, 10, QChar(u'0')).toStdString()},
                     {"barkod", QStringLiteral("86900000%1").arg(i, 5, 10, QChar(u'0')).toStdString()},
                     {"birim_maliyet", 40.0 + i * 7}});
    return kartlar;
}

// Picks a status by the order's age in days, with a single draw of 0 to 99 against cumulative
// limits. At 5 days, z = 60 is past 55 and below 95, so the order is delivered; that band gives 55
// percent shipped, 40 delivered and 5 cancelled.
QString durumSec(QRandomGenerator &r, double gun) {
    const quint32 z = r.bounded(100);
    if (gun < 1)
        return z < 65   ? QStringLiteral("yeni")
               : z < 90 ? QStringLiteral("hazirlaniyor")
                        : QStringLiteral("iptal");
    if (gun < 3)
        return z < 20   ? QStringLiteral("yeni")
               : z < 55 ? QStringLiteral("hazirlaniyor")
                        : QStringLiteral("kargoda");
    if (gun < 8)
        return z < 55   ? QStringLiteral("kargoda")
               : z < 95 ? QStringLiteral("teslim_edildi")
                        : QStringLiteral("iptal");
    if (z < 80)
        return QStringLiteral("teslim_edildi");
    if (z < 88)
        return QStringLiteral("iade");
    if (z < 94)
        return QStringLiteral("iptal");
    return z < 97 ? QStringLiteral("teslim_edilemedi") : QStringLiteral("tedarik_edilemedi");
}

// Appends random lines to s and needs d.kartlar to be filled. Each draw moves r on, so adding,
// dropping or reordering one changes everything the caller draws afterwards from the same
// generator.
void kalemleriDoldur(Durum &d, Siparis &s, QRandomGenerator &r) {
    // 60 of 100 orders have one line; the others add 0 to 3 more, so an order has 1 to 4 lines.
    const int n = 1 + int(r.bounded(100) < 60 ? 0 : r.bounded(4));
    const QString gorselKoku =
        d.sunucu ? d.sunucu->adres().toString() + QStringLiteral("/kasa-gorsel/") : QString();
    static const char *const kGorseller[] = {"cay.png", "domates.png", "ekmek.png",
                                             "muz.png", "sut.png",     "yumurta.png"};
    for (int i = 0; i < n; ++i) {
        const Json &kart = d.kartlar[r.bounded(quint32(d.kartlar.size()))];
        Kalem k;
        // The counter is shared by all channels, which keeps line ids distinct across them. The id
        // also chooses the picture: 7 % 6 = 1 gives domates.png.
        k.id = ++d.sonKalemId;
        k.baslik = QString::fromStdString(kart.value("ad", std::string()));
        k.barkod = QString::fromStdString(kart.value("barkod", std::string()));
        k.sku = QString::fromStdString(kart.value("kod", std::string()));
        k.gorsel = gorselKoku.isEmpty() ? QString() : gorselKoku + QLatin1String(kGorseller[k.id % 6]);
        k.adet = 1 + int(r.bounded(100) < 75 ? 0 : r.bounded(3));
        double maliyet = kart.value("birim_maliyet", 0.0);
        // A card with no cost gets one of 30 to 229, otherwise its price would come out as zero.
        if (maliyet <= 0)
            maliyet = 30 + r.bounded(200);
        k.birimMaliyet = std::round(maliyet * 100) / 100;
        // The price is 1.40 to 1.99 times the cost, rounded to two decimals: a cost of 47 with a
        // draw of 20 gives 47 * 1.6 = 75.20. A discount, on about 15 of 100 lines, is a tenth of
        // that, here 7.52.
        k.fiyat = std::round(maliyet * (1.4 + r.bounded(60) / 100.0) * 100) / 100;
        k.indirim = r.bounded(100) < 15 ? std::round(k.fiyat * 0.1 * 100) / 100 : 0;
        k.komisyonOran = (10 + r.bounded(12)) / 100.0;
        // Shipping and the service fee belong to the order as a whole, so only the first line
        // carries them and a sum over the lines counts them once.
        k.kargo = i == 0 ? 34.90 + r.bounded(20) : 0;
        k.hizmet = i == 0 ? 8.49 : 0;
        k.komisyonTahmini = r.bounded(100) < 20;
        k.kargoTahmini = r.bounded(100) < 30;
        s.kalemler.push_back(std::move(k));
    }
}

} // namespace

// Rounds the sum again, since adding doubles can leave a tiny remainder behind the second decimal.
double Siparis::tutar() const {
    double t = 0;
    for (const Kalem &k : kalemler)
        t += k.tutar();
    return std::round(t * 100) / 100;
}

// Measured against the demo clock at the time of the call, so a waiting question becomes late as
// that clock moves on. Exactly 24 hours is not late yet.
bool Soru::gecikti() const {
    return durum == u"WAITING_FOR_ANSWER" && tarih.secsTo(demoSimdi()) > 24 * 3600;
}

// Returns nullptr for an unknown channel or number. The pointer leads into the channel's vector,
// so it must not be kept across yeniSiparis, whose push_back can move the orders.
Siparis *Durum::bul(const QString &kanal, const QString &no) {
    auto it = siparisler.find(kanal);
    if (it == siparisler.end())
        return nullptr;
    for (Siparis &s : *it)
        if (s.no == no)
            return &s;
    return nullptr;
}

// An unknown channel or a buyer index out of range gives one shared empty buyer, so callers always
// get a valid reference.
const Alici &Durum::alici(const Siparis &s) const {
    static const Alici kBos;
    const auto it = alicilar.constFind(s.kanal);
    if (it == alicilar.constEnd() || s.musteri < 0 || size_t(s.musteri) >= it->size())
        return kBos;
    return (*it)[size_t(s.musteri)];
}

// Seeds from sira and the length of the channel's name: n11 with sira 1 gives 7000 + 1 + 393 =
// 7394. The same pair therefore repeats the same draws. The returned reference holds only until
// the next order is added to that channel.
Siparis &Durum::yeniSiparis(const QString &kanal, int sira) {
    QRandomGenerator r(quint32(7000 + sira + kanal.size() * 131));
    std::vector<Siparis> &liste = siparisler[kanal];
    Siparis s;
    s.kanal = kanal;
    // Starts at 20000000000, apart from the numbers of uret, which begin at 10293847000 and step
    // 100 million per channel. With 5 orders present and sira 2 the digits are 20000000187.
    s.no = QLatin1String(onek(kanal)) + QString::number(20000000000LL + qint64(liste.size()) * 37 + sira);
    s.tarih = demoSimdi().addSecs(-qint64(r.bounded(600)));
    // The bound is kept at 1 or more; with no buyers the index is 0, which alici answers with the
    // empty buyer.
    s.musteri = int(r.bounded(quint32(std::max<size_t>(1, alicilar[kanal].size()))));
    s.durum = QStringLiteral("yeni");
    s.fatura = QStringLiteral("bekliyor");
    s.faturaSonGun = s.tarih.date().addDays(7);
    kalemleriDoldur(*this, s, r);
    liste.push_back(std::move(s));
    return liste.back();
}

// The flag is set before the work, so a nested call would return at once instead of generating a
// second time.
void Durum::hazirla() {
    if (hazir)
        return;
    hazir = true;
    uret(*this);
}

// Appends to the lists of d, so it expects them empty; a second run would double the data. Within
// a channel the order matters: buyers, orders, forced statuses, then the fields that depend on the
// status, and questions last. Each channel has its own generator, so extra draws in one do not
// shift those of the next.
void uret(Durum &d) {
    d.uretimAni = demoSimdi();
    d.kartlar = kartlariAl(d.sunucu);
    const Json &k = d.kelimeler;
    const Json &adlar = k.value("adlar", Json::array()), &soyadlar = k.value("soyadlar", Json::array());
    const Json &iller = k.value("iller", Json::array());
    const QList<DemoKanal> tablo = d.sunucu ? demoKanallar(d.sunucu->veri()) : QList<DemoKanal>();
    for (int ki = 0; ki < kKanallar.size(); ++ki) {
        const QString &kanal = kKanallar[ki];
        DemoKanal durum;
        durum.durum = DemoKanalDurumu::Bagli;
        if (!tablo.isEmpty())
            durum = d.sunucu ? demoKanal(d.sunucu->veri(), kanal) : durum;
        QRandomGenerator r(quint32(9100 + ki));
        std::vector<Alici> &alicilar = d.alicilar[kanal];
        // The picks by r.bounded(120) for orders and questions below count on exactly this many
        // buyers; change the numbers together.
        for (int i = 0; i < 120; ++i) {
            Alici a;
            a.ad = metin(adlar, r.bounded(1000)) + u' ' + metin(soyadlar, r.bounded(1000));
            if (iller.is_array() && !iller.empty()) {
                // Each entry must be an array with the province's name first and the list of its
                // districts second.
                const Json &il = iller[r.bounded(quint32(iller.size()))];
                a.il = QString::fromStdString(il[0].get<std::string>());
                a.ilce = metin(il[1], r.bounded(1000));
            }
            alicilar.push_back(a);
        }
        const Json &kargolar = k.value("kargolar", Json::object()).value(kanal.toStdString(), Json::array());
        std::vector<Siparis> &liste = d.siparisler[kanal];
        // Leaves a channel that was never set up with buyers and an empty order list, and skips
        // its questions too.
        if (!durum.kurulu())
            continue;
        const bool pasif = durum.durum == DemoKanalDurumu::Pasif;
        // Minutes the channel has been off, at least one day's worth. With pasifGun 10 every age
        // grows by 14400 minutes, so no order is younger than ten days.
        const qint64 kapali = pasif ? qint64(std::max(1, durum.pasifGun)) * 24 * 60 : 0;
        const int n = std::max(1, d.siparisSayisi);
        // Ages in minutes before uretimAni, spread over 90 days. They are sorted before the orders
        // are built, so order numbers rise with time and the newest orders stand at the end, which
        // the index arithmetic below relies on.
        std::vector<qint64> dakikalar;
        for (int i = 0; i < n; ++i)
            dakikalar.push_back(kapali + qint64(r.bounded(90u * 24 * 60)));
        std::sort(dakikalar.begin(), dakikalar.end(), std::greater<>()); // oldest first
        for (int i = 0; i < n; ++i) {
            Siparis s;
            s.kanal = kanal;
            s.no =
                QLatin1String(onek(kanal)) + QString::number(10293847000LL + qint64(ki) * 100000000 + i * 37);
            s.tarih = d.uretimAni.addSecs(-60 * dakikalar[size_t(i)]);
            // Returning buyers: a fifth of the buyers place most of the orders.
            s.musteri = int(r.bounded(100) < 55 ? r.bounded(24) : r.bounded(120));
            s.durum = durumSec(r, dakikalar[size_t(i)] / 1440.0);
            kalemleriDoldur(d, s, r);
            liste.push_back(std::move(s));
        }
        // Every status on every day: the newest orders are new or in preparation, the oldest
        // carry the rare ends.
        static const char *const kYeniler[] = {"yeni",         "yeni",         "yeni",
                                               "hazirlaniyor", "hazirlaniyor", "kargoda"};
        // Counts back from the end, the newest first. The size check comes before the subtraction
        // is used, as an unsigned index would wrap around in a short list.
        for (size_t i = 0; !pasif && i < std::size(kYeniler) && i < liste.size(); ++i)
            liste[liste.size() - 1 - i].durum = QLatin1String(kYeniler[i]);
        static const char *const kEskiler[] = {"iptal", "iade", "teslim_edilemedi", "tedarik_edilemedi",
                                               "teslim_edildi"};
        // The second condition keeps these clear of the six newest: with 8 orders only 0 and 1 are
        // set here, while 2 to 7 belong to the loop above.
        for (size_t i = 0; i < std::size(kEskiler) && i + std::size(kYeniler) < liste.size(); ++i)
            liste[i].durum = QLatin1String(kEskiler[i]);
        // Runs after the forced statuses, so carrier, invoice and label data match the final
        // status. The prefix test covers both teslim_edildi and teslim_edilemedi.
        for (Siparis &s : liste) {
            const bool gonderildi =
                s.durum == u"kargoda" || s.durum.startsWith(QStringLiteral("teslim")) || s.durum == u"iade";
            if (gonderildi || s.durum == u"hazirlaniyor") {
                s.kargo = metin(kargolar, r.bounded(1000));
                s.takip = QStringLiteral("7%1").arg(quint64(r.bounded(1000000000)) + 1000000000ULL);
            }
            if (s.durum != u"iptal" && s.durum != u"tedarik_edilemedi") {
                s.fatura = gonderildi && r.bounded(100) < 70 ? QStringLiteral("kesildi")
                                                             : QStringLiteral("bekliyor");
                s.faturaSonGun = s.tarih.date().addDays(kanal == u"trendyol" ? 7 : 14);
                if (s.fatura == u"kesildi")
                    s.faturaNo = QStringLiteral("TRX2%1").arg(qint64(s.tarih.toSecsSinceEpoch() % 100000000),
                                                              12, 10, QChar(u'0'));
            }
            if (gonderildi) {
                s.etiketSayisi = 1 + int(r.bounded(100) < 10);
                // An order younger than an hour would otherwise have a label printed after the
                // moment of generation.
                s.etiketSon = std::min(s.tarih.addSecs(3600), d.uretimAni).toString(Qt::ISODate);
            }
        }
        // trendyol's deadlines: one pending invoice due today and one overdue, whatever the day.
        if (kanal == u"trendyol" && liste.size() > 20) {
            // The eighth and ninth newest lie outside the six forced newest orders and, with more
            // than 20 in the list, outside the five forced oldest too.
            Siparis &sonGun = liste[liste.size() - 8];
            sonGun.fatura = QStringLiteral("bekliyor");
            sonGun.faturaSonGun = demoBugun();
            Siparis &gecikmis = liste[liste.size() - 9];
            gecikmis.fatura = QStringLiteral("bekliyor");
            gecikmis.faturaSonGun = demoBugun().addDays(-2);
        }
        // Questions: answered, waiting (some late), rejected.
        const Json &sorular = k.value("sorular", Json::array()),
                   &cevaplar = k.value("cevaplar", Json::array());
        const Json &redler = k.value("red_sebepleri", Json::array());
        for (int i = 0; i < 30; ++i) {
            Soru q;
            q.id = ++d.sonSoruId;
            q.kanal = kanal;
            q.metin = metin(sorular, r.bounded(1000));
            const Json &kart = d.kartlar[r.bounded(quint32(d.kartlar.size()))];
            q.urun = QString::fromStdString(kart.value("ad", std::string()));
            q.barkod = QString::fromStdString(kart.value("barkod", std::string()));
            q.musteri = alicilar[r.bounded(120)].ad;
            // The first four are 2 to 5 hours old, the others 30 to 509 hours, so any of the
            // others still waiting is already late by the 24 hour limit of gecikti.
            q.tarih = d.uretimAni.addSecs(-qint64(i < 4 ? 3600 * (2 + i) : 3600 * (30 + r.bounded(24 * 20))));
            // The first four get 0 or 1, both below 25, so they always wait for an answer. The
            // rest wait in 25 of 100 cases, are answered in 65 and rejected in 10.
            const quint32 z = i < 2 ? 0 : i < 4 ? 1 : r.bounded(100);
            if (z < 25 || i < 2) {
                q.durum = QStringLiteral("WAITING_FOR_ANSWER");
            } else if (z < 90) {
                q.durum = QStringLiteral("ANSWERED");
                q.cevap = metin(cevaplar, r.bounded(1000));
                q.kaynak = QStringLiteral("panel");
            } else {
                q.durum = QStringLiteral("REJECTED");
                q.cevap = metin(cevaplar, r.bounded(1000));
                q.redSebep = metin(redler, r.bounded(1000));
            }
            d.sorular.push_back(std::move(q));
        }
        // A rejected answer on every channel.
        d.sorular.back().durum = QStringLiteral("REJECTED");
        d.sorular.back().cevap = metin(cevaplar, 0);
        d.sorular.back().redSebep = metin(redler, 0);
    }
}

} // namespace tarvix::demo::pazaryeri
