// Expenses (moduller/finans, over the cash and bank state): about 25 categories (a few inactive)
// and about 1,500 expenses over eighteen months made on the first finance request from the
// module's seed ("--finans-masraf N" up to 50,000), with suppliers from the company's accounts,
// lira and USD/EUR amounts with their rates, VAT at 0/1/10/20 and typed by hand, paid ones (each
// takes over one of the ledger's expense movements, or writes its own) and unpaid ones due in the
// past, today and later, document numbers and documents (PDFs and PNGs drawn when asked for);
// about 12 recurring templates with the expenses they made. The rate of a currency and day comes
// from a fixed table (a weekend takes the Friday before). A payment writes its movement into the
// cash and bank ledger and taking it back removes it. A new expense is made once per
// "istek_anahtari" (JSON or multipart, the document checked as the client checks it), every other
// write once per "X-Istek-Kimligi". A used category is only deactivated. The CSV export guards
// its cells against formulas.
#include "demo_sunucu/demo_cok_parca.h"
#include "demo_sunucu/demo_istek.h"
#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/demo_tekrar.h"
#include "demo_sunucu/demo_veri.h"
#include "demo_sunucu/moduller/finans/finans_ic.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QImage>
#include <QLocale>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <random>

namespace tarvix::demo::finans {

// One expense. An id of 0 in the other records' fields means none: no supplier, no account, no
// ledger movement, no template. The flag odendi and hareketId are kept in step by odemeYaz and
// odemeSil, so a route that changes the payment has to go through them instead of only setting the
// flag.
struct Masraf {
    qint64 id = 0;
    qint64 kalemId = 0;
    qint64 cariId = 0;
    qint64 hesapId = 0;
    qint64 hareketId = 0; // the payment's movement in the ledger
    // The template that made the expense; 0 for one entered by itself and for one whose template
    // was deleted.
    qint64 tekrarId = 0;
    QDate tarih, vade, odemeTarihi;
    QString aciklama, cariAdi, odemeYontemi, belgeNo, belgeAdi;
    QByteArray belge; // an uploaded document; a generated one is drawn when asked for
    // Set for generated expenses that have a document name but no stored bytes. An upload or a
    // removal clears it, so a drawing does not come back in place of the user's choice.
    bool belgeUretilir = false;
    bool odendi = false;
    double tutar = 0; // lira, VAT included
    double kdvOrani = 0;
    // The VAT is contained in tutar, not added to it: 120 at 20 percent holds 120 * 20 / 120 = 20.
    double kdvTutari = 0;
    QString paraBirimi = QStringLiteral("TRY");
    QDate kurTarihi;
    // Both are present for a foreign expense and absent for a lira one; masrafJson sends an absent
    // value as null.
    std::optional<double> dovizTutar, dovizKuru;
    bool kurElle = false;
    // The only text the "q" filter looks at. It is a copy, so aramaYap has to run again after a
    // change to the description, supplier, document number or category name.
    QString arama;
};

// A category of expense. The code fills it by position as {id, name, active}, so the order of the
// fields matters.
struct Kalem {
    qint64 id = 0;
    QString ad;
    // Inactive categories still resolve through kalemBul, so older expenses keep showing their
    // category name.
    bool aktif = true;
};

// A recurring template. The expenses it makes copy its values, so editing the template later
// leaves those expenses as they are.
struct Tekrar {
    qint64 id = 0;
    QString ad;
    qint64 kalemId = 0;
    qint64 cariId = 0;
    QString paraBirimi = QStringLiteral("TRY");
    // In the template's own currency. tekrardan puts it into tutar for lira and into dovizTutar
    // for the others.
    double tutar = 0;
    double kdvOrani = 20;
    QString periyot = QStringLiteral("aylik");
    QDate baslangic, bitis;
    bool odendi = false;
    // Days from the expense's date to its due date. It is optional because 0 is a real value, due
    // on the same day, while an absent one means no due date. It is read only when the template
    // makes unpaid expenses.
    std::optional<qint64> vadeGun;
    qint64 hesapId = 0;
    QString odemeYontemi;
    bool aktif = true;
    QString sonHata;
};

// All expense data behind the routes. That Durum::masraf points to one is itself the sign that the
// data was generated. The records live in plain vectors, so a pointer or reference to an element
// ends its life when that vector grows or loses an element.
struct MasrafDurumu {
    // Not owned, and it may be null; kurBul then finds no rate for any currency.
    const DemoKurBulteni *kurlar = nullptr; // the company's bulletin the rates come from
    std::vector<Masraf> masraflar;          // by id, rising
    std::vector<Kalem> kalemler;
    std::vector<Tekrar> tekrarlar;
    // The counters only rise, so a deleted record's id is not given out again. Each new expense
    // takes the next id and is appended, which keeps masraflar in the order masrafBul searches by.
    qint64 sonrakiMasraf = 1, sonrakiKalem = 1, sonrakiTekrar = 1;
};

namespace {

// The position decides the id (first is 1) and the use: random expenses draw from the first 22
// names only. Konaklama is among those although it is inactive, Ambalaj and Fuar get no generated
// expense, and Eski Depo Kira gets its expenses through a template. Inserting a name in the middle
// shifts all of this.
const char *const kKalemler[] = {"Kira",       "Elektrik",  "Su",       "Doğalgaz",       "İnternet",
                                 "Telefon",    "Kargo",     "Yemek",    "Yakıt",          "Muhasebe",
                                 "Reklam",     "Kırtasiye", "Temizlik", "Bakım Onarım",   "Sigorta",
                                 "Vergi Harç", "Banka",     "Yazılım",  "Danışmanlık",    "Ulaşım",
                                 "Konaklama",  "Personel",  "Ambalaj",  "Eski Depo Kira", "Fuar"};
// The repeats are weights: a random draw gives "havale" three times in six.
const char *const kYontemler[] = {"nakit", "havale", "kart", "havale", "havale", "diger"};

// An invalid date becomes an empty text, which is how the replies say that a date is not set.
QString gun(const QDate &g) {
    return g.isValid() ? g.toString(Qt::ISODate) : QString();
}

// A missing or malformed day gives an invalid date. Callers refuse it where the day is required
// and otherwise take it as no date or as today.
QDate gunOku(const Json &v) {
    return QDate::fromString(metin(v), Qt::ISODate);
}

// The central bank's selling rate of a day from the company's bulletin (a weekend takes the
// Friday's), and the bulletin's day; 0 for a currency it does not carry.
std::pair<double, QDate> kurBul(const MasrafDurumu &m, const QString &kod, QDate g) {
    // The rate route may come without a day; it then gets today's rate.
    if (!g.isValid())
        g = demoBugun();
    // The day is moved to its bulletin day before the lookup, and that moved day is returned, so
    // callers store the day the rate really belongs to.
    g = DemoKurBulteni::bultenGunu(g);
    const std::optional<DemoKur> k = m.kurlar ? m.kurlar->kur(kod, g) : std::nullopt;
    // The quote is divided by its number of units: 25 for 100 units gives 0.25 for one. A result
    // of 0 is the signal for no rate, which callers test with <= 0.
    return {k ? k->dovizSatis / k->birim : 0.0, g};
}

// "34,5" and "34.5" and "1.234,5".
std::optional<double> kurOku(const Json &v) {
    // A rate of zero or below counts as not given, so masrafOku falls back to the bulletin's rate.
    if (v.is_number())
        return v.get<double>() > 0 ? std::optional(v.get<double>()) : std::nullopt;
    QString t = metin(v).remove(u' ');
    if (t.isEmpty())
        return std::nullopt;
    // A comma decides how dots are read. "1.234,5" loses its dot and becomes 1234.5, while "34.5"
    // has no comma and keeps the dot as its decimal point.
    if (t.contains(u',')) {
        t.remove(u'.');
        t.replace(u',', u'.');
    }
    bool ok = false;
    const double d = t.toDouble(&ok);
    return ok && d > 0 ? std::optional(d) : std::nullopt;
}

// Finds active and inactive categories alike, and gives null for an unknown id. The pointer holds
// only until kalemler changes.
const Kalem *kalemBul(const MasrafDurumu &m, qint64 id) {
    for (const Kalem &k : m.kalemler)
        if (k.id == id)
            return &k;
    return nullptr;
}

// A binary search, right only while masraflar stays in rising id order; a record inserted out of
// order could be missed. The pointer must not be used after an expense is appended or erased.
Masraf *masrafBul(MasrafDurumu &m, qint64 id) {
    const auto it = std::lower_bound(m.masraflar.begin(), m.masraflar.end(), id,
                                     [](const Masraf &x, qint64 v) { return x.id < v; });
    return it != m.masraflar.end() && it->id == id ? &*it : nullptr;
}

// Gives an empty text for no account and for an id that is not found, so an unpaid expense shows
// no account name.
QString hesapAdiBul(Durum &d, qint64 id) {
    const Json *h = id > 0 ? hesapBul(d, id) : nullptr;
    return h ? QString::fromStdString(h->value("ad", std::string())) : QString();
}

// Takes the first of three name fields that is not empty. Id 0 or an unknown record gives an empty
// text, while a record found without any name gives "Cari #7" for id 7, so it stays recognisable.
QString cariAdiBul(const DemoVeri &veri, qint64 id) {
    const Json *c = id > 0 ? veri.kayit(QStringLiteral("cariler"), Json(id)) : nullptr;
    if (!c)
        return {};
    for (const char *a : {"baslik", "unvan", "adi_soyadi"})
        if (const QString s = metin(c->value(a, Json())); !s.isEmpty())
            return s;
    return QStringLiteral("Cari #%1").arg(id);
}

// Needs the category, description, supplier name and document number in their final state, so
// callers run it last.
void aramaYap(MasrafDurumu &m, Masraf &x) {
    const Kalem *k = kalemBul(m, x.kalemId);
    // The query is looked up as one piece of text in this joined line, not word by word.
    x.arama = kucuk(QStringList{x.aciklama, x.cariAdi, x.belgeNo, k ? k->ad : QString()}.join(u' '));
}

// Due today is not yet overdue, and an expense without a due date or already paid is not overdue
// at all.
bool gecikmis(const Masraf &x) {
    return !x.odendi && x.vade.isValid() && x.vade < demoBugun();
}

// The payment's movement: out of the account on the payment day, leading back to the expense.
void odemeYaz(Durum &d, MasrafDurumu &m, Masraf &x, const DemoIstek &i) {
    // The expense must already have its id, account, payment day and final lira amount, and x must
    // be the stored record, not a temporary: the movement's id is written back into it at the end.
    const Kalem *k = kalemBul(m, x.kalemId);
    Hareket h;
    // The next id together with the append below keeps the ledger in rising id order, as Durum
    // expects.
    h.id = d.sonrakiHareket++;
    h.hesapId = x.hesapId;
    h.tarih = x.odemeTarihi;
    h.giris = false;
    h.tur = QStringLiteral("masraf");
    h.tutar = yuvarla(x.tutar);
    h.aciklama = (k ? k->ad + QStringLiteral(": ") : QString()) + x.aciklama;
    h.belgeNo = x.belgeNo;
    h.aramaMetni = kucuk(h.aciklama + u' ' + h.belgeNo);
    // A filled reference kind makes Hareket::refli() true, which marks the movement as belonging
    // to another record.
    h.refTuru = QStringLiteral("masraf");
    h.kaynakRota = QStringLiteral("/masraflar?id=%1").arg(x.id);
    h.kaynakAdi = QStringLiteral("Masraf #%1").arg(x.id);
    h.kullanici = kullaniciAdi(i);
    h.islemId = islemId(i);
    d.hareketler.push_back(std::move(h));
    // The balances follow this counter; without the step a later bakiyeleriHesapla would see
    // nothing new and keep the old figures.
    ++d.surum;
    // Read from the ledger's last element because h was moved from.
    x.hareketId = d.hareketler.back().id;
}

// Removes only the movement and its link. The flag, account and payment day stay for the caller to
// clear or to reuse, since an edit writes a new movement right after. With hareketId 0 the ledger
// is left alone and its counter does not move.
void odemeSil(Durum &d, Masraf &x) {
    if (x.hareketId > 0) {
        const qint64 id = x.hareketId;
        std::erase_if(d.hareketler, [id](const Hareket &h) { return h.id == id; });
        ++d.surum;
    }
    x.hareketId = 0;
}

// The result is later than the date given for every period, which is what ends the loops that walk
// a template up to today.
QDate sonrakiTarih(const Tekrar &t, const QDate &onceki) {
    if (t.periyot == u"haftalik")
        return onceki.addDays(7);
    if (t.periyot == u"uc_aylik")
        return onceki.addMonths(3);
    if (t.periyot == u"alti_aylik")
        return onceki.addMonths(6);
    if (t.periyot == u"yillik")
        return onceki.addYears(1);
    // Monthly is also the answer for a code not named above. addMonths stays inside the target
    // month: one month after 31 January is the last day of February.
    return onceki.addMonths(1);
}

// An unknown code comes back unchanged. tekrarEkle uses that as its validity check, so a label
// must not be equal to its own code, or that period would be refused.
QString periyotEtiketi(const QString &p) {
    static const std::pair<const char16_t *, const char16_t *> kEtiketler[] = {{u"haftalik", u"Haftalık"},
                                                                               {u"aylik", u"Aylık"},
                                                                               {u"uc_aylik", u"3 Aylık"},
                                                                               {u"alti_aylik", u"6 Aylık"},
                                                                               {u"yillik", u"Yıllık"}};
    for (const auto &[kod, ad] : kEtiketler)
        if (p == QStringView(kod))
            return QString::fromUtf16(ad);
    return p;
}

// The lira amount and VAT of a foreign amount at a rate.
void doviziCevir(Masraf &x) {
    // Does nothing for lira or while the amount or the rate is absent, so it can be called without
    // a check. Otherwise it overwrites both the lira total and the VAT: 49 at 34.5 gives 1690.50,
    // and at 20 percent 281.75 of that is VAT.
    if (x.paraBirimi != u"TRY" && x.dovizTutar && x.dovizKuru) {
        x.tutar = yuvarla(*x.dovizTutar * *x.dovizKuru);
        x.kdvTutari = x.kdvOrani > 0 ? yuvarla(x.tutar * x.kdvOrani / (100.0 + x.kdvOrani)) : 0;
    }
}

// The expense of one period of a template.
Masraf tekrardan(MasrafDurumu &m, const Tekrar &t, const QDate &g, const DemoVeri &veri) {
    // Builds the expense but neither stores it nor writes its payment. It has already taken an id,
    // so the caller must append it before another expense is made, and call odemeYaz on the
    // appended element if it is paid.
    Masraf x;
    x.id = m.sonrakiMasraf++;
    x.tekrarId = t.id;
    x.kalemId = t.kalemId;
    x.cariId = t.cariId;
    x.cariAdi = cariAdiBul(veri, t.cariId);
    x.tarih = g;
    x.aciklama = t.ad;
    x.kdvOrani = t.kdvOrani;
    x.paraBirimi = t.paraBirimi;
    if (t.paraBirimi == u"TRY") {
        x.tutar = t.tutar;
        // The VAT is taken out of the total: 899.90 at 20 percent gives 899.90 * 20 / 120, rounded
        // to 149.98.
        x.kdvTutari = x.kdvOrani > 0 ? yuvarla(x.tutar * x.kdvOrani / (100.0 + x.kdvOrani)) : 0;
    } else {
        // The rate is that of the period's own day, so the expenses of one foreign template can
        // differ in lira while their foreign amount stays the same.
        const auto [kur, bulten] = kurBul(m, t.paraBirimi, g);
        x.dovizTutar = t.tutar;
        x.dovizKuru = kur;
        x.kurTarihi = bulten;
        doviziCevir(x);
    }
    if (t.odendi) {
        // A template that pays at once pays on the day of the expense, from the template's
        // account; such an expense gets no due date.
        x.odendi = true;
        x.hesapId = t.hesapId;
        x.odemeTarihi = g;
        x.odemeYontemi = t.odemeYontemi;
    } else if (t.vadeGun) {
        x.vade = g.addDays(int(*t.vadeGun));
    }
    aramaYap(m, x);
    return x;
}

void uretMasraflar(Durum &d, const DemoVeri &veri) {
    // Each expense route comes through here, so from the second call on this returns at once and
    // the users' changes are kept.
    if (d.masraf)
        return;
    d.masraf = std::make_shared<MasrafDurumu>();
    MasrafDurumu &m = *d.masraf;
    m.kurlar = d.kurBulteni;
    // The fixed seed repeats the same sequence on each start. Every r() call moves it on, so
    // adding, removing or reordering a draw changes all the data generated after it.
    std::mt19937 r(20240917u);
    for (const char *ad : kKalemler) {
        const QString a = QString::fromUtf8(ad);
        m.kalemler.push_back(
            {m.sonrakiKalem++, a, a != u"Eski Depo Kira" && a != u"Fuar" && a != u"Konaklama"});
    }
    std::vector<qint64> tedarikciler;
    const Json &cariler = veri.belge(QStringLiteral("cariler"));
    // Accounts that are not plain customers count as suppliers, including those without a type,
    // because the missing value reads as an empty text.
    if (cariler.is_array())
        for (const Json &c : cariler)
            if (c.value("cari_tipi", std::string()) != "musteri")
                tedarikciler.push_back(c.value("id", qint64(0)));
    // Active cash boxes and banks that have movements already (the bank kept without any stays so).
    QSet<qint64> hareketli;
    for (const Hareket &h : d.hareketler)
        hareketli.insert(h.hesapId);
    std::vector<qint64> hesaplar;
    for (const Json &h : d.hesaplar) {
        const std::string tip = h.value("tip", std::string());
        const qint64 id = h.value("id", qint64(0));
        // The order of the company's accounts is kept, because the templates below pick their
        // accounts by position.
        if (h.value("aktif", true) && (tip == "kasa" || tip == "banka") && hareketli.contains(id))
            hesaplar.push_back(id);
    }
    // The expense movements already in the ledger, in its order; each is handed to one paid
    // expense, followed by defterSira.
    std::vector<Hareket *> defter;
    for (Hareket &h : d.hareketler)
        if (h.tur == u"masraf")
            defter.push_back(&h);
    const QDate bugun = demoBugun();
    const QDate ilk = bugun.addMonths(-18);
    const int gunSayisi = int(ilk.daysTo(bugun));
    // Twenty stands three times, so about half of the expenses carry it.
    const double oranlar[] = {0, 1, 10, 20, 20, 20};
    size_t defterSira = 0;
    for (int n = 0; n < d.masrafUretilecek; ++n) {
        Masraf x;
        x.id = m.sonrakiMasraf++;
        const Kalem &k = m.kalemler[r() % 22]; // the inactive ones keep their old expenses only
        x.kalemId = k.id;
        // The + 1 lets today itself be drawn.
        x.tarih = ilk.addDays(int(r() % (gunSayisi + 1)));
        x.aciklama = k.ad + QStringLiteral(" gideri");
        if (!tedarikciler.empty() && r() % 3 != 0) {
            x.cariId = tedarikciler[r() % tedarikciler.size()];
            x.cariAdi = cariAdiBul(veri, x.cariId);
        }
        x.kdvOrani = oranlar[r() % std::size(oranlar)];
        // Gives amounts from 50.00 to 25049.99.
        x.tutar = yuvarla(double(50 + r() % 25000) + double(r() % 100) / 100.0);
        x.kdvTutari = x.kdvOrani > 0 ? yuvarla(x.tutar * x.kdvOrani / (100.0 + x.kdvOrani)) : 0;
        // The draw comes first in the condition, so it is made for each expense, also for those
        // without VAT.
        if (r() % 9 == 0 && x.kdvOrani > 0)
            x.kdvTutari = yuvarla(x.kdvTutari + 0.5); // typed by hand from the receipt
        if (r() % 12 == 0) {
            x.paraBirimi = r() % 2 ? QStringLiteral("USD") : QStringLiteral("EUR");
            x.dovizTutar = yuvarla(double(20 + r() % 2000) + double(r() % 100) / 100.0);
            const auto [kur, bulten] = kurBul(m, x.paraBirimi, x.tarih);
            x.kurElle = r() % 5 == 0;
            // A hand-typed rate lies 0.15 above the bulletin's, at four decimals: 34.5 becomes
            // 34.65. This makes it differ enough to look like a rate a user typed.
            x.dovizKuru = x.kurElle ? std::round((kur + 0.15) * 10000) / 10000 : kur;
            x.kurTarihi = bulten;
            // Replaces the lira total and the VAT drawn above, including a VAT typed by hand.
            doviziCevir(x);
        }
        if (r() % 2 == 0)
            x.belgeNo = QStringLiteral("FTR%1").arg(2024000000 + r() % 999999);
        if (r() % 6 == 0) {
            x.belgeUretilir = true;
            x.belgeAdi = QStringLiteral("masraf-%1.%2")
                             .arg(x.id)
                             .arg(r() % 3 ? QStringLiteral("pdf") : QStringLiteral("png"));
        }
        // The cases every day shows: due today, overdue, due later.
        const int ozel = n < 3 ? n : -1;
        // The first three expenses are unpaid by definition and take no draw here. Of the rest,
        // those older than 45 days are paid in 49 of 50 cases and newer ones in about half.
        const bool odendi = ozel < 0 && (x.tarih < bugun.addDays(-45) ? r() % 50 != 0 : r() % 2 == 0);
        if (ozel >= 0) {
            // These three are dated 10, 11 and 12 days ago and fall due today, five days ago and
            // in twelve days, in that order, so each due state exists whatever the random draws
            // give.
            x.tarih = bugun.addDays(-10 - n);
            x.vade = ozel == 0 ? bugun : ozel == 1 ? bugun.addDays(-5) : bugun.addDays(12);
        } else if (!odendi) {
            // Due 0 to 59 days after the expense, so an older one is overdue by now while a fresh
            // one may still have time.
            x.vade = x.tarih.addDays(int(r() % 60));
        }
        // With no usable account the expense stays unpaid, since a payment needs an account to
        // leave from.
        if (odendi && !hesaplar.empty()) {
            x.odendi = true;
            x.odemeYontemi = QString::fromLatin1(kYontemler[r() % std::size(kYontemler)]);
            if (defterSira < defter.size()) {
                // Takes over a ledger movement as it stands, so the balances stay as they were.
                Hareket &h = *defter[defterSira++];
                x.hesapId = h.hesapId;
                x.odemeTarihi = h.tarih;
                // An expense is not dated after the payment it took over.
                x.tarih = std::min(x.tarih, h.tarih);
                // A lira expense takes the movement's amount and works out its VAT again; a
                // foreign one keeps its own amount and rate.
                if (x.paraBirimi == u"TRY") {
                    x.tutar = h.tutar;
                    x.kdvTutari = x.kdvOrani > 0 ? yuvarla(x.tutar * x.kdvOrani / (100.0 + x.kdvOrani)) : 0;
                }
                // For a lira expense this leaves the amount as it was; for a foreign one the
                // movement takes the expense's lira total.
                h.tutar = yuvarla(x.tutar);
                h.kaynakRota = QStringLiteral("/masraflar?id=%1").arg(x.id);
                h.kaynakAdi = QStringLiteral("Masraf #%1").arg(x.id);
                h.aciklama = k.ad + QStringLiteral(": ") + x.aciklama;
                h.aramaMetni = kucuk(h.aciklama + u' ' + h.belgeNo);
                // The link also tells the loop further down that this expense needs no movement of
                // its own.
                x.hareketId = h.id;
            } else {
                // The ledger has no expense movement left. The account and day are set now, and
                // hareketId stays 0 until the movement is written after the loop.
                x.hesapId = hesaplar[r() % hesaplar.size()];
                x.odemeTarihi = x.tarih.addDays(int(r() % 10));
                // A payment up to nine days after a recent expense could fall in the future, so it
                // is held at today.
                if (x.odemeTarihi > bugun)
                    x.odemeTarihi = bugun;
            }
        }
        aramaYap(m, x);
        m.masraflar.push_back(std::move(x));
    }
    // The movements taken over were changed in place, so the balances have to be made again even
    // if no movement is added below.
    ++d.surum;
    // Movements made now (beyond the ledger's expense movements) are written after the loop, so
    // the pointers above stay valid.
    const DemoIstek bos;
    // Only the ledger grows here, not masraflar, so x stays valid while odemeYaz writes the new id
    // into it.
    for (Masraf &x : m.masraflar)
        if (x.odendi && x.hareketId == 0)
            odemeYaz(d, m, x, bos);

    // A name that is not found gives id 1, the first category, so each template has a category
    // that exists.
    const auto kalemId = [&](const char *ad) {
        for (const Kalem &k : m.kalemler)
            if (k.ad == QString::fromUtf8(ad))
                return k.id;
        return qint64(1);
    };
    const qint64 ilkHesap = hesaplar.empty() ? 0 : hesaplar.front();
    // The second usable account whatever its type, or the first when there is only one.
    const qint64 banka = hesaplar.size() > 1 ? hesaplar[1] : ilkHesap;
    const qint64 tedarikci = tedarikciler.empty() ? 0 : tedarikciler.front();
    // One row of the template table. aylarOnce is how many months ago it began, bitmis ends it two
    // months before today, and a vadeGun of -1 stands for no due date.
    struct Sablon {
        const char *ad, *kalem, *periyot, *pb;
        double tutar;
        int aylarOnce;
        bool odendi, aktif, bitmis;
        int vadeGun;
    };
    const Sablon sablonlar[] = {
        {"Dükkan kirası", "Kira", "aylik", "TRY", 35000, 14, true, true, false, -1},
        {"Depo kirası", "Kira", "aylik", "TRY", 12500, 10, false, true, false, 10},
        {"İnternet aboneliği", "İnternet", "aylik", "TRY", 899.9, 12, true, true, false, -1},
        {"Muhasebe hizmeti", "Muhasebe", "aylik", "TRY", 6000, 16, false, true, false, 15},
        {"Haftalık temizlik", "Temizlik", "haftalik", "TRY", 1500, 3, false, true, false, 3},
        {"Yazılım lisansı", "Yazılım", "aylik", "USD", 49, 8, true, true, false, -1},
        {"İşyeri sigortası", "Sigorta", "yillik", "TRY", 18000, 17, false, true, false, 30},
        {"Reklam paketi", "Reklam", "uc_aylik", "TRY", 9000, 12, false, false, false, 7},
        {"Eski depo kirası", "Eski Depo Kira", "aylik", "TRY", 8000, 18, true, true, true, -1},
        {"Bulut sunucu", "Yazılım", "aylik", "EUR", 120, 6, false, true, false, 5},
        {"Telefon hattı", "Telefon", "aylik", "TRY", 450, 9, true, true, false, -1},
        {"Bakım sözleşmesi", "Bakım Onarım", "alti_aylik", "TRY", 7500, 13, false, true, false, -1},
    };
    for (const Sablon &s : sablonlar) {
        Tekrar t;
        t.id = m.sonrakiTekrar++;
        t.ad = QString::fromUtf8(s.ad);
        t.kalemId = kalemId(s.kalem);
        t.cariId = tedarikci;
        t.paraBirimi = QString::fromLatin1(s.pb);
        t.tutar = s.tutar;
        t.periyot = QString::fromLatin1(s.periyot);
        // Starts on the first of its month: on 18 March, 14 months back gives 1 January of the
        // year before. The first exists in each month, so the monthly steps do not shift the day.
        t.baslangic = QDate(bugun.addMonths(-s.aylarOnce).year(), bugun.addMonths(-s.aylarOnce).month(), 1);
        if (s.bitmis)
            t.bitis = bugun.addMonths(-2);
        t.odendi = s.odendi;
        // A paid lira template uses the first account and a paid foreign one the second; an unpaid
        // one names none.
        t.hesapId = s.odendi ? (t.paraBirimi == u"TRY" ? ilkHesap : banka) : 0;
        t.odemeYontemi = s.odendi ? QStringLiteral("havale") : QString();
        if (s.vadeGun >= 0)
            t.vadeGun = s.vadeGun;
        t.aktif = s.aktif;
        // The end day itself still counts. The active flag is not asked here, so a paused template
        // has its past expenses too.
        for (QDate g = t.baslangic; g <= bugun && (!t.bitis.isValid() || g <= t.bitis);
             g = sonrakiTarih(t, g)) {
            Masraf x = tekrardan(m, t, g, veri);
            // Read before x is moved into the vector. The payment is then written through the
            // stored element, so the movement's id lands in the record that is kept.
            const bool odemeli = x.odendi && x.hesapId > 0;
            m.masraflar.push_back(std::move(x));
            if (odemeli)
                odemeYaz(d, m, m.masraflar.back(), bos);
        }
        m.tekrarlar.push_back(std::move(t));
    }
    // Every payment of the history is written now: the takings that carried them follow.
    bakiyeleriDengele(d);
}

// The one shape of an expense for the list, the single read and the answers to writes. Dates that
// are not set go out as empty texts, unset foreign values as null, and gecikmis is worked out
// afresh against today.
Json masrafJson(Durum &d, const MasrafDurumu &m, const Masraf &x) {
    const Kalem *k = kalemBul(m, x.kalemId);
    Json o{{"id", x.id},
           {"kalem_id", x.kalemId},
           {"cari_id", x.cariId},
           {"hesap_id", x.hesapId},
           {"masraf_tarihi", gun(x.tarih).toStdString()},
           {"vade_tarihi", gun(x.vade).toStdString()},
           {"kalem_adi", k ? k->ad.toStdString() : std::string()},
           {"aciklama", x.aciklama.toStdString()},
           {"cari_adi", x.cariAdi.toStdString()},
           {"odeme_durumu", x.odendi ? "odendi" : "odenecek"},
           {"odeme_tarihi", gun(x.odemeTarihi).toStdString()},
           {"odeme_yontemi", x.odemeYontemi.toStdString()},
           {"belge_no", x.belgeNo.toStdString()},
           {"belge_adi", x.belgeAdi.toStdString()},
           {"hesap_adi", hesapAdiBul(d, x.hesapId).toStdString()},
           {"tutar", yuvarla(x.tutar)},
           {"kdv_orani", x.kdvOrani},
           {"kdv_tutari", yuvarla(x.kdvTutari)},
           {"gecikmis", gecikmis(x)},
           {"belge_var", !x.belgeAdi.isEmpty()},
           {"para_birimi", x.paraBirimi.toStdString()},
           {"kur_tarihi", gun(x.kurTarihi).toStdString()},
           {"doviz_tutar", x.dovizTutar ? Json(*x.dovizTutar) : Json()},
           {"doviz_kuru", x.dovizKuru ? Json(*x.dovizKuru) : Json()},
           {"kur_elle", x.kurElle},
           {"tekrar_id", x.tekrarId}};
    return o;
}

// The list and the CSV export share this, so both show the same expenses for the same query. The
// filters add up, and one that is absent filters nothing, as does a durum other than the three
// known words. The pointers returned hold until masraflar changes.
std::vector<const Masraf *> suz(const MasrafDurumu &m, const DemoIstek &i) {
    const QString durum = i.sorguDegeri(QStringLiteral("durum"));
    const qint64 kalem = i.sorguDegeri(QStringLiteral("kalem_id")).toLongLong();
    const qint64 tekrar = i.sorguDegeri(QStringLiteral("tekrar_id")).toLongLong();
    const QString ay = i.sorguDegeri(QStringLiteral("ay"));
    const QDate bas = QDate::fromString(i.sorguDegeri(QStringLiteral("bas")), Qt::ISODate);
    const QDate bit = QDate::fromString(i.sorguDegeri(QStringLiteral("bit")), Qt::ISODate);
    const QString q = kucuk(i.sorguDegeri(QStringLiteral("q")).trimmed());
    std::vector<const Masraf *> l;
    for (const Masraf &x : m.masraflar) {
        if (durum == u"odendi" && !x.odendi)
            continue;
        if (durum == u"odenecek" && x.odendi)
            continue;
        if (durum == u"gecikmis" && !gecikmis(x))
            continue;
        if ((kalem > 0 && x.kalemId != kalem) || (tekrar > 0 && x.tekrarId != tekrar))
            continue;
        // Compared as text in the form yyyy-MM, so a month written differently matches no expense.
        if (!ay.isEmpty() && x.tarih.toString(QStringLiteral("yyyy-MM")) != ay)
            continue;
        // Both ends belong to the period; an unreadable day leaves its side open.
        if ((bas.isValid() && x.tarih < bas) || (bit.isValid() && x.tarih > bit))
            continue;
        if (!q.isEmpty() && !x.arama.contains(q))
            continue;
        l.push_back(&x);
    }
    // Newest first, and on the same day the higher id first. The id settles each tie, so an
    // expense cannot change places between two page requests.
    std::sort(l.begin(), l.end(), [](const Masraf *a, const Masraf *b) {
        return a->tarih != b->tarih ? a->tarih > b->tarih : a->id > b->id;
    });
    return l;
}

DemoYanit liste(Durum &d, const DemoIstek &i) {
    const MasrafDurumu &m = *d.masraf;
    const std::vector<const Masraf *> l = suz(m, i);
    // Held between 1 and 200; a missing limit reads as 0 and becomes 1.
    const int limit = std::clamp(int(i.sorguDegeri(QStringLiteral("limit")).toLongLong()), 1, 200);
    const qint64 toplam = qint64(l.size());
    // Rounds up: 41 expenses at 20 a page give (41 + 19) / 20 = 3 pages. An empty list still has
    // one page.
    const int sayfaSayisi = std::max<int>(1, int((toplam + limit - 1) / limit));
    const int sayfa = std::max(1, int(i.sorguDegeri(QStringLiteral("sayfa")).toLongLong()));
    Json items = Json::array();
    double secili = 0;
    // The sum covers all expenses that pass the filters, not only those on the page sent.
    for (const Masraf *x : l)
        secili += x->tutar;
    // A page past the end sends no items, while the answer's "sayfa" names the last page that
    // exists.
    for (qint64 n = qint64(sayfa - 1) * limit; n < toplam && n < qint64(sayfa) * limit; ++n)
        items.push_back(masrafJson(d, m, *l[size_t(n)]));
    const QString buAy = demoBugun().toString(QStringLiteral("yyyy-MM"));
    double ayToplam = 0, odenecek = 0, gecikmisToplam = 0;
    qint64 odenecekAdet = 0, gecikmisAdet = 0;
    // The summary runs over all expenses and ignores the filters. Overdue ones count in both sums:
    // 100 overdue and 50 due later give 150 to pay and 100 overdue.
    for (const Masraf &x : m.masraflar) {
        if (x.tarih.toString(QStringLiteral("yyyy-MM")) == buAy)
            ayToplam += x.tutar;
        if (!x.odendi) {
            odenecek += x.tutar;
            ++odenecekAdet;
        }
        if (gecikmis(x)) {
            gecikmisToplam += x.tutar;
            ++gecikmisAdet;
        }
    }
    return zarfBasari(Json{{"items", items},
                           {"toplam", toplam},
                           {"sayfa", std::min(sayfa, sayfaSayisi)},
                           {"limit", limit},
                           {"ozet",
                            {{"bu_ay", yuvarla(ayToplam)},
                             {"odenecek", yuvarla(odenecek)},
                             {"gecikmis", yuvarla(gecikmisToplam)},
                             {"gecikmis_adet", gecikmisAdet},
                             {"odenecek_adet", odenecekAdet},
                             {"secili_toplam", yuvarla(secili)}}},
                           {"izinler", izinler(i)}});
}

// The usage counts expenses and templates together. kalemSil decides by this number, so a new kind
// of record that points to a category must be counted here too.
Json kalemJson(const MasrafDurumu &m, const Kalem &k) {
    qint64 kullanim = 0;
    for (const Masraf &x : m.masraflar)
        kullanim += x.kalemId == k.id;
    for (const Tekrar &t : m.tekrarlar)
        kullanim += t.kalemId == k.id;
    return {{"id", k.id}, {"ad", k.ad.toStdString()}, {"aktif", k.aktif}, {"kullanim", kullanim}};
}

DemoYanit secenekler(Durum &d, const DemoIstek &i) {
    const MasrafDurumu &m = *d.masraf;
    Json kalemler = Json::array();
    for (const Kalem &k : m.kalemler)
        kalemler.push_back(kalemJson(m, k));
    // Must come before the balances are read below, since writes only move the counter and do not
    // update d.bakiyeler.
    bakiyeleriHesapla(d);
    Json hesaplar = Json::array();
    qint64 varsayilan = 0;
    for (const Json &h : d.hesaplar) {
        if (!h.value("aktif", true))
            continue;
        const qint64 id = h.value("id", qint64(0));
        // Reached only for active accounts, so an inactive default is not offered and the id stays
        // 0.
        if (h.value("varsayilan", false))
            varsayilan = id;
        hesaplar.push_back({{"id", id},
                            {"ad", h.value("ad", std::string())},
                            {"tip", h.value("tip", std::string())},
                            {"varsayilan", h.value("varsayilan", false)},
                            {"aktif", true},
                            {"bakiye", yuvarla(d.bakiyeler.value(id))}});
    }
    // Without the right to create, the account list goes out empty, and with it the balances.
    const bool hesapYetkisi = yetkili(i, "create");
    return zarfBasari(
        Json{{"kalemler", kalemler},
             {"odeme_yontemleri", Json::array({"nakit", "havale", "kart", "cek", "senet", "diger"})},
             {"hesaplar", hesapYetkisi ? hesaplar : Json::array()},
             {"kdv_oranlari", Json::array({0, 1, 10, 20})},
             {"hesap_yetkisi", hesapYetkisi},
             {"varsayilan_hesap_id", varsayilan},
             {"para_birimleri", Json::array({{{"kod", "TRY"}, {"ad", "₺ TL"}},
                                             {{"kod", "USD"}, {"ad", "$ USD"}},
                                             {{"kod", "EUR"}, {"ad", "€ EUR"}}})},
             {"tekrar_periyotlari", Json::array({{{"kod", "haftalik"}, {"ad", "Haftalık"}},
                                                 {{"kod", "aylik"}, {"ad", "Aylık"}},
                                                 {{"kod", "uc_aylik"}, {"ad", "3 Aylık"}},
                                                 {{"kod", "alti_aylik"}, {"ad", "6 Aylık"}},
                                                 {{"kod", "yillik"}, {"ad", "Yıllık"}}})},
             {"izinler", izinler(i)}});
}

DemoYanit kur(Durum &d, const DemoIstek &i) {
    const QString kod = i.sorguDegeri(QStringLiteral("kod")).trimmed().toUpper();
    const auto [k, bulten] =
        kurBul(*d.masraf, kod, QDate::fromString(i.sorguDegeri(QStringLiteral("tarih")), Qt::ISODate));
    // kurBul reports a currency without a rate as 0. The refusal names the field, so the form can
    // show the message beside it.
    if (k <= 0)
        return alanHatasi("kod", QStringLiteral("Bu para birimi için kur bulunamadı."));
    return zarfBasari(Json{{"kur", k}, {"bulten_tarihi", gun(bulten).toStdString()}});
}

// The checks of the client: at most 8 MiB, JPG, PNG, WEBP or PDF, and the content agrees.
std::optional<DemoYanit> belgeDenetle(const DemoParca &p) {
    const QString ad = p.dosyaAdi.value_or(QString());
    // Only the part after the last dot counts, in lower case. A name without a dot has no
    // extension and ends in the refusal of the type.
    const QString uzanti = ad.contains(u'.') ? ad.section(u'.', -1).toLower() : QString();
    if (p.veri.size() > 8 * 1024 * 1024)
        return alanHatasi("belge", QStringLiteral("Belge en fazla 8 MB olabilir."));
    // Both the name and the content must say PDF: a PNG renamed to .pdf is refused. For pictures
    // the extension must be a listed one and resimTuru must recognise the bytes.
    const bool pdf = uzanti == u"pdf" && p.veri.startsWith("%PDF");
    const bool resim = (uzanti == u"png" || uzanti == u"jpg" || uzanti == u"jpeg" || uzanti == u"webp") &&
                       !resimTuru(p.veri).isEmpty();
    if (!pdf && !resim)
        return alanHatasi("belge", QStringLiteral("Belge JPG, PNG, WEBP veya PDF olmalı."));
    return std::nullopt;
}

// The fields of a body, JSON or multipart (its text parts as texts); the document part apart.
struct Govde {
    // From a multipart body each value is a text, from JSON it keeps its type. That is why the
    // fields are read through tam, sayi and metin and not directly.
    Json alanlar = Json::object();
    std::optional<DemoParca> belge;
};

Govde govdeOku(const DemoIstek &i) {
    Govde g;
    if (const std::optional<QList<DemoParca>> parcalar = cokParca(i)) {
        for (const DemoParca &p : *parcalar) {
            // A part with a file name is taken as the document whatever its field is called, and
            // with several the last one stays.
            if (p.dosyaAdi)
                g.belge = p;
            else
                g.alanlar[p.ad.toStdString()] = QString::fromUtf8(p.veri).toStdString();
        }
    } else if (i.govdeJson.is_object()) {
        // A body that is neither multipart nor a JSON object leaves the fields empty, and
        // masrafOku then refuses the missing date.
        g.alanlar = i.govdeJson;
    }
    return g;
}

// Reads the body into the expense; a refusal on a missing or wrong field.
std::optional<DemoYanit> masrafOku(Durum &d, MasrafDurumu &m, const Json &b, Masraf &x,
                                   const DemoVeri &veri) {
    // The fields are written into x one after another, so a refusal leaves x half filled. Callers
    // therefore pass a new expense or a copy, not the stored record.
    x.tarih = gunOku(b.value("masraf_tarihi", Json()));
    if (!x.tarih.isValid())
        return alanHatasi("masraf_tarihi", QStringLiteral("Masraf tarihi geçerli değil."));
    x.vade = gunOku(b.value("vade_tarihi", Json()));
    x.kalemId = tam(b.value("kalem_id", Json()));
    if (!kalemBul(m, x.kalemId))
        return alanHatasi("kalem_id", QStringLiteral("Masraf kalemi seçin."));
    x.aciklama = metin(b.value("aciklama", Json()));
    x.paraBirimi = metin(b.value("para_birimi", Json())).toUpper();
    if (x.paraBirimi.isEmpty())
        x.paraBirimi = QStringLiteral("TRY");
    x.kdvOrani = sayi(b.value("kdv_orani", Json()));
    if (x.kdvOrani < 0 || x.kdvOrani > 100)
        return alanHatasi("kdv_orani", QStringLiteral("KDV oranı 0 ile 100 arasında olmalı."));
    // For lira the total and the VAT both come from the body. For a foreign currency only the
    // amount and perhaps the rate do, and the lira figures are worked out from them.
    if (x.paraBirimi == u"TRY") {
        x.tutar = yuvarla(sayi(b.value("tutar", Json())));
        if (x.tutar <= 0)
            return alanHatasi("tutar", QStringLiteral("Tutar sıfırdan büyük olmalı."));
        x.kdvTutari = yuvarla(sayi(b.value("kdv_tutari", Json())));
        // The VAT is part of the total, so it may reach the total but not pass it.
        if (x.kdvTutari < 0 || x.kdvTutari > x.tutar)
            return alanHatasi("kdv_tutari", QStringLiteral("KDV tutarı toplamı geçemez."));
        // An edit may turn a foreign expense into a lira one; the old amount, rate and day must
        // not survive it.
        x.dovizTutar.reset();
        x.dovizKuru.reset();
        x.kurTarihi = {};
        x.kurElle = false;
    } else {
        const double dt = yuvarla(sayi(b.value("doviz_tutar", Json())));
        if (dt <= 0)
            return alanHatasi("tutar", QStringLiteral("Tutar sıfırdan büyük olmalı."));
        x.dovizTutar = dt;
        // The bulletin of the expense's day is asked even when a rate was typed, so a currency the
        // bulletin does not carry is refused in either case.
        const auto [merkez, bulten] = kurBul(m, x.paraBirimi, x.tarih);
        if (merkez <= 0)
            return alanHatasi("para_birimi", QStringLiteral("Bu para birimi için kur bulunamadı."));
        const std::optional<double> yazilan = kurOku(b.value("doviz_kuru", Json()));
        x.dovizKuru = yazilan.value_or(merkez);
        // Marks a typed rate as the user's own only if it differs in the fourth decimal: against
        // 34.5, a typed 34.50002 is the same rate and 34.5001 is not.
        x.kurElle = yazilan && std::abs(*yazilan - merkez) > 0.00005;
        x.kurTarihi = bulten;
        doviziCevir(x);
    }
    x.cariId = tam(b.value("cari_id", Json()));
    x.cariAdi = cariAdiBul(veri, x.cariId);
    x.belgeNo = metin(b.value("belge_no", Json()));
    const bool odendi = metin(b.value("odeme_durumu", Json())) == u"odendi";
    x.odemeYontemi = metin(b.value("odeme_yontemi", Json()));
    if (odendi) {
        x.odemeTarihi = gunOku(b.value("odeme_tarihi", Json()));
        if (!x.odemeTarihi.isValid())
            x.odemeTarihi = demoBugun();
        // When an edit leaves the field out, the account already in x stays.
        if (b.contains("hesap_id"))
            x.hesapId = tam(b.value("hesap_id", Json()));
        // The account is checked after it is settled, so an account kept from before must still be
        // active as well.
        const Json *h = hesapBul(d, x.hesapId);
        if (!h || !h->value("aktif", true))
            return alanHatasi("hesap_id", QStringLiteral("Ödemenin yapıldığı hesabı seçin."));
    } else {
        // An unpaid expense has no account and no payment day; masrafDuzenle sees the change by
        // these fields and removes the movement.
        x.hesapId = 0;
        x.odemeTarihi = {};
    }
    x.odendi = odendi;
    aramaYap(m, x);
    return std::nullopt;
}

// The text two requests are compared by. It leaves out the request key and takes the document as
// its name and SHA-256 hash, so a long document need not be kept to recognise the same request.
std::string govdeMetni(const Govde &g) {
    std::string s = idsizGovde(g.alanlar, "istek_anahtari");
    if (g.belge)
        s += '|' + g.belge->dosyaAdi.value_or(QString()).toStdString() + '|' +
             QCryptographicHash::hash(g.belge->veri, QCryptographicHash::Sha256).toHex().toStdString();
    return s;
}

DemoYanit kaydetYaniti(Durum &d, const MasrafDurumu &m, const Masraf &x, const QString &mesaj) {
    return zarfBasari(Json{{"masraf", masrafJson(d, m, x)}, {"id", x.id}}, mesaj);
}

DemoYanit masrafEkle(DemoSunucu *s, Durum &d, const DemoIstek &i) {
    MasrafDurumu &m = *d.masraf;
    const Govde g = govdeOku(i);
    const std::string anahtar = metin(g.alanlar.value("istek_anahtari", Json())).toStdString();
    // The prefix keeps the expenses' keys apart from the others in d.anahtarlar, which the whole
    // finance state shares.
    const std::string metni = "masraf:" + govdeMetni(g);
    if (!anahtar.empty())
        if (const auto it = d.anahtarlar.find("masraf:" + anahtar); it != d.anahtarlar.end()) {
            // The same key with the same body gets the first answer again and writes nothing; with
            // another body it is refused with 409.
            if (it->second.first != metni)
                return zarfHata(409, QStringLiteral("Bu istek anahtarı başka bir işlemle kullanılmış."),
                                Json{{"code", "istek_anahtari_cakisma"}});
            // A copy, so the "tekrar" mark goes into this answer only and not into the stored one.
            Json veri = it->second.second;
            veri["tekrar"] = true;
            return zarfBasari(veri, QStringLiteral("Masraf zaten kaydedilmiş"));
        }
    // The document and the fields are checked before an id is taken or anything is stored. A
    // refused request therefore leaves no trace and may be corrected and sent again under the same
    // key.
    if (g.belge)
        if (auto ret = belgeDenetle(*g.belge))
            return *ret;
    Masraf x;
    if (auto ret = masrafOku(d, m, g.alanlar, x, s->veri()))
        return *ret;
    x.id = m.sonrakiMasraf++;
    if (g.belge) {
        x.belge = g.belge->veri;
        x.belgeAdi = g.belge->dosyaAdi.value_or(QStringLiteral("belge"));
    }
    m.masraflar.push_back(x);
    // The payment has to be written through the stored element; written into the local x, the
    // movement's id would be lost.
    Masraf &yeni = m.masraflar.back();
    if (yeni.odendi)
        odemeYaz(d, m, yeni, i);
    const DemoYanit y = kaydetYaniti(d, m, yeni, QStringLiteral("Masraf kaydedildi"));
    // Remembered only after success, and only the data part of the answer, which is what a repeat
    // sends back.
    if (!anahtar.empty())
        d.anahtarlar["masraf:" + anahtar] = {metni, y.govde.value("data", Json::object())};
    return y;
}

DemoYanit masrafDuzenle(DemoSunucu *s, Durum &d, const DemoIstek &i) {
    MasrafDurumu &m = *d.masraf;
    Masraf *x = masrafBul(m, i.parametre(QStringLiteral("id")).toLongLong());
    if (!x)
        return zarfHata(404, QStringLiteral("Masraf bulunamadı."));
    const Govde g = govdeOku(i);
    if (g.belge)
        if (auto ret = belgeDenetle(*g.belge))
            return *ret;
    // The new values go into a copy, so a refusal leaves the stored expense as it was. The copy
    // also brings along what the body does not carry: id, template, movement and document.
    Masraf yeni = *x;
    if (auto ret = masrafOku(d, m, g.alanlar, yeni, s->veri()))
        return *ret;
    // Only these four decide whether the movement is written again; other edits leave it in place
    // under its id. The amounts are compared rounded, so a difference below a kuruş does not
    // count.
    const bool odemeDegisti = yeni.odendi != x->odendi || yeni.hesapId != x->hesapId ||
                              yeni.odemeTarihi != x->odemeTarihi || yuvarla(yeni.tutar) != yuvarla(x->tutar);
    // Without a new document the old one stays. An uploaded one ends the drawing of a generated
    // one.
    if (g.belge) {
        yeni.belge = g.belge->veri;
        yeni.belgeAdi = g.belge->dosyaAdi.value_or(QStringLiteral("belge"));
        yeni.belgeUretilir = false;
    }
    *x = yeni;
    if (odemeDegisti) {
        // The old movement has to go first: odemeYaz overwrites hareketId, and the old one could
        // then no longer be found through the expense.
        odemeSil(d, *x);
        if (x->odendi)
            odemeYaz(d, m, *x, i);
    }
    return kaydetYaniti(d, m, *x, QStringLiteral("Masraf güncellendi"));
}

DemoYanit odendi(Durum &d, const DemoIstek &i) {
    MasrafDurumu &m = *d.masraf;
    Masraf *x = masrafBul(m, i.parametre(QStringLiteral("id")).toLongLong());
    if (!x)
        return zarfHata(404, QStringLiteral("Masraf bulunamadı."));
    // Paying twice would write a second movement and lose the link to the first.
    if (x->odendi)
        return zarfHata(409, QStringLiteral("Masraf zaten ödenmiş."));
    const qint64 hesapId = tam(i.alan("hesap_id"));
    // Checked before the expense is touched, so a refusal leaves it unpaid and unchanged.
    const Json *h = hesapBul(d, hesapId);
    if (!h || !h->value("aktif", true))
        return alanHatasi("hesap_id", QStringLiteral("Ödemenin yapıldığı hesabı seçin."));
    const QDate tarih = gunOku(i.alan("odeme_tarihi"));
    x->odendi = true;
    x->hesapId = hesapId;
    x->odemeTarihi = tarih.isValid() ? tarih : demoBugun();
    // Without a method in the request the one already on the expense stays.
    if (const QString y = metin(i.alan("odeme_yontemi")); !y.isEmpty())
        x->odemeYontemi = y;
    // Comes after the fields above, because the movement takes its account and day from them.
    odemeYaz(d, m, *x, i);
    return zarfBasari(Json{{"masraf", masrafJson(d, m, *x)}},
                      QStringLiteral("Masraf ödendi olarak işaretlendi, ") + hesapAdiBul(d, hesapId) +
                          QStringLiteral(" hesabından çıkış yazıldı."));
}

DemoYanit odenmedi(Durum &d, const DemoIstek &i) {
    MasrafDurumu &m = *d.masraf;
    Masraf *x = masrafBul(m, i.parametre(QStringLiteral("id")).toLongLong());
    if (!x)
        return zarfHata(404, QStringLiteral("Masraf bulunamadı."));
    if (!x->odendi)
        return zarfHata(409, QStringLiteral("Masraf zaten ödenmemiş."));
    // The movement is removed while hareketId still names it. The due date stays, so the expense
    // can count as overdue again at once.
    odemeSil(d, *x);
    x->odendi = false;
    x->hesapId = 0;
    x->odemeTarihi = {};
    return zarfBasari(Json{{"masraf", masrafJson(d, m, *x)}},
                      QStringLiteral("Ödeme geri alındı, hesap hareketi silindi."));
}

DemoYanit sil(Durum &d, const DemoIstek &i) {
    MasrafDurumu &m = *d.masraf;
    Masraf *x = masrafBul(m, i.parametre(QStringLiteral("id")).toLongLong());
    if (!x)
        return zarfHata(404, QStringLiteral("Masraf bulunamadı."));
    // The movement goes with its expense; left behind, it would lower the account's balance and
    // lead back to a record that is gone.
    odemeSil(d, *x);
    // Copied because erasing moves the later elements forward, after which x would no longer point
    // to this expense.
    const qint64 id = x->id;
    std::erase_if(m.masraflar, [id](const Masraf &y) { return y.id == id; });
    return zarfBasari(Json::object(), QStringLiteral("Masraf silindi"));
}

QByteArray belgeCiz(Durum &d, const MasrafDurumu &m, const Masraf &x) {
    QByteArray bayt;
    QBuffer tampon(&bayt);
    tampon.open(QIODevice::WriteOnly);
    const Kalem *k = kalemBul(m, x.kalemId);
    // The lines come from the expense as it stands now, so a drawn document follows later edits.
    const QStringList satirlar{QStringLiteral("Tarih: ") + gun(x.tarih),
                               QStringLiteral("Kalem: ") + (k ? k->ad : QString()),
                               QStringLiteral("Açıklama: ") + x.aciklama,
                               QStringLiteral("Tedarikçi: ") + x.cariAdi,
                               QStringLiteral("Belge No: ") + x.belgeNo,
                               QStringLiteral("Tutar: %1 TL").arg(x.tutar, 0, 'f', 2),
                               QStringLiteral("KDV: %1 TL").arg(x.kdvTutari, 0, 'f', 2),
                               QStringLiteral("Hesap: ") + hesapAdiBul(d, x.hesapId)};
    // The format follows the document's name, the same name icerikTuru takes the content type
    // from.
    if (x.belgeAdi.endsWith(u".png")) {
        QImage resim(420, 300, QImage::Format_RGB32);
        resim.fill(Qt::white);
        {
            // The inner block ends the painter before the image is saved; the painting must be
            // finished by then.
            QPainter p(&resim);
            p.drawText(20, 30, QStringLiteral("MASRAF FİŞİ #%1").arg(x.id));
            int y = 60;
            for (const QString &s : satirlar) {
                p.drawText(20, y, s);
                y += 22;
            }
        }
        resim.save(&tampon, "PNG");
        return bayt;
    }
    QPdfWriter yazici(&tampon);
    yazici.setPageSize(QPageSize(QPageSize::A5));
    // At 72 dots per inch one unit is one point, so the positions and line steps below are in
    // points.
    yazici.setResolution(72);
    yazici.setTitle(QStringLiteral("Masraf #%1").arg(x.id));
    yazici.setCreator(QStringLiteral("Tarvix demo"));
    {
        // The end of this block finishes the painting, which completes the PDF in the buffer
        // before its bytes are returned.
        QPainter p(&yazici);
        QFont f = p.font();
        f.setPointSize(14);
        f.setBold(true);
        p.setFont(f);
        p.drawText(30, 50, QStringLiteral("MASRAF FİŞİ #%1").arg(x.id));
        f.setPointSize(10);
        f.setBold(false);
        p.setFont(f);
        int y = 85;
        for (const QString &s : satirlar) {
            p.drawText(30, y, s);
            y += 16;
        }
    }
    return bayt;
}

// JPEG is the answer for each other extension, so jpg and jpeg need no line of their own.
QByteArray icerikTuru(const QString &ad) {
    const QString u = ad.section(u'.', -1).toLower();
    if (u == u"pdf")
        return "application/pdf";
    if (u == u"png")
        return "image/png";
    if (u == u"webp")
        return "image/webp";
    return "image/jpeg";
}

DemoYanit belge(Durum &d, const DemoIstek &i) {
    MasrafDurumu &m = *d.masraf;
    Masraf *x = masrafBul(m, i.parametre(QStringLiteral("id")).toLongLong());
    // The name decides whether there is a document, here as in "belge_var"; a missing expense and
    // a missing document get the same answer.
    if (!x || x->belgeAdi.isEmpty())
        return zarfHata(404, QStringLiteral("Belge bulunamadı."));
    // Stored bytes come first; a drawing is made only for a generated document, anew at each
    // request.
    const QByteArray bayt = x->belge.isEmpty() && x->belgeUretilir ? belgeCiz(d, m, *x) : x->belge;
    return DemoYanit::ham(bayt, icerikTuru(x->belgeAdi))
        .baslikEkle("Content-Disposition", "attachment; filename=\"" + x->belgeAdi.toUtf8() + "\"");
}

DemoYanit belgeSil(Durum &d, const DemoIstek &i) {
    Masraf *x = masrafBul(*d.masraf, i.parametre(QStringLiteral("id")).toLongLong());
    if (!x)
        return zarfHata(404, QStringLiteral("Masraf bulunamadı."));
    // All three are cleared together, so neither the stored bytes nor a drawing is left. An
    // expense without a document also gets the success answer.
    x->belge.clear();
    x->belgeAdi.clear();
    x->belgeUretilir = false;
    return zarfBasari(Json::object(), QStringLiteral("Belge kaldırıldı"));
}

DemoYanit disaAktar(Durum &d, const DemoIstek &i) {
    const MasrafDurumu &m = *d.masraf;
    // Turkish numbers use a decimal comma, which is why the cells are separated by semicolons.
    const QLocale tr(QLocale::Turkish, QLocale::Turkey);
    // The byte order mark at the front lets spreadsheet programs read the text as UTF-8.
    QString csv = QStringLiteral("\uFEFFTarih;Kalem;Açıklama;Tedarikçi;Belge No;Para Birimi;Döviz "
                                 "Tutar;Kur;Tutar;KDV %;KDV;Vade;Durum;"
                                 "Hesap\r\n");
    // All expenses that pass the filters are written; the page and limit of the list play no part.
    for (const Masraf *x : suz(m, i)) {
        const Kalem *k = kalemBul(m, x->kalemId);
        csv += QStringList{x->tarih.toString(QStringLiteral("dd.MM.yyyy")),
                           csvHucre(k ? k->ad : QString()),
                           csvHucre(x->aciklama),
                           csvHucre(x->cariAdi),
                           csvHucre(x->belgeNo),
                           x->paraBirimi,
                           x->dovizTutar ? tr.toString(*x->dovizTutar, 'f', 2) : QString(),
                           x->dovizKuru ? tr.toString(*x->dovizKuru, 'f', 4) : QString(),
                           tr.toString(x->tutar, 'f', 2),
                           tr.toString(x->kdvOrani, 'f', 0),
                           tr.toString(x->kdvTutari, 'f', 2),
                           x->vade.toString(QStringLiteral("dd.MM.yyyy")),
                           x->odendi      ? QStringLiteral("Ödendi")
                           : gecikmis(*x) ? QStringLiteral("Gecikmiş")
                                          : QStringLiteral("Ödenecek"),
                           csvHucre(hesapAdiBul(d, x->hesapId))}
                   .join(u';') +
               QStringLiteral("\r\n");
    }
    return DemoYanit::ham(csv.toUtf8(), "text/csv; charset=utf-8")
        .baslikEkle("Content-Disposition",
                    "attachment; filename=\"masraflar-" + gun(demoBugun()).toUtf8() + ".csv\"");
}

DemoYanit kalemler(Durum &d, const DemoIstek &i) {
    Json items = Json::array();
    for (const Kalem &k : d.masraf->kalemler)
        items.push_back(kalemJson(*d.masraf, k));
    return zarfBasari(Json{{"items", items}, {"izinler", izinler(i)}});
}

// kendisi is the id of the category being renamed, so it may keep its own name. A new one passes
// 0, which no category has. Inactive names count as taken too, and capital letters make no
// difference.
std::optional<DemoYanit> kalemAdiDenetle(const MasrafDurumu &m, const QString &ad, qint64 kendisi) {
    if (ad.isEmpty())
        return alanHatasi("ad", QStringLiteral("Kalem adı boş olamaz."));
    for (const Kalem &k : m.kalemler)
        if (k.id != kendisi && kucuk(k.ad) == kucuk(ad))
            return alanHatasi("ad", QStringLiteral("Bu adla bir kalem zaten var."));
    return std::nullopt;
}

DemoYanit kalemEkle(Durum &d, const DemoIstek &i) {
    MasrafDurumu &m = *d.masraf;
    const QString ad = metin(i.alan("ad"));
    if (auto ret = kalemAdiDenetle(m, ad, 0))
        return *ret;
    m.kalemler.push_back({m.sonrakiKalem++, ad, true});
    return zarfBasari(Json{{"kalem", kalemJson(m, m.kalemler.back())}}, QStringLiteral("Kalem eklendi"));
}

DemoYanit kalemGuncelle(Durum &d, const DemoIstek &i) {
    MasrafDurumu &m = *d.masraf;
    const qint64 id = i.parametre(QStringLiteral("id")).toLongLong();
    const auto it =
        std::find_if(m.kalemler.begin(), m.kalemler.end(), [id](const Kalem &k) { return k.id == id; });
    if (it == m.kalemler.end())
        return zarfHata(404, QStringLiteral("Kalem bulunamadı."));
    const QString ad = metin(i.alan("ad"));
    if (auto ret = kalemAdiDenetle(m, ad, id))
        return *ret;
    it->ad = ad;
    // The category name is part of each expense's search text, so it is made again after the new
    // name is set; otherwise a search would still find the old one.
    for (Masraf &x : m.masraflar)
        if (x.kalemId == id)
            aramaYap(m, x);
    return zarfBasari(Json{{"kalem", kalemJson(m, *it)}}, QStringLiteral("Kalem güncellendi"));
}

DemoYanit kalemSil(Durum &d, const DemoIstek &i) {
    MasrafDurumu &m = *d.masraf;
    const qint64 id = i.parametre(QStringLiteral("id")).toLongLong();
    const auto it =
        std::find_if(m.kalemler.begin(), m.kalemler.end(), [id](const Kalem &k) { return k.id == id; });
    if (it == m.kalemler.end())
        return zarfHata(404, QStringLiteral("Kalem bulunamadı."));
    // Used by an expense or a template, the category stays and is only switched off; erasing it
    // would leave those records without a category name.
    if (kalemJson(m, *it).value("kullanim", qint64(0)) > 0) {
        it->aktif = false;
        return zarfBasari(Json{{"sonuc", "pasife_alindi"}},
                          QStringLiteral("Kalem kullanıldığı için silinmedi, pasife alındı."));
    }
    m.kalemler.erase(it);
    return zarfBasari(Json{{"sonuc", "silindi"}}, QStringLiteral("Kalem silindi"));
}

Json tekrarJson(Durum &d, const MasrafDurumu &m, const Tekrar &t) {
    const Kalem *k = kalemBul(m, t.kalemId);
    qint64 olusan = 0;
    for (const Masraf &x : m.masraflar)
        olusan += x.tekrarId == t.id;
    const QDate bugun = demoBugun();
    // Walks from the start to the first date after today: a monthly template begun on 1 January
    // gives 1 April on 18 March. A start in the future is itself the next date.
    QDate sonraki = t.baslangic;
    while (sonraki.isValid() && sonraki <= bugun)
        sonraki = sonrakiTarih(t, sonraki);
    // An end before the next date means no more expenses; then, and while the template is paused,
    // the next date goes out empty.
    const bool bitti = t.bitis.isValid() && sonraki > t.bitis;
    Json o{{"id", t.id},
           {"gun", t.baslangic.day()},
           {"olusan", olusan},
           {"ad", t.ad.toStdString()},
           {"kalem_adi", k ? k->ad.toStdString() : std::string()},
           {"para_birimi", t.paraBirimi.toStdString()},
           {"periyot", t.periyot.toStdString()},
           {"periyot_etiket", periyotEtiketi(t.periyot).toStdString()},
           {"baslangic", gun(t.baslangic).toStdString()},
           {"bitis", gun(t.bitis).toStdString()},
           {"sonraki_tarih", bitti || !t.aktif ? std::string() : gun(sonraki).toStdString()},
           {"odeme_modu", t.odendi ? "odendi" : "odenecek"},
           {"hesap_adi", hesapAdiBul(d, t.hesapId).toStdString()},
           {"son_hata", t.sonHata.toStdString()},
           {"tutar", t.tutar},
           {"vade_gun", t.vadeGun ? Json(*t.vadeGun) : Json()},
           {"aktif", t.aktif}};
    // An estimate at today's rate, unlike the expenses, which use the rate of their own day: 120
    // at 36 shows 4320.
    if (t.paraBirimi != u"TRY")
        o["tahmini_tl"] = yuvarla(t.tutar * kurBul(m, t.paraBirimi, bugun).first);
    else
        o["tahmini_tl"] = t.tutar;
    return o;
}

double aylikYuk(const MasrafDurumu &m, const Tekrar &t) {
    const double tl = t.paraBirimi == u"TRY" ? t.tutar : t.tutar * kurBul(m, t.paraBirimi, demoBugun()).first;
    // A year's 52 weeks are spread over 12 months: 1500 a week is 6500 a month. In the same way
    // 9000 a quarter is 3000, 7500 a half-year 1250 and 18000 a year 1500.
    if (t.periyot == u"haftalik")
        return tl * 52.0 / 12.0;
    if (t.periyot == u"uc_aylik")
        return tl / 3;
    if (t.periyot == u"alti_aylik")
        return tl / 6;
    if (t.periyot == u"yillik")
        return tl / 12;
    return tl;
}

DemoYanit tekrarlar(Durum &d, const DemoIstek &i) {
    const MasrafDurumu &m = *d.masraf;
    Json items = Json::array();
    qint64 aktif = 0;
    double yuk = 0;
    for (const Tekrar &t : m.tekrarlar) {
        items.push_back(tekrarJson(d, m, t));
        // Paused and ended templates are listed but left out of the count and the monthly load;
        // one that ends today still counts.
        if (t.aktif && (!t.bitis.isValid() || t.bitis >= demoBugun())) {
            ++aktif;
            yuk += aylikYuk(m, t);
        }
    }
    return zarfBasari(Json{{"items", items},
                           {"ozet", {{"aktif_adet", aktif}, {"aylik_tahmini_tl", yuvarla(yuk)}}},
                           {"izinler", izinler(i)}});
}

Tekrar *tekrarBul(MasrafDurumu &m, qint64 id) {
    for (Tekrar &t : m.tekrarlar)
        if (t.id == id)
            return &t;
    return nullptr;
}

DemoYanit tekrarEkle(DemoSunucu *s, Durum &d, const DemoIstek &i) {
    MasrafDurumu &m = *d.masraf;
    Tekrar t;
    t.ad = metin(i.alan("ad"));
    if (t.ad.isEmpty())
        return alanHatasi("ad", QStringLiteral("Açıklama boş olamaz."));
    t.kalemId = tam(i.alan("kalem_id"));
    if (!kalemBul(m, t.kalemId))
        return alanHatasi("kalem_id", QStringLiteral("Masraf kalemi seçin."));
    t.cariId = tam(i.alan("cari_id"));
    t.paraBirimi = metin(i.alan("para_birimi")).toUpper();
    if (t.paraBirimi.isEmpty())
        t.paraBirimi = QStringLiteral("TRY");
    t.tutar = yuvarla(sayi(i.alan("tutar")));
    if (t.tutar <= 0)
        return alanHatasi("tutar", QStringLiteral("Tutar sıfırdan büyük olmalı."));
    t.kdvOrani = sayi(i.alan("kdv_orani"));
    t.periyot = metin(i.alan("periyot"));
    // periyotEtiketi returns an unknown code as it came, so equality means the period is not
    // known. An empty text is refused the same way.
    if (periyotEtiketi(t.periyot) == t.periyot)
        return alanHatasi("periyot", QStringLiteral("Tekrar periyodu geçerli değil."));
    t.baslangic = gunOku(i.alan("baslangic"));
    if (!t.baslangic.isValid())
        return alanHatasi("baslangic", QStringLiteral("Başlangıç tarihi geçerli değil."));
    t.bitis = gunOku(i.alan("bitis"));
    if (t.bitis.isValid() && t.bitis < t.baslangic)
        return alanHatasi("bitis", QStringLiteral("Bitiş başlangıçtan önce olamaz."));
    t.odendi = metin(i.alan("odeme_modu")) == u"odendi";
    t.odemeYontemi = metin(i.alan("odeme_yontemi"));
    if (t.odendi) {
        t.hesapId = tam(i.alan("hesap_id"));
        if (!hesapBul(d, t.hesapId))
            return alanHatasi("hesap_id", QStringLiteral("Ödemenin yapılacağı hesabı seçin."));
    } else if (const Json v = i.alan("vade_gun"); !metin(v).isEmpty() || v.is_number()) {
        // Reached only for unpaid templates with a value in the field; an empty one leaves no due
        // date, and 0 means due on the day of the expense.
        t.vadeGun = tam(v);
    }
    // Taken after the last refusal and before the expenses are made, because tekrardan copies it
    // into each of them.
    t.id = m.sonrakiTekrar++;
    // The periods up to today are made at once, as the server's daily run would have.
    int olusan = 0;
    // A start in the future makes no expense now, and the end day is still included.
    for (QDate g = t.baslangic; g <= demoBugun() && (!t.bitis.isValid() || g <= t.bitis);
         g = sonrakiTarih(t, g)) {
        m.masraflar.push_back(tekrardan(m, t, g, s->veri()));
        // The payment is written after the append, so the movement's id goes into the stored
        // expense, and it carries this request's user and id.
        if (m.masraflar.back().odendi)
            odemeYaz(d, m, m.masraflar.back(), i);
        ++olusan;
    }
    m.tekrarlar.push_back(t);
    return zarfBasari(Json{{"tekrar", tekrarJson(d, m, m.tekrarlar.back())}, {"olusan", olusan}},
                      QStringLiteral("Tekrarlayan masraf oluşturuldu"));
}

DemoYanit tekrarDuzenle(Durum &d, const DemoIstek &i) {
    MasrafDurumu &m = *d.masraf;
    Tekrar *t = tekrarBul(m, i.parametre(QStringLiteral("id")).toLongLong());
    if (!t)
        return zarfHata(404, QStringLiteral("Tekrarlayan masraf bulunamadı."));
    // Only the name, the amount and the end can be edited. They are read and checked first and
    // assigned together, so a refusal changes none of them.
    const QString ad = metin(i.alan("ad"));
    const double tutar = yuvarla(sayi(i.alan("tutar")));
    if (ad.isEmpty())
        return alanHatasi("ad", QStringLiteral("Açıklama boş olamaz."));
    if (tutar <= 0)
        return alanHatasi("tutar", QStringLiteral("Tutar sıfırdan büyük olmalı."));
    // An empty or unreadable end gives an invalid date, which removes the end the template had.
    const QDate bitis = gunOku(i.alan("bitis"));
    if (bitis.isValid() && bitis < t->baslangic)
        return alanHatasi("bitis", QStringLiteral("Bitiş başlangıçtan önce olamaz."));
    t->ad = ad;
    t->tutar = tutar;
    t->bitis = bitis;
    return zarfBasari(Json{{"tekrar", tekrarJson(d, m, *t)}},
                      QStringLiteral("Tekrarlayan masraf güncellendi"));
}

DemoYanit tekrarDurum(Durum &d, const DemoIstek &i) {
    MasrafDurumu &m = *d.masraf;
    Tekrar *t = tekrarBul(m, i.parametre(QStringLiteral("id")).toLongLong());
    if (!t)
        return zarfHata(404, QStringLiteral("Tekrarlayan masraf bulunamadı."));
    t->aktif = tam(i.alan("aktif")) != 0;
    return zarfBasari(Json{{"tekrar", tekrarJson(d, m, *t)}}, t->aktif
                                                                  ? QStringLiteral("Tekrar devam ettirildi")
                                                                  : QStringLiteral("Tekrar duraklatıldı"));
}

DemoYanit tekrarSil(Durum &d, const DemoIstek &i) {
    MasrafDurumu &m = *d.masraf;
    const qint64 id = i.parametre(QStringLiteral("id")).toLongLong();
    if (!tekrarBul(m, id))
        return zarfHata(404, QStringLiteral("Tekrarlayan masraf bulunamadı."));
    // Only the template goes; the payments its expenses wrote stay in the ledger.
    std::erase_if(m.tekrarlar, [id](const Tekrar &t) { return t.id == id; });
    // The expenses it made stay; they only lose their template.
    for (Masraf &x : m.masraflar)
        if (x.tekrarId == id)
            x.tekrarId = 0;
    return zarfBasari(Json::object(), QStringLiteral("Tekrarlayan masraf silindi"));
}

using SunuculuIs = DemoYanit (*)(DemoSunucu *, Durum &, const DemoIstek &);

Is masrafIs(DemoSunucu *s, SunuculuIs is) {
    // Makes the data before the handler runs, so the handlers can use *d.masraf without a check.
    // The server is held by pointer and must outlive the routes.
    return [s, is](Durum &d, const DemoIstek &i) {
        uretMasraflar(d, s->veri());
        return is(s, d, i);
    };
}

Is masrafIs(DemoSunucu *s, DemoYanit (*is)(Durum &, const DemoIstek &)) {
    // The same for handlers that do not need the server; the function's signature picks the
    // overload.
    return [s, is](Durum &d, const DemoIstek &i) {
        uretMasraflar(d, s->veri());
        return is(d, i);
    };
}

// A multipart body's fields and document stand in for the JSON body, so a request id sent again
// with another body is told apart.
DemoIsleyici cokParcali(DemoIsleyici is) {
    return [is](const DemoIstek &i) {
        // A request without parts goes on unchanged, as its JSON body can already be compared.
        if (!cokParca(i))
            return is(i);
        // Only the JSON body of the copy is replaced, by one text that also covers the document's
        // hash. The handler still reads the real fields, because govdeOku looks at the multipart
        // body first.
        DemoIstek kopya = i;
        kopya.govdeJson = Json(govdeMetni(govdeOku(i)));
        return is(kopya);
    };
}

} // namespace

void masrafUret(Durum &d, const DemoVeri &veri) {
    uretMasraflar(d, veri);
}

DemoToplam masrafDonemi(const Durum &d, const QDate &bas, const QDate &bit) {
    DemoToplam t;
    // Before the data is made the total is zero; this function does not start the generation
    // itself.
    if (!d.masraf)
        return t;
    // Counts by the expense's own date, not by its payment, so paid and unpaid ones are both in
    // the total.
    for (const Masraf &x : d.masraf->masraflar)
        if (x.tarih >= bas && x.tarih <= bit) {
            t.tutar += x.tutar;
            ++t.adet;
        }
    return t;
}

void masrafKaydet(Baglam b) {
    // The handlers keep this server's address for as long as the routes exist. Reads go through
    // rota, most writes through tekrarsiz, and each entry names the right it needs.
    DemoSunucu &s = *b.sunucu;
    s.yol("GET", "/finans/masraflar", rota(b, "view", masrafIs(&s, liste)));
    s.yol("GET", "/finans/masraflar/form-secenekleri", rota(b, "view", masrafIs(&s, secenekler)));
    s.yol("GET", "/finans/masraflar/kur", rota(b, "view", masrafIs(&s, kur)));
    s.yol("GET", "/finans/masraflar/disa-aktar", rota(b, "export", masrafIs(&s, disaAktar)));
    s.yol("GET", "/finans/masraflar/:id",
          rota(b, "view", masrafIs(&s, [](Durum &d, const DemoIstek &i) {
                   Masraf *x = masrafBul(*d.masraf, i.parametre(QStringLiteral("id")).toLongLong());
                   if (!x)
                       return zarfHata(404, QStringLiteral("Masraf bulunamadı."));
                   return zarfBasari(Json{{"masraf", masrafJson(d, *d.masraf, *x)}});
               })));
    s.yol("GET", "/finans/masraflar/:id/belge", rota(b, "view", masrafIs(&s, belge)));
    // A new expense: once per "istek_anahtari" (JSON or the multipart fields), without one once
    // per request id.
    s.yol("POST", "/finans/masraflar", cokParcali(rota(b, "create", [b](Durum &d, const DemoIstek &i) {
              // This handler is not wrapped by masrafIs, so it makes the data itself.
              uretMasraflar(d, b.sunucu->veri());
              const QString kimlik = islemId(i);
              // With a request key masrafEkle recognises repeats by itself. With neither a key nor
              // a request id there is nothing to know a repeat by, and each request makes an
              // expense.
              if (!metin(govdeOku(i).alanlar.value("istek_anahtari", Json())).isEmpty() || kimlik.isEmpty())
                  return masrafEkle(b.sunucu, d, i);
              return tekrarsizYaz(b.sunucu->veri(), kIstekler, QStringLiteral("masraf"), kimlik, i, QString(),
                                  [&] { return masrafEkle(b.sunucu, d, i); });
          })));
    s.yol("POST", "/finans/masraflar/:id",
          cokParcali(tekrarsiz(b, "edit", QStringLiteral("masraf"), masrafIs(&s, masrafDuzenle))));
    s.yol("POST", "/finans/masraflar/:id/odendi",
          tekrarsiz(b, "edit", QStringLiteral("masraf-odendi"), masrafIs(&s, odendi)));
    s.yol("POST", "/finans/masraflar/:id/odenmedi",
          tekrarsiz(b, "edit", QStringLiteral("masraf-odenmedi"), masrafIs(&s, odenmedi)));
    s.yol("POST", "/finans/masraflar/:id/sil",
          tekrarsiz(b, "delete", QStringLiteral("masraf-sil"), masrafIs(&s, sil)));
    s.yol("POST", "/finans/masraflar/:id/belge/sil",
          tekrarsiz(b, "edit", QStringLiteral("masraf-belge-sil"), masrafIs(&s, belgeSil)));
    s.yol("GET", "/finans/masraf-kalemleri", rota(b, "view", masrafIs(&s, kalemler)));
    s.yol("POST", "/finans/masraf-kalemleri",
          tekrarsiz(b, "create", QStringLiteral("masraf-kalem"), masrafIs(&s, kalemEkle)));
    s.yol("POST", "/finans/masraf-kalemleri/:id",
          tekrarsiz(b, "edit", QStringLiteral("masraf-kalem"), masrafIs(&s, kalemGuncelle)));
    s.yol("POST", "/finans/masraf-kalemleri/:id/sil",
          tekrarsiz(b, "edit", QStringLiteral("masraf-kalem-sil"), masrafIs(&s, kalemSil)));
    s.yol("GET", "/finans/masraf-tekrarlar", rota(b, "view", masrafIs(&s, tekrarlar)));
    s.yol("POST", "/finans/masraf-tekrarlar",
          tekrarsiz(b, "create", QStringLiteral("masraf-tekrar"), masrafIs(&s, tekrarEkle)));
    s.yol("POST", "/finans/masraf-tekrarlar/:id",
          tekrarsiz(b, "edit", QStringLiteral("masraf-tekrar"), masrafIs(&s, tekrarDuzenle)));
    s.yol("POST", "/finans/masraf-tekrarlar/:id/durum",
          tekrarsiz(b, "edit", QStringLiteral("masraf-tekrar-durum"), masrafIs(&s, tekrarDurum)));
    s.yol("POST", "/finans/masraf-tekrarlar/:id/sil",
          tekrarsiz(b, "delete", QStringLiteral("masraf-tekrar-sil"), masrafIs(&s, tekrarSil)));
}

} // namespace tarvix::demo::finans
