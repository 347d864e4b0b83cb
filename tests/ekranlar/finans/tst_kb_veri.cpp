// The cash and bank records and the movement query: what a lenient reader makes of odd answers,
// the source of a movement, the balance column, the summary's two shapes, the IBAN check and
// the query the route and the filters give.
#include "app/ekranlar/finans/kasa_banka/kb_hareket_sorgusu.h"
#include "app/ekranlar/finans/kasa_banka/kb_veri.h"
#include "tests/destek/meta_tipleri.h"

#include <QtTest>

using namespace tarvix;

namespace tst_kb_veri {

namespace {

// Throws on malformed text, so a broken literal can't pass for an odd answer that the reader
// tolerated.
Json j(const char *m) {
    return Json::parse(m);
}

// Joins the pairs in the order given and without encoding, so the comparisons fix the order of the
// parameters too.
QString sorguMetni(const QList<std::pair<QString, QString>> &s) {
    QStringList p;
    for (const auto &[a, d] : s)
        p << a + u'=' + d;
    return p.join(u'&');
}

} // namespace

// Nothing here needs a server or a session: every slot feeds literals to the readers and compares
// the records that come out.
class TstKbVeri : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void hesap() {
        // A missing type reads as a cash account, and the number 0 counts as false.
        const FinHesap a = FinHesap::json(j(R"({"id":1,"aktif":0})"));
        QCOMPARE(a.tip, QStringLiteral("kasa"));
        QCOMPARE(a.tipEtiket, QStringLiteral("Kasa"));
        QVERIFY(!a.aktif);
        QVERIFY(a.nakit());
        // An account that says nothing about its state is active.
        QVERIFY(FinHesap::json(j(R"({"id":1})")).aktif);
        // Where both are present, durum wins over aktif. The name is taken from hesap_adi, and a
        // type without a label of its own shows its raw text.
        const FinHesap b =
            FinHesap::json(j(R"({"id":2,"tip":"doviz","durum":true,"aktif":false,"hesap_adi":"D"})"));
        QCOMPARE(b.tipEtiket, QStringLiteral("doviz"));
        QVERIFY(b.aktif);
        QCOMPARE(b.ad, QStringLiteral("D"));
        QVERIFY(!FinHesap::json(j(R"({"tip":"pos"})")).nakit());
    }

    // (movement) → editable, deletable, transfer, source route.
    void hareket_data() {
        QTest::addColumn<Json>("o");
        QTest::addColumn<bool>("duzenlenebilir");
        QTest::addColumn<bool>("silinebilir");
        QTest::addColumn<bool>("virman");
        QTest::addColumn<QString>("rota");
        // With neither type nor source a movement counts as manual, so both actions are allowed.
        QTest::newRow("bare manual") << j(R"({"id":1})") << true << true << false << "";
        QTest::newRow("collection without source")
            << j(R"({"id":1,"islem_turu":"tahsilat"})") << false << true << false << "";
        // A source alone forbids both actions, because such a movement is changed where it came
        // from; the source type also gives the route.
        QTest::newRow("with source") << j(R"({"id":1,"ref_type":"masraf"})") << false << false << false
                                     << "/masraflar";
        // Flags sent by the server override that rule. The number 1 and the text "evet" both read
        // as true.
        QTest::newRow("server says")
            << j(R"({"id":1,"ref_type":"masraf","silinebilir":1,"duzenlenebilir":"evet"})") << true << true
            << false << "/masraflar";
        // The type alone marks a transfer. The next row shows the other way, a group on an
        // otherwise manual movement.
        QTest::newRow("transfer out, no group")
            << j(R"({"id":1,"islem_turu":"virman_cikis"})") << false << true << true << "";
        QTest::newRow("manual with group")
            << j(R"({"id":1,"virman_grup":"V3"})") << true << true << true << "";
        // A route from the server is preferred to one derived from the source type, and a missing
        // leading slash is added.
        QTest::newRow("route without slash")
            << j(R"({"id":1,"ref_type":"x","kaynak_rota":"musteriler/detay?id=4"})") << false << false
            << false << "/musteriler/detay?id=4";
        QTest::newRow("account movement")
            << j(R"({"id":1,"ref_type":"cari_hareket"})") << false << false << false << "/musteriler";
        QTest::newRow("route in kaynak")
            << j(R"({"id":1,"ref_type":"cek_senet","kaynak":{"rota":"/cek-senet?id=3"}})") << false << false
            << false << "/cek-senet?id=3";
        // An unknown source still locks the movement but offers no route to follow.
        QTest::newRow("other source")
            << j(R"({"id":1,"ref_type":"beyanname"})") << false << false << false << "";
    }
    void hareket() {
        QFETCH(Json, o);
        const KbHareket h = KbHareket::json(o);
        QTEST(h.duzenlenebilir, "duzenlenebilir");
        QTEST(h.silinebilir, "silinebilir");
        QTEST(h.virman(), "virman");
        QTEST(h.kaynakRotasi(), "rota");
    }

    void hareketListesi() {
        // "3,5" has a decimal comma and must read as 3.5. The row with id 0 is dropped, so two of
        // the three remain.
        const Json satirlar = j(R"([{"id":1,"bakiye":5},{"id":2,"bakiye":"3,5"},{"id":0}])");
        KbHareketListesi a = KbHareketListesi::json(Json{{"items", satirlar}}, 50);
        QCOMPARE(a.hareketler.size(), 2);
        // The answer has no flag for the balance column, so it is derived: it shows when every
        // kept row has a balance.
        QVERIFY(a.yuruyenBakiye());
        // With no total in the answer the kept rows are counted, and the page size is the 50
        // passed in.
        QCOMPARE(a.sayfa.toplam, 2);
        QCOMPARE(a.sayfa.boyut, 50);
        // An explicit false hides the column even though the rows have balances.
        a = KbHareketListesi::json(Json{{"items", satirlar}, {"yuruyen_bakiye", false}}, 50);
        QVERIFY(!a.yuruyenBakiye());
        // An empty list has no balance to show, so the column stays off.
        QVERIFY(!KbHareketListesi::json(j(R"({"items":[]})"), 50).yuruyenBakiye());
        // The other shape: rows under "hareketler", and total and limit sent by the server, whose
        // 30 beats the 50 passed in. One row without a balance is enough to turn the column off.
        const KbHareketListesi b =
            KbHareketListesi::json(j(R"({"hareketler":[{"id":1,"bakiye":1},{"id":2}],"toplam":90,"limit":30,
                                        "ozet":{"giris":"10,5","cikis":2,"devir":null,"kapanis":7}})"),
                                   50);
        QVERIFY(!b.yuruyenBakiye());
        QCOMPARE(b.sayfa.toplam, 90);
        QCOMPARE(b.sayfa.boyut, 30);
        QCOMPARE(b.ozet.giris, 10.5);
        // A null opening balance stays empty instead of turning into 0, which would read as a real
        // amount.
        QVERIFY(!b.ozet.devir);
        QCOMPARE(b.ozet.kapanis, std::optional<double>(7));
    }

    void ozet() {
        const KbOzet a = KbOzet::json(j(R"({"toplamlar":{"kasa":1,"banka":2,"pos":3,"kredi_karti":-1},
                                           "hesaplar":[{"id":1},{"id":2,"aktif":false}]})"));
        const KbOzet b = KbOzet::json(j(R"({"kasa":1,"banka":2,"pos":3,"kredi_karti":-1,
                                           "hesaplar":[{"id":1},{"id":2,"aktif":false}]})"));
        // Both shapes must give the same figures: net is 1 + 2 + 3 - 1 = 5, cash is 1 + 2 = 3, and
        // one of the two listed accounts is active.
        for (const KbOzet &o : {a, b}) {
            QCOMPARE(o.net, 5.0);
            QCOMPARE(o.toplamNakit(), 3.0);
            QCOMPARE(o.aktifHesap, 1);
        }
        // A cash total sent by the server is taken as it is; without an account list the active
        // count also comes from the answer.
        QCOMPARE(KbOzet::json(j(R"({"nakit":9,"aktif_hesap":4})")).toplamNakit(), 9.0);
        QCOMPARE(KbOzet::json(j(R"({"aktif_hesap":4})")).aktifHesap, 4);
    }

    void yazmaSonucu() {
        const KbYazmaSonucu s = KbYazmaSonucu::json(
            j(R"({"_mesaj":"Tamam","hesap_bakiyeleri":{"3":"150,5","x":1,"4":2},"hesap_bakiye":9})"));
        // Keys that are not account ids are skipped without losing the valid entries beside them.
        QCOMPARE(kbBakiyelerOku(j(R"({"hesap_bakiyeleri":{"3":"150,5","abc":1}})")),
                 (QMap<qint64, double>{{3, 150.5}}));
        // A movement moved to another account tells that account's balance, not the first entry.
        QCOMPARE(s.bakiyesi(4), std::optional<double>(2));
        QCOMPARE(s.bakiyesi(3), std::optional<double>(150.5));
        // Account 8 is not in the map, so the single hesap_bakiye of 9 answers for it.
        QCOMPARE(s.bakiyesi(8), std::optional<double>(9));
    }

    void iban_data() {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<std::optional<QString>>("hata");
        // An empty optional means no error. Empty and blank text get it too, so the field may be
        // left out.
        const std::optional<QString> yok;
        QTest::newRow("empty") << "" << yok;
        QTest::newRow("blank") << "   " << yok;
        QTest::newRow("TR lower case with spaces") << "tr33 0006 1005 1978 6457 8413 26" << yok;
        QTest::newRow("one digit changed")
            << "TR330006100519786457841327"
            << std::optional(QStringLiteral("IBAN kontrol hanesi hatalı; numarayı kontrol edin."));
        // The length is checked before the check digits, and the message tells how many characters
        // were entered.
        QTest::newRow("TR of 8") << "TR330006"
                                 << std::optional(QStringLiteral("TR IBAN 26 karakter olmalı (8 girildi)."));
        // Other countries are accepted at their own length, here 22 characters, provided the check
        // digits fit.
        QTest::newRow("German") << "DE89370400440532013000" << yok;
        QTest::newRow("digits first")
            << "12TR33" << std::optional(QStringLiteral("IBAN harf ve rakamlardan oluşmalı (TR…)."));
        QTest::newRow("short of another country")
            << "DE8937040044" << std::optional(QStringLiteral("IBAN uzunluğu geçersiz."));
    }
    void iban() {
        QFETCH(QString, metin);
        QTEST(ibanHatasi(metin), "hata");
    }

    void sorgu() {
        RotaParametreleri r{{QStringLiteral("hesap_id"), QStringLiteral("7")},
                            {QStringLiteral("yon"), QStringLiteral("hepsi")},
                            {QStringLiteral("q"), QStringLiteral("  kira ")}};
        // "hepsi" means no direction filter and becomes empty, and the search text loses its outer
        // blanks.
        KbHareketSorgusu s = KbHareketSorgusu::rotadan(r);
        QCOMPARE(s.hesapId, 7);
        QCOMPARE(s.yon, QString());
        QCOMPARE(s.q, QStringLiteral("kira"));
        // The route may name the account as hesap or hesap_id, and hesap wins. Its "x" is no
        // number, so the account becomes 0, meaning none, with no return to the 7.
        r.insert(QStringLiteral("hesap"), QStringLiteral("x"));
        QCOMPARE(KbHareketSorgusu::rotadan(r).hesapId, 0);

        const KbHareketSorgusu bos;
        QCOMPARE(sorguMetni(bos.sorgu()), QStringLiteral("sayfa=1&limit=50"));
        QVERIFY(bos.disaAktarSorgusu().isEmpty());
        // Page and limit are not filters, so changing them doesn't count as filtering, though the
        // next check shows that they do make two queries unequal.
        QVERIFY(!bos.kopya({.sayfa = 4, .limit = 10}).filtreVar());
        QVERIFY(bos.kopya({.limit = 10}) != bos);
        const KbHareketSorgusu ucuncu = s.kopya({.sayfa = 3});
        // Changing a filter returns to page 1, since page 3 of the old result may not exist in the
        // new one.
        QCOMPARE(ucuncu.kopya({.q = QStringLiteral(" su ")}).sayfa, 1);
        // A page given together with the filter is kept, and the filters already set stay in
        // place.
        QCOMPARE(sorguMetni(s.kopya({.tur = QStringLiteral("virman"), .sayfa = 2}).sorgu()),
                 QStringLiteral("hesap_id=7&tur=virman&q=kira&sayfa=2&limit=50"));
        QVERIFY(s.filtreVar());
    }
};

} // namespace tst_kb_veri

#include "tests/destek/test_kaydi.h"
// Only values are compared, so no GUI application is needed.
QTEST_GUILESS_MAIN(tst_kb_veri::TstKbVeri)
#include "tst_kb_veri.moc"
