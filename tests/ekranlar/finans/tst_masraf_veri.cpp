// The expense records and rules: the route's query and its copies and request forms, the lenient
// readers on a fixed today (overdue, currencies, options and their default account), the VAT and
// rate rules, the two bodies from the form's values (JSON and the multipart text forms), and the
// rate query's retry waits.
#include "app/ekranlar/finans/finans_yardim.h"
#include "app/ekranlar/finans/masraf/masraf_istemci.h"
#include "app/ekranlar/finans/masraf/masraf_sorgusu.h"
#include "app/ekranlar/finans/masraf/masraf_tekrar_veri.h"
#include "app/ekranlar/finans/masraf/masraf_veri.h"
#include "app/ekranlar/ortak/modul_hatasi.h"
#include "tests/destek/meta_tipleri.h"

#include <QtTest>

#include <stdexcept>

// Feeds JSON text, form drafts and plain values to the expense types and free functions, without a
// window or a server, and compares what comes back. A slot ending in _data fills a table and the
// slot of the same name runs once per row, fetching columns by name, so a column name and its
// QFETCH or QTEST must change together. The due-day rows rest on the clock that initTestCase fixes
// to kBugun and cleanupTestCase takes out again. The two drafts are declared as metatypes at
// global scope so that they can be table columns.
Q_DECLARE_METATYPE(tarvix::MasrafTaslagi)
Q_DECLARE_METATYPE(tarvix::MasrafTekrarTaslagi)

using namespace tarvix;
using namespace std::chrono_literals;

namespace tst_masraf_veri {

namespace {

// Parsing runs while the _data slot fills its table, so a malformed literal fails there and not
// later as a wrong field value.
Json j(const char *m) {
    return Json::parse(m);
}

// Joins the pairs in the order given and without percent-encoding, so an expected text pins the
// order of the parameters as well as their values. An empty list gives an empty text.
QString sorguMetni(const QList<std::pair<QString, QString>> &s) {
    QStringList p;
    for (const auto &[a, d] : s)
        p << a + u'=' + d;
    return p.join(u'&');
}

// Builds route parameters from a readable query. "q=%20kira%20" becomes q with the value " kira ",
// and "kalem=" becomes a key that is present with an empty value, which is different from a
// missing key.
RotaParametreleri rota(const QString &q) {
    RotaParametreleri p;
    for (const QString &parca : q.split(u'&', Qt::SkipEmptyParts)) {
        const qsizetype e = parca.indexOf(u'=');
        // Without "=" the index is -1; left(-1) then returns the whole part as the key, and the
        // value stays empty.
        p.insert(parca.left(e), e < 0 ? QString() : QUrl::fromPercentEncoding(parca.mid(e + 1).toUtf8()));
    }
    return p;
}

// The literal dates in the tables are chosen around this day: 2026-03-09 is yesterday and
// 2026-03-10 is today. Moving it means moving those dates and the expected bodies too.
const QDate kBugun(2026, 3, 10);

} // namespace

class TstMasrafVeri : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        // Noon leaves twelve hours on either side, so a small time shift cannot turn the date into
        // a neighbouring day.
        finSaatAyarla([] { return QDateTime(kBugun, QTime(12, 0)); });
    }
    // Hands over an empty function so that the lambda returning kBugun does not stay in force
    // after this class has run.
    void cleanupTestCase() { finSaatAyarla({}); }

    // route query → the request query (the route never sets days, page or size).
    void rotadan_data() {
        QTest::addColumn<QString>("rota");
        QTest::addColumn<QString>("sorgu");
        QTest::newRow("nothing") << ""
                                 << "sayfa=1&limit=50";
        // The status is compared as written: "Odendi" is dropped, not lowered to "odendi".
        QTest::newRow("status is exact") << "durum=Odendi"
                                         << "sayfa=1&limit=50";
        QTest::newRow("overdue taken") << "durum=gecikmis"
                                       << "durum=gecikmis&sayfa=1&limit=50";
        QTest::newRow("month 2025-1") << "ay=2025-1"
                                      << "sayfa=1&limit=50";
        QTest::newRow("month 2025-001") << "ay=2025-001"
                                        << "sayfa=1&limit=50";
        // Together with the two rows above this pins a check of form, not of the calendar: one or
        // three month digits drop the filter, two digits pass even when no such month exists.
        QTest::newRow("month 2025-13 passes") << "ay=2025-13"
                                              << "ay=2025-13&sayfa=1&limit=50";
        QTest::newRow("category not a number") << "kalem=abc"
                                               << "sayfa=1&limit=50";
        // kalem_id is read as a second name for the category when kalem is missing.
        QTest::newRow("kalem_id without kalem") << "kalem_id=7"
                                                << "kalem_id=7&sayfa=1&limit=50";
        // Presence decides, not content: an empty kalem still hides kalem_id=7, so the query has
        // no category.
        QTest::newRow("empty kalem wins over kalem_id") << "kalem=&kalem_id=7"
                                                        << "sayfa=1&limit=50";
        // The route names tekrar_id before q, but the query puts q first, so the order comes from
        // sorgu(). The route's page 4 is ignored and becomes 1.
        QTest::newRow("template, search trimmed, days ignored")
            << "tekrar_id=3&q=%20kira%20&bas=2026-01-01&sayfa=4"
            << "q=kira&tekrar_id=3&sayfa=1&limit=50";
    }
    void rotadan() {
        QFETCH(QString, rota);
        QFETCH(QString, sorgu);
        // The fetched QString named rota hides the helper of the same name, so the helper has to
        // be called with its namespace.
        QCOMPARE(sorguMetni(MasrafSorgusu::rotadan(tst_masraf_veri::rota(rota)).sorgu()), sorgu);
    }

    void kopyaVeFiltre() {
        MasrafSorgusu s;
        QVERIFY(!s.filtreVar());
        // Page and size are not filters, so the export query of an unfiltered list is empty, not
        // "sayfa=1&limit=50".
        QVERIFY(s.disaAktarSorgusu().isEmpty());
        s.sayfa = 4;
        s.limit = 100;
        // A copy that names no page goes back to page 1, while the size is carried over: page 4
        // with size 100 becomes page 1 with size 100. Otherwise a new filter could land on a page
        // it does not have.
        const MasrafSorgusu d = s.kopya({.durum = QStringLiteral("odendi")});
        QCOMPARE(d.sayfa, 1);
        QCOMPARE(d.limit, 100);
        QVERIFY(d.filtreVar());
        // A page named in the copy is kept, and the status comes along unchanged.
        const MasrafSorgusu sayfali = d.kopya({.sayfa = 3});
        QCOMPARE(sayfali.durum, QStringLiteral("odendi"));
        QCOMPARE(sayfali.sayfa, 3);
        QCOMPARE(sorguMetni(sayfali.disaAktarSorgusu()), QStringLiteral("durum=odendi"));
        // Equal queries are one cache key; a page apart, two.
        QCOMPARE(d, s.kopya({.durum = QStringLiteral("odendi")}));
        // Queries that compare equal must also hash equally, or a hashed cache would miss an entry
        // it already holds.
        QCOMPARE(qHash(d), qHash(s.kopya({.durum = QStringLiteral("odendi")})));
        QVERIFY(!(d == sayfali));
        // A template id counts as a filter; a changed page size, in the next line, does not.
        QVERIFY(MasrafSorgusu{}.kopya({.tekrarId = 2}).filtreVar());
        QVERIFY(!MasrafSorgusu{}.kopya({.limit = 25}).filtreVar());
    }

    // row → (overdue, currency, in foreign currency, document, status)
    void satir_data() {
        QTest::addColumn<Json>("satir");
        QTest::addColumn<bool>("gecikmis");
        QTest::addColumn<QString>("para");
        QTest::addColumn<bool>("dovizli");
        QTest::addColumn<bool>("belge");
        QTest::addColumn<bool>("odendi");
        QTest::newRow("due yesterday, unpaid")
            << j(R"({"id":1,"vade_tarihi":"2026-03-09"})") << true << "TRY" << false << false << false;
        // The comparison is strict: an expense becomes overdue on the day after its due day.
        QTest::newRow("due today") << j(R"({"id":1,"vade_tarihi":"2026-03-10"})") << false << "TRY" << false
                                   << false << false;
        QTest::newRow("paid is never overdue")
            << j(R"({"id":1,"vade_tarihi":"2026-01-01","odeme_durumu":"odendi"})") << false << "TRY" << false
            << false << true;
        // "ODENDI" is not "odendi", so the row counts as unpaid, and its January due day then
        // makes it overdue.
        QTest::newRow("status not exact is unpaid")
            << j(R"({"id":1,"odeme_durumu":"ODENDI","vade_tarihi":"2026-01-01"})") << true << "TRY" << false
            << false << false;
        // A due day that cannot be read counts as having none, so the row is not overdue.
        QTest::newRow("unreadable due day")
            << j(R"({"id":1,"vade_tarihi":"yarın"})") << false << "TRY" << false << false << false;
        // From the dates alone this unpaid January row would be overdue. The server's "0", read
        // from text as false, takes precedence.
        QTest::newRow("server's flag wins") << j(R"({"id":1,"vade_tarihi":"2026-01-01","gecikmis":"0"})")
                                            << false << "TRY" << false << false << false;
        // The code is raised to "USD" and "12,5" is read with a decimal comma. With no belge_var
        // in the row, the file name alone says there is a document.
        QTest::newRow("usd lower case with amount")
            << j(R"({"id":1,"para_birimi":"usd","doviz_tutar":"12,5","dosya":"a.pdf"})") << false << "USD"
            << true << true << false;
        // A foreign code is not enough for dovizli(); without a foreign amount the row is treated
        // as lira, although paraBirimi stays "USD".
        QTest::newRow("USD without amount") << j(R"({"id":1,"para_birimi":"USD","doviz_tutar":null})")
                                            << false << "USD" << false << false << false;
        QTest::newRow("belge_var wins over dosya") << j(R"({"id":1,"belge_var":false,"dosya":"a.pdf"})")
                                                   << false << "TRY" << false << false << false;
    }
    void satir() {
        QFETCH(Json, satir);
        const MasrafSatiri m = MasrafSatiri::json(satir);
        QTEST(m.gecikmis, "gecikmis");
        QTEST(m.paraBirimi, "para");
        QTEST(m.dovizli(), "dovizli");
        QTEST(m.belgeVar, "belge");
        QTEST(m.odendi(), "odendi");
    }

    void listeVeKalemler() {
        // A bare list (the data reader puts it under "items"), "masraflar" without "items".
        const MasrafListesi a = MasrafListesi::json(j(R"({"items":[{"id":3},{"id":0},"x",{"id":"4"}]})"), 50);
        // Of four entries two remain: id 0 and the bare text "x" are dropped, and the id "4" is
        // read from text as 4.
        QCOMPARE(a.satirlar.size(), 2);
        QCOMPARE(a.satirlar[1].id, 4);
        // The reply names no total, so the number of rows kept stands in for it. The page size
        // comes from the second argument.
        QCOMPARE(a.sayfa.toplam, 2);
        QCOMPARE(a.sayfa.boyut, 50);
        // A missing total stays empty and does not become 0, which would read as a real sum.
        QVERIFY(!a.ozet.seciliToplam);
        // A null "items" counts as missing, so "masraflar" is read, and as that is an object here,
        // its values become the rows.
        const MasrafListesi b = MasrafListesi::json(
            j(R"({"items":null,"masraflar":{"a":{"id":9,"kalem":"Kira"}},"ozet":{"secili_toplam":"12,5","gecikmis_adet":2}})"),
            25);
        QCOMPARE(b.satirlar.size(), 1);
        QCOMPARE(b.satirlar[0].kalemAdi, QStringLiteral("Kira"));
        QCOMPARE(b.ozet.seciliToplam, std::optional<double>(12.5));
        QCOMPARE(b.ozet.gecikmisAdet, 2);
        // "baslik" stands in for a missing name and "pasif" for a missing active flag; the entry
        // with id -1 is dropped.
        const QList<MasrafKalemi> k = masrafKalemleriOku(
            j(R"([{"id":1,"baslik":"Su","durum":"pasif","kullanim_sayisi":"3"},{"id":-1}])"));
        QCOMPARE(k.size(), 1);
        QCOMPARE(k[0].ad, QStringLiteral("Su"));
        QVERIFY(!k[0].aktif);
        QCOMPARE(k[0].kullanim, 3);
        // A null flag does not decide; the reader goes on to "durum", where "1" means active.
        QVERIFY(MasrafKalemi::json(j(R"({"id":1,"aktif":null,"durum":"1"})")).aktif);
    }

    // options → (accounts, default account, rates)
    void secenekler_data() {
        QTest::addColumn<Json>("veri");
        QTest::addColumn<int>("hesapSayisi");
        QTest::addColumn<qint64>("varsayilan");
        QTest::addColumn<QList<double>>("oranlar");
        const QList<double> yerlesik{0, 1, 10, 20};
        // Without the right, the listed account is dropped and the default is 0, even though it
        // would be the only one.
        QTest::newRow("no account right hides accounts")
            << j(R"({"hesap_yetkisi":false,"hesaplar":[{"id":1,"ad":"Kasa"}]})") << 0 << qint64(0)
            << yerlesik;
        QTest::newRow("empty rates give the built-in")
            << j(R"({"kdv_oranlari":[],"hesaplar":[{"id":4,"ad":"Kasa"}]})") << 1 << qint64(4) << yerlesik;
        // The server's choice, 5, beats the flagged account 4. Rates may come as text or number,
        // and their order is kept, not sorted.
        QTest::newRow("server's default when listed")
            << j(R"({"varsayilan_hesap_id":5,"kdv_oranlari":["18",8],"hesaplar":[{"id":4,"varsayilan":true},{"id":5}]})")
            << 2 << qint64(5) << QList<double>{18, 8};
        // Account 9 is not in the list, so the server's choice is passed over and the flagged
        // account is taken.
        QTest::newRow("unlisted default falls to the flagged one")
            << j(R"({"varsayilan_hesap_id":9,"hesaplar":[{"id":4},{"id":5,"varsayilan":true}]})") << 2
            << qint64(5) << yerlesik;
        // The inactive account 6 is dropped before counting, which leaves account 4 as the only
        // one and so as the default.
        QTest::newRow("then to the only one")
            << j(R"({"varsayilan_hesap_id":9,"hesaplar":[{"id":4},{"id":6,"aktif":false}]})") << 1
            << qint64(4) << yerlesik;
        // With two accounts and no usable hint the result is 0, meaning none chosen; the first
        // account is not guessed.
        QTest::newRow("then to none")
            << j(R"({"varsayilan_hesap_id":9,"hesaplar":[{"id":4},{"id":5}]})") << 2 << qint64(0) << yerlesik;
    }
    void secenekler() {
        QFETCH(Json, veri);
        const MasrafFormSecenekleri s = MasrafFormSecenekleri::json(veri);
        QTEST(int(s.hesaplar.size()), "hesapSayisi");
        QTEST(s.varsayilanHesap(), "varsayilan");
        QTEST(s.kdvOranlari, "oranlar");
    }

    void secenekListeleri() {
        const MasrafFormSecenekleri s = MasrafFormSecenekleri::json(
            j(R"({"kalemler":[{"id":1,"ad":"Kira"},{"id":2,"ad":"Eski","aktif":false}],
                  "para_birimleri":[{"kod":"CHF"},{"kod":" ","ad":"boş"}],"tekrar_periyotlari":"x"})"));
        // The inactive category "Eski" is not offered for new input.
        QCOMPARE(s.kalemler.size(), 1);
        // A missing list gives the built-in one, and so does "tekrar_periyotlari" below, where a
        // text stands in place of a list.
        QCOMPARE(s.odemeYontemleri, MasrafFormSecenekleri::yerlesikOdemeYontemleri());
        // A missing label falls back to the code, giving CHF twice, and an entry with a blank code
        // is dropped even though it has a label.
        QCOMPARE(s.paraBirimleri, (QList<FinSecenek>{{"CHF", "CHF"}}));
        QCOMPARE(s.tekrarPeriyotlari, MasrafFormSecenekleri::yerlesikPeriyotlar());
        QCOMPARE(s.odemeYontemleri[1].second, QStringLiteral("Havale/EFT"));
    }

    void kdv_data() {
        QTest::addColumn<double>("brut");
        QTest::addColumn<double>("oran");
        QTest::addColumn<double>("kdv");
        QTest::newRow("rate 0") << 100.0 << 0.0 << 0.0;
        QTest::newRow("negative rate") << 100.0 << -5.0 << 0.0;
        // The amount already contains the tax, so the expected share is 100 × 20 / 120 = 16.666…,
        // rounded to 16.67, and not 20.
        QTest::newRow("100 at 20") << 100.0 << 20.0 << 16.67;
        QTest::newRow("120 at 20") << 120.0 << 20.0 << 20.0;
        // 50 × 1 / 101 is about 0.495, which rounds to 0.5 at two decimals.
        QTest::newRow("50 at 1") << 50.0 << 1.0 << 0.5;
    }
    void kdv() {
        QFETCH(double, brut);
        QFETCH(double, oran);
        QTEST(masrafKdvHesapla(brut, oran), "kdv");
    }

    void kur_data() {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<std::optional<double>>("kur");
        QTest::newRow("thousands and comma") << "1.234,5" << std::optional<double>(1234.5);
        QTest::newRow("comma") << "34,5" << std::optional<double>(34.5);
        QTest::newRow("point") << "34.5" << std::optional<double>(34.5);
        // Compare the next row: with four digits after the point it is a decimal point and gives
        // 50.026, but with three digits no rate is returned.
        QTest::newRow("four decimals after a point") << "50.0260" << std::optional<double>(50.026);
        QTest::newRow("a point before three digits is thousands") << "50.026" << std::optional<double>();
        // Blanks at the ends are not the problem here; the one between the digits is, and the text
        // is not joined to 34,5.
        QTest::newRow("blanks inside") << " 3 4,5 " << std::optional<double>();
        // A rate has to be above zero. Zero, negative and unreadable texts all give an empty
        // result, so a caller needs just one check.
        QTest::newRow("zero") << "0" << std::optional<double>();
        QTest::newRow("negative") << "-2,5" << std::optional<double>();
        QTest::newRow("not a number") << "otuz" << std::optional<double>();
        QTest::newRow("empty") << "  " << std::optional<double>();
    }
    void kur() {
        QFETCH(QString, metin);
        QTEST(masrafKurCoz(metin), "kur");
    }

    void metinler() {
        QCOMPARE(masrafKurMetni(34.5), QStringLiteral("34,5000"));
        QCOMPARE(masrafDovizMetni(QStringLiteral("USD"), 1234.5), QStringLiteral("1.234,50 USD"));
        // The amount rounds to zero and must not be shown as "-0,00".
        QCOMPARE(masrafDovizMetni(QStringLiteral("EUR"), -0.001), QStringLiteral("0,00 EUR"));
        const MasrafTekrari usd = MasrafTekrari::json(j(R"({"id":1,"para_birimi":"usd","tutar":49})"));
        QCOMPARE(usd.tutarMetni(), QStringLiteral("49,00 USD"));
        const MasrafTekrari tl = MasrafTekrari::json(j(R"({"id":1,"tutar":"1250","periyot":""})"));
        QCOMPARE(tl.tutarMetni(), QStringLiteral("1.250,00 ₺"));
        // An empty period is read as monthly.
        QCOMPARE(tl.periyot, QStringLiteral("aylik"));
        QCOMPARE(MasrafBelgesi{.ad = QStringLiteral("Fis.JPG")}.uzanti(), QStringLiteral("jpg"));
        QVERIFY(MasrafBelgesi{.ad = QStringLiteral("Fis.JPG")}.gorsel());
        QVERIFY(MasrafBelgesi{.ad = QStringLiteral("a.b.pdf")}.izinli());
        // Just the last ending counts: "a.b.pdf" above is a pdf, while "a.pdf.exe" is an exe and
        // is refused.
        QVERIFY(!MasrafBelgesi{.ad = QStringLiteral("a.pdf.exe")}.izinli());
        // A name without a point has no ending; the name itself must not be taken for one.
        QCOMPARE(MasrafBelgesi{.ad = QStringLiteral("fis")}.uzanti(), QString());
        QVERIFY(!MasrafBelgesi{.ad = QStringLiteral("fis")}.gorsel());
    }

    void tekrarListesi() {
        const MasrafTekrarListesi l = MasrafTekrarListesi::json(
            j(R"({"items":[{"id":2,"odeme_modu":"odendi","vade_gun":null,"tahmini_tl":"1500,5","aktif":"0"},
                           {"id":0}],"ozet":{"aktif_adet":"3","aylik_tahmini_tl":99.5}})"));
        QCOMPARE(l.tekrarlar.size(), 1);
        const MasrafTekrari &t = l.tekrarlar[0];
        QCOMPARE(t.odemeModu, QStringLiteral("odendi"));
        // Null means that no due days are set, which differs from due after 0 days.
        QVERIFY(!t.vadeGun);
        QCOMPARE(t.tahminiTl, std::optional<double>(1500.5));
        QVERIFY(!t.aktif);
        // The label stays empty when the server sends none; it is not made up from the period.
        QCOMPARE(t.periyotEtiket, QString());
        QCOMPARE(l.aktifAdet, 3);
        QCOMPARE(l.aylikTahminiTl, 99.5);
    }

    // form values → the expense body's keys in order, and the multipart text of its values.
    void masrafGovdesi_data() {
        QTest::addColumn<MasrafTaslagi>("taslak");
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("parcalar");
        // The amounts carry a third decimal on purpose: the body must show 1200.005 as 1200.01 and
        // 200.004 as 200.0.
        MasrafTaslagi tl{.masrafTarihi = kBugun,
                         .kalemId = 7,
                         .aciklama = QStringLiteral("Kira"),
                         .tutar = 1200.005,
                         .kdvTutari = 200.004,
                         .kdvOrani = 20,
                         .cariId = 0,
                         .istekAnahtari = QStringLiteral("dsk-1")};
        // A lira body has tutar and kdv_tutari. Unpaid, it carries no payment day, and empty
        // values such as the due day are still sent, as empty text. In the multipart text 200.0
        // turns into "200".
        QTest::newRow("lira, unpaid, new")
            << tl
            << R"({"masraf_tarihi":"2026-03-10","vade_tarihi":"","kalem_id":7,"aciklama":"Kira","para_birimi":"TRY","tutar":1200.01,"kdv_tutari":200.0,"kdv_orani":20.0,"cari_id":0,"belge_no":"","odeme_durumu":"odenecek","odeme_yontemi":"","istek_anahtari":"dsk-1"})"
            << "2026-03-10||7|Kira|TRY|1200.01|200|20|0||odenecek||dsk-1";
        // The copy keeps kdvTutari from the lira draft, yet the expected euro body has no
        // kdv_tutari and no tutar: a foreign expense sends doviz_tutar and the rate instead.
        MasrafTaslagi eur = tl;
        eur.paraBirimi = QStringLiteral("EUR");
        eur.tutar = 12.5;
        // Sent as text with a comma and four decimals, so 35.12346 becomes "35,1235".
        eur.dovizKuru = 35.12346;
        eur.kdvOrani = 0.05;
        eur.odendi = true;
        eur.odemeTarihi = kBugun.addDays(-1);
        eur.odemeYontemi = QStringLiteral("havale");
        eur.hesapId = 3;
        // An empty request key leaves istek_anahtari out of the body altogether.
        eur.istekAnahtari.clear();
        eur.vadeTarihi = QDate(2026, 4, 1);
        QTest::newRow("euro, paid, edit")
            << eur
            << R"({"masraf_tarihi":"2026-03-10","vade_tarihi":"2026-04-01","kalem_id":7,"aciklama":"Kira","para_birimi":"EUR","doviz_tutar":12.5,"doviz_kuru":"35,1235","kdv_orani":0.05,"cari_id":0,"belge_no":"","odeme_durumu":"odendi","odeme_tarihi":"2026-03-09","odeme_yontemi":"havale","hesap_id":3})"
            << "2026-03-10|2026-04-01|7|Kira|EUR|12.5|35,1235|0.05|0||odendi|2026-03-09|havale|3";
        MasrafTaslagi kursuz = eur;
        // An unset rate is sent as empty text, not left out. The draft still holds a payment day,
        // but an unpaid body does not send it.
        kursuz.dovizKuru.reset();
        kursuz.odendi = false;
        // An explicit 0 is sent as hesap_id 0, whereas the first draft, which never sets an
        // account, sends no such key.
        kursuz.hesapId = 0;
        QTest::newRow("euro without rate, payment undone")
            << kursuz
            << R"({"masraf_tarihi":"2026-03-10","vade_tarihi":"2026-04-01","kalem_id":7,"aciklama":"Kira","para_birimi":"EUR","doviz_tutar":12.5,"doviz_kuru":"","kdv_orani":0.05,"cari_id":0,"belge_no":"","odeme_durumu":"odenecek","odeme_yontemi":"havale","hesap_id":0})"
            << "2026-03-10|2026-04-01|7|Kira|EUR|12.5||0.05|0||odenecek|havale|0";
    }
    void masrafGovdesi() {
        QFETCH(MasrafTaslagi, taslak);
        QFETCH(QString, json);
        QFETCH(QString, parcalar);
        const Json g = taslak.govde();
        QCOMPARE(QString::fromStdString(g.dump()), json);
        const MasrafBelgesi belge{.ad = QStringLiteral("fis.pdf"), .baytlar = "%PDF-1.4"};
        const HttpCokParca f = MasrafIstemci::cokParcaGovde(g, belge);
        QStringList metinler;
        // The last part is the document, so the loop stops before it. Each text part must bear the
        // key at the same position in the body, which ties the multipart order to the JSON order.
        for (qsizetype i = 0; i + 1 < f.parcalar.size(); ++i) {
            QCOMPARE(f.parcalar[i].ad.toStdString(), std::next(g.begin(), i).key());
            // A file name would turn a plain form field into an upload.
            QVERIFY(!f.parcalar[i].dosyaAdi);
            metinler << QString::fromUtf8(f.parcalar[i].veri);
        }
        QCOMPARE(metinler.join(u'|'), parcalar);
        QCOMPARE(f.parcalar.back().ad, QStringLiteral("belge"));
        QCOMPARE(f.parcalar.back().dosyaAdi, std::optional<QString>(QStringLiteral("fis.pdf")));
        QCOMPARE(f.parcalar.back().icerikTuru, QByteArray("application/pdf"));
    }

    void parcaMetni_data() {
        QTest::addColumn<Json>("deger");
        QTest::addColumn<QString>("metin");
        QTest::newRow("20.0") << Json(20.0) << "20";
        QTest::newRow("12.50") << Json(12.5) << "12.5";
        QTest::newRow("0.05") << Json(0.05) << "0.05";
        // Numbers are cut to two decimals and lose trailing zeros, so 0.004 becomes "0", not
        // "0.00".
        QTest::newRow("0.004 rounds to 0") << Json(0.004) << "0";
        QTest::newRow("whole number") << Json(qint64(7)) << "7";
        // Text is not trimmed here; blanks reach the server as they are.
        QTest::newRow("text unchanged") << Json(" a ") << " a ";
    }
    void parcaMetni() {
        QFETCH(Json, deger);
        QTEST(masrafParcaMetni(deger), "metin");
    }

    // form values → the template body.
    void tekrarGovdesi_data() {
        QTest::addColumn<MasrafTekrarTaslagi>("taslak");
        QTest::addColumn<QString>("json");
        MasrafTekrarTaslagi odenen{.ad = QStringLiteral("Kira"),
                                   .kalemId = 1,
                                   .cariId = 5,
                                   .paraBirimi = QStringLiteral("USD"),
                                   .tutar = 49.999,
                                   .kdvOrani = 20,
                                   .baslangic = kBugun,
                                   .odendi = true,
                                   .vadeGun = 10,
                                   .hesapId = 3,
                                   .odemeYontemi = QStringLiteral("havale")};
        // A paid template has no use for due days, so vade_gun is sent empty although the draft
        // holds 10. The amount 49.999 is rounded to 50.0.
        QTest::newRow("paid: no due days, its account")
            << odenen
            << R"({"ad":"Kira","kalem_id":1,"cari_id":5,"para_birimi":"USD","tutar":50.0,"kdv_orani":20.0,"periyot":"aylik","baslangic":"2026-03-10","bitis":"","odeme_modu":"odendi","vade_gun":"","hesap_id":3,"odeme_yontemi":"havale"})";
        // The draft still holds account 3, but an unpaid template sends account 0, and now its 10
        // due days do go out.
        MasrafTekrarTaslagi odenmeyen = odenen;
        odenmeyen.odendi = false;
        odenmeyen.bitis = QDate(2026, 12, 31);
        QTest::newRow("unpaid: due days, account 0")
            << odenmeyen
            << R"({"ad":"Kira","kalem_id":1,"cari_id":5,"para_birimi":"USD","tutar":50.0,"kdv_orani":20.0,"periyot":"aylik","baslangic":"2026-03-10","bitis":"2026-12-31","odeme_modu":"odenecek","vade_gun":10,"hesap_id":0,"odeme_yontemi":"havale"})";
        odenmeyen.vadeGun.reset();
        QTest::newRow("unpaid without a day count")
            << odenmeyen
            << R"({"ad":"Kira","kalem_id":1,"cari_id":5,"para_birimi":"USD","tutar":50.0,"kdv_orani":20.0,"periyot":"aylik","baslangic":"2026-03-10","bitis":"2026-12-31","odeme_modu":"odenecek","vade_gun":"","hesap_id":0,"odeme_yontemi":"havale"})";
    }
    void tekrarGovdesi() {
        QFETCH(MasrafTekrarTaslagi, taslak);
        QTEST(QString::fromStdString(taslak.govde().dump()), "json");
    }

    // The rate query: 200 ms doubling to 6.4 s, ten retries, none for a programming fault.
    void kurTekrari() {
        const std::exception_ptr ag =
            std::make_exception_ptr(ModulHatasi(QStringLiteral("ağ"), std::nullopt, ApiErrorKind::network));
        QList<qint64> bekleme;
        for (int i = 0; i < 11; ++i) {
            const auto b = masrafKurTekrari(i, ag);
            // -1 marks "do not try again", which no real wait can be.
            bekleme << (b ? b->count() : -1);
        }
        // Doubling gives 200 × 2^5 = 6400 at the sixth wait; from there it stays at that cap, and
        // the eleventh call ends the retries.
        QCOMPARE(bekleme, (QList<qint64>{200, 400, 800, 1600, 3200, 6400, 6400, 6400, 6400, 6400, -1}));
        // A programming fault would fail the same way each time, so even the first retry is
        // refused.
        QVERIFY(!masrafKurTekrari(0, std::make_exception_ptr(std::logic_error("hata"))));
    }
};

} // namespace tst_masraf_veri

#include "tests/destek/test_kaydi.h"
// Nothing in this class creates a widget, so a main without a GUI application is enough.
QTEST_GUILESS_MAIN(tst_masraf_veri::TstMasrafVeri)
#include "tst_masraf_veri.moc"
