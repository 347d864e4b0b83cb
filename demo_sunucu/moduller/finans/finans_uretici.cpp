/*
 * Builds two years of demo accounts and money movements in a shared Durum and keeps running
 * balances over them. uret drafts the history from a fixed seed, then bakiyeleriDengele adds card
 * payments, refills and closing transfers so that accounts stay funded. bakiyeleriHesapla runs the
 * balances and builds the index lists that siraIcin hands out. The added movements are appended
 * out of date order, so time order comes from gunSirasi and not from the position in d.hareketler.
 * A change to the data must raise d.surum, or bakiyeleriHesapla keeps its earlier results.
 */
#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/demo_veri.h"
#include "demo_sunucu/moduller/finans/finans_ic.h"

#include <QSet>

#include <algorithm>
#include <cmath>
#include <random>

namespace tarvix::demo::finans {

namespace {

struct HesapTanimi {
    const char *ad;
    const char *tip;
    const char *banka;
    int bankaKodu; // 0: no IBAN
    double acilis;
    bool varsayilan;
    bool aktif;
    bool hareketli;
    double taban; // what the company keeps in it at least: the takings refill it below that
};

// The three accounts the company had in its account module first, then the rest. A shop turning
// over about 1.8 M ₺ a month keeps a few weeks of it in the banks and a day's change in the box.
const HesapTanimi kHesaplar[] = {
    {"Merkez Kasa", "kasa", "", 0, 25000, true, true, true, 10000},
    {"Garanti BBVA TL", "banka", "Garanti BBVA", 62, 350000, true, true, true, 250000},
    {"Akbank POS", "pos", "Akbank", 46, 0, false, true, true, 0},
    {"İş Bankası Ticari", "banka", "Türkiye İş Bankası", 64, 200000, false, true, true, 150000},
    {"Ziraat Bankası Vadesiz", "banka", "Ziraat Bankası", 10, 90000, false, true, true, 60000},
    {"Yapı Kredi World Kart", "kredi_karti", "Yapı Kredi", 67, 0, false, true, true, 0},
    {"Eski Şube Kasası", "kasa", "", 0, 2500, false, false, true, 0},
    {"QNB Yedek Hesap", "banka", "QNB", 111, 0, false, true, false, 0},
};

// The floor is not stored in the account's Json, so it is looked up by name. An account whose name
// is not in the table gets 0 and is refilled only once it falls below zero.
double tabanBul(const Json &hesap) {
    const std::string ad = hesap.value("ad", std::string());
    for (const HesapTanimi &t : kHesaplar)
        if (ad == t.ad)
            return t.taban;
    return 0;
}

const char *const kGirisler[] = {"Günlük satış hasılatı", "Nakit yatırma", "Faiz geliri", "İade alındı",
                                 "Kapora tahsilatı"};
const char *const kCikislar[] = {"Kira ödemesi",      "Elektrik faturası", "Kırtasiye alımı",
                                 "Banka masrafı",     "Kargo ödemesi",     "Su faturası",
                                 "İnternet faturası", "Personel avansı",   "Tedarikçi ödemesi"};

} // namespace

// Halves round away from zero. The running sums pass through here after each addition so that
// binary error cannot pile up: 0.1 + 0.2 scales to about 30.000000000000004, rounds to 30 and
// comes back as 0.3.
double yuvarla(double x) {
    return std::round(x * 100.0) / 100.0;
}

// The result points into d.hesaplar, so use it before that container changes. Null means no
// account has the id.
Json *hesapBul(Durum &d, qint64 id) {
    for (Json &h : d.hesaplar)
        if (h.value("id", qint64(0)) == id)
            return &h;
    return nullptr;
}

void uret(Durum &d, const DemoVeri &veri) {
    if (d.uretildi)
        return;
    d.uretildi = true;
    // The standard fixes this engine's sequence and a plain modulo reduces it, so the same day and
    // customers give the same data on any platform. Adding, dropping or moving one r() call
    // changes everything drawn after it.
    std::mt19937 r(20240317);
    const QDate bugun = demoBugun();
    const QDate ilk = bugun.addYears(-2);
    for (const HesapTanimi &t : kHesaplar) {
        const qint64 id = d.sonrakiHesap++;
        Json h{{"id", id},
               {"tip", t.tip},
               {"ad", t.ad},
               {"banka_adi", t.banka},
               {"iban", t.bankaKodu ? trIban(t.bankaKodu, 6000000 + quint64(id) * 7919).toStdString() : ""},
               {"acilis_bakiyesi", t.acilis},
               {"acilis_tarihi", ilk.toString(Qt::ISODate).toStdString()},
               {"varsayilan", t.varsayilan},
               {"aktif", t.aktif},
               {"para_birimi", "TRY"}};
        d.hesaplar.push_back(std::move(h));
    }

    // The company's customers, whose collections and payments lead to their cards.
    std::vector<std::pair<qint64, QString>> cariler;
    for (const Json &c : veri.belge(QStringLiteral("cariler"))) {
        if (cariler.size() >= 24)
            break;
        cariler.emplace_back(c.value("id", qint64(0)),
                             QString::fromStdString(c.value("unvan", std::string())));
    }
    // Without a stand-by entry the modulo by cariler.size() below would divide by zero.
    if (cariler.empty())
        cariler.emplace_back(0, QStringLiteral("Perakende Müşteri"));

    // Both ends count, so today can be drawn: offsets run from 0 to gunSayisi - 1, and the last
    // one lands on bugun.
    const int gunSayisi = int(ilk.daysTo(bugun)) + 1;
    // These ids are row positions in kHesaplar, which holds when d.sonrakiHesap starts at 1. The
    // tests for 3, 6 and 7 below mean the terminal, the card and the closed cash box, so
    // reordering the table breaks them.
    const std::vector<qint64> hareketli{1, 2, 3, 4, 5, 6, 7};
    auto ekle = [&](Hareket h) {
        h.id = d.sonrakiHareket++;
        h.tutar = yuvarla(h.tutar);
        h.aramaMetni = kucuk(h.aciklama + u' ' + h.belgeNo);
        d.hareketler.push_back(std::move(h));
    };
    std::vector<Hareket> taslak;
    taslak.reserve(size_t(d.uretilecek));
    // i counts movements, not rounds. A transfer adds two, so one drawn for the last place ends
    // the draft one over d.uretilecek.
    for (int i = 0; i < d.uretilecek;) {
        Hareket h;
        // The inactive account only before its last year.
        h.hesapId = hareketli[r() % hareketli.size()];
        int gun = int(r() % unsigned(gunSayisi));
        // The day is drawn again from the first half: with 731 days the offset is 0 to 364. The
        // lower bound of 1 keeps the modulo valid.
        if (h.hesapId == 7)
            gun = int(r() % unsigned(std::max(1, gunSayisi / 2)));
        h.tarih = ilk.addDays(gun);
        h.kullanici = i % 3 ? QStringLiteral("Demo Kullanıcı") : QStringLiteral("Finans Sorumlusu");
        const unsigned zar = r() % 100;
        // One roll from 0 to 99 picks the kind: up to 11 a transfer, 29 a collection, 39 a
        // payment, 54 an expense, 61 a cheque, 66 tax, 71 salary, 87 manual income, and the rest
        // manual spending. The limits must stay ascending.
        if (zar < 12) {
            // A transfer: two movements of one group. The terminal settles to the main bank only;
            // the banks pay the card's bill and fill the cash box.
            qint64 hedef = hareketli[r() % 6];
            if (hedef == h.hesapId)
                hedef = h.hesapId == 1 ? 2 : 1;
            // A card drawn as the payer becomes the payee: 6 to 1 turns into 1 to 6. This runs
            // before the terminal check, so 6 to 3 first becomes 3 to 6 and then 3 to 2.
            if (h.hesapId == 6)
                std::swap(h.hesapId, hedef);
            if (hedef == 3 || h.hesapId == 3)
                hedef = 2;
            // The card's bill is paid from the bank in modest sums; the terminal settles to the bank.
            const bool kartOdemesi = hedef == 6;
            const QString grup = QStringLiteral("V%1").arg(d.sonrakiGrup++);
            Hareket cikis = h;
            cikis.giris = false;
            cikis.tur = QStringLiteral("virman_cikis");
            cikis.tutar = 500 + double(r() % 2000000) / 100.0;
            // Brings the sum down to between 200 and 1,700: a draw of 5,000 leaves 500 after the
            // modulo and gives 700.
            if (kartOdemesi)
                cikis.tutar = 200 + std::fmod(cikis.tutar, 1500.0);
            cikis.aciklama = QStringLiteral("Hesaplar arası aktarım");
            cikis.virmanGrup = grup;
            cikis.karsiHesapId = hedef;
            // Copied once the shared fields are set, so both halves carry the same day, amount,
            // user and group. It has to happen before cikis is moved into the draft.
            Hareket giris = cikis;
            giris.hesapId = hedef;
            giris.giris = true;
            giris.tur = QStringLiteral("virman_giris");
            giris.karsiHesapId = cikis.hesapId;
            taslak.push_back(std::move(cikis));
            taslak.push_back(std::move(giris));
            i += 2;
            continue;
        }
        h.tutar = 50 + double(r() % 1500000) / 100.0;
        h.belgeNo = r() % 3 ? QString() : QStringLiteral("BLG-%1").arg(10000 + i);
        if (zar < 40) {
            const auto &[cariId, ad] = cariler[r() % cariler.size()];
            const bool tahsilat = zar < 30;
            h.giris = tahsilat;
            h.tur = tahsilat ? QStringLiteral("tahsilat") : QStringLiteral("odeme");
            h.aciklama = (tahsilat ? QStringLiteral("Tahsilat: ") : QStringLiteral("Ödeme: ")) + ad;
            h.refTuru = QStringLiteral("cari_hareket");
            h.kaynakRota = QStringLiteral("/musteriler/detay?id=%1").arg(cariId);
            h.kaynakAdi = ad;
        } else if (zar < 55) {
            h.giris = false;
            h.tur = QStringLiteral("masraf");
            h.aciklama = QString::fromUtf8(kCikislar[r() % std::size(kCikislar)]);
            h.refTuru = QStringLiteral("masraf");
            h.kaynakRota = QStringLiteral("/masraflar?id=%1").arg(100 + i);
            h.kaynakAdi = QStringLiteral("Masraf #%1").arg(100 + i);
        } else if (zar < 62) {
            h.giris = r() % 2;
            h.tur = QStringLiteral("cek_senet");
            h.aciklama = h.giris ? QStringLiteral("Çek tahsili") : QStringLiteral("Verilen çek ödemesi");
            h.refTuru = QStringLiteral("cek_senet");
            h.kaynakAdi = QStringLiteral("Çek #%1").arg(500 + i);
        } else if (zar < 67) {
            h.giris = false;
            h.tur = QStringLiteral("vergi");
            h.aciklama = QStringLiteral("KDV beyannamesi ödemesi");
            h.refTuru = QStringLiteral("beyanname");
            h.kaynakAdi = QStringLiteral("Beyanname");
        } else if (zar < 72) {
            h.giris = false;
            h.tur = QStringLiteral("personel");
            h.aciklama = QStringLiteral("Maaş ödemesi");
            h.refTuru = QStringLiteral("personel");
            h.kaynakAdi = QStringLiteral("Personel bordrosu");
        } else {
            h.giris = zar < 88;
            h.tur = QStringLiteral("manuel");
        }
        // A terminal account only takes in card sales; a credit card only spends.
        if (h.hesapId == 3 && !h.giris) {
            // Starting from an empty movement drops the document number, description and reference
            // of the spending drawn above, which would not fit a card sale.
            h = Hareket{.hesapId = 3,
                        .tarih = h.tarih,
                        .giris = true,
                        .tur = QStringLiteral("manuel"),
                        .tutar = h.tutar,
                        .kullanici = h.kullanici};
        }
        if (h.hesapId == 6 && h.giris) {
            h = Hareket{.hesapId = 6,
                        .tarih = h.tarih,
                        .giris = false,
                        .tur = QStringLiteral("manuel"),
                        .tutar = h.tutar,
                        .kullanici = h.kullanici};
        }
        // Must follow the two rebuilds above, since they leave the description empty and rely on
        // this step to fill it.
        if (h.tur == u"manuel")
            h.aciklama = h.hesapId == 3 ? QStringLiteral("POS satış tahsilatı")
                         : h.giris      ? QString::fromUtf8(kGirisler[r() % std::size(kGirisler)])
                                        : QString::fromUtf8(kCikislar[r() % std::size(kCikislar)]);
        // Spending stays below what comes in, as in a running business; card sales are small.
        if (h.hesapId == 3)
            h.tutar = 50 + std::fmod(h.tutar, 3000.0);
        // The modulo caps a sum without another draw: 15,000 from a bank leaves 3,000 and becomes
        // 3,050. The card stays below 2,550, other accounts below 6,050.
        if (!h.giris)
            h.tutar = 50 + std::fmod(h.tutar, h.hesapId == 6 ? 2500.0 : 6000.0);
        taslak.push_back(std::move(h));
        ++i;
    }
    // Ids follow the days, as a server's would.
    std::stable_sort(taslak.begin(), taslak.end(),
                     [](const Hareket &a, const Hareket &b) { return a.tarih < b.tarih; });
    // The stable sort kept the drafted order within a day, so the outgoing half of a transfer gets
    // the id just before its incoming half.
    for (Hareket &h : taslak)
        ekle(std::move(h));
}

namespace {

// The movements' indices in the order the balances run: by day, then by id.
std::vector<size_t> gunSirasi(const Durum &d) {
    // Sorting indices leaves d.hareketler in place. They stay valid while movements are only
    // appended, but a list made earlier lacks the new ones.
    std::vector<size_t> sira(d.hareketler.size());
    for (size_t i = 0; i < sira.size(); ++i)
        sira[i] = i;
    std::stable_sort(sira.begin(), sira.end(), [&d](size_t a, size_t b) {
        const Hareket &x = d.hareketler[a], &y = d.hareketler[b];
        return x.tarih != y.tarih ? x.tarih < y.tarih : x.id < y.id;
    });
    return sira;
}

} // namespace

void bakiyeleriHesapla(Durum &d) {
    if (d.bakiyeSurumu == d.surum)
        return;
    d.bakiyeSurumu = d.surum;
    d.bakiyeler.clear();
    d.hareketSayilari.clear();
    d.sonHareketler.clear();
    d.hesapSiralari.clear();
    // Seeding from the accounts gives one without movements its opening balance too.
    for (const Json &h : d.hesaplar)
        d.bakiyeler.insert(h.value("id", qint64(0)), h.value("acilis_bakiyesi", 0.0));
    d.sira = gunSirasi(d);
    for (const size_t i : d.sira) {
        Hareket *h = &d.hareketler[i];
        double &b = d.bakiyeler[h->hesapId];
        b = yuvarla(b + (h->giris ? h->tutar : -h->tutar));
        h->bakiye = b;
        ++d.hareketSayilari[h->hesapId];
        // Indices arrive in d.sira order, so each account's own list is in time order without a
        // sort.
        d.hesapSiralari[h->hesapId].push_back(i);
        QDate &son = d.sonHareketler[h->hesapId];
        if (!son.isValid() || son < h->tarih)
            son = h->tarih;
    }
}

namespace {

// A generated transfer pair, its ids given when it is written.
void virmanEkle(Durum &d, std::vector<Hareket> &ekler, qint64 kaynak, qint64 hedef, const QDate &gun,
                double tutar, const QString &aciklama) {
    Hareket cikis;
    cikis.hesapId = kaynak;
    cikis.tarih = gun;
    cikis.giris = false;
    cikis.tur = QStringLiteral("virman_cikis");
    cikis.tutar = yuvarla(tutar);
    cikis.aciklama = aciklama;
    cikis.virmanGrup = QStringLiteral("V%1").arg(d.sonrakiGrup++);
    cikis.karsiHesapId = hedef;
    cikis.kullanici = QStringLiteral("Finans Sorumlusu");
    Hareket giris = cikis;
    giris.hesapId = hedef;
    giris.giris = true;
    giris.tur = QStringLiteral("virman_giris");
    giris.karsiHesapId = kaynak;
    ekler.push_back(std::move(cikis));
    ekler.push_back(std::move(giris));
}

// The generated movements written after the history, with the next ids.
void ekleriYaz(Durum &d, std::vector<Hareket> &ekler) {
    // Later ids put an added movement after the existing ones of its day, whatever its place in
    // the container.
    for (Hareket &g : ekler) {
        g.id = d.sonrakiHareket++;
        g.aramaMetni = kucuk(g.aciklama);
        d.hareketler.push_back(std::move(g));
    }
}

// Each card's statement is paid in full from the main bank on the first day it is used in the
// next month, so a card owes about a month's spending, never its two years'.
void kartEkstreleriniOde(Durum &d) {
    qint64 banka = 0;
    QSet<qint64> kartlar;
    for (const Json &h : d.hesaplar) {
        const std::string tip = h.value("tip", std::string());
        const qint64 id = h.value("id", qint64(0));
        if (tip == "kredi_karti")
            kartlar.insert(id);
        // The first active bank is taken, and one marked as default replaces it. 0 stands for none
        // found.
        if (tip == "banka" && h.value("aktif", true) && (!banka || h.value("varsayilan", false)))
            banka = id;
    }
    if (!banka || kartlar.isEmpty())
        return;
    QHash<qint64, double> borc;
    QHash<qint64, int> ay;
    // Collected apart because h refers into d.hareketler during the loop, and appending there
    // could move the element.
    std::vector<Hareket> ekler;
    for (const size_t i : gunSirasi(d)) {
        const Hareket &h = d.hareketler[i];
        if (!kartlar.contains(h.hesapId))
            continue;
        // Numbers the months in one row: December of year Y is 12Y + 12 and the next January 12Y +
        // 13, so the turn of the year needs no special case.
        const int buAy = h.tarih.year() * 12 + h.tarih.month();
        double &b = borc[h.hesapId];
        // The default of buAy keeps a card's first movement from counting as a new month. With 900
        // and 400 spent in one month, b is -1300, and the first use in a later month queues a
        // transfer of 1300 before that use is added.
        if (ay.value(h.hesapId, buAy) != buAy && b < 0) {
            virmanEkle(d, ekler, banka, h.hesapId, h.tarih, -b, QStringLiteral("Kredi kartı ekstre ödemesi"));
            b = 0;
        }
        ay[h.hesapId] = buAy;
        b = yuvarla(b + (h.giris ? h.tutar : -h.tutar));
    }
    ekleriYaz(d, ekler);
}

} // namespace

// Call it once, after uret: a second call would pay the card statements again. Those payments come
// first because they draw on the bank, and the walk below has to see them to refill it.
void bakiyeleriDengele(Durum &d) {
    kartEkstreleriniOde(d);
    std::mt19937 r(20241129u);
    QHash<qint64, const Json *> hesaplar;
    for (const Json &h : d.hesaplar)
        hesaplar.insert(h.value("id", qint64(0)), &h);
    const std::vector<size_t> sira = gunSirasi(d);
    QHash<qint64, double> bakiye;
    QHash<qint64, double> acilisEki;
    QHash<qint64, QDate> sonGun;
    for (const Json &h : d.hesaplar)
        bakiye.insert(h.value("id", qint64(0)), h.value("acilis_bakiyesi", 0.0));
    std::vector<Hareket> ekler;
    for (const size_t i : sira) {
        const Hareket &h = d.hareketler[i];
        const Json *hesap = hesaplar.value(h.hesapId);
        // A card may owe; everything else holds what it pays out.
        if (!hesap || hesap->value("tip", std::string()) == "kredi_karti")
            continue;
        double &b = bakiye[h.hesapId];
        b = yuvarla(b + (h.giris ? h.tutar : -h.tutar));
        sonGun[h.hesapId] = h.tarih;
        const double taban = tabanBul(*hesap);
        if (b >= taban)
            continue;
        // The takings that came in before it, back above what the account keeps and some more.
        const std::string tip = hesap->value("tip", std::string());
        // For a floor of 10,000 and a balance of 9,200, the refill is 800 + 5,000 plus a draw
        // below 40,000, so the account ends at least 5,000 above its floor. A floor of 250,000
        // widens the draw to 100,000.
        const unsigned pay = unsigned(std::max(40000.0, taban * 0.4)) * 100u;
        const double tutar = yuvarla(taban - b + 5000 + double(r() % pay) / 100.0);
        b = yuvarla(b + tutar);
        const QDate acilis = QDate::fromString(
            QString::fromStdString(hesap->value("acilis_tarihi", std::string())), Qt::ISODate);
        // Dated a day earlier, the refill sorts before the movement that needed it. Where that day
        // would precede the opening, the sum goes into the opening balance instead.
        const QDate gun = h.tarih.addDays(-1);
        if (!acilis.isValid() || gun < acilis) {
            acilisEki[h.hesapId] += tutar;
            continue;
        }
        Hareket g;
        g.hesapId = h.hesapId;
        g.tarih = gun;
        g.tur = QStringLiteral("manuel");
        g.tutar = tutar;
        g.kullanici = QStringLiteral("Demo Kullanıcı");
        g.aciklama = tip == "kasa"  ? QStringLiteral("Günlük satış hasılatı")
                     : tip == "pos" ? QStringLiteral("POS satış tahsilatı")
                                    : QStringLiteral("Pazaryeri hakediş ödemesi");
        ekler.push_back(std::move(g));
    }
    // A closed account handed what it held to the open one of its kind on its last day.
    for (const Json &h : d.hesaplar) {
        const qint64 id = h.value("id", qint64(0));
        const std::string tip = h.value("tip", std::string());
        // Needs a recorded last day and money left. The transfer is dated that day and gets a
        // later id, so it sorts last there and empties the account.
        if (h.value("aktif", true) || (tip != "kasa" && tip != "banka") || !sonGun.contains(id) ||
            bakiye.value(id) <= 0)
            continue;
        qint64 hedef = 0;
        for (const Json &a : d.hesaplar)
            if (a.value("aktif", true) && a.value("tip", std::string()) == tip &&
                (!hedef || a.value("varsayilan", false)))
                hedef = a.value("id", qint64(0));
        if (!hedef)
            continue;
        virmanEkle(d, ekler, id, hedef, sonGun.value(id), bakiye.value(id),
                   QStringLiteral("Hesap kapanışı: bakiye devri"));
    }
    // Raised only after the walk, which started from the old opening balances and counted these
    // sums itself.
    for (Json &h : d.hesaplar)
        if (const double ek = acilisEki.value(h.value("id", qint64(0))); ek > 0)
            h["acilis_bakiyesi"] = yuvarla(h.value("acilis_bakiyesi", 0.0) + ek);
    ekleriYaz(d, ekler);
    // Makes the stored balances stale, so the next bakiyeleriHesapla rebuilds them.
    ++d.surum;
}

// Reads what bakiyeleriHesapla built, so that must have run first, and its next rebuild changes
// the returned list. An id of 0 or less means all accounts. The static empty list lets an account
// without movements return a reference that outlives the call.
const std::vector<size_t> &siraIcin(const Durum &d, qint64 hesapId) {
    static const std::vector<size_t> bos;
    if (hesapId <= 0)
        return d.sira;
    const auto it = d.hesapSiralari.constFind(hesapId);
    return it == d.hesapSiralari.constEnd() ? bos : *it;
}

} // namespace tarvix::demo::finans
