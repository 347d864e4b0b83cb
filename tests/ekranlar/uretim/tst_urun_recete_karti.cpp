// The product card's recipe card offscreen against the scripted server: its lines and buttons from
// the active recipes the server lists (this product's and another's), the recipe's tree and the
// rights; a failed read leaves no card.
#include "app/ekranlar/uretim/api/urun_recete_karti.h"
#include "app/ekranlar/uretim/uretim_istemci.h"
#include "app/ekranlar/uretim/uretim_saglayicilar.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <QLabel>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_urun_recete_karti {

namespace {

// The list reply; a card takes its own recipe from these rows before it asks for any detail.
const QString kListe = QStringLiteral("/api/mobile/uretim/receteler");
const QString kRecete = QStringLiteral("/api/mobile/uretim/recete");
// The rights arrive here, under "yetki"; the tests script this reply before they build a card.
const QString kOzet = QStringLiteral("/api/mobile/uretim/ozet");
constexpr qint64 kKart = 42;

// A list row. Only the recipe's id, its product card and its name vary, so a row named "Koyu"
// gives the line "Koyu · v2 · 5 malzeme".
Json satir(qint64 id, qint64 kart, const char *ad) {
    return Json{{"id", id},           {"stock_card_id", kart}, {"name", ad},       {"urun_ad", "Ekmek"},
                {"status", "active"}, {"version", 2},          {"kalem_sayisi", 5}};
}

// What one test row needs, built in the order of declaration: auth takes the server's address and
// oturum stands on auth's container, so moving a member up would use one not yet built.
// Destruction runs the other way.
struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(QStringLiteral("/api/mobile"))};
    Kapsayici oturum{auth.kapsayici, nullptr};
    Ortam() { oturum.koy(std::make_unique<UrIstemci>(*auth.client)); }
};

// The card's texts by line name, and its buttons' names, in order.
QStringList icerik(QWidget &k) {
    // Hidden labels count too, as nothing here asks for visibility. The labels are gathered before
    // the buttons, so a button's name comes after all the texts wherever the layout puts it.
    QStringList l;
    for (QLabel *e : k.findChildren<QLabel *>())
        if (e->objectName().startsWith(u"ur") && e->objectName() != u"urRozet")
            l << e->text();
    // Told by class name, so the button's type need not be included here.
    for (QWidget *b : k.findChildren<QWidget *>())
        if (b->inherits("tarvix::DpxDugme"))
            l << u'[' + b->objectName() + u']';
    return l;
}

} // namespace

// Every data row builds its own Ortam, so scripted replies and request counts never carry over
// from one row to the next.
class TstUrunReceteKarti : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void satirlar_data() {
        QTest::addColumn<QString>("liste"); // the list reply's rows, as JSON
        QTest::addColumn<QString>("agac");  // the detail's tree, as JSON; empty: none
        QTest::addColumn<bool>("receteYonet");
        QTest::addColumn<QStringList>("beklenen");
        const QString ac = QStringLiteral("[urReceteyiAc]");
        QTest::newRow("no active recipe")
            << "[]" << QString() << false << QStringList{QStringLiteral("Bu ürünün aktif reçetesi yok.")};
        // The same empty list with bom_manage granted: the right alone adds the button.
        QTest::newRow("no active recipe, may write")
            << "[]" << QString() << true
            << QStringList{QStringLiteral("Bu ürünün aktif reçetesi yok."), QStringLiteral("[urReceteEt]")};
        // The scripted reply holds card 99's row whatever the query asked, so the card itself must
        // pass over it and take recipe 8 of card 42. The right is granted here too, yet only the
        // opening button is expected once a recipe exists.
        QTest::newRow("another product's recipe first")
            << QString::fromStdString(Json::array({satir(7, 99, "Başka"), satir(8, kKart, "Koyu")}).dump())
            << QStringLiteral("{\"maliyet\":{\"birim\":12.5}}") << true
            << QStringList{QStringLiteral("Koyu · v2 · 5 malzeme"),
                           QStringLiteral("Reçete maliyeti: 12,50 ₺"), QStringLiteral("Kartta: 3,25 ₺"), ac};
        // An empty name falls back to urun_ad, "Ekmek". Without a tree the recipe's cost is a
        // dash, while the card's 3,25 still comes from "bom".
        QTest::newRow("unnamed recipe, no tree")
            << QString::fromStdString(Json::array({satir(8, kKart, "")}).dump()) << QString() << false
            << QStringList{QStringLiteral("Ekmek · v2 · 5 malzeme"), QStringLiteral("Reçete maliyeti: —"),
                           QStringLiteral("Kartta: 3,25 ₺"), ac};
        // A cost marked "eksik" is still shown, with two decimals (4 becomes 4,00) and the note
        // after it.
        QTest::newRow("missing costs")
            << QString::fromStdString(Json::array({satir(8, kKart, "Koyu")}).dump())
            << QStringLiteral("{\"maliyet\":{\"birim\":4,\"eksik\":true}}") << false
            << QStringList{QStringLiteral("Koyu · v2 · 5 malzeme"),
                           QStringLiteral("Reçete maliyeti: 4,00 ₺ (eksik maliyet var)"),
                           QStringLiteral("Kartta: 3,25 ₺"), ac};
    }
    void satirlar() {
        QFETCH(QString, liste);
        QFETCH(QString, agac);
        QFETCH(bool, receteYonet);
        QFETCH(QStringList, beklenen);
        Ortam o;
        // All replies are scripted before the card exists, so its first request already finds an
        // answer.
        o.sunucu.zarfYanitla("GET", kOzet, 200, true, {}, Json{{"yetki", {{"bom_manage", receteYonet}}}});
        const Json satirlar = Json::parse(liste.toStdString());
        o.sunucu.zarfYanitla("GET", kListe, 200, true, {},
                             Json{{"rows", satirlar}, {"total", satirlar.size()}});
        Json detay{{"bom", {{"id", 8}, {"urun_birim_maliyet", 3.25}}}};
        // An empty string is not valid JSON and parsing it would throw; the key is left out
        // instead.
        if (!agac.isEmpty())
            detay["agac"] = Json::parse(agac.toStdString());
        o.sunucu.zarfYanitla("GET", kRecete, 200, true, {}, detay);
        QWidget kutu;
        // Owned by kutu, which is declared after o and so goes first: the card is gone before the
        // session it was given.
        auto *kart = new UrunReceteKarti(o.oturum, kKart, &kutu);
        kutu.show();
        QTRY_VERIFY(kart->isVisible());
        QTRY_COMPARE(icerik(*kart), beklenen);
        const QList<AlinanIstek> l = o.sunucu.istekler("GET", kListe);
        QCOMPARE(l.first().sorguDegeri(QStringLiteral("kart_id")), QString::number(kKart));
        QCOMPARE(l.first().sorguDegeri(QStringLiteral("durum")), QStringLiteral("active"));
        // Two listed recipes still make one detail request, for the chosen one; an empty list
        // makes none.
        QCOMPARE(o.sunucu.istekSayisi("GET", kRecete), satirlar.empty() ? 0 : 1);
    }

    // A failure of either read leaves the card out of sight, and it is not tried again.
    void basarisizOkuma_data() {
        QTest::addColumn<bool>("listeBozuk");
        QTest::newRow("list") << true;
        QTest::newRow("detail") << false;
    }
    void basarisizOkuma() {
        QFETCH(bool, listeBozuk);
        Ortam o;
        o.sunucu.zarfYanitla("GET", kOzet, 200, true, {}, Json{{"yetki", Json::object()}});
        if (listeBozuk)
            o.sunucu.zarfYanitla("GET", kListe, 500, false, QStringLiteral("Bozuk"));
        else
            o.sunucu.zarfYanitla("GET", kListe, 200, true, {},
                                 Json{{"rows", Json::array({satir(8, kKart, "")})}});
        o.sunucu.zarfYanitla("GET", kRecete, 404, false, QStringLiteral("Yok"));
        QWidget kutu;
        auto *kart = new UrunReceteKarti(o.oturum, kKart, &kutu);
        kutu.show();
        // Waits for the failing read to be asked first; a card that has not asked anything yet is
        // hidden as well and would prove nothing.
        QTRY_COMPARE(o.sunucu.istekSayisi("GET", listeBozuk ? kListe : kRecete), 1);
        // Time for the failed reply to arrive, and for a wrong second try or a late show to happen
        // before the checks.
        QTest::qWait(300);
        QVERIFY(!kart->isVisible());
        QCOMPARE(o.sunucu.istekSayisi("GET", listeBozuk ? kListe : kRecete), 1);
    }
};

} // namespace tst_urun_recete_karti

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_urun_recete_karti::TstUrunReceteKarti)
#include "tst_urun_recete_karti.moc"
