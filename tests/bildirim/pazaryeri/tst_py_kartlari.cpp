/*
 * Checks how a marketplace alert turns into text and routes: the shortened body, the web path for
 * one alert or a group, the single and group cards, and the one-line tray entry with its time.
 * Small factories build the alerts, and the table-driven slots run them through the builders and
 * compare exact strings, so a changed Turkish text or path fails here. Cards are also read back,
 * because the ids and the route stored in a card's data are what its actions later work from.
 */
#include "app/bildirim/pazaryeri/py_kartlari.h"
#include "app/bildirim/py_yerli_rota.h"
#include "tests/destek/meta_tipleri.h"

#include <QtTest>

// QTest columns and QFETCH carry values through the meta-type system. The macro specialises a
// template, so it has to stand at global scope, ahead of the namespaces below.
Q_DECLARE_METATYPE(tarvix::PyBildirim)

using namespace tarvix;

namespace tst_py_kartlari {

namespace {

// Leaves baslik and olusturma as PyBildirim sets them, so a test that needs a title or a time
// fills it in itself.
PyBildirim bildirim(qint64 id, const QString &tur, const QString &kod, const QString &ref = {},
                    const QString &govde = {}) {
    PyBildirim b;
    b.id = id;
    b.tur = tur;
    b.pazaryeriKodu = kod;
    b.referansId = ref;
    b.govde = govde;
    return b;
}

PyBildirim siparis(qint64 id, const QString &kod, const QString &ref = {}) {
    return bildirim(id, PyBildirim::kSiparis, kod, ref);
}

// Passing QString() as govde gives a question without a body, which is how a row reaches the
// fallback to the title.
PyBildirim soru(qint64 id, const QString &kod, const QString &govde = QStringLiteral("Kargo ne zaman?")) {
    return bildirim(id, PyBildirim::kSoru, kod, {}, govde);
}

} // namespace

class TstPyKartlari : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void kisalt_data() {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("boşluklar teke") << "  iki \n\n kelime  " << 20 << "iki kelime";
        QTest::newRow("sınırda") << QString(160, QLatin1Char('a')) << 160 << QString(160, QLatin1Char('a'));
        // The ellipsis counts towards the limit: 161 letters with n = 160 give 159 letters plus
        // one "…", 160 characters in all, while exactly 160 letters pass uncut.
        QTest::newRow("161 harf") << QString(161, QLatin1Char('a')) << 160
                                  << QString(159, QLatin1Char('a')) + QStringLiteral("…");
        QTest::newRow("boş") << "   " << 10 << "";
    }
    void kisalt() {
        QFETCH(QString, metin);
        QFETCH(int, n);
        QFETCH(QString, beklenen);
        QCOMPARE(pyKisalt(metin, n), beklenen);
    }

    void webYolu_data() {
        QTest::addColumn<PyBildirim>("b");
        QTest::addColumn<QString>("yol");
        // The ends of the reference are trimmed first; then the inner space becomes + and the
        // slash %2F, so the number stays one parameter value.
        QTest::newRow("hepsiburada boşluk ve eğik çizgi")
            << siparis(1, QStringLiteral("hepsiburada"), QStringLiteral(" HB 12/34 "))
            << "/hepsiburada/siparis/detay-sayfa?siparis_no=HB+12%2F34";
        QTest::newRow("trendyol") << siparis(1, QStringLiteral("trendyol"), QStringLiteral("10293847561"))
                                  << "/trendyol/siparis-detay?no=10293847561";
        // Ş is encoded as its two UTF-8 bytes, C5 9E. The parameter name depends on the channel:
        // siparis_no here, no for trendyol.
        QTest::newRow("pttavm türkçe") << siparis(1, QStringLiteral("pttavm"), QStringLiteral("Ş1"))
                                       << "/pttavm/siparis-detay?siparis_no=%C5%9E1";
        // A reference made of blanks counts as none, so the channel's list opens and not a detail
        // page with an empty number.
        QTest::newRow("referanssız") << siparis(1, QStringLiteral("n11"), QStringLiteral("  "))
                                     << "/n11/siparisler";
        // A reference alone is not enough for a detail page: for this channel T-9 is left out and
        // the list opens.
        QTest::newRow("trendruum referanslı")
            << siparis(1, QStringLiteral("trendruum"), QStringLiteral("T-9")) << "/trendruum/siparisler";
        // An unlisted code must not end up in the path, so the general order list is used, the
        // same as for an order with no channel.
        QTest::newRow("listede olmayan kanal")
            << siparis(1, QStringLiteral("amazon"), QStringLiteral("A-1")) << "/eticaret/siparisler";
        QTest::newRow("kanalsız sipariş") << siparis(1, QString()) << "/eticaret/siparisler";
        // A hepsiburada question leads to that channel's order list, while a question with no
        // channel lands on the trendyol questions page.
        QTest::newRow("hepsiburada sorusu")
            << soru(1, QStringLiteral("hepsiburada")) << "/hepsiburada/siparisler";
        QTest::newRow("kanalsız soru") << soru(1, QString()) << "/trendyol/sorular";
        QTest::newRow("trendyol sorusu") << soru(1, QStringLiteral("trendyol")) << "/trendyol/sorular";
    }
    void webYolu() {
        QFETCH(PyBildirim, b);
        QFETCH(QString, yol);
        QCOMPARE(pyWebYolu(b), yol);
    }

    void grupYolu_data() {
        QTest::addColumn<QList<PyBildirim>>("liste");
        QTest::addColumn<QString>("yol");
        const QString n11 = QStringLiteral("n11");
        // The orders decide: the trendyol question between them is ignored, so n11 is the only
        // marketplace left and its own list opens.
        QTest::newRow("hep n11") << QList<PyBildirim>{siparis(1, n11), soru(2, QStringLiteral("trendyol")),
                                                      siparis(3, n11)}
                                 << "/n11/siparisler";
        QTest::newRow("iki kanal") << QList<PyBildirim>{siparis(1, n11),
                                                        siparis(2, QStringLiteral("pazarama"))}
                                   << "/eticaret/siparisler";
        // With no order in the group the route follows the first question, although the second
        // comes from another channel.
        QTest::newRow("yalnız sorular")
            << QList<PyBildirim>{soru(1, QStringLiteral("pazarama")), soru(2, n11)} << "/pazarama/siparisler";
        QTest::newRow("boş") << QList<PyBildirim>{} << "/eticaret/siparisler";
    }
    void grupYolu() {
        QFETCH(QList<PyBildirim>, liste);
        QFETCH(QString, yol);
        QCOMPARE(pyGrupYolu(liste), yol);
    }

    void tekKart() {
        const ZelpaBildirim k = pyKart(siparis(7, QStringLiteral("trendyol")), QStringLiteral("kasa"));
        QCOMPARE(k.id, QStringLiteral("pazaryeri:7"));
        QCOMPARE(k.kaynak, QStringLiteral("pazaryeri"));
        QCOMPARE(k.tur, BildirimTuru::siparis);
        // The alert has no title, so this text is chosen by its type; the question further down
        // gets its own default the same way.
        QCOMPARE(k.baslik, QStringLiteral("Yeni sipariş"));
        QVERIFY(k.govde.isEmpty());
        QVERIFY(k.alt.isEmpty());
        // The upper line joins the type with the channel's display name. The question below has no
        // channel and shows the type alone, without a dangling separator.
        QCOMPARE(k.ust, QStringLiteral("Yeni sipariş · Trendyol"));
        QCOMPARE(k.sure, std::chrono::milliseconds(10000));
        // The positions matter: index 0 marks as read, index 1 opens and is the primary button.
        // The group card uses the same order.
        QCOMPARE(k.eylemler.size(), 2);
        QCOMPARE(k.eylemler.at(0).etiket, QStringLiteral("Okundu"));
        QVERIFY(k.eylemler.at(1).birincil);
        QCOMPARE(k.eylemler.at(1).etiket, QStringLiteral("Siparişi aç"));
        QCOMPARE(k.ses, std::optional<QString>(QStringLiteral("kasa")));

        // The card gives its alert back to the action handler.
        const std::optional<PyBildirim> geri = pyKartBildirimi(k);
        // QVERIFY leaves the slot when it fails, so the dereferences below never touch an empty
        // optional.
        QVERIFY(geri);
        QCOMPARE(geri->id, 7);
        QCOMPARE(pyWebYolu(*geri), QStringLiteral("/trendyol/siparisler"));
        QCOMPARE(pyKartKimlikleri(k), QList<qint64>{7});

        PyBildirim s = soru(8, QString());
        s.baslik = QString();
        const ZelpaBildirim q = pyKart(s, std::nullopt);
        QCOMPARE(q.tur, BildirimTuru::soru);
        QCOMPARE(q.baslik, QStringLiteral("Yeni müşteri sorusu"));
        QCOMPARE(q.ust, QStringLiteral("Müşteri sorusu"));
        QCOMPARE(q.eylemler.at(1).etiket, QStringLiteral("Soruyu aç"));

        const ZelpaBildirim r =
            pyKart(siparis(9, QStringLiteral("n11"), QStringLiteral(" N-5 ")), std::nullopt);
        QCOMPARE(r.alt, QStringLiteral("Sipariş no: N-5"));
    }

    void grupKarti_data() {
        QTest::addColumn<QList<PyBildirim>>("liste");
        QTest::addColumn<QString>("baslik");
        QTest::addColumn<QString>("dugme");
        QTest::addColumn<QString>("govde");
        const QString ty = QStringLiteral("trendyol");
        const QString hb = QStringLiteral("hepsiburada");
        // The body runs from the last alert back: 5, 4, 3, 2, then the one left over becomes "+1
        // daha". Order 3 has no reference and is listed by its default title. The order count
        // comes first in the heading, and one order is enough to make the button open orders.
        QTest::newRow("3 sipariş 2 soru")
            << QList<PyBildirim>{siparis(1, ty, QStringLiteral("A1")), soru(2, hb), siparis(3, ty),
                                 soru(4, ty, QStringLiteral("Beden?")), siparis(5, hb, QStringLiteral("B5"))}
            << "3 yeni sipariş · 2 yeni soru"
            << "Siparişleri aç"
            << "Hepsiburada #B5 · Soru (Trendyol): Beden? · Yeni sipariş · Soru (Hepsiburada): Kargo ne "
               "zaman? · +1 daha";
        QTest::newRow("5 soru") << QList<PyBildirim>{soru(1, ty), soru(2, ty), soru(3, ty), soru(4, ty),
                                                     soru(5, ty)}
                                << "5 yeni müşteri sorusu"
                                << "Soruları aç" << QString();
        // Exactly four lines fit, so no "+N daha" follows.
        QTest::newRow("4 sipariş") << QList<PyBildirim>{siparis(1, ty, QStringLiteral("1")),
                                                        siparis(2, ty, QStringLiteral("2")),
                                                        siparis(3, ty, QStringLiteral("3")),
                                                        siparis(4, ty, QStringLiteral("4"))}
                                   << "4 yeni sipariş"
                                   << "Siparişleri aç"
                                   << "Trendyol #4 · Trendyol #3 · Trendyol #2 · Trendyol #1";
    }
    void grupKarti() {
        QFETCH(QList<PyBildirim>, liste);
        QFETCH(QString, baslik);
        QFETCH(QString, dugme);
        QFETCH(QString, govde);
        const QDateTime zaman(QDate(2026, 5, 10), QTime(9, 0));
        const ZelpaBildirim k = pyGrupKarti(liste, QStringLiteral("zil"), zaman);
        QCOMPARE(k.id, QStringLiteral("pazaryeri:grup"));
        QCOMPARE(k.baslik, baslik);
        QCOMPARE(k.eylemler.at(0).etiket, QStringLiteral("Tümünü okundu say"));
        QCOMPARE(k.eylemler.at(1).etiket, dugme);
        // A row with an empty govde checks the heading and the button only; an unexpected body
        // would not fail it.
        if (!govde.isEmpty())
            QCOMPARE(k.govde, govde);
        QCOMPARE(k.ust, QStringLiteral("Pazaryeri bildirimleri"));
        QCOMPARE(k.zaman, std::optional<QDateTime>(zaman));
        // The card keeps the id of each alert in the group, including those the body folds into
        // "+1 daha", so marking all as read can reach them.
        QCOMPARE(pyKartKimlikleri(k).size(), liste.size());
        // A group has no single alert to hand back; the empty result is what tells it from a
        // single card.
        QVERIFY(!pyKartBildirimi(k));
        QCOMPARE(pyGrupKartYolu(k), pyGrupYolu(liste));
    }

    void grupAcilanlar_data() {
        QTest::addColumn<Json>("veri");
        QTest::addColumn<QList<qint64>>("acilan");
        // Opening the card leads to orders, so question 2 must stay out of the opened ids even
        // though it is in the group.
        QTest::newRow("karışık: yalnız siparişler")
            << Json{{"ids", {1, 2, 3}}, {"siparis_ids", {1, 3}}, {"soru_ids", {2}}} << QList<qint64>{1, 3};
        QTest::newRow("yalnız sorular")
            << Json{{"ids", {4, 5}}, {"siparis_ids", Json::array()}, {"soru_ids", {4, 5}}}
            << QList<qint64>{4, 5};
        // Ids may come as numbers or as numeric text: "7" is read as 7, and 0 is dropped as no
        // valid id. With no orders and no soru_ids, the full ids list is used.
        QTest::newRow("siparis_ids boş, soru_ids yok")
            << Json{{"ids", {6, "7", 0}}, {"siparis_ids", Json::array()}} << QList<qint64>{6, 7};
        QTest::newRow("tek kart") << Json{{"id", "9"}} << QList<qint64>{9};
        QTest::newRow("boş veri") << Json::object() << QList<qint64>{};
    }
    void grupAcilanlar() {
        QFETCH(Json, veri);
        QFETCH(QList<qint64>, acilan);
        ZelpaBildirim k;
        k.veri = veri;
        QCOMPARE(pyGrupAcilanlar(k), acilan);
    }

    void grupKartYoluGecersizse() {
        ZelpaBildirim k;
        // A stored route that is a full address is not followed; the general order list takes its
        // place.
        k.veri = Json{{"ids", {1}}, {"yol", "https://baska.site/x"}};
        QCOMPARE(pyGrupKartYolu(k), QStringLiteral("/eticaret/siparisler"));
    }

    void satirVeSaat_data() {
        QTest::addColumn<PyBildirim>("b");
        QTest::addColumn<QString>("satir");
        QTest::addColumn<QString>("saat");
        PyBildirim t = siparis(1, QStringLiteral("pttavm"), QStringLiteral("P-1"));
        // The hour is expected as written: the leading blank is skipped, the seconds are dropped
        // and the +03:00 offset causes no shift, so 09:07 holds on a machine in another time zone
        // too.
        t.olusturma = QStringLiteral(" 2026-05-10T09:07:33+03:00");
        QTest::newRow("T ile") << t << "PTT AVM #P-1"
                               << "09:07";
        PyBildirim b = siparis(2, QString(), QStringLiteral("X"));
        b.olusturma = QStringLiteral("2026-05-10 18:45:00");
        QTest::newRow("boşlukla, adsız") << b << "Sipariş #X"
                                         << "18:45";
        // There is a channel but no reference, so the line shows the title alone. The day-first
        // date is not recognised, and the time stays empty instead of being cut from the wrong
        // place.
        PyBildirim g = siparis(3, QStringLiteral("Yeni Pazar "));
        g.baslik = QStringLiteral("Başlık");
        g.olusturma = QStringLiteral("10.05.2026 09:07");
        QTest::newRow("gün önce") << g << "Başlık"
                                  << "";
        PyBildirim s = soru(4, QStringLiteral("n11"), QString());
        s.baslik = QStringLiteral("Soru başlığı");
        QTest::newRow("gövdesiz soru") << s << "Soru (n11): Soru başlığı"
                                       << "";
    }
    void satirVeSaat() {
        QFETCH(PyBildirim, b);
        QFETCH(QString, satir);
        QFETCH(QString, saat);
        QCOMPARE(pySatir(b), satir);
        QCOMPARE(pySaat(b), saat);
    }

    void acilamadiVeOrnek() {
        const ZelpaBildirim a =
            pyAcilamadiKarti(QDateTime::currentDateTime(), QStringLiteral("/n11/siparisler"));
        QCOMPARE(a.baslik, QStringLiteral("Tarayıcı açılamadı"));
        // The user sees the route without scheme or host; with an empty route the whole line stays
        // empty.
        QVERIFY(a.alt.endsWith(QStringLiteral("/n11/siparisler")));
        QVERIFY(!a.alt.contains(QStringLiteral("://")));
        QVERIFY(a.eylemler.isEmpty());
        QVERIFY(!a.ses);
        // With no ids in its data, this card gives a mark-read action nothing to send.
        QVERIFY(pyKartKimlikleri(a).isEmpty());
        QVERIFY(pyAcilamadiKarti(QDateTime::currentDateTime(), QString()).alt.isEmpty());

        const ZelpaBildirim o = pyOrnekKart(QStringLiteral("kasa"));
        QCOMPARE(o.id, QStringLiteral("deneme:siparis"));
        QCOMPARE(o.kaynak, QStringLiteral("deneme"));
        QCOMPARE(o.ust, QStringLiteral("Yeni sipariş · Trendyol · örnek"));
        QCOMPARE(o.alt, QStringLiteral("Sipariş no: 10293847561"));
        // Empty data keeps the sample card from pointing at a real alert.
        QVERIFY(o.veri.empty());
    }

    void yerliRotaKancasiz() {
        // Built without a hook, the check has to answer false so that callers take the browser
        // path; calling a bare empty std::function would throw.
        PyYerliRota rota;
        QVERIFY(!rota(QStringLiteral("/trendyol/siparisler")));
    }
};

} // namespace tst_py_kartlari

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_py_kartlari::TstPyKartlari)
#include "tst_py_kartlari.moc"
