/*
 * Runs the account page's statement, invoice and quote tabs in a real window against a demo
 * server, from the first load to clicks, dialogs and toasts. A test sets up an Ortam, places a tab
 * in its scroll area, waits for the first data and then inspects widgets by object name and cells
 * through the table's model. To imitate a change from elsewhere, it edits the server's records
 * directly and calls cariTazele, which makes open tabs read again. Answers arrive through the
 * event loop, so results of a read are awaited with QTRY macros, while filters over loaded rows
 * can be checked at once.
 */
#include "app/ekranlar/cari/cari_ekstre_sekmesi.h"
#include "app/ekranlar/cari/cari_fatura_odeme.h"
#include "app/ekranlar/cari/cari_fatura_sekmesi.h"
#include "app/ekranlar/cari/cari_hareket_penceresi.h"
#include "app/ekranlar/cari/cari_istemci.h"
#include "app/ekranlar/cari/cari_ortak.h"
#include "app/ekranlar/cari/cari_sekme_hucreleri.h"
#include "app/ekranlar/cari/cari_sekme_parcalari.h"
#include "app/ekranlar/cari/cari_teklif_sekmesi.h"
#include "app/ekranlar/cari/cari_yetki.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_tablo.h"
#include "app/kit/toast_yuvasi.h"
#include "demo_sunucu/demo_sunucu.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QSignalSpy>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_cari_sekmeler {

namespace {

// The tabs in a shown window over the stand-in server, signed in as its demo user.
struct Ortam : DemoOturumu {
    // Members of this struct are destroyed before its base, so the tabs inside the scroll area go
    // while the session they were built on still exists.
    QScrollArea ekran;
    QStringList acilan;

    // Must succeed before anything else here is used. It returns false when the sign-in fails or
    // the window does not appear, which is why tests wrap it in QVERIFY.
    bool kur(qint64 kullanici = 1) {
        if (!DemoOturumu::kur(kullanici))
            return false;
        ekran.setWidgetResizable(true);
        ekran.resize(1200, 900);
        ekran.show();
        // Far longer than the 5000 ms waits of the tests, so that a toast is still in the list
        // when its text is read.
        ToastYuvasi::ornek().sureleriAyarla(60000, 60000);
        return QTest::qWaitForWindowExposed(&ekran);
    }
    // Waits for the answer and hands back a plain value, as the tab constructors take a finished
    // detail. It dereferences the session, so kur() has to come first.
    CariDetay detay(qint64 id) { return bekle(cariIstemciProvider(*oturum).detay(id)); }
    // Stands in for navigation: a path is noted in acilan instead of being opened. The function
    // keeps a pointer to this object and must not be called after it is gone.
    std::function<void(const QString &)> kaydedici() {
        return [this](const QString &yol) {
            acilan << yol;
        };
    }
    // The scroll area takes ownership and deletes the widget it held before, so a tab placed
    // earlier must not be used after a second call. The template keeps the concrete type for the
    // caller.
    template <class T> T *yerlestir(T *sekme) {
        ekran.setWidget(sekme);
        return sekme;
    }
};

// With TARVIX_SEKME_PNG set to a folder, the tab as the user sees it, for looking at.
void resim(QWidget *w, const QString &ad) {
    const QString klasor = qEnvironmentVariable("TARVIX_SEKME_PNG");
    if (klasor.isEmpty())
        return;
    QDir().mkpath(klasor);
    // Lets pending layout and paint work finish, so the picture shows the current state. The whole
    // top-level window is grabbed, not just the given widget.
    QCoreApplication::processEvents();
    w->window()->grab().save(QDir(klasor).filePath(ad + QStringLiteral(".png")));
}

// Counts pieces through all lines of the cell, so index 1 may be the second piece of the first
// line or the first piece of the second. Null means that the cell has no such piece.
const DpxParca *parca(const DpxHucre &h, int sira) {
    const QList<DpxHucreSatiri> *s = h.zenginSatirlar();
    if (!s)
        return nullptr;
    for (const DpxHucreSatiri &satir : *s) {
        if (sira < satir.size())
            return &satir[sira];
        sira -= int(satir.size());
    }
    return nullptr;
}

// The payment chip's action in an invoice row's date cell.
std::function<void()> cipEylemi(DpxTablo *tablo, int satir) {
    // Column 1 holds the date as piece 0 and the chip as piece 1. Without a chip the result is an
    // empty function, which must be tested before it is called. It is returned by value, so it
    // does not point into a cell that a re-read may replace.
    const DpxHucre &h = tablo->tabloModeli()->hucre(satir, 1);
    const DpxParca *p = parca(h, 1);
    return p ? p->eylem() : std::function<void()>{};
}

// Gives the position in the loaded page, which the tests also use as the table row. It is -1 while
// nothing is loaded or when the invoice is not on this page, so check it before indexing.
int faturaSatiri(CariFaturaSekmesi *s, qint64 id) {
    if (!s->sonSayfa())
        return -1;
    for (int i = 0; i < s->sonSayfa()->satirlar.size(); ++i)
        if (s->sonSayfa()->satirlar[i].id == id)
            return i;
    return -1;
}

} // namespace

class TstCariSekmeler : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The statement loads with its count; the kind filter and the search show the counter and
    // the matching rows; a filter without matches says so and leaves CSV and print idle.
    void ekstreSuzulur() {
        Ortam o;
        QVERIFY(o.kur());
        auto *s = o.yerlestir(new CariEkstreSekmesi(*o.oturum, o.detay(201)));
        QTRY_VERIFY_WITH_TIMEOUT(s->sonEkstre().has_value(), 5000);
        const qsizetype hepsi = s->sonEkstre()->satirlar.size();
        // Keeps the filter checks meaningful; with hardly any rows, a filter that did nothing
        // could go unnoticed.
        QVERIFY(hepsi > 3);
        auto *kart = s->findChild<cari_sekme::Kart *>(QStringLiteral("cari-ekstre-kart"));
        QVERIFY(kart);
        QCOMPARE(kart->sayiMetni(), QString::number(hepsi));
        auto *sayac = s->findChild<QLabel *>(QStringLiteral("cari-ekstre-sayac"));
        QVERIFY(!sayac->isVisible());
        QCOMPARE(s->tablo()->tabloModeli()->veriSatiriSayisi(), int(hepsi));
        resim(s, QStringLiteral("ekstre"));

        // Filtering works on the rows already loaded, so the visible list is read in the next
        // statement without waiting for the server.
        s->turAyarla(QStringLiteral("fatura"));
        const QList<EkstreSatiri> faturalar = s->gorunenler();
        QVERIFY(!faturalar.isEmpty());
        for (const EkstreSatiri &r : faturalar)
            QCOMPARE(r.kaynak, QStringLiteral("fatura"));
        QTRY_VERIFY(sayac->isVisible());
        QTRY_COMPARE(sayac->text(), QString::number(faturalar.size()) + QStringLiteral(" / ") +
                                        QString::number(hepsi) + QStringLiteral(" satır"));
        QCOMPARE(s->tablo()->tabloModeli()->veriSatiriSayisi(), int(faturalar.size()));
        // The count on the card stays the number of all rows.
        QCOMPARE(s->findChild<cari_sekme::Kart *>(QStringLiteral("cari-ekstre-kart"))->sayiMetni(),
                 QString::number(hepsi));

        // The kind filter is still on, so the search narrows the invoices further. The counter's
        // second number nevertheless stays the count of all rows.
        s->aramaAyarla(QStringLiteral("BÖYLE BİR ŞEY YOK"));
        QVERIFY(s->findChild<QWidget *>(QStringLiteral("cari-ekstre-eslesmeyok")));
        QCOMPARE(sayac->text(), QStringLiteral("0 / ") + QString::number(hepsi) + QStringLiteral(" satır"));
        // With no match the table is hidden and the message takes its place. The export buttons
        // stay but lose their action.
        QVERIFY(!s->tablo()->isVisible());
        QVERIFY(!s->findChild<DpxDugme *>(QStringLiteral("cari-ekstre-csv"))->eylemVar());
        QVERIFY(!s->findChild<DpxDugme *>(QStringLiteral("cari-ekstre-yazdir"))->eylemVar());
        // Both filters must be cleared before the counter disappears and the CSV button works
        // again.
        s->aramaAyarla(QString());
        s->turAyarla(QString());
        QVERIFY(!sayac->isVisible());
        QVERIFY(s->findChild<DpxDugme *>(QStringLiteral("cari-ekstre-csv"))->eylemVar());
    }

    // A re-read of the same statement rows replaces their cells in place: the row under the
    // pointer and the current row stay. A row gone sets the rows anew.
    void ekstreYerindeYenilenir_data() {
        // Names the edit made on the server: "tutar" changes the amount of one invoice, "cari"
        // moves it to account 202, and an empty text leaves the data alone. The second column says
        // whether the rows must survive the re-read.
        QTest::addColumn<QString>("degisiklik");
        QTest::addColumn<bool>("yerinde");
        QTest::newRow("tutar değişti") << "tutar" << true;
        QTest::newRow("değişiklik yok") << "" << true;
        QTest::newRow("fatura başka cariye geçti") << "cari" << false;
    }
    void ekstreYerindeYenilenir() {
        QFETCH(QString, degisiklik);
        QFETCH(bool, yerinde);
        Ortam o;
        QVERIFY(o.kur());
        auto *e = o.yerlestir(new CariEkstreSekmesi(*o.oturum, o.detay(201)));
        QTRY_VERIFY_WITH_TIMEOUT(e->sonEkstre().has_value(), 5000);
        // Searches again at each call, because the visible rows are replaced by a re-read. A
        // result of -1 means that invoice 5002 has left this account.
        const auto satirBul = [e] {
            const QList<EkstreSatiri> g = e->gorunenler();
            for (int i = 0; i < g.size(); ++i)
                if (g[i].kaynak == u"fatura" && g[i].refId == 5002)
                    return i;
            return -1;
        };
        const int satir = satirBul();
        // Row 0 is reserved for the pointer, so the current row has to be another one. Otherwise a
        // mix-up of the two could not be seen.
        QVERIFY(satir >= 1);
        DpxTablo *tablo = e->tablo();
        // Attached after the first load, so it records only resets caused by the re-read.
        QSignalSpy sifirlama(tablo->tabloModeli(), &QAbstractItemModel::modelReset);
        tablo->setCurrentIndex(tablo->tabloModeli()->index(satir, 2));
        const QRect alan = tablo->visualRect(tablo->tabloModeli()->index(0, 2));
        QMouseEvent hareket(QEvent::MouseMove, QPointF(alan.center()),
                            QPointF(tablo->viewport()->mapToGlobal(alan.center())), Qt::NoButton,
                            Qt::NoButton, Qt::NoModifier);
        QCursor::setPos(tablo->viewport()->mapToGlobal(alan.center()));
        // A table receives its mouse events on the viewport, so the move is sent there, with
        // positions relative to it.
        QCoreApplication::sendEvent(tablo->viewport(), &hareket);
        QCOMPARE(tablo->uzerindekiSatir(), 0);
        // This points at the server's own record. A change made through it is what the next read
        // returns, with no save request and no notice to the tab.
        Json *kayit = o.sunucu.veri().kayit(QStringLiteral("faturalar"), Json(5002));
        QVERIFY(kayit);
        if (degisiklik == u"tutar")
            (*kayit)["tutar"] = 1250.5;
        else if (degisiklik == u"cari")
            (*kayit)["cari_id"] = 202;
        // The key must equal the one the tab reads with, including its limit; another key would
        // watch a different read.
        auto izleme = cariEkstreProvider(*o.oturum).izle({201, e->limit()});
        QSignalSpy okuma(&izleme.sinyal(), &SaglayiciSinyali::degisti);
        cariTazele(*o.oturum);
        // Two signals are expected: one when the read becomes busy and one when it ends. Testing
        // only for "not loading" would pass at once, before the re-read has even started.
        QTRY_VERIFY_WITH_TIMEOUT(okuma.size() >= 2 && !izleme.durum().yukleniyor, 5000);
        QCoreApplication::processEvents();
        QCOMPARE(satirBul() >= 0, degisiklik != u"cari");
        QCOMPARE(e->tablo()->tabloModeli()->veriSatiriSayisi(), int(e->gorunenler().size()));
        // A model reset would drop the current row and the hover, so its absence is the proof that
        // cells were replaced in place. When an invoice has gone, a reset is required instead.
        QCOMPARE(sifirlama.isEmpty(), yerinde);
        if (!yerinde)
            return;
        QCOMPARE(tablo->currentIndex().row(), satir);
        QCOMPARE(tablo->uzerindekiSatir(), 0);
        // The expected row comes from the same builder that the tab test relies on, with the edit
        // right on because user 1 is signed in. Each column's text has to agree, not just the
        // amount.
        const DpxSatir beklenen = ekstreSatiri(e->gorunenler()[satir], true, {});
        for (int c = 0; c < beklenen.size(); ++c)
            QCOMPARE(tablo->tabloModeli()->hucre(satir, c).metinHali(), beklenen[c].metinHali());
        if (degisiklik == u"tutar") {
            // The comparison above would also hold if both sides were still old, so the new value
            // is looked for by itself: 1250.5 is shown as 1.250,50.
            bool var = false;
            for (const DpxHucre &h : beklenen)
                var = var || h.metinHali().contains(QStringLiteral("1.250,50"));
            QVERIFY(var);
        }
    }

    void ekstreYetkisi_data() {
        QTest::addColumn<qint64>("kullanici");
        QTest::addColumn<bool>("duzenle");
        QTest::newRow("tüm yetkiler") << qint64(1) << true;
        QTest::newRow("yalnız görüntüleme") << qint64(4) << false;
    }
    // Collections, payments and deletions only with the edit right; "Tahsilat" opens the
    // movement dialog for this account.
    void ekstreYetkisi() {
        QFETCH(qint64, kullanici);
        QFETCH(bool, duzenle);
        Ortam o;
        QVERIFY(o.kur(kullanici));
        auto *s = o.yerlestir(new CariEkstreSekmesi(*o.oturum, o.detay(201)));
        QTRY_VERIFY_WITH_TIMEOUT(s->sonEkstre().has_value(), 5000);
        QCoreApplication::processEvents();
        auto *tahsilat = s->findChild<QAbstractButton *>(QStringLiteral("cari-ekstre-tahsilat"));
        QCOMPARE(tahsilat->isVisible(), duzenle);
        QCOMPARE(s->findChild<QWidget *>(QStringLiteral("cari-ekstre-odeme"))->isVisible(), duzenle);
        // One count comes from the data and one from the drawn cells of column 7. They must agree
        // for an editor, while a viewer gets no button although deletable rows exist.
        int silinebilir = 0, silDugmesi = 0;
        const QList<EkstreSatiri> satirlar = s->gorunenler();
        for (int i = 0; i < satirlar.size(); ++i) {
            silinebilir += satirlar[i].silinebilir() ? 1 : 0;
            silDugmesi += s->tablo()->tabloModeli()->hucre(i, 7).etkilesimliVar() ? 1 : 0;
        }
        // Without at least one deletable row, the comparison below would be 0 with 0 for both
        // users and prove nothing.
        QVERIFY(silinebilir > 0);
        QCOMPARE(silDugmesi, duzenle ? silinebilir : 0);
        if (!duzenle)
            return;
        tahsilat->click();
        CariHareketPenceresi *g = nullptr;
        // The assignment is inside the retried expression, so the search is repeated until the
        // dialog exists and g keeps the hit.
        QTRY_VERIFY((g = o.ekran.findChild<CariHareketPenceresi *>()));
        QCOMPARE(g->tur(), QStringLiteral("tahsilat"));
        QVERIFY(g->baslik().startsWith(QStringLiteral("Tahsilat Al · ")));
    }

    // Cut at the row limit: the warning names the limit and offers all rows; at 5000 a fixed
    // text without the link. An invoice link opens the invoice's path.
    void ekstreKesildi() {
        Ortam o;
        QVERIFY(o.kur());
        CariEkstreSekmesi::Ayar ayar;
        // A limit of 3 is enough to cut this account's statement, and it must then appear as the
        // number in the warning.
        ayar.limit = 3;
        ayar.baglantiAc = o.kaydedici();
        auto *s = o.yerlestir(new CariEkstreSekmesi(*o.oturum, o.detay(201), ayar));
        QTRY_VERIFY_WITH_TIMEOUT(s->sonEkstre().has_value(), 5000);
        QVERIFY(s->sonEkstre()->kesildi);
        auto *uyari = s->findChild<CariUyari *>(QStringLiteral("cari-ekstre-kesildi"));
        QVERIFY(uyari);
        QCOMPARE(uyari->metin(),
                 QStringLiteral("Ekstre son 3 hareketi gösteriyor; daha eski satırlar yüklenmedi."));
        resim(s, QStringLiteral("ekstre-kesildi"));
        auto *tumu = s->findChild<QAbstractButton *>(QStringLiteral("cari-ekstre-tumu"));
        QVERIFY(tumu);
        tumu->click();
        // The click first changes the limit; the rows belong to the read that follows. That is why
        // the end of the cut is awaited separately.
        QTRY_COMPARE(s->limit(), CariEkstreSekmesi::kTumLimit);
        QTRY_VERIFY_WITH_TIMEOUT(!s->sonEkstre()->kesildi, 5000);
        QVERIFY(!s->findChild<CariUyari *>(QStringLiteral("cari-ekstre-kesildi")));
        QVERIFY(s->sonEkstre()->satirlar.size() > 3);

        // An invoice row's link.
        const QList<EkstreSatiri> satirlar = s->gorunenler();
        int fatura = -1;
        // Stops at the first invoice with an id above 0, since a row without one has no link to
        // run.
        for (int i = 0; i < satirlar.size() && fatura < 0; ++i)
            if (satirlar[i].kaynak == u"fatura" && satirlar[i].refId > 0)
                fatura = i;
        QVERIFY(fatura >= 0);
        parca(s->tablo()->tabloModeli()->hucre(fatura, 2), 0)->eylem()();
        QCOMPARE(o.acilan, QStringList{QStringLiteral("/faturalar/detay?id=") +
                                       QString::number(satirlar[fatura].refId)});
    }

    // With the limit at 5000 and still cut: the fixed text and no link.
    void ekstreEnFazla() {
        Ortam o;
        QVERIFY(o.kur());
        Json &hareketler = o.sunucu.veri().belge(QStringLiteral("cari/hareketler"));
        // 5001 movements are one more than the largest limit, the smallest number that is still
        // cut there. The days run from 1 to 300 and repeat, so many movements share a day.
        for (int i = 0; i < 5001; ++i)
            hareketler.push_back({{"id", 200000 + i},
                                  {"cari_id", 1095},
                                  {"tur", "tahsilat"},
                                  {"gun_once", 1 + i % 300},
                                  {"tutar", 1.0},
                                  {"aciklama", ""},
                                  {"belge_no", ""}});
        CariEkstreSekmesi::Ayar ayar;
        ayar.limit = CariEkstreSekmesi::kTumLimit;
        // The detail is filled with the id alone; the movements added above carry the same account
        // id and so make up its statement.
        auto *s = o.yerlestir(new CariEkstreSekmesi(*o.oturum, CariDetay{.id = 1095}, ayar));
        // Allows 20 seconds rather than the usual 5, as thousands of rows have to be read and put
        // into the table.
        QTRY_VERIFY_WITH_TIMEOUT(s->sonEkstre().has_value(), 20000);
        QVERIFY(s->sonEkstre()->kesildi);
        auto *uyari = s->findChild<CariUyari *>(QStringLiteral("cari-ekstre-kesildi"));
        QVERIFY(uyari);
        QCOMPARE(uyari->metin(), QStringLiteral("Ekstre en çok 5000 hareket gösterir; tamamı için faturalar "
                                                "ekranındaki cari süzgecini kullanın."));
        QVERIFY(!s->findChild<QAbstractButton *>(QStringLiteral("cari-ekstre-tumu")));
    }

    // The invoices tab: the chip marks an invoice paid through the dialog; the toast names the
    // balance, the tab and a statement of the same account follow; the chip then undoes it.
    void faturaOdendiVeGeriAl() {
        Ortam o;
        QVERIFY(o.kur());
        const CariDetay detay = o.detay(201);
        // Both tabs share one container because the scroll area holds a single widget. They have
        // to be alive together to show that an action in one refreshes the other.
        auto *kap = new QWidget;
        auto *dizi = new QVBoxLayout(kap);
        auto *f = new CariFaturaSekmesi(*o.oturum, detay);
        auto *e = new CariEkstreSekmesi(*o.oturum, detay);
        dizi->addWidget(f);
        dizi->addWidget(e);
        o.yerlestir(kap);
        QTRY_VERIFY_WITH_TIMEOUT(f->sonSayfa().has_value() && e->sonEkstre().has_value(), 5000);
        resim(f, QStringLiteral("faturalar"));
        // Noted before the payment: marking the invoice must add exactly one statement row, and
        // undoing must take it away again.
        const qsizetype ekstreOnce = e->sonEkstre()->satirlar.size();
        const int satir = faturaSatiri(f, 5003);
        QVERIFY(satir >= 0);
        QVERIFY(f->tablo());
        std::function<void()> cip = cipEylemi(f->tablo(), satir);
        QVERIFY(cip);
        cip();
        CariFaturaOdendiPenceresi *g = nullptr;
        QTRY_VERIFY((g = o.ekran.findChild<CariFaturaOdendiPenceresi *>()));
        resim(g, QStringLiteral("odendi-penceresi"));
        g->kaydet();
        // Returns a copy of the newest toast, or an empty one when there is none, so it can be
        // polled before the first toast appears.
        const auto sonToast = [] {
            const QList<ToastYuvasi::Toast> &l = ToastYuvasi::ornek().liste();
            return l.isEmpty() ? ToastYuvasi::Toast{} : l.last();
        };
        QTRY_COMPARE_WITH_TIMEOUT(sonToast().mesaj, QStringLiteral("Fatura ödendi olarak işaretlendi."),
                                  5000);
        QVERIFY(sonToast().alt.startsWith(QStringLiteral("Güncel bakiye: ")));
        // The row is looked up anew at each try, because a re-read may replace the page in
        // between. The test for -1 comes first and guards the index.
        QTRY_VERIFY_WITH_TIMEOUT(
            faturaSatiri(f, 5003) >= 0 && f->sonSayfa()->satirlar[faturaSatiri(f, 5003)].odendi, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(e->sonEkstre()->satirlar.size(), ekstreOnce + 1, 5000);

        // The chip's action is fetched again after the re-read. The copy taken earlier belongs to
        // the unpaid state and would open the payment dialog, not the undo.
        cip = cipEylemi(f->tablo(), faturaSatiri(f, 5003));
        QVERIFY(cip);
        cip();
        QAbstractButton *evet = nullptr;
        // Undoing asks for confirmation first; nothing is changed until this button is clicked.
        QTRY_VERIFY((evet = o.ekran.findChild<QAbstractButton *>(QStringLiteral("onay"))));
        evet->click();
        QTRY_COMPARE_WITH_TIMEOUT(sonToast().mesaj, QStringLiteral("Ödendi işareti kaldırıldı."), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(
            faturaSatiri(f, 5003) >= 0 && !f->sonSayfa()->satirlar[faturaSatiri(f, 5003)].odendi, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(e->sonEkstre()->satirlar.size(), ekstreOnce, 5000);
    }

    // A direction goes back to page 1; none in that direction says so. The list link follows
    // the direction.
    void faturaYonu() {
        Ortam o;
        QVERIFY(o.kur());
        CariFaturaSekmesi::Ayar ayar;
        ayar.baglantiAc = o.kaydedici();
        auto *f = o.yerlestir(new CariFaturaSekmesi(*o.oturum, o.detay(201), ayar));
        QTRY_VERIFY_WITH_TIMEOUT(f->sonSayfa().has_value(), 5000);
        // Moves away from page 1 first, so that the return to it below is a real change and not
        // the starting state.
        f->sayfaAyarla(2);
        QTRY_COMPARE_WITH_TIMEOUT(f->sonSayfa()->sayfa, 2, 5000);
        f->yonAyarla(QStringLiteral("gelen"));
        // The page number drops to 1 at once, while the rows for the new direction are still to
        // come.
        QCOMPARE(f->sayfa(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(f->findChild<DpxBos *>(QStringLiteral("cari-fatura-bos")), 5000);
        QCOMPARE(f->findChild<DpxBos *>(QStringLiteral("cari-fatura-bos"))->metin(),
                 QStringLiteral("Bu yönde bağlı fatura yok."));
        // The path carries both the direction and the account, so the list opens with the same
        // selection as the tab.
        f->findChild<QAbstractButton *>(QStringLiteral("cari-fatura-ekrani"))->click();
        QCOMPARE(o.acilan, QStringList{QStringLiteral("/faturalar/gelen?cari_id=201")});
    }

    // A re-read that brings the same invoices back (one amount changed, or nothing) draws into
    // the rows in place: the same card, table and model rows, so the row under the pointer and
    // the current row stay, and the changed amount shows. Other invoices build the rows anew.
    void faturaYerindeYenilenir_data() {
        QTest::addColumn<QString>("degisiklik");
        QTest::addColumn<bool>("yerinde");
        QTest::newRow("tutar değişti") << "tutar" << true;
        QTest::newRow("değişiklik yok") << "" << true;
        QTest::newRow("fatura başka cariye geçti") << "cari" << false;
    }
    void faturaYerindeYenilenir() {
        QFETCH(QString, degisiklik);
        QFETCH(bool, yerinde);
        Ortam o;
        QVERIFY(o.kur());
        auto *f = o.yerlestir(new CariFaturaSekmesi(*o.oturum, o.detay(201)));
        QTRY_VERIFY_WITH_TIMEOUT(f->sonSayfa().has_value() && f->tablo(), 5000);
        const int satir = faturaSatiri(f, 5002);
        QVERIFY(satir >= 1);
        // These pointers turn null if the widget is deleted. A rebuilt table can then be told from
        // the old one without touching freed memory.
        const QPointer<DpxTablo> tablo = f->tablo();
        const QPointer<QWidget> kart = f->findChild<QWidget *>(QStringLiteral("cari-fatura-kart"));
        QVERIFY(kart);
        QSignalSpy sifirlama(tablo->tabloModeli(), &QAbstractItemModel::modelReset);
        tablo->setCurrentIndex(tablo->tabloModeli()->index(satir, 2));
        const QRect alan = tablo->visualRect(tablo->tabloModeli()->index(0, 2));
        // Sent as it stands: the pointer of a window system left on the same spot by an earlier
        // row reports no move.
        QMouseEvent hareket(QEvent::MouseMove, QPointF(alan.center()),
                            QPointF(tablo->viewport()->mapToGlobal(alan.center())), Qt::NoButton,
                            Qt::NoButton, Qt::NoModifier);
        QCursor::setPos(tablo->viewport()->mapToGlobal(alan.center()));
        QCoreApplication::sendEvent(tablo->viewport(), &hareket);
        QCOMPARE(tablo->uzerindekiSatir(), 0);
        Json *kayit = o.sunucu.veri().kayit(QStringLiteral("faturalar"), Json(5002));
        QVERIFY(kayit);
        if (degisiklik == u"tutar")
            (*kayit)["tutar"] = 1250.5;
        else if (degisiklik == u"cari")
            (*kayit)["cari_id"] = 202;
        // The tab's own read, watched beside it: the re-read has come once it has gone busy and back.
        auto izleme = cariFaturaProvider(*o.oturum).izle({201, 1, QString()});
        // The watch beside the tab uses page 1 and an empty direction, the state in which this tab
        // still is. If the test changed either one, the key would have to follow.
        QSignalSpy okuma(&izleme.sinyal(), &SaglayiciSinyali::degisti);
        cariTazele(*o.oturum);
        QTRY_VERIFY_WITH_TIMEOUT(okuma.size() >= 2 && !izleme.durum().yukleniyor, 5000);
        QCOMPARE(faturaSatiri(f, 5002) >= 0, degisiklik != u"cari");
        // The old row index may be used here because a new amount alone leaves the order of the
        // invoices unchanged.
        if (degisiklik == u"tutar")
            QCOMPARE(f->sonSayfa()->satirlar[satir].tutar, 1250.5);
        QCoreApplication::processEvents();
        QVERIFY(f->tablo());
        // When the set of invoices changes, this tab builds another table, so its identity is
        // compared. The statement tab instead keeps its table and resets the model.
        QCOMPARE(f->tablo() == tablo.data(), yerinde);
        if (!yerinde) {
            QCOMPARE(f->tablo()->tabloModeli()->veriSatiriSayisi(), int(f->sonSayfa()->satirlar.size()));
            return;
        }
        QCOMPARE(f->findChild<QWidget *>(QStringLiteral("cari-fatura-kart")), kart.data());
        // The same table could still have been refilled from scratch; a count of zero resets rules
        // that out.
        QCOMPARE(sifirlama.size(), 0);
        QCOMPARE(tablo->currentIndex().row(), satir);
        QCOMPARE(tablo->uzerindekiSatir(), 0);
        // Column 4 is compared with a cell freshly built from the loaded invoice. The check after
        // it compares only the beginning, since the currency sign follows the number.
        QCOMPARE(tablo->tabloModeli()->hucre(satir, 4).metinHali(),
                 faturaTutarHucresi(f->sonSayfa()->satirlar[satir]).metinHali());
        if (degisiklik == u"tutar")
            QVERIFY2(tablo->tabloModeli()->hucre(satir, 4).metinHali().startsWith(QStringLiteral("1.250,50")),
                     qPrintable(tablo->tabloModeli()->hucre(satir, 4).metinHali()));
    }

    // The note on excluded invoices shows for the account's count alone.
    void faturaIptalNotu() {
        Ortam o;
        QVERIFY(o.kur());
        auto *f = o.yerlestir(new CariFaturaSekmesi(*o.oturum, o.detay(201)));
        QTRY_VERIFY_WITH_TIMEOUT(f->sonSayfa().has_value(), 5000);
        QVERIFY(!f->findChild<QLabel *>(QStringLiteral("cari-fatura-iptal-notu")));
        // The number is handed to the tab directly, without a read, and the note has to be there
        // when the call returns.
        f->gecersizAdetAyarla(1);
        QVERIFY(f->findChild<QLabel *>(QStringLiteral("cari-fatura-iptal-notu")));
        // An account with a cancelled invoice on the page: dimmed row.
        auto *g = o.yerlestir(new CariFaturaSekmesi(*o.oturum, o.detay(203)));
        QTRY_VERIFY_WITH_TIMEOUT(g->sonSayfa().has_value(), 5000);
        // Nobody sets the count for this tab; the note must follow from the detail of account 203
        // that it was built with.
        QVERIFY(g->findChild<QLabel *>(QStringLiteral("cari-fatura-iptal-notu")));
        const int iptal = faturaSatiri(g, 5009);
        QVERIFY(iptal >= 0);
        // The dimming is kept per row in the model, and 0.75 is the opacity of an invoice that
        // does not count toward the balance.
        QCOMPARE(g->tablo()->tabloModeli()->opaklik(iptal), 0.75);
        resim(g, QStringLiteral("faturalar-iptal"));
    }

    // No quotes: the empty line's link and "Yeni teklif +" lead to the same new-quote path.
    void teklifYok() {
        Ortam o;
        QVERIFY(o.kur());
        // Emptied before the tab is built, so that its very first read already finds no quotes.
        o.sunucu.veri().belge(QStringLiteral("cari/teklifler")) = Json::array();
        auto *t = o.yerlestir(new CariTeklifSekmesi(*o.oturum, o.detay(201), o.kaydedici()));
        QTRY_VERIFY_WITH_TIMEOUT(t->sonSayfa().has_value(), 5000);
        QVERIFY(t->findChild<DpxBos *>(QStringLiteral("cari-teklif-bos")));
        t->findChild<QAbstractButton *>(QStringLiteral("cari-teklif-ilk"))->click();
        t->findChild<QAbstractButton *>(QStringLiteral("cari-teklif-yeni"))->click();
        // The extra brackets around the list are needed: the preprocessor would take the comma
        // inside the braces as a separator of macro arguments.
        QCOMPARE(o.acilan, (QStringList{QStringLiteral("/teklif/yeni?cari_id=201"),
                                        QStringLiteral("/teklif/yeni?cari_id=201")}));
    }

    // Quotes with amounts: the "Tutar" column and the quote's path.
    void teklifler() {
        Ortam o;
        QVERIFY(o.kur());
        auto *t = o.yerlestir(new CariTeklifSekmesi(*o.oturum, o.detay(204), o.kaydedici()));
        QTRY_VERIFY_WITH_TIMEOUT(t->sonSayfa().has_value() && t->tablo(), 5000);
        // Six columns instead of five show that the amount column was added for this account; it
        // stands at index 4, just before the untitled last one.
        QCOMPARE(t->tablo()->sutunlar().size(), 6);
        QCOMPARE(t->tablo()->sutunlar()[4].baslik, QStringLiteral("Tutar"));
        // The link to the quote is in that last column, index 5. Row 0 of the table must belong to
        // the first quote of the loaded page, whose id is expected in the path.
        parca(t->tablo()->tabloModeli()->hucre(0, 5), 0)->eylem()();
        QCOMPARE(o.acilan, QStringList{QStringLiteral("/teklif/goster?id=") +
                                       QString::number(t->sonSayfa()->satirlar[0].id)});
        resim(t, QStringLiteral("teklifler"));
    }
};

} // namespace tst_cari_sekmeler

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_cari_sekmeler::TstCariSekmeler)
#include "tst_cari_sekmeler.moc"
