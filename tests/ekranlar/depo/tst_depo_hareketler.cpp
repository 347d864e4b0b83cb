// The movement list screen against the scripted server: the route's query, the pager, the cells,
// the filter card and the search pause.
#include "app/ekranlar/depo/depo_hareketler_ekrani.h"
#include "app/ekranlar/depo/hareket_panelleri.h"
#include "app/ekranlar/depo/hareketler_denetleyici.h"
#include "app/ekranlar/ekran_tablosu.h"
#include "app/ekranlar/modul_kaydi.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_secici.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

namespace tarvix {
// Declared by hand, so the signature and the tarvix namespace must match the definition it links
// against. ListeOrtami::ekran calls it to fill the route table.
ModulKaydi depoKaydi();
}

using namespace tarvix;
using namespace tarvix::test;

namespace tst_depo_hareketler {

namespace {

// One path serves two requests: the handler in yanitla and the filter in sayfaIstekleri tell them
// apart by the "partial" query value alone. It includes the "/api/mobile" base that AuthOrtami
// gets.
const QString kListe = QStringLiteral("/api/mobile/depo/hareketler");

// An empty optional leaves its key out of the row instead of sending null, so the cell tests get a
// row in which the quantity before or after is missing.
Json hareketJson(const char *tip, std::optional<double> once, std::optional<double> sonra) {
    Json h{{"hareket_tipi", tip}, {"miktar", 2},
           {"birim", "Adet"},     {"created_at", "2026-03-05 14:07:00"},
           {"kart_ad", "Çay"},    {"depo_ad", "Merkez Depo"}};
    if (once)
        h["onceki_miktar"] = *once;
    if (sonra)
        h["sonraki_miktar"] = *sonra;
    return h;
}

// The member order matters: auth is built from sunucu.url(), so the server must be declared above
// it, and destruction runs in reverse. The tests declare the screen after this object, so the
// widget goes before the container it was given.
struct ListeOrtami {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(QStringLiteral("/api/mobile"))};

    // The list answers by "partial": the page, or the options with the write right.
    void yanitla(qint64 toplam, bool yazabilir = true, Json items = Json::array()) {
        // The captures are copies because the handler runs later, when requests arrive and the
        // arguments of yanitla are long gone.
        sunucu.isle("GET", kListe, [=](const AlinanIstek &istek) {
            if (istek.sorguDegeri(QStringLiteral("partial")) == u"1")
                return Yanit::zarf(200, true, QString(),
                                   Json{{"items", items},
                                        {"toplam", toplam},
                                        {"sayfa", istek.sorguDegeri(QStringLiteral("sayfa")).toInt()},
                                        {"adet", 50}});
            // The options answer holds one warehouse (id 3) and one source.
            // bilinmeyenTipTemizlenir relies on that id when it picks the selector's entry 1.
            return Yanit::zarf(
                200, true, QString(),
                Json{{"secenekler",
                      {{"depolar", Json::array({Json{{"id", 3}, {"ad", "İzmir Depo"}}})},
                       {"kaynaklar", Json::array({Json{{"deger", "manuel"}, {"etiket", "Elle"}}})}}},
                     {"yazabilir", yazabilir}});
        });
    }

    // Goes through the real route table, so a test also covers the registration of the path. An
    // unresolved route gives a null pointer; otherwise the widget has no parent and the caller
    // owns it.
    std::unique_ptr<QWidget> ekran(const QString &rota) {
        EkranTablosu t;
        depoKaydi().rotalar(t);
        const EkranKurucu kurucu = t.coz(RotaParcalari::ayristir(rota));
        return std::unique_ptr<QWidget>(kurucu ? kurucu.kur(auth.kapsayici, nullptr) : nullptr);
    }

    // Leaves out the options request to the same path, so the counts in the tests are page loads
    // alone.
    QList<AlinanIstek> sayfaIstekleri() const {
        QList<AlinanIstek> liste;
        for (const AlinanIstek &i : sunucu.istekler("GET", kListe))
            if (i.sorguDegeri(QStringLiteral("partial")) == u"1")
                liste.append(i);
        return liste;
    }
};

} // namespace

// Each test scripts the server with yanitla first and builds the screen afterwards, because the
// screen sends its requests without being shown. Answers come in through the event loop, hence the
// QTRY macros: a plain compare right after building the screen would run too early.
class TstDepoHareketler : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The route's query seeds the screen's; the page request carries the query's map.
    void rotadanIstek_data() {
        QTest::addColumn<QString>("rota");
        QTest::addColumn<QString>("istek");
        QTest::newRow("fire, depo, sayfa") << "/depo/hareketler?tip=fire&depo_id=3&sayfa=2"
                                           << "tip=fire&depo_id=3&sayfa=2&adet=50&partial=1";
        QTest::newRow("tarih ve sayfa") << "/depo/hareketler?tip=giris&tarih1=2024-01-01&sayfa=2"
                                        << "tip=giris&tarih1=2024-01-01&sayfa=2&adet=50&partial=1";
        // A warehouse id that is no number is dropped, and the route's adet=10 does not reach the
        // request: page 1 with 50 rows is asked for.
        QTest::newRow("varsayılan") << "/depo/hareketler?depo_id=x&adet=10"
                                    << "sayfa=1&adet=50&partial=1";
    }
    void rotadanIstek() {
        QFETCH(QString, rota);
        ListeOrtami o;
        o.yanitla(0);
        auto ekran = o.ekran(rota);
        auto *e = qobject_cast<DepoHareketlerEkrani *>(ekran.get());
        QVERIFY(e);
        QTRY_COMPARE(o.sayfaIstekleri().size(), 1);
        // Compares the whole query as one text, so the order of the parameters counts as well as
        // their values.
        QTEST(o.sayfaIstekleri().first().sorgu.toString(), "istek");
        QTRY_VERIFY(e->denetleyici().secenekler());
        // The total is exactly two, one page and one options request. A screen that loaded twice
        // on opening would fail here.
        QCOMPARE(o.sunucu.istekler("GET", kListe).size(), 2);
    }

    void sayfalamaVeHucreler() {
        ListeOrtami o;
        Json items = Json::array();
        // This row has a quantity before but none after. The cell fills the missing side with 0
        // and reads "10 → 0"; it does not work out 8 from the quantity 2. With both sides missing,
        // as in the rows below, it shows a dash.
        items.push_back(hareketJson("cikis", 10, std::nullopt));
        // Starts at 1 because the row above is already in, which makes 50 rows, a full page. With
        // a total of 51 the pager must show two pages.
        for (int i = 1; i < 50; ++i)
            items.push_back(hareketJson("giris", std::nullopt, std::nullopt));
        o.yanitla(51, true, items);
        auto ekran = o.ekran(QStringLiteral("/depo/hareketler"));
        auto *e = qobject_cast<DepoHareketlerEkrani *>(ekran.get());
        QTRY_VERIFY(e->denetleyici().sonListe());
        QCOMPARE(e->tablo()->sayfaMetni(), QStringLiteral("Sayfa 1 / 2"));
        // The pager gives a null pointer for a direction that does not exist, so a caller must
        // test the button before using it.
        QVERIFY(!e->tablo()->onceki());
        QVERIFY(e->tablo()->sonraki());
        QCOMPARE(onceSonraMetni(e->denetleyici().sonListe()->items.at(0)), QStringLiteral("10 → 0"));
        QCOMPARE(onceSonraMetni(e->denetleyici().sonListe()->items.at(1)), QStringLiteral("—"));
        QTest::mouseClick(e->tablo()->sonraki(), Qt::LeftButton);
        QTRY_COMPARE(o.sayfaIstekleri().size(), 2);
        QCOMPARE(o.sayfaIstekleri().last().sorguDegeri(QStringLiteral("sayfa")), QStringLiteral("2"));
        // The request is counted before its answer has been handled, so the test waits for the new
        // page text and looks at the buttons after that.
        QTRY_COMPARE(e->tablo()->sayfaMetni(), QStringLiteral("Sayfa 2 / 2"));
        QVERIFY(e->tablo()->onceki() && !e->tablo()->sonraki());
    }

    void depoHucresi() {
        DepoHareketi transfer;
        transfer.hareketTipi = QStringLiteral("transfer");
        // The test slot has the same name as the free function and hides it, so the tarvix::
        // prefix is needed. A transfer with neither warehouse shows a question mark for each end;
        // simplified() folds the white space between them.
        QCOMPARE(tarvix::depoHucresi(transfer).metinHali().simplified(), QStringLiteral("? ?"));
        DepoHareketi giris;
        giris.hedefDepoAd = QStringLiteral("Ankara Şube");
        // No movement type is set here: with a target warehouse alone the cell is the bare name.
        QCOMPARE(tarvix::depoHucresi(giris).metinHali(), QStringLiteral("Ankara Şube"));
        QCOMPARE(TarihAlani::yaz(QDate(2025, 3, 5)), QStringLiteral("2025-03-05"));
        QCOMPARE(TarihAlani::goster(QStringLiteral("2025-03-05")), QStringLiteral("05.03.2025"));
        // A text that is no full date is shown as it came instead of being blanked.
        QCOMPARE(TarihAlani::goster(QStringLiteral("2025-03")), QStringLiteral("2025-03"));
    }

    // An unknown type stays a filter: the selector shows "all", "Temizle" shows and clears it.
    void bilinmeyenTipTemizlenir() {
        ListeOrtami o;
        o.yanitla(0);
        auto ekran = o.ekran(QStringLiteral("/depo/hareketler?tip=bilinmez"));
        auto *e = qobject_cast<DepoHareketlerEkrani *>(ekran.get());
        // isVisible() is false for a child of a hidden window, so without show() the button check
        // below could not pass.
        e->show();
        QTRY_VERIFY(e->denetleyici().secenekler());
        // An empty text inside the optional is the "all" entry, which is not the same as an
        // optional without a value.
        QCOMPARE(e->filtreler()->tip()->gosterilen(), std::optional<QString>(QString()));
        QVERIFY(e->filtreler()->temizleDugmesi()->isVisible());
        QCOMPARE(e->filtreler()->sayim()->text(), QStringLiteral("0 kayıt"));
        QTest::mouseClick(e->filtreler()->temizleDugmesi(), Qt::LeftButton);
        // Compared straight after the click with no wait: clearing must change the query at once,
        // not when the next answer arrives.
        QCOMPARE(e->denetleyici().sorgu(), HareketSorgusu());
        QVERIFY(!e->filtreler()->temizleDugmesi()->isVisible());
        // A filter choice goes back to page 1.
        e->denetleyici().filtrele(e->denetleyici().sorgu().kopya({.sayfa = 3}));
        // Setting the index moves the selector, and the activated call then sends the signal for a
        // user's choice. Entry 1 is the scripted warehouse with id 3.
        e->filtreler()->depo()->setCurrentIndex(1);
        e->filtreler()->depo()->activated(1);
        QCOMPARE(e->denetleyici().sorgu().depoId, 3);
        QCOMPARE(e->denetleyici().sorgu().sayfa, 1);
    }

    void aramaBeklemesi() {
        ListeOrtami o;
        o.yanitla(0);
        auto ekran = o.ekran(QStringLiteral("/depo/hareketler"));
        auto *e = qobject_cast<DepoHareketlerEkrani *>(ekran.get());
        e->show();
        QTRY_COMPARE(o.sayfaIstekleri().size(), 1);
        // Typing a letter and deleting it brings the text back to what the query already has, so
        // the pending search must be dropped, not sent again.
        QTest::keyClicks(e->arama()->alan(), QStringLiteral("x"));
        QTest::keyClick(e->arama()->alan(), Qt::Key_Backspace);
        QVERIFY(!e->denetleyici().aramaBekliyor());
        // Gives a search that was wrongly left pending time to go out. The wait has to stay longer
        // than the search pause, or the count below proves nothing.
        QTest::qWait(400);
        QCOMPARE(o.sayfaIstekleri().size(), 1);
        // Five key presses lead to one request, and the spaces around the word are trimmed before
        // it is sent.
        QTest::keyClicks(e->arama()->alan(), QStringLiteral(" cay "));
        QTRY_COMPARE(o.sayfaIstekleri().size(), 2);
        QCOMPARE(o.sayfaIstekleri().last().sorguDegeri(QStringLiteral("q")), QStringLiteral("cay"));
    }

    void yazmaYetkisi_data() {
        QTest::addColumn<bool>("yazabilir");
        QTest::newRow("yazabilir") << true;
        QTest::newRow("salt okur") << false;
    }
    void yazmaYetkisi() {
        QFETCH(bool, yazabilir);
        ListeOrtami o;
        o.yanitla(0, yazabilir);
        auto ekran = o.ekran(QStringLiteral("/depo/hareketler"));
        auto *e = qobject_cast<DepoHareketlerEkrani *>(ekran.get());
        // The write right comes with the options answer, so the button can be judged only after
        // that. Without the right it is not created at all, rather than disabled.
        QTRY_VERIFY(e->denetleyici().secenekler());
        QCOMPARE(e->yeniHareket() != nullptr, yazabilir);
    }

    // F5 reloads the list wherever the window's focus is, here in the search field.
    void f5PenceredeYeniler() {
        ListeOrtami o;
        o.yanitla(1, true, Json::array({hareketJson("giris", 1, 3)}));
        auto ekran = o.ekran(QStringLiteral("/depo/hareketler"));
        auto *e = qobject_cast<DepoHareketlerEkrani *>(ekran.get());
        e->show();
        // A key shortcut is matched against the active window, so the test must wait for
        // activation and not just for the window to be exposed.
        QVERIFY(QTest::qWaitForWindowActive(e));
        // Waiting until loading has ended keeps the count taken next stable; otherwise the first
        // load could be mistaken for the reload.
        QTRY_VERIFY(e->denetleyici().sonListe() && !e->denetleyici().yukleniyor());
        const qsizetype once = o.sayfaIstekleri().size();
        // The key goes to the line edit inside the search box, the widget that really holds the
        // focus and could take the key for itself.
        QLineEdit *arama = e->findChild<DpxGirdi *>(QStringLiteral("hareketArama"))->findChild<QLineEdit *>();
        QVERIFY(arama);
        arama->setFocus();
        QTest::keyClick(arama, Qt::Key_F5);
        QTRY_COMPARE(o.sayfaIstekleri().size(), once + 1);
    }

    // Beside the barcode station a 1400 px window leaves the list about 830 px: the filter row
    // gives up width there instead of pushing the whole page sideways.
    void darSayfaYanaKaymaz() {
        ListeOrtami o;
        o.yanitla(1, true, Json::array({hareketJson("giris", 1, 3)}));
        auto ekran = o.ekran(QStringLiteral("/depo/hareketler"));
        auto *e = qobject_cast<DepoHareketlerEkrani *>(ekran.get());
        // Sized before it is shown, so the first layout already has to fit the narrow width.
        e->resize(830, 700);
        e->show();
        QVERIFY(QTest::qWaitForWindowExposed(e));
        QTRY_VERIFY(e->denetleyici().sonListe());
        // Layout changes caused by the new rows are posted as events; they must run before the
        // scroll bar's state means anything.
        QApplication::processEvents();
        auto *sayfa = e->findChild<QScrollArea *>();
        QVERIFY(sayfa);
        QVERIFY2(!sayfa->horizontalScrollBar()->isVisible(),
                 qPrintable(QStringLiteral("sayfa %1 px, görünen %2 px")
                                .arg(sayfa->widget()->minimumSizeHint().width())
                                .arg(sayfa->viewport()->width())));
    }
};

} // namespace tst_depo_hareketler

#include "tests/destek/test_kaydi.h"
// The widget variant of the macro, since the tests build real screens. The .moc include has to
// follow because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(tst_depo_hareketler::TstDepoHareketler)
#include "tst_depo_hareketler.moc"
