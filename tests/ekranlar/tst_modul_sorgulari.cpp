/*
 * Checks how the query part of a route becomes each module's filter object, and how two functions
 * add an entry to the menu tree. Filter tests parse a route, hand its parameters to a static
 * reader and compare fields, mostly on the edge cases: missing, unknown, unreadable or padded
 * values. The rules differ between modules, above all on trimming, so an expectation for one says
 * nothing about another. The menu tests build small trees or take the built-in one, and compare
 * the tree before and after the addition.
 */
#include "app/ekranlar/cari/cari_sorgusu.h"
#include "app/ekranlar/depo/doviz_sorgusu.h"
#include "app/ekranlar/depo/hareket_sorgusu.h"
#include "app/ekranlar/depo/sayim_sorgusu.h"
#include "app/ekranlar/depo/urun_sorgusu.h"
#include "app/ekranlar/depo/zimmet_sorgusu.h"
#include "app/ekranlar/dijital/dj_toplu_on_doldurma.h"
#include "app/ekranlar/finans/cek_senet/cs_sorgusu.h"
#include "app/ekranlar/finans/kasa_banka/kb_hareket_sorgusu.h"
#include "app/ekranlar/finans/masraf/masraf_sorgusu.h"
#include "app/ekranlar/geliver/gl_sorgu.h"
#include "app/ekranlar/kafe/kafe_menu_eklemesi.h"
#include "app/ekranlar/kasa/kasa_menu_eklemesi.h"
#include "app/tarvix_shared/features/menu/yerlesik_menu.h"

#include <QSet>
#include <QtTest>

using namespace tarvix;

namespace tst_modul_sorgulari {

namespace {

// Parses the whole route but keeps only its parameters, so the path has no effect on a filter;
// some tests use "/x" or "/m" for that reason. Decoding happens here, and a "+" reaches the
// readers as a space.
RotaParametreleri sorgu(const char *rota) {
    return RotaParcalari::ayristir(QString::fromUtf8(rota)).sorgu;
}

// Entries get the keys a0, a1 and so on, and are open even when the module itself is closed. The
// closed-module case in kasaEklemesi depends on that difference.
SunucuMenuModul modul(const char *anahtar, std::initializer_list<const char *> rotalar, bool acik = true) {
    SunucuMenuModul m;
    m.anahtar = QString::fromLatin1(anahtar);
    m.acik = acik;
    int i = 0;
    for (const char *rota : rotalar) {
        SunucuMenuAlt alt;
        alt.anahtar = QStringLiteral("a%1").arg(i++);
        alt.rota = QString::fromLatin1(rota);
        alt.acik = true;
        m.altlar.append(alt);
    }
    return m;
}

// Keeps the order of the entries, so a comparison checks where an entry was put and not just that
// it exists.
QStringList rotalar(const SunucuMenuModul &m) {
    QStringList sonuc;
    for (const SunucuMenuAlt &alt : m.altlar)
        sonuc << alt.rota;
    return sonuc;
}

} // namespace

class TstModulSorgulari : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cariSorgusu_data();
    void cariSorgusu();
    void depoSorgulari();
    void finansSorgulari();
    void glSorgu();
    void topluOnDoldurma();
    void degerEsitligi();
    void kasaEklemesi();
    void kafeEklemesi_data();
    void kafeEklemesi();
};

void TstModulSorgulari::cariSorgusu_data() {
    QTest::addColumn<QString>("rota");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<QString>("durum");
    QTest::addColumn<QString>("q");
    QTest::addColumn<QString>("siralama");
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("sayfa");
    QTest::newRow("varsayılanlar") << "/musteriler"
                                   << "tumu"
                                   << "tumu"
                                   << ""
                                   << "az" << 25 << 1;
    QTest::newRow("geçerli değerler")
        << "/musteriler?tip=her_ikisi&durum=pasif&siralama=yeni&limit=100&sayfa=4"
        << "her_ikisi"
        << "pasif"
        << ""
        << "yeni" << 100 << 4;
    // Each value misses its rule and falls back on its own: "Musteri" has a capital letter, 30
    // isn't an accepted limit although 100 is, and page -2 becomes 1.
    QTest::newRow("izinsiz değerler") << "/musteriler?tip=Musteri&durum=silinmis&siralama=x&limit=30&sayfa=-2"
                                      << "tumu"
                                      << "tumu"
                                      << ""
                                      << "az" << 25 << 1;
    // A present "arama" wins even when it is empty, so "ali" is not searched for.
    QTest::newRow("boş arama q'yu gölgeler") << "/musteriler?arama=&q=ali"
                                             << "tumu"
                                             << "tumu"
                                             << ""
                                             << "az" << 25 << 1;
    // "+Veli+" decodes to " Veli " and is then trimmed, unlike the texts of UrunSorgusu.
    QTest::newRow("aramasız q") << "/musteriler?q=+Veli+"
                                << "tumu"
                                << "tumu"
                                << "Veli"
                                << "az" << 25 << 1;
    // "on" is not a number and the page is empty; both give the default, not 0.
    QTest::newRow("okunamayan sayılar") << "/musteriler?limit=on&sayfa="
                                        << "tumu"
                                        << "tumu"
                                        << ""
                                        << "az" << 25 << 1;
}

void TstModulSorgulari::cariSorgusu() {
    QFETCH(QString, rota);
    const CariSorgusu s = CariSorgusu::rotadan(RotaParcalari::ayristir(rota).sorgu);
    QTEST(s.tip, "tip");
    QTEST(s.durum, "durum");
    QTEST(s.q, "q");
    QTEST(s.siralama, "siralama");
    QTEST(s.limit, "limit");
    QTEST(s.sayfa, "sayfa");
}

void TstModulSorgulari::depoSorgulari() {
    // Reading no parameters must equal a default-constructed filter, so the defaults in the type
    // and those in the reader can't drift apart.
    QCOMPARE(UrunSorgusu::rotadan({}), UrunSorgusu{});
    const UrunSorgusu u = UrunSorgusu::rotadan(sorgu("/depo/urunler?adet=50&sayfa=2&barkodlu=1&marka=+A+"));
    QCOMPARE(u.adet, 50);
    QCOMPARE(u.sayfa, 2);
    QCOMPARE(u.barkodlu, QStringLiteral("1"));
    QCOMPARE(u.marka, QStringLiteral(" A ")); // texts are not trimmed

    // The currency code is upper-cased on reading, so "eur" and "EUR" lead to the same filter.
    QCOMPARE(DovizSorgusu::rotadan(sorgu("/depo/doviz?kod=eur&q=x")).kod, QStringLiteral("EUR"));
    QCOMPARE(DovizSorgusu::rotadan(sorgu("/depo/doviz?kod=chf")).kod, QStringLiteral("CHF"));

    // The route names no page size; 50 is the filter's own default.
    const HareketSorgusu h = HareketSorgusu::rotadan(sorgu("/depo/hareketler?depo_id=3&kaynak=fatura"));
    QCOMPARE(h.depoId, 3);
    QCOMPARE(h.kaynak, QStringLiteral("fatura"));
    QCOMPARE(h.sayfaBoyutu, 50);

    QCOMPARE(SayimSorgusu::rotadan(sorgu("/depo/sayim?liste=tamamlanan")).liste,
             QStringLiteral("tamamlanan"));
    // The leading space is not trimmed, so " tamamlanan" matches no known list and falls back to
    // "acik".
    QCOMPARE(SayimSorgusu::rotadan(sorgu("/depo/sayim?liste=%20tamamlanan")).liste, QStringLiteral("acik"));
    // An unreadable page gives 0 here, where CariSorgusu gives 1.
    QCOMPARE(ZimmetSorgusu::rotadan(sorgu("/depo/zimmet?page=x")).page, 0);
}

void TstModulSorgulari::finansSorgulari() {
    // With both parameters present "hesap" decides: 4, not 9. "hesap_id" counts only when "hesap"
    // is absent.
    QCOMPARE(KbHareketSorgusu::rotadan(sorgu("/kasa-banka?hesap=4&hesap_id=9")).hesapId, 4);
    QCOMPARE(KbHareketSorgusu::rotadan(sorgu("/kasa-banka?hesap_id=9")).hesapId, 9);
    // "hesap" is there but unreadable: it still wins over "hesap_id".
    QCOMPARE(KbHareketSorgusu::rotadan(sorgu("/kasa-banka?hesap=x&hesap_id=9")).hesapId, 0);
    // Upper case is not folded, so "GIRIS" is dropped and leaves the direction empty.
    QCOMPARE(KbHareketSorgusu::rotadan(sorgu("/kasa-banka?yon=GIRIS")).yon, QString());
    const KbHareketSorgusu kb =
        KbHareketSorgusu::rotadan(sorgu("/kasa-banka?bas=2024-01-01&tur=virman&sayfa=5"));
    QCOMPARE(kb.bas, QStringLiteral("2024-01-01"));
    QCOMPARE(kb.tur, QStringLiteral("virman"));
    QCOMPARE(kb.sayfa, 1); // the route carries no page
    QCOMPARE(kb.limit, 50);

    const MasrafSorgusu m =
        MasrafSorgusu::rotadan(sorgu("/masraflar?durum=odendi&kalem_id=3&ay=2024-05&tekrar=7"));
    QCOMPARE(m.durum, QStringLiteral("odendi"));
    QCOMPARE(m.kalemId, 3);
    QCOMPARE(m.ay, QStringLiteral("2024-05"));
    QCOMPARE(m.tekrarId, 7);
    // The month has to be four digits, a dash and two digits. Both "2024-5" and the full date
    // "2024-05-01" are dropped as a whole, neither padded nor cut.
    QCOMPARE(MasrafSorgusu::rotadan(sorgu("/masraflar?ay=2024-5")).ay, QString());
    QCOMPARE(MasrafSorgusu::rotadan(sorgu("/masraflar?ay=2024-05-01")).ay, QString());
    QCOMPARE(MasrafSorgusu::rotadan(sorgu("/masraflar?durum=iptal")).durum, QString());
    // "bas" is not taken from this route, although KbHareketSorgusu reads a parameter of the same
    // name.
    QCOMPARE(MasrafSorgusu::rotadan(sorgu("/masraflar?bas=2024-01-01")).bas, QString());

    QCOMPARE(CsSorgusu::rotadan({}), CsSorgusu{});
    // The direction is never empty by default, so a route without "yon" shows the "alinan" side.
    QCOMPARE(CsSorgusu::rotadan({}).yon, QStringLiteral("alinan"));
    // Two rules within one route: "durum" keeps its spaces while "q" loses them.
    const CsSorgusu cs = CsSorgusu::rotadan(sorgu("/cek-senet?yon=verilen&tur=senet&durum=+portfoy+&q=+a+"));
    QCOMPARE(cs.yon, QStringLiteral("verilen"));
    QCOMPARE(cs.tur, QStringLiteral("senet"));
    QCOMPARE(cs.durum, QStringLiteral(" portfoy ")); // unchanged
    QCOMPARE(cs.q, QStringLiteral("a"));
}

void TstModulSorgulari::glSorgu() {
    // An unknown group becomes empty and page 0 is raised to 1.
    const GlSorgu a = GlSorgu::rotadan(sorgu("/geliver?grup=bilinmeyen&sayfa=0&q=+abc+"));
    QCOMPARE(a.grup, QString());
    QCOMPARE(a.sayfa, 1);
    QCOMPARE(a.q, QStringLiteral("abc"));
    // The group is trimmed before it is looked up, so " yolda " still matches. "durum" is trimmed
    // too, unlike in CsSorgusu.
    const GlSorgu b = GlSorgu::rotadan(sorgu("/geliver?grup=+yolda+&sayfa=3&durum=+x+"));
    QCOMPARE(b.grup, QStringLiteral("yolda"));
    QCOMPARE(b.sayfa, 3);
    QCOMPARE(b.durum, QStringLiteral("x"));
    QCOMPARE(b.adet, 30);
    // Adding or removing a group means changing this number as well.
    QCOMPARE(GlSorgu::gruplar().size(), 7);
}

void TstModulSorgulari::topluOnDoldurma() {
    // A date alone gives nothing, and neither does "true": the pre-fill needs "aiwz" to be 1, with
    // spaces around it allowed as the case below shows.
    QCOMPARE(DjTopluOnDoldurma::sorgudan(sorgu("/x?tarih=2024-01-01")), std::nullopt);
    QCOMPARE(DjTopluOnDoldurma::sorgudan(sorgu("/x?aiwz=true")), std::nullopt);
    const QString uzun(250, QLatin1Char('u'));
    // The parameters are built by hand, without route parsing, so the spaces and the 250-character
    // name reach the reader exactly as written.
    RotaParametreleri s{
        {"aiwz", " 1 "},   {"tarih", " 2024-06-01 10:00 "},           {"hesap", " 12 "},   {"urun", "1.5"},
        {"urun_ad", uzun}, {"tur", "  HİKAYE-VİDEO-UZUN-AÇIKLAMA  "}, {"saat", "09:30:15"}};
    const std::optional<DjTopluOnDoldurma> d = DjTopluOnDoldurma::sorgudan(s);
    QVERIFY(d);
    // The values are trimmed first and then cut: the time of day goes from the date, and the
    // seconds from "09:30:15".
    QCOMPARE(d->tarih, QStringLiteral("2024-06-01"));
    QCOMPARE(d->hesap, 12);
    // "1.5" is no whole number and gives 0, not 1, while the padded " 12 " still reads as 12.
    QCOMPARE(d->urun, 0);
    QCOMPARE(d->urunAd.size(), 200);
    // The trimmed text has 26 characters and is cut to 20. Unicode lowers "İ" to two code points,
    // so lowering after the cut could exceed the limit.
    QCOMPARE(d->tur.size(), 20);
    QCOMPARE(d->tur, d->tur.toLower());
    QCOMPARE(d->saat, QStringLiteral("09:30"));
}

void TstModulSorgulari::degerEsitligi() {
    // Filters key cached queries: equal routes give equal keys, other queries other keys.
    const UrunSorgusu a = UrunSorgusu::rotadan(sorgu("/depo/urunler?q=a&sayfa=2"));
    const UrunSorgusu b = UrunSorgusu::rotadan(sorgu("/depo/urunler?sayfa=2&q=a"));
    QCOMPARE(a, b);
    QCOMPARE(qHash(a), qHash(b));
    // a and b collapse into one element and page 3 stays apart, which leaves 2. The page is part
    // of the key, so each page is cached for itself.
    QSet<UrunSorgusu> kume{a, b, UrunSorgusu::rotadan(sorgu("/depo/urunler?q=a&sayfa=3"))};
    QCOMPARE(kume.size(), 2);
    QSet<CariSorgusu> cariler{CariSorgusu{}, CariSorgusu::rotadan({}),
                              CariSorgusu::rotadan(sorgu("/m?tip=musteri"))};
    QCOMPARE(cariler.size(), 2);
    QCOMPARE(qHash(GlSorgu{}), qHash(GlSorgu::rotadan({})));
    QVERIFY(MasrafSorgusu::rotadan(sorgu("/m?q=x")) != MasrafSorgusu{});
}

void TstModulSorgulari::kasaEklemesi() {
    const SunucuMenuAgaci yerlesik = yerlesikMenuAgaci();
    const SunucuMenuAgaci ekli = kasaMenuyeSatisEkle(yerlesik);
    // The index relies on the till module being eighth in the built-in menu; reordering that menu
    // breaks this test. The reference points into ekli, which has to outlive it.
    const SunucuMenuAlt &satis = ekli.moduller[7].altlar.first();
    QCOMPARE(satis.anahtar, QStringLiteral("ks-satis-ekrani"));
    QCOMPARE(satis.etiket, QStringLiteral("Satış Ekranı"));
    QCOMPARE(satis.rota, QStringLiteral("/kasa-satis"));
    QCOMPARE(satis.ikon, QStringLiteral("bi-cart3"));
    QVERIFY(satis.acik && !satis.ayrac && !satis.kurulumGerekli);
    QCOMPARE(ekli.moduller[7].altlar.size(), yerlesik.moduller[7].altlar.size() + 1);
    QCOMPARE(kasaMenuyeSatisEkle(ekli), ekli); // once only

    SunucuMenuAgaci kapali;
    // The entry made by modul() is open, so a closed one at index 0 can only be the added entry.
    // That also shows it goes in front of those already there.
    kapali.moduller = {modul("kasa_satis", {"/kasa-satis/history"}, false)};
    QVERIFY(!kasaMenuyeSatisEkle(kapali).moduller[0].altlar[0].acik); // usable exactly when its module is
    SunucuMenuAgaci sorgulu;
    // Routes are compared by path: "/kasa-satis?sekme=1" counts as the sales screen, while
    // "/kasa-satis/history" above does not.
    sorgulu.moduller = {modul("kasa_satis", {"/kasa-satis?sekme=1"})};
    QCOMPARE(kasaMenuyeSatisEkle(sorgulu), sorgulu); // the path is already there
    SunucuMenuAgaci kasasiz;
    kasasiz.moduller = {modul("stok", {"/depo"})};
    QCOMPARE(kasaMenuyeSatisEkle(kasasiz), kasasiz);
}

void TstModulSorgulari::kafeEklemesi_data() {
    QTest::addColumn<QStringList>("once");
    QTest::addColumn<QStringList>("sonra");
    const QString salon = QStringLiteral("/zelpa-kafem/salonlar");
    // The new entry goes right behind the menu entry and not at the end, so "/zelpa-kafem/qr"
    // moves down by one.
    QTest::newRow("menüden sonra") << QStringList{"/zelpa-kafem", "/zelpa-kafem/menu", "/zelpa-kafem/qr"}
                                   << QStringList{"/zelpa-kafem", "/zelpa-kafem/menu", salon,
                                                  "/zelpa-kafem/qr"};
    // The query is ignored when the anchor is looked for, and the entry lands behind the
    // management page although "/zelpa-kafem/menu" follows.
    QTest::newRow("menü yönetiminden sonra")
        << QStringList{"/zelpa-kafem/menu-yonetimi?x=1", "/zelpa-kafem/menu"}
        << QStringList{"/zelpa-kafem/menu-yonetimi?x=1", salon, "/zelpa-kafem/menu"};
    QTest::newRow("menüsüz sona") << QStringList{"/zelpa-kafem"} << QStringList{"/zelpa-kafem", salon};
    QTest::newRow("boş modül") << QStringList{} << QStringList{salon};
    QTest::newRow("zaten var") << QStringList{"/zelpa-kafem/salonlar?x=2"}
                               << QStringList{"/zelpa-kafem/salonlar?x=2"};
}

void TstModulSorgulari::kafeEklemesi() {
    QFETCH(QStringList, once);
    QFETCH(QStringList, sonra);
    SunucuMenuAgaci agac;
    // The café module is second, so it has to be found by its key; the first module is compared
    // afterwards to show it was left alone.
    agac.moduller = {modul("stok", {"/depo"}), modul("zelpa_kafem", {})};
    for (const QString &rota : once) {
        // These entries carry a route but no key, so the loop at the end can't mistake one for the
        // added entry. In the "zaten var" row it finds nothing and checks nothing.
        SunucuMenuAlt alt;
        alt.rota = rota;
        agac.moduller[1].altlar.append(alt);
    }
    const SunucuMenuAgaci ekli = kafeMenuyeSalonEkle(agac);
    QCOMPARE(rotalar(ekli.moduller[1]), sonra);
    QCOMPARE(ekli.moduller[0], agac.moduller[0]);
    for (const SunucuMenuAlt &alt : ekli.moduller[1].altlar)
        if (alt.anahtar == u"zk-salonlar") {
            QCOMPARE(alt.etiket, QStringLiteral("Salonlar & Masalar"));
            QVERIFY(alt.ikon.isEmpty());
        }
}

} // namespace tst_modul_sorgulari

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_modul_sorgulari::TstModulSorgulari)
#include "tst_modul_sorgulari.moc"
