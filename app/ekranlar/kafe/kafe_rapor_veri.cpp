/*
 * Turns JSON about a café's day into value types, and a day's report into CSV text. The coroutines
 * of KafeRaporIstemci fetch an answer over KafeIstemci and hand it to a static json reader, which
 * builds the nested records through the liste helper. Day reports come from one path, while the Z
 * list and a single Z closing share another and differ by query. The readers replace missing names
 * with fixed wording, so later code can print names as they are. The CSV side reads a finished
 * KafeGunRaporu only and makes no request.
 */
#include "app/ekranlar/kafe/kafe_rapor_veri.h"

#include "app/core/tr_bicim.h"
#include "app/ekranlar/kafe/kafe_istemci.h"
#include "app/ekranlar/kafe/kafe_veri.h"
#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

#include <QSet>

#include <utility>

namespace tarvix {

namespace {

// Runs oku over the array's elements and keeps their order. T has to be named at the call because
// it appears only in the return type; Oku is deduced, so a plain function or a lambda fits.
template <typename T, typename Oku> QList<T> liste(const Json &m, const char *anahtar, Oku oku) {
    QList<T> sonuc;
    for (const Json &e : ksL(azAlan(m, anahtar)))
        sonuc.append(oku(e));
    return sonuc;
}

// Pads to two places with zeros: 7 gives "07", while 12 stays "12".
QString ikiHane(int n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// Only an empty name takes the fallback; one made of blanks counts as a name. Calls can be nested
// to form a chain of fallbacks.
QString yedekli(const QString &ad, const QString &yedek) {
    return ad.isEmpty() ? yedek : ad;
}

} // namespace

// The closing hour wraps at midnight, so 23 gives "23:00 – 00:00". Adding 24 before the second
// remainder keeps a negative hour from giving a negative result, as C++'s % takes the sign of the
// left side. The opening hour is printed as received.
QString kafeSaatAraligi(int saat) {
    return ikiHane(saat) + QStringLiteral(":00 – ") + ikiHane(((saat + 1) % 24 + 24) % 24) +
           QStringLiteral(":00");
}

// The figures are taken as sent: net and the average are read from their own keys, not worked out
// from the turnover, the tax or the number of tabs.
KafeRaporOzeti KafeRaporOzeti::json(const Json &m) {
    KafeRaporOzeti o;
    o.adisyonAdedi = kfTam(m, {"adisyon_adedi"});
    o.ciro = kfSayi(m, {"ciro"});
    o.kdv = kfSayi(m, {"kdv"});
    o.net = kfSayi(m, {"net"});
    o.indirim = kfSayi(m, {"indirim"});
    o.ikram = kfSayi(m, {"ikram"});
    o.iptalKalemTutari = kfSayi(m, {"iptal_kalem_tutari"});
    o.iptalAdisyonAdedi = kfTam(m, {"iptal_adisyon_adedi"});
    o.misafir = kfTam(m, {"misafir"});
    o.ortalamaAdisyon = kfSayi(m, {"ortalama_adisyon"});
    return o;
}

KafeRaporKalem KafeRaporKalem::json(const Json &m, const char *idAnahtari, const QString &yedekAd) {
    KafeRaporKalem k;
    // Ids start at 1. Zero or less leaves k.id at its default, so a row without a real record,
    // such as a deleted product, is not tied to one.
    const qint64 id = kfTam(m, {idAnahtari});
    if (id >= 1)
        k.id = id;
    k.ad = yedekli(kfMetin(m, {"ad"}), yedekAd);
    k.adet = kfSayi(m, {"adet"});
    k.ciro = kfSayi(m, {"ciro"});
    return k;
}

// The result is filled by position: name, tabs, turnover. Reordering the struct's fields would
// change what lands where.
KafeRaporKirilim KafeRaporKirilim::json(const Json &m, const char *, const QString &yedekAd) {
    return {yedekli(kfMetin(m, {"ad"}), yedekAd), kfTam(m, {"adisyon"}), kfSayi(m, {"ciro"})};
}

KafeRaporSaat KafeRaporSaat::json(const Json &m) {
    return {kfTam(m, {"saat"}), kfTam(m, {"adisyon"}), kfSayi(m, {"ciro"})};
}

KafeRaporOdeme KafeRaporOdeme::json(const Json &m) {
    KafeRaporOdeme o;
    o.tip = kfMetin(m, {"tip"});
    // The label falls back in two steps: first to the payment's type, then to "Diğer" when the
    // type is empty as well.
    o.etiket = yedekli(yedekli(kfMetin(m, {"etiket"}), o.tip), QStringLiteral("Diğer"));
    o.tutar = kfSayi(m, {"tutar"});
    o.adet = kfTam(m, {"adet"});
    return o;
}

// Also reads the "kapanis" object of a closing's detail, not just list rows. Some fields are
// looked up under two key names, such as "acilis" and "opened_at".
KafeZOzeti KafeZOzeti::json(const Json &m) {
    KafeZOzeti z;
    z.id = kfTam(m, {"id"});
    z.zNo = kfMetin(m, {"z_no"});
    z.acilis = kfMetin(m, {"acilis", "opened_at"});
    z.kapanis = kfMetin(m, {"kapanis", "closed_at"});
    z.adisyonAdedi = kfTam(m, {"adisyon_adedi"});
    z.iadeAdedi = kfTam(m, {"iade_adedi"});
    z.brutSatis = kfSayi(m, {"brut_satis"});
    z.iadeToplam = kfSayi(m, {"iade_toplam"});
    z.beklenenNakit = kfSayi(m, {"beklenen_nakit", "expected_balance"});
    z.sayilanNakit = kfSayi(m, {"sayilan_nakit", "counted_balance"});
    z.fark = kfSayi(m, {"fark", "difference_balance"});
    z.finansDurum = kfMetin(m, {"finans_durum"});
    z.kapatan = kfMetin(m, {"kapatan"});
    return z;
}

// All three conditions must hold. A day with one tab and no turnover is not empty, whereas a day
// holding only payments or Z closings is.
bool KafeGunRaporu::bos() const {
    return ozet.adisyonAdedi == 0 && urunler.isEmpty() && saatlik.isEmpty();
}

// The comparison is strict, so the earliest entry in the list wins a tie: 300 at 12, 450 at 13 and
// 450 at 19 give 13. Without hourly rows there is no peak; if the rows are all zero, the first one
// is returned.
std::optional<KafeRaporSaat> KafeGunRaporu::zirve() const {
    std::optional<KafeRaporSaat> z;
    for (const KafeRaporSaat &s : saatlik)
        if (!z || s.ciro > z->ciro)
            z = s;
    return z;
}

KafeGunRaporu KafeGunRaporu::json(const Json &veri) {
    KafeGunRaporu r;
    r.tarih = kfMetin(veri, {"tarih"});
    r.ozet = KafeRaporOzeti::json(azM(azAlan(veri, "ozet")));
    r.odemeler = liste<KafeRaporOdeme>(veri, "odeme_dagilimi", KafeRaporOdeme::json);
    // A lambda is needed here because liste passes just the element, while this reader also wants
    // the id's key and the name for a row that has none.
    r.urunler = liste<KafeRaporKalem>(veri, "urunler", [](const Json &e) {
        return KafeRaporKalem::json(e, "menu_urun_id", QStringLiteral("Silinmiş ürün"));
    });
    r.kategoriler = liste<KafeRaporKalem>(veri, "kategoriler", [](const Json &e) {
        return KafeRaporKalem::json(e, "kategori_id", QStringLiteral("Kategorisiz"));
    });
    r.garsonlar = liste<KafeRaporKirilim>(veri, "garsonlar", [](const Json &e) {
        return KafeRaporKirilim::json(e, "user_id", QStringLiteral("Atanmamış"));
    });
    r.masalar = liste<KafeRaporKirilim>(veri, "masalar", [](const Json &e) {
        return KafeRaporKirilim::json(e, "masa_id", QStringLiteral("Masasız"));
    });
    r.saatlik = liste<KafeRaporSaat>(veri, "saatlik", KafeRaporSaat::json);
    r.kdvSatirlari = liste<KafeKdvSatiri>(veri, "kdv_dokum", KafeKdvSatiri::json);
    r.zKapanislari = liste<KafeZOzeti>(veri, "z_kapanislari", KafeZOzeti::json);
    return r;
}

// Joins the next page to the rows already held and returns a new list; neither source changes.
KafeZListesi KafeZListesi::ekle(const KafeZListesi &sonraki) const {
    // Starting from the later page takes over its page number, size and total; its rows are then
    // replaced by the held ones. A row whose id is already held is skipped, which matters when new
    // closings shift the pages between two requests: 9, 8, 7 followed by 7, 6 gives 9, 8, 7, 6.
    KafeZListesi l = sonraki;
    l.items = items;
    QSet<qint64> tutulan;
    for (const KafeZOzeti &z : items)
        tutulan.insert(z.id);
    for (const KafeZOzeti &z : sonraki.items)
        if (!tutulan.contains(z.id))
            l.items.append(z);
    return l;
}

KafeZListesi KafeZListesi::json(const Json &veri) {
    KafeZListesi l;
    l.items = liste<KafeZOzeti>(veri, "items", KafeZOzeti::json);
    l.sayfa = azSayfa(azAlan(veri, "sayfa"));
    l.sayfaBoyutu = kfTam(veri, {"sayfa_boyutu"}, 50);
    l.toplam = kfTam(veri, {"toplam"}, 0);
    return l;
}

// Merges three parts of the answer: the closing's record, the Z's own payload and the finance
// state. The payload's values come first and the record fills gaps.
KafeZDetay KafeZDetay::json(const Json &veri) {
    KafeZDetay d;
    const Json kapanis = azM(azAlan(veri, "kapanis"));
    const Json z = azM(azAlan(veri, "z"));
    const Json finans = azM(azAlan(veri, "finans"));
    const Json donem = azM(azAlan(z, "donem"));
    // Must be read before the lines below, which fall back to it for the period's bounds, the net
    // sales and the finance state. Without a "net_satis" key, gross sales of 1000 and refunds of
    // 50 give a net of 950.
    d.ozet = KafeZOzeti::json(kapanis);
    d.yuk = z;
    d.kasa = kfMetin(z, {"kasa"});
    d.kapatan = kfMetin(z, {"kapatan"});
    d.donemBaslangic = yedekli(kfMetin(donem, {"baslangic"}), d.ozet.acilis);
    d.donemBitis = yedekli(kfMetin(donem, {"bitis"}), d.ozet.kapanis);
    d.araToplam = kfSayi(z, {"ara_toplam"});
    d.indirim = kfSayi(z, {"indirim"});
    d.kdv = kfSayi(z, {"kdv"});
    // Present means the server's figure, 0 included.
    d.netSatis = z.contains("net_satis") ? ksD(z["net_satis"]) : d.ozet.brutSatis - d.ozet.iadeToplam;
    d.kdvSatirlari = liste<KafeKdvSatiri>(z, "kdv_dokum", KafeKdvSatiri::json);
    d.odemeler = liste<KafeZOdeme>(z, "odeme_kirilimi", KafeZOdeme::json);
    d.kullanicilar = liste<KafeZKullanici>(z, "kullanicilar", KafeZKullanici::json);
    d.not_ = yedekli(kfMetin(z, {"not"}), kfMetin(kapanis, {"note"}));
    d.acikAdisyon = kfTam(z, {"acik_adisyon_sayisi"});
    d.finansDurum = yedekli(kfMetin(finans, {"durum"}), d.ozet.finansDurum);
    d.finansKayitlari = liste<KafeFinansKaydi>(finans, "kayitlar", KafeFinansKaydi::json);
    return d;
}

// Every row has six cells in the order of the headings at the end: section, item, quantity, tabs,
// amount, share. Cells that do not apply are filled with bos to keep the later ones in their
// column.
QString kafeRaporCsv(const KafeGunRaporu &r) {
    const auto tutar = [](double x) {
        return crSayi(x, 2);
    };
    // The share in percent with one decimal: 25 of 200 is 12.5. A divisor of zero or less leaves
    // the cell empty and avoids dividing by zero.
    const auto pay = [](double deger, double payda) {
        return payda > 0 ? ksSayi(100 * deger / payda, 1) : QString();
    };
    const auto sayi = [](qint64 n) {
        return QString::number(n);
    };
    const KafeRaporOzeti &o = r.ozet;
    const QString bos;
    QList<QStringList> satirlar;
    const QString ozet = QStringLiteral("Özet");
    // The date sits in the amount column, guests under quantity and tab counts under tabs.
    satirlar
        << QStringList{ozet, QStringLiteral("Tarih"), bos, bos, r.tarih, bos}
        << QStringList{ozet, QStringLiteral("Ciro (KDV dahil)"), bos, sayi(o.adisyonAdedi), tutar(o.ciro),
                       bos}
        << QStringList{ozet, QStringLiteral("Net (KDV hariç)"), bos, bos, tutar(o.net), bos}
        << QStringList{ozet, QStringLiteral("KDV"), bos, bos, tutar(o.kdv), bos}
        << QStringList{ozet, QStringLiteral("Ortalama adisyon"), bos, bos, tutar(o.ortalamaAdisyon), bos}
        << QStringList{ozet, QStringLiteral("Misafir"), sayi(o.misafir), bos, bos, bos}
        << QStringList{ozet, QStringLiteral("İndirim"), bos, bos, tutar(o.indirim), bos}
        << QStringList{ozet, QStringLiteral("İkram"), bos, bos, tutar(o.ikram), bos}
        << QStringList{ozet, QStringLiteral("İptal edilen kalemler"), bos, bos, tutar(o.iptalKalemTutari),
                       bos}
        << QStringList{ozet, QStringLiteral("İptal edilen adisyon"), bos, sayi(o.iptalAdisyonAdedi), bos,
                       bos};
    // The sum needs its own pass, since the first row's share already depends on it. Hours of 300
    // and 100 become 75 and 25 percent.
    double toplam = 0;
    for (const KafeRaporSaat &s : r.saatlik)
        toplam += s.ciro;
    for (const KafeRaporSaat &s : r.saatlik)
        satirlar << QStringList{
            QStringLiteral("Saatlik"), kafeSaatAraligi(int(s.saat)), bos, sayi(s.adisyon), tutar(s.ciro),
            pay(s.ciro, toplam)};
    // Reset, or the hours' turnover would inflate the payments' divisor and shrink their shares.
    toplam = 0;
    for (const KafeRaporOdeme &d : r.odemeler)
        toplam += d.tutar;
    for (const KafeRaporOdeme &d : r.odemeler)
        satirlar << QStringList{QStringLiteral("Ödeme"), d.etiket, sayi(d.adet), bos, tutar(d.tutar),
                                pay(d.tutar, toplam)};
    // Pointers let one loop serve both lists without copying them. The name liste hides the helper
    // function inside this loop.
    for (const auto &[bolum, liste] : {std::pair{QStringLiteral("Ürün"), &r.urunler},
                                       std::pair{QStringLiteral("Kategori"), &r.kategoriler}}) {
        // Restarted for each section, so products and categories are each measured against their
        // own sum.
        toplam = 0;
        for (const KafeRaporKalem &k : *liste)
            toplam += k.ciro;
        for (const KafeRaporKalem &k : *liste)
            satirlar << QStringList{bolum, k.ad, ksMiktar(k.adet), bos, tutar(k.ciro), pay(k.ciro, toplam)};
    }
    // Waiters and tables share the day's turnover, not their own sum.
    for (const auto &[bolum, liste] :
         {std::pair{QStringLiteral("Garson"), &r.garsonlar}, std::pair{QStringLiteral("Masa"), &r.masalar}})
        for (const KafeRaporKirilim &k : *liste)
            satirlar << QStringList{bolum, k.ad, bos, sayi(k.adisyon), tutar(k.ciro), pay(k.ciro, o.ciro)};
    // A rate keeps its decimals: 8.5 % is no 9 % base.
    for (const KafeKdvSatiri &k : r.kdvSatirlari) {
        const QString oran = QStringLiteral("%") + ksMiktar(k.oran);
        // Each tax rate yields two rows, the base and then the tax, both with the figure in the
        // amount column.
        satirlar << QStringList{QStringLiteral("KDV"),
                                oran + QStringLiteral(" matrah"),
                                bos,
                                bos,
                                tutar(k.matrah),
                                bos}
                 << QStringList{
                        QStringLiteral("KDV"), oran + QStringLiteral(" KDV"), bos, bos, tutar(k.kdv), bos};
    }
    // Of a closing, only its number and cash difference are exported.
    for (const KafeZOzeti &z : r.zKapanislari)
        satirlar << QStringList{
            QStringLiteral("Z"), z.zNo + QStringLiteral(" sayım farkı"), bos, bos, tutar(z.fark), bos};
    const QStringList basliklar = {QStringLiteral("Bölüm"),      QStringLiteral("Kalem"),
                                   QStringLiteral("Adet"),       QStringLiteral("Adisyon"),
                                   QStringLiteral("Tutar (TL)"), QStringLiteral("Pay (%)")};
    // The indexes count from zero and name the four figure columns; 0 and 1 hold text. Adding or
    // moving a column means changing the headings, every row above and this list together.
    return crCsvMetni(basliklar, satirlar, {2, 3, 4, 5});
}

// The report's date goes into the name unchanged, so it has to be filled; gun() sees to that for
// the reports it returns.
QString kafeRaporCsvAdi(const KafeGunRaporu &r) {
    return QStringLiteral("kafe-gun-raporu-") + r.tarih + QStringLiteral(".csv");
}

KafeRaporIstemci::KafeRaporIstemci(Kapsayici &kapsayici) : KafeRaporIstemci(kafeIstemciProvider(kapsayici)) {}

KafeRaporIstemci::KafeRaporIstemci(KafeIstemci &istemci) : istemci_(istemci) {}

// The requested day serves twice: as the query's value and as the date of the substitute report.
// When the answer has no date, all its figures are dropped and a report built from the requested
// date alone is returned. A date that is present is kept as received.
QCoro::Task<KafeGunRaporu> KafeRaporIstemci::gun(QDate gun) {
    const QString anahtar = crGun(gun);
    KafeIstemci::Sorgu sorgu;
    sorgu.append({QStringLiteral("tarih"), anahtar});
    const Json veri = co_await istemci_.hamAl(QStringLiteral("rapor/gun"), std::move(sorgu), kSure);
    KafeGunRaporu r = KafeGunRaporu::json(veri);
    // Lines without their day cannot be trusted to be that day's.
    if (r.tarih.isEmpty())
        r = KafeGunRaporu::json(Json{{"tarih", anahtar.toStdString()}});
    co_return r;
}

QCoro::Task<KafeZListesi> KafeRaporIstemci::zListesi(qint64 sayfa, qint64 adet) {
    KafeIstemci::Sorgu sorgu;
    sorgu.append({QStringLiteral("sayfa"), QString::number(sayfa)});
    sorgu.append({QStringLiteral("adet"), QString::number(adet)});
    const Json veri = co_await istemci_.hamAl(QStringLiteral("rapor/z"), std::move(sorgu), kSure);
    co_return KafeZListesi::json(veri);
}

// Uses the list's path; sending an id in place of a page and a count asks for one closing, and the
// answer is read as a detail, not as a list.
QCoro::Task<KafeZDetay> KafeRaporIstemci::zDetay(qint64 id) {
    KafeIstemci::Sorgu sorgu;
    sorgu.append({QStringLiteral("id"), QString::number(id)});
    const Json veri = co_await istemci_.hamAl(QStringLiteral("rapor/z"), std::move(sorgu), kSure);
    co_return KafeZDetay::json(veri);
}

KafeRaporIstemci &kafeRaporIstemciProvider(Kapsayici &kapsayici) {
    return kapsayici.al<KafeRaporIstemci>();
}

// Returns a reference to one clock shared by the whole process, so assigning to it changes the
// time for everyone who asks here later. It is created on the first call, and the default reads
// the system time anew whenever it is invoked.
KafeRaporSaati &kafeRaporSaatProvider() {
    static KafeRaporSaati saat = [] {
        return QDateTime::currentDateTime();
    };
    return saat;
}

} // namespace tarvix
