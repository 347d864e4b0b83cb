// The line grid offscreen over the controller and the scripted server: typed edits committed with
// Enter and Tab and what was sent, the key map's walks, clearing, cancelling, the check box and the
// second click, the draft row's new line, reordering by the handle, the read-only grid.
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "app/ekranlar/teklif/editor/tkl_editor_denetcisi.h"
#include "app/ekranlar/teklif/izgara/teklif_kalem_izgarasi.h"
#include "app/ekranlar/teklif/izgara/tkl_hucre_notu.h"
#include "app/ekranlar/teklif/teklif_istemci.h"
#include "app/ekranlar/teklif/tkl_anahtar_defteri.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_teklif_izgara_ekrani {

namespace {

const QString kApi = QStringLiteral("/api/mobile");

Json belgeYaniti(bool kilit = false) {
    return Json::parse(R"({"success":true,"data":{"belge":{"id":5,"teklif_no":"T-5"},"kalemler":[
        {"id":11,"sira":1,"kalem_tipi":"urun","urun_adi":"Vida","miktar":2,"fiyat":10,"para_birimi":"EUR",
         "kdv_orani":20,"alis_fiyati":4,"hesap":{"net":20,"toplam":24}},
        {"id":12,"sira":2,"kalem_tipi":"baslik","urun_adi":"Bölüm"},
        {"id":13,"sira":3,"kalem_tipi":"hizmet","urun_adi":"Bakım","miktar":1,"fiyat":100,"periyot":"aylik",
         "periyot_adet":3,"para_birimi":"EUR","hesap":{"net":300,"toplam":360}}],
        "hesap":{"para":{"EUR":{"toplam":384}}}}})")
        .patch(Json::parse(kilit ? R"([{"op":"add","path":"/data/belge/kilit","value":true}])" : "[]"));
}

// A quote of one text line that stores its text as given (the name the same, as the editor saves it).
Json metinBelgesi(const QString &metin) {
    Json j = Json::parse(R"({"success":true,"data":{"belge":{"id":5,"teklif_no":"T-5"},"kalemler":[
        {"id":21,"sira":1,"kalem_tipi":"metin"}],"hesap":{"para":{}}}})");
    j["data"]["kalemler"][0]["serbest_metin"] = metin.toStdString();
    j["data"]["kalemler"][0]["urun_adi"] = metin.toStdString();
    return j;
}

struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(kApi)};
    YetkiReddi &ret = auth.kapsayici.koy(std::make_unique<YetkiReddi>());
    TeklifIstemci istemci{auth.kapsayici};
    TklAnahtarDefteri defter{&tklAnahtarUret};
    TklDenetciSahibi denetci;
    std::unique_ptr<TeklifKalemIzgarasi> izgara;

    explicit Ortam(bool kilit = false, bool saltOkunur = false, const Json &belge = nullptr) {
        sunucu.jsonYanitla("GET", kApi + QStringLiteral("/teklif/belgeler/5"), 200,
                           belge.is_null() ? belgeYaniti(kilit) : belge);
        sunucu.isle("POST", kApi + QStringLiteral("/teklif/kalemler/*"), [](const AlinanIstek &) {
            return Yanit::json(200, Json::parse(R"({"success":true,"data":{"hesap":{"para":{}}}})"));
        });
        denetci.reset(new TeklifEditorDenetcisi(&defter, 5, istemci));
        bekle(denetci->yukle());
        izgara = std::make_unique<TeklifKalemIzgarasi>(denetci.get(), saltOkunur);
        izgara->resize(1200, 400);
        izgara->show();
        QVERIFY(QTest::qWaitForWindowExposed(izgara.get()));
    }
    ~Ortam() { izgara.reset(); }

    QStringList yazmalar() const {
        QStringList l;
        for (const AlinanIstek &i : sunucu.istekler())
            if (i.yontem == "POST")
                l << i.yol.mid(kApi.size()) + QLatin1Char(' ') + QString::fromStdString(i.json().dump());
        return l;
    }
    void tus(int t, const QString &metin = {}, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QWidget *hedef = izgara->duzenleniyor() ? static_cast<QWidget *>(izgara->girdi()) : izgara.get();
        QTest::keyClick(hedef, Qt::Key(t), m);
        Q_UNUSED(metin);
    }
    // Each key to where it goes: the first opens the cell, the rest go into its editor.
    void yaz(const QString &metin) {
        for (const QChar c : metin) {
            QWidget *hedef = izgara->duzenleniyor() ? static_cast<QWidget *>(izgara->girdi()) : izgara.get();
            QTest::keyClicks(hedef, QString(c));
        }
    }
    bool yazildi(int adet) {
        return kosulBekle([&] { return denetci->bekleyenYazma() == 0 && yazmalar().size() == adet; }, 3000);
    }
};

} // namespace

} // namespace tst_teklif_izgara_ekrani

Q_DECLARE_METATYPE(tarvix::TklSutun)

namespace tst_teklif_izgara_ekrani {

class TstTeklifIzgaraEkrani : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A text line whose text the server stores as HTML is drawn as the words it carries: the same
    // pixels as a line holding those words alone, never the tags; its name cell copies them too,
    // while the cell's editor opens on the stored text, so an untouched edit sends nothing.
    void metinSatiriEtiketsizCizilir() {
        const QString html = QStringLiteral("<p>Fiyatlara <b>montaj</b> dahil</p>");
        Ortam etiketli(false, false, metinBelgesi(html));
        Ortam duz(false, false, metinBelgesi(QStringLiteral("Fiyatlara montaj dahil")));
        Ortam ham(false, false,
                  metinBelgesi(QStringLiteral("<p>Fiyatlara montaj dahil</p>").toHtmlEscaped()));
        const QRect ad = etiketli.izgara->hucreAlani(0, TklSutun::ad);
        const auto ciz = [&ad](Ortam &o) {
            return o.izgara->viewport()->grab(ad).toImage();
        };
        QCOMPARE(ciz(etiketli), ciz(duz));
        // The escaped tags are text: drawn as characters, so they differ.
        QVERIFY(ciz(ham) != ciz(duz));

        etiketli.izgara->_sec(0, TklSutun::ad);
        etiketli.tus(Qt::Key_C, {}, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Fiyatlara montaj dahil"));
        etiketli.tus(Qt::Key_F2);
        QVERIFY(etiketli.izgara->duzenleniyor());
        QCOMPARE(etiketli.izgara->girdi()->text(), html);
        etiketli.tus(Qt::Key_Return);
        QVERIFY(!etiketli.izgara->duzenleniyor());
        QTest::qWait(50);
        QCOMPARE(etiketli.yazmalar(), QStringList());
    }

    // Typing on a cell opens it with that character; Enter sends the value and steps down (to the
    // name of a heading line, which has no quantity); a refused value keeps the editor open.
    void yazipEnter() {
        Ortam o;
        o.izgara->_sec(0, TklSutun::miktar);
        o.yaz(QStringLiteral("5"));
        QVERIFY(o.izgara->duzenleniyor());
        QCOMPARE(o.izgara->girdi()->text(), QStringLiteral("5"));
        QCOMPARE(o.izgara->girdi()->cursorPosition(), 1);
        o.tus(Qt::Key_Return);
        QVERIFY(!o.izgara->duzenleniyor());
        QCOMPARE(o.izgara->seciliKalemId(), std::optional<qint64>(12));
        QCOMPARE(o.izgara->seciliSutun(), TklSutun::ad);
        QVERIFY(o.yazildi(1));
        QCOMPARE(o.yazmalar(), QStringList{QStringLiteral("/teklif/kalemler/11 {\"miktar\":5.0}")});
        // F2 opens with the whole value selected; a negative price stays open with its message.
        o.izgara->_sec(0, TklSutun::fiyat);
        o.tus(Qt::Key_F2);
        QCOMPARE(o.izgara->girdi()->text(), QStringLiteral("10"));
        QCOMPARE(o.izgara->girdi()->selectedText(), QStringLiteral("10"));
        o.yaz(QStringLiteral("-3"));
        o.tus(Qt::Key_Return);
        QVERIFY(o.izgara->duzenleniyor());
        QCOMPARE(o.izgara->uyari(), QStringLiteral("“-3” kabul edilmez: fiyat eksi olamaz."));
        // Escape: nothing sent, the message gone.
        o.tus(Qt::Key_Escape);
        QVERIFY(!o.izgara->duzenleniyor());
        QVERIFY(o.izgara->uyari().isEmpty());
        QCOMPARE(o.yazmalar().size(), 1);
    }

    // Losing the focus commits; an invalid value is then dropped with its message.
    void odakKaybi() {
        Ortam o;
        QLineEdit baska;
        baska.show();
        o.izgara->_sec(0, TklSutun::kdv);
        o.yaz(QStringLiteral("101"));
        baska.setFocus();
        QVERIFY(kosulBekle([&] { return !o.izgara->duzenleniyor(); }, 1000));
        QCOMPARE(
            o.izgara->uyari(),
            QStringLiteral("“101” kabul edilmez: KDV %0 ile %100 arasında olmalı. Değişiklik geri alındı."));
        QVERIFY(o.yazmalar().isEmpty());
    }

    // The grid's keys as a table: (start cell, key) → the cell selected after it.
    void tuslar_data() {
        QTest::addColumn<int>("satir");
        QTest::addColumn<TklSutun>("sutun");
        QTest::addColumn<int>("tus");
        QTest::addColumn<int>("sonSatir"); // -1: nothing selected; 3: the draft row
        QTest::addColumn<TklSutun>("sonSutun");
        QTest::newRow("sağ maliyet") << 0 << TklSutun::maliyet << int(Qt::Key_Right) << 0
                                     << TklSutun::maliyet;
        QTest::newRow("sol tip") << 0 << TklSutun::tip << int(Qt::Key_Left) << 0 << TklSutun::tip;
        QTest::newRow("sağ") << 0 << TklSutun::kod << int(Qt::Key_Right) << 0 << TklSutun::miktar;
        QTest::newRow("yukarı ilk") << 0 << TklSutun::ad << int(Qt::Key_Up) << 0 << TklSutun::ad;
        QTest::newRow("aşağı son") << 2 << TklSutun::fiyat << int(Qt::Key_Down) << 3 << TklSutun::ad;
        QTest::newRow("aşağı taslak") << 3 << TklSutun::ad << int(Qt::Key_Down) << 3 << TklSutun::ad;
        QTest::newRow("tab maliyet") << 0 << TklSutun::maliyet << int(Qt::Key_Tab) << 1 << TklSutun::tip;
        QTest::newRow("tab başlık adı") << 1 << TklSutun::ad << int(Qt::Key_Tab) << 2 << TklSutun::tip;
        QTest::newRow("tab son hücre") << 2 << TklSutun::maliyet << int(Qt::Key_Tab) << 3 << TklSutun::ad;
        QTest::newRow("shift tab ilk") << 0 << TklSutun::tip << int(Qt::Key_Backtab) << 0 << TklSutun::tip;
        QTest::newRow("shift tab taslak tip")
            << 3 << TklSutun::tip << int(Qt::Key_Backtab) << 2 << TklSutun::maliyet;
        QTest::newRow("escape") << 1 << TklSutun::ad << int(Qt::Key_Escape) << -1 << TklSutun::ad;
    }
    void tuslar() {
        QFETCH(int, satir);
        QFETCH(TklSutun, sutun);
        QFETCH(int, tus);
        QFETCH(int, sonSatir);
        QFETCH(TklSutun, sonSutun);
        Ortam o;
        o.izgara->_sec(satir, sutun);
        o.tus(tus);
        QCOMPARE(o.izgara->_satir(), sonSatir);
        QCOMPARE(o.izgara->seciliSutun(), sonSutun);
        QVERIFY(!o.izgara->duzenleniyor());
    }

    // Delete clears a price (to 0) and not a quantity; the check box toggles; the draft row takes
    // a new line by its name in the most used currency.
    void temizleVeOnay() {
        Ortam o;
        o.izgara->_sec(0, TklSutun::fiyat);
        o.tus(Qt::Key_Delete);
        o.izgara->_sec(0, TklSutun::miktar);
        o.tus(Qt::Key_Delete);
        o.izgara->_sec(0, TklSutun::opsiyonel);
        o.tus(Qt::Key_Space);
        QVERIFY(o.yazildi(2));
        QCOMPARE(o.yazmalar(), (QStringList{QStringLiteral("/teklif/kalemler/11 {\"fiyat\":0.0}"),
                                            QStringLiteral("/teklif/kalemler/11 {\"opsiyonel\":true}")}));
        o.sunucu.jsonYanitla("POST", kApi + QStringLiteral("/teklif/belgeler/5/kalemler"), 200,
                             Json::parse(R"({"success":true,"data":{"kalem":{"id":14,"urun_adi":"Somun"},
                                         "hesap":{"para":{}}}})"));
        o.izgara->_sec(3, TklSutun::ad);
        o.yaz(QStringLiteral("Somun"));
        o.tus(Qt::Key_Return);
        QVERIFY(o.yazildi(3));
        const Json g =
            o.sunucu.istekler("POST", kApi + QStringLiteral("/teklif/belgeler/5/kalemler")).last().json();
        QCOMPARE(g.value("urun_adi", ""), "Somun");
        QCOMPARE(g.value("para_birimi", ""), "EUR");
        QCOMPARE(g.value("kdv_orani", 0.0), 20.0);
        QVERIFY(
            kosulBekle([&] { return o.izgara->_kalemler().size() == 4 && o.izgara->_taslakSecili(); }, 1000));
    }

    // The choice menu under the cell: a type change of a recurring service also resets its period.
    void secimMenusu() {
        Ortam o;
        o.izgara->_sec(2, TklSutun::tip);
        QMenu *m = o.izgara->_secimMenusu(QStringLiteral("hizmet"));
        QVERIFY(m);
        QCOMPARE(m->actions().size(), 4);
        m->actions()[0]->trigger();
        QVERIFY(o.yazildi(1));
        QCOMPARE(
            o.yazmalar().first(),
            QStringLiteral(
                R"(/teklif/kalemler/13 {"kalem_tipi":"urun","periyot":"tek_seferlik","periyot_adet":1})"));
    }

    // A click selects, a second one within 400 ms opens; later it only selects.
    void ikinciTiklama() {
        Ortam o;
        const QPoint p = o.izgara->hucreAlani(0, TklSutun::ad).center();
        QTest::mouseClick(o.izgara->viewport(), Qt::LeftButton, {}, p);
        QCOMPARE(o.izgara->seciliSutun(), TklSutun::ad);
        QVERIFY(!o.izgara->duzenleniyor());
        QTest::qWait(450);
        QTest::mouseClick(o.izgara->viewport(), Qt::LeftButton, {}, p);
        QVERIFY(!o.izgara->duzenleniyor());
        QTest::mouseClick(o.izgara->viewport(), Qt::LeftButton, {}, p, 100);
        QVERIFY(o.izgara->duzenleniyor());
        QCOMPARE(o.izgara->girdi()->text(), QStringLiteral("Vida"));
    }

    // A refused value keeps its cell open, sends nothing and says why where the user types: a
    // note at the cell, quoting the text, besides the line under the grid; Escape takes both away.
    void reddinNedeni_data() {
        QTest::addColumn<TklSutun>("sutun");
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("neden");
        QTest::newRow("iskonto 150") << TklSutun::iskonto << "150"
                                     << "“150” kabul edilmez: iskonto %0 ile %100 arasında olmalı.";
        QTest::newRow("fiyat 2.0004850")
            << TklSutun::fiyat << "2.0004850"
            << "“2.0004850” kabul edilmez: virgülden sonra en çok 4 rakam yazılabilir.";
        QTest::newRow("miktar iki virgül")
            << TklSutun::miktar << "1,234,56"
            << "“1,234,56” okunamadı: ondalık virgülü bir kez yazılır (ör. 1.250,50).";
    }
    void reddinNedeni() {
        QFETCH(TklSutun, sutun);
        QFETCH(QString, metin);
        QFETCH(QString, neden);
        Ortam o;
        o.izgara->_sec(0, sutun);
        o.yaz(metin);
        o.tus(Qt::Key_Return);
        QVERIFY(o.izgara->duzenleniyor());
        QCOMPARE(o.izgara->uyari(), neden);
        const TklHucreNotu *not_ = o.izgara->hucreNotu();
        QVERIFY(not_->isVisible());
        QCOMPARE(not_->metin(), neden);
        // In sight, right under the open cell and clear of its editor.
        const QRect hucre = o.izgara->hucreAlani(0, sutun);
        QVERIFY(o.izgara->viewport()->rect().contains(not_->geometry()));
        QCOMPARE(not_->geometry().top(), hucre.bottom() + 1);
        QVERIFY(!not_->geometry().intersects(o.izgara->girdi()->geometry()));
        QTest::qWait(50);
        QVERIFY(o.yazmalar().isEmpty());
        o.tus(Qt::Key_Escape);
        QVERIFY(!not_->isVisible());
        QVERIFY(o.izgara->uyari().isEmpty());
    }

    // Typing over a selected price cell replaces its value however the cell was reached: selected
    // and typed on, opened by two clicks, opened by a double click (whose second event must not
    // close the editor it just opened).
    void ustuneYazmak_data() {
        QTest::addColumn<int>("acilis"); // 0: selected only, 1: two clicks, 2: a double click
        QTest::newRow("seçili hücre") << 0;
        QTest::newRow("iki tıklama") << 1;
        QTest::newRow("çift tıklama") << 2;
    }
    void ustuneYazmak() {
        QFETCH(int, acilis);
        Ortam o;
        QWindow *pencere = o.izgara->windowHandle();
        const QPoint p =
            o.izgara->viewport()->mapTo(o.izgara.get(), o.izgara->hucreAlani(0, TklSutun::fiyat).center());
        QTest::mouseClick(pencere, Qt::LeftButton, {}, p);
        QCOMPARE(o.izgara->seciliSutun(), TklSutun::fiyat);
        if (acilis == 1) {
            QTest::mouseClick(pencere, Qt::LeftButton, {}, p, 100);
        } else if (acilis == 2) {
            // As the window system delivers one: the second press, then the double click itself
            // to the widget that took the press.
            QWidget *v = o.izgara->viewport();
            const QPoint pv = o.izgara->hucreAlani(0, TklSutun::fiyat).center();
            QTest::mousePress(v, Qt::LeftButton, {}, pv, 100);
            QMouseEvent cift(QEvent::MouseButtonDblClick, QPointF(pv), QPointF(v->mapToGlobal(pv)),
                             Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(v, &cift);
            QTest::mouseRelease(v, Qt::LeftButton, {}, pv);
        }
        QCOMPARE(o.izgara->duzenleniyor(), acilis != 0);
        if (acilis != 0)
            QCOMPARE(o.izgara->girdi()->selectedText(), QStringLiteral("10"));
        // Keys as the window delivers them, to whatever has the focus.
        QTest::keyClick(pencere, '7');
        QTest::keyClick(pencere, '5');
        QCOMPARE(o.izgara->girdi()->text(), QStringLiteral("75"));
        QTest::keyClick(pencere, Qt::Key_Return);
        QVERIFY(o.yazildi(1));
        QCOMPARE(o.yazmalar(), QStringList{QStringLiteral("/teklif/kalemler/11 {\"fiyat\":75.0}")});
    }

    // Dragging the handle of the first line below the last moves it there.
    void surukle() {
        Ortam o;
        o.sunucu.jsonYanitla("POST", kApi + QStringLiteral("/teklif/belgeler/5/kalemler/sirala"), 200,
                             Json::parse(R"({"success":true,"data":{"hesap":{"para":{}}}})"));
        QWidget *v = o.izgara->viewport();
        QTest::mousePress(v, Qt::LeftButton, {}, o.izgara->hucreAlani(0, TklSutun::tasi).center());
        QMouseEvent hareket(QEvent::MouseMove, QPointF(o.izgara->hucreAlani(2, TklSutun::tasi).center()),
                            v->mapToGlobal(QPointF(o.izgara->hucreAlani(2, TklSutun::tasi).center())),
                            Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(v, &hareket);
        QTest::mouseRelease(v, Qt::LeftButton, {}, o.izgara->hucreAlani(2, TklSutun::tasi).center());
        QCOMPARE(tklKalemIdleri(o.izgara->_kalemler()), (QList<qint64>{12, 13, 11}));
        QVERIFY(o.yazildi(1));
        QCOMPARE(o.yazmalar().first(),
                 QStringLiteral(R"(/teklif/belgeler/5/kalemler/sirala {"sira":[12,13,11]})"));
    }

    // Read-only (locked, or given so): selection still moves, nothing opens, nothing is sent, the
    // row past the last selects the last line.
    void saltOkunur_data() {
        QTest::addColumn<bool>("kilit");
        QTest::addColumn<bool>("saltOkunur");
        QTest::newRow("kilitli") << true << false;
        QTest::newRow("salt okunur") << false << true;
    }
    void saltOkunur() {
        QFETCH(bool, kilit);
        QFETCH(bool, saltOkunur);
        Ortam o(kilit, saltOkunur);
        QVERIFY(o.izgara->_kilitli());
        o.izgara->_sec(3, TklSutun::ad);
        QCOMPARE(o.izgara->seciliKalemId(), std::optional<qint64>(13));
        o.izgara->_sec(0, TklSutun::fiyat);
        o.tus(Qt::Key_Return);
        o.yaz(QStringLiteral("5"));
        o.tus(Qt::Key_Delete);
        QVERIFY(!o.izgara->duzenleniyor());
        o.tus(Qt::Key_Right);
        QCOMPARE(o.izgara->seciliSutun(), TklSutun::para);
        QTest::qWait(50);
        QVERIFY(o.yazmalar().isEmpty());
        QVERIFY(!o.izgara->_duzenlenebilir(0, TklSutun::ad));
    }

    // The quote turning read-only under an open editor drops the edit with its message.
    void acikkenKilit() {
        Ortam o;
        o.izgara->_sec(0, TklSutun::ad);
        o.yaz(QStringLiteral("X"));
        QVERIFY(o.izgara->duzenleniyor());
        o.denetci->yazmaIzniAyarla(false);
        QVERIFY(!o.izgara->duzenleniyor());
        QCOMPARE(o.izgara->uyari(), QStringLiteral("Belge salt-okunur oldu; değişiklik uygulanmadı."));
    }

    // In the editor's page the grid sits between other fields: closing a cell with Enter (the draft
    // row's new line too) keeps the focus in the grid, so the page does not jump to another field.
    void enterSayfayiKaydirmaz() {
        Ortam o;
        QScrollArea sayfa;
        auto *icerik = new QWidget;
        auto *dizi = new QVBoxLayout(icerik);
        auto *ust = new QLineEdit;
        ust->setFixedHeight(600);
        auto *alt = new QLineEdit;
        alt->setFixedHeight(600);
        dizi->addWidget(ust);
        dizi->addWidget(o.izgara.get());
        dizi->addWidget(alt);
        sayfa.setWidget(icerik);
        sayfa.setWidgetResizable(true);
        // The grid belongs to the fixture: it leaves the page before the page goes.
        const auto geri = qScopeGuard([&o] { o.izgara->setParent(nullptr); });
        sayfa.resize(1200, 500);
        sayfa.show();
        QVERIFY(QTest::qWaitForWindowActive(&sayfa));
        sayfa.verticalScrollBar()->setValue(560);
        const int kaydirma = sayfa.verticalScrollBar()->value();
        for (const int satir : {0, 3}) {
            o.izgara->_sec(satir, satir == 0 ? TklSutun::miktar : TklSutun::ad);
            o.yaz(satir == 0 ? QStringLiteral("4") : QStringLiteral("Yeni"));
            QVERIFY(o.izgara->duzenleniyor());
            o.tus(Qt::Key_Return);
            QVERIFY(!o.izgara->duzenleniyor());
            QTest::qWait(20);
            QCOMPARE(sayfa.verticalScrollBar()->value(), kaydirma);
            QCOMPARE(QApplication::focusWidget(), o.izgara.get());
        }
        QVERIFY(o.yazildi(2));
    }

    // Both sizes draw (the gallery shows them): the grid keeps its height and scrolls sideways.
    void boyutlar() {
        Ortam o;
        for (const int w : {1100, 1400, 1800}) {
            o.izgara->resize(w, o.izgara->height());
            QTest::qWait(10);
            QVERIFY(!o.izgara->grab().isNull());
            QCOMPARE(o.izgara->height(), o.izgara->sizeHint().height());
        }
        QCOMPARE(o.izgara->gorunurSatirSayisi(), 3);
    }
};

} // namespace tst_teklif_izgara_ekrani

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_teklif_izgara_ekrani::TstTeklifIzgaraEkrani)
#include "tst_teklif_izgara_ekrani.moc"
