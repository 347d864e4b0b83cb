// The quote module's small screen pieces, offscreen: what the state card offers for a failure,
// the notice's tone, the icon button's colour, the tag's spacing and the menu entries; the text
// windows asking before a typed note goes.
#include "app/core/tema.h"
#include "app/ekranlar/teklif/teklif_hata.h"
#include "app/ekranlar/teklif/liste/tkl_metin_penceresi.h"
#include "app/ekranlar/teklif/tkl_parcalar.h"
#include "app/tarvix_shared/core/api/http_hatasi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QtTest>

#include <memory>
#include <optional>

using namespace tarvix;
using namespace tarvix::Tema::Palet;

namespace tst_teklif_parcalar {

namespace {

// The slot is shared, so the coroutine can still write to it if the test has already returned
// early. The outer optional says whether the window has finished, the inner one whether it handed
// back a text: an engaged outer with an empty inner means closed without a note. Callers drop the
// returned task, as a QCoro::Task starts at once and runs on by itself.
QCoro::Task<> yaz(QCoro::Task<std::optional<QString>> gorev,
                  std::shared_ptr<std::optional<std::optional<QString>>> sonuc) {
    *sonuc = co_await gorev;
}

// Returns the confirmation box that is open on the screen, or null when there is none, so tests
// can wait both for it to appear and for it to go.
QWidget *soru(const QWidget &ekran) {
    // A closed box can stay in the object tree until it is deleted, so finding one by name is not
    // enough: visibility decides.
    for (QWidget *w : ekran.findChildren<QWidget *>(QStringLiteral("dpxOnayKutusu")))
        if (w->isVisible())
            return w;
    return nullptr;
}

} // namespace

// Q_OBJECT in a .cpp file needs the .moc include at the end, after the class is complete.
class TstTeklifParcalar : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs durumKarti() once for each row added here; the names and types in QFETCH must
    // match these columns.
    void durumKarti_data() {
        QTest::addColumn<int>("durum"); // 0: a network failure
        QTest::addColumn<QByteArray>("govde");
        QTest::addColumn<bool>("yeniden");
        QTest::addColumn<bool>("web");
        QTest::addColumn<bool>("tekrarVar");
        QTest::addColumn<bool>("webVar");
        // yeniden and web say what the caller can offer, tekrarVar and webVar what the card may
        // show of it. Here both are offered, but a retry is dropped for a 403 and the web link
        // stays.
        QTest::newRow("403 yeniden web") << 403 << QByteArray("{}") << true << true << false << true;
        // The reverse of the 403: without a connection the retry stays and the web link goes,
        // although a path was given.
        QTest::newRow("ağ hatası") << 0 << QByteArray() << true << true << true << false;
        QTest::newRow("500 ikisi") << 500 << QByteArray("{}") << true << true << true << true;
        QTest::newRow("500 yolsuz") << 500 << QByteArray("{}") << true << false << true << false;
        QTest::newRow("404 html") << 404 << QByteArray("<html/>") << false << true << false << true;
    }
    void durumKarti() {
        QFETCH(int, durum);
        QFETCH(QByteArray, govde);
        QFETCH(bool, yeniden);
        QFETCH(bool, web);
        // Parsing with exceptions off marks a bad body as discarded instead of throwing. "<html/>"
        // ends up as a null Json that way, while "{}" is parsed and passed on. Status 0 skips the
        // parse and builds the network failure directly.
        const std::exception_ptr h =
            durum ? std::make_exception_ptr(TeklifHata::yanittan(
                        durum, Json::parse(govde.toStdString(), nullptr, false).is_discarded()
                                   ? Json()
                                   : Json::parse(govde.toStdString())))
                  : std::make_exception_ptr(TeklifHata(QStringLiteral("Sunucuya bağlanılamadı."),
                                                       std::nullopt, ApiErrorKind::network));
        // The static rule is asked first, without a widget, with the same two flags the card is
        // built from below.
        const TklDurumKarti::Eylemler e = TklDurumKarti::eylemler(h, yeniden, web);
        QTEST(e.tekrar, "tekrarVar");
        QTEST(e.web, "webVar");
        // No retry is expressed by an empty std::function and no web page by an empty path,
        // matching the false flags above.
        TklDurumKarti kart(h, yeniden ? std::function<void()>([] {}) : std::function<void()>(),
                           web ? QStringLiteral("/teklifler") : QString());
        if (durum == 404)
            QCOMPARE(kart.metin(), TeklifHata::kSunucudaYok);
        // A card without an exception is the loading state, not an error with no text.
        QVERIFY(TklDurumKarti(nullptr).yukleniyorMu());
    }

    void parcalar() {
        // When both flags are set the error tone wins; the second flag alone gives the information
        // tone, and a notice with neither is a warning.
        QCOMPARE(TklUyari::tonu(true, true), TklUyari::Ton::hata);
        QCOMPARE(TklUyari::tonu(false, true), TklUyari::Ton::bilgi);
        QCOMPARE(TklUyari({.mesaj = QStringLiteral("<b>x</b>")}).ton(), TklUyari::Ton::uyari);
        // The message holds markup on purpose: the label must show the tags as typed. Passing a
        // kapat callback is what puts the icon button on the notice.
        TklUyari u({.mesaj = QStringLiteral("<b>x</b>"), .hata = true, .kapat = [] {
                    }});
        QCOMPARE(u.findChild<QLabel *>()->textFormat(), Qt::PlainText);
        QVERIFY(u.findChild<TklSimgeDugme *>());
        // An empty callback disables the button, and the disabled grey then replaces the red that
        // was asked for. With a callback and no colour given, the icon is gri500.
        const TklSimgeDugme kapali(Ikon{0xf00d}, QStringLiteral("Sil"), {}, kirmizi600);
        QVERIFY(!kapali.isEnabled());
        QCOMPARE(kapali.simgeRengi().rgba(), gri300);
        QCOMPARE(TklSimgeDugme(Ikon{0xf00d}, QStringLiteral("Sil"), [] {}).simgeRengi().rgba(), gri500);
        const TklEtiket metinli(QStringLiteral("Kilitli"), gri100, gri700);
        // The cast relies on the tag using a horizontal layout. A tag with text alone has one item
        // and no gap reserved for an icon.
        QCOMPARE(static_cast<QHBoxLayout *>(metinli.layout())->spacing(), 0);
        QCOMPARE(metinli.layout()->count(), 1);
        // With an empty text no label is created at all, so the icon is the single item and the
        // meaning is left to the tooltip.
        const TklEtiket simgeli(QString(), gri100, gri700, Ikon{0xf023}, QStringLiteral("Gönderildi"));
        QCOMPARE(simgeli.layout()->count(), 1);
        QVERIFY(!simgeli.findChild<QLabel *>());
        QCOMPARE(simgeli.toolTip(), QStringLiteral("Gönderildi"));
        const TklDurumRozeti r(QStringLiteral("Onaylandı"), mavi600, true);
        QVERIFY(r.sizeHint().width() > 40);
        QMenu menu;
        // The heading is a menu action like the entries, but disabled, so it can't be chosen.
        QAction *baslik = tklMenuBasligi(&menu);
        QVERIFY(!baslik->isEnabled());
        QAction *a =
            tklMenuOgesi(&menu, QStringLiteral("sil"), Ikon{0xf1f8}, QStringLiteral("Sil"), false, true);
        QVERIFY(!a->isEnabled());
        // The entry carries its key as the action's data, so a handler can tell entries apart
        // without reading their visible text.
        QCOMPARE(a->data().toString(), QStringLiteral("sil"));
    }

    // A section card: the title with its subtitle on one plain line, the trailing element and the
    // body inside.
    void bolum() {
        // Both labels are created without a parent; the card adopts them, which isAncestorOf
        // proves, and so deletes them with itself.
        auto *son = new QLabel(QStringLiteral("Değiştir"));
        auto *govde = new QLabel(QStringLiteral("gövde"));
        TklBolum b({.simge = Ikon{0xf1ad},
                    .baslik = QStringLiteral("Künye"),
                    .altBaslik = QStringLiteral("<i>Şahin</i>"),
                    .son = son,
                    .govde = govde});
        QVERIFY(b.isAncestorOf(son) && b.isAncestorOf(govde));
        // Without this flag the loop would pass silently if no label had the expected text. Title
        // and subtitle are joined by two spaces, and the subtitle's tags must survive as plain
        // characters.
        bool bulundu = false;
        for (QLabel *l : b.findChildren<QLabel *>())
            if (l->text() == u"Künye  <i>Şahin</i>") {
                bulundu = true;
                QCOMPARE(l->textFormat(), Qt::PlainText);
            }
        QVERIFY(bulundu);
    }

    // The internal note's window: untouched, Esc closes with none; a typed note makes Esc ask,
    // "Vazgeç" on the question keeps it, and Ctrl+S hands back the trimmed text once.
    void notPenceresiSorar() {
        QWidget ekran;
        ekran.resize(1100, 700);
        ekran.show();
        ekran.activateWindow();
        // The window has to be active first, since the waits below check hasFocus() and that is
        // false in an inactive window.
        QVERIFY(QTest::qWaitForWindowActive(&ekran));
        auto sonuc = std::make_shared<std::optional<std::optional<QString>>>();
        yaz(tklNotPenceresi(&ekran, QStringLiteral("Eski"), QStringLiteral("İç not")), sonuc);
        QPlainTextEdit *alan = nullptr;
        // The lookup is repeated on each poll, because the text field appears only after the
        // window has been built.
        QTRY_VERIFY((alan = ekran.findChild<QPlainTextEdit *>(QStringLiteral("tkl-ic-not"))) &&
                    alan->hasFocus());
        QTest::keyClick(alan, Qt::Key_Escape);
        QTRY_VERIFY(sonuc->has_value());
        QVERIFY(!sonuc->value().has_value());
        QVERIFY(!soru(ekran));

        *sonuc = std::nullopt;
        yaz(tklNotPenceresi(&ekran, QStringLiteral("Eski"), QStringLiteral("İç not")), sonuc);
        // The field is looked up again, as the earlier pointer belonged to the first window.
        QTRY_VERIFY((alan = ekran.findChild<QPlainTextEdit *>(QStringLiteral("tkl-ic-not"))) &&
                    alan->hasFocus());
        // The cursor goes to the end first, so the typed text follows "Eski" and gives "Eski ek"
        // with two trailing spaces, which the result below must have lost.
        QTest::keyClick(alan, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(alan, QStringLiteral(" ek  "));
        QTest::keyClick(alan, Qt::Key_Escape);
        QTRY_VERIFY(soru(ekran));
        QTest::mouseClick(soru(ekran)->findChild<QWidget *>(QStringLiteral("vazgec")), Qt::LeftButton);
        QTRY_VERIFY(!soru(ekran));
        // The slot was emptied before this second window, so a still empty slot means the window
        // has not finished and alan can be typed into again.
        QVERIFY(!sonuc->has_value());
        QTest::keyClick(alan, Qt::Key_S, Qt::ControlModifier);
        QTRY_VERIFY(sonuc->has_value());
        QCOMPARE(sonuc->value(), std::optional<QString>(QStringLiteral("Eski ek")));
    }
};

} // namespace tst_teklif_parcalar

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_teklif_parcalar::TstTeklifParcalar)
#include "tst_teklif_parcalar.moc"
