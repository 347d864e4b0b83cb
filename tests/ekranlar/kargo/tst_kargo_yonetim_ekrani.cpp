// The shipping-management screen on the stand-in: the demo table in the grid, a price typed in
// a cell counted on "Kaydet" at each keystroke, kept pending while the stand-in fails the write
// and saved after it; the read-only user's grid; the rules card and the parcel settings shown.
#include "app/ekranlar/kargo/kargo_yonetim_denetleyici.h"
#include "app/ekranlar/kargo/kargo_yonetim_desi.h"
#include "app/ekranlar/kargo/kargo_yonetim_dosya.h"
#include "app/ekranlar/kargo/kargo_yonetim_ekrani.h"
#include "app/ekranlar/kargo/kargo_yonetim_ice_aktar.h"
#include "app/ekranlar/kargo/kargo_yonetim_tablosu.h"
#include "app/ekranlar/ortak/az_istemci.h"
#include "app/ekranlar/ortak/form_bekcisi.h"
#include "app/ekranlar/secili_rota.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_pencere.h"
#include "demo_sunucu/demo_stok.h"
#include "tests/destek/demo_oturumu.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_kargo_yonetim_ekrani {

namespace {

constexpr qint64 kIzleyici = 50; // kargoizleyici@tarvix.local: "cargo.view" only

// Runs the event loop for up to five seconds until a table exists and no load is under way. Both
// conditions are needed: a table may be present while a newer read is still running. False means
// the time ran out.
bool yuklendi(KargoYonetimEkrani &e) {
    return QTest::qWaitFor([&] { return e.denetleyici()->tablo() && !e.denetleyici()->yukleniyor(); }, 5000);
}

QCoro::Task<bool> evet() {
    co_return true;
}

// Finds a column by its carrier code, so the tests don't depend on the order of the carriers.
// Gives -1 when no column has the code.
int sutun(KyTabloModeli *m, const QString &kod) {
    for (int c = 0; c < m->columnCount(); ++c)
        if (m->sutunKodu(c) == kod)
            return c;
    return -1;
}

// Finds a row by its desi value, since row number and desi are different things: 33 rows cover
// 1–30 and then jump to 40, 50 and 100. Gives -1 when the desi is not in the table.
int satir(KyTabloModeli *m, int desi) {
    for (int r = 0; r < m->rowCount(); ++r)
        if (m->desi(r) == desi)
            return r;
    return -1;
}

} // namespace

// Each test sets up its own DemoOturumu, so prices, columns and faults left by one don't reach the
// next. The screen is declared after the session it refers to and is therefore destroyed before
// it.
class TstKargoYonetimEkrani : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Saves the same price twice, once with a fault before the write and once with a fault after
    // it. Both answers are 503, so the status alone cannot tell them apart; what counts is whether
    // the table holds the price afterwards.
    void fiyatYazilirVeKaydedilir() {
        DemoOturumu o;
        QVERIFY(o.kur());
        KargoYonetimEkrani e(*o.oturum);
        e.resize(1100, 700);
        e.show();
        QVERIFY(yuklendi(e));
        KyTabloModeli *m = e.tablo()->modeli();
        QCOMPARE(m->rowCount(), 33);   // desi 1–30, 40, 50, 100
        QCOMPARE(m->columnCount(), 6); // desi, four carriers, the delete marks
        auto *kaydet = e.findChild<DpxDugme *>(QStringLiteral("ky-kaydet"));
        QVERIFY(kaydet);
        QCOMPARE(kaydet->etiket(), QStringLiteral("Kaydet"));
        QVERIFY(!kaydet->isEnabled());
        QVERIFY(e.findChild<QWidget *>(QStringLiteral("kk-kart")));
        // yuklendi() waits only for the price table, so the parcel settings need a wait of their
        // own.
        QVERIFY(QTest::qWaitFor(
            [&] { return e.findChild<QWidget *>(QStringLiteral("ky-koli-esik")) != nullptr; }, 3000));

        // The store's card opens the equalising, the header the import.
        const auto pencereAcar = [&e](const QString &dugme, const QString &baslik) {
            // A missing or disabled button gives false instead of a crash or a click without
            // effect, so the QVERIFY around the call reports it.
            auto *d = e.findChild<DpxDugme *>(dugme);
            if (!d || !d->isEnabled())
                return false;
            d->click();
            DpxPencere *p = nullptr;
            const bool acildi = QTest::qWaitFor(
                [&] {
                    // The window is recognised by its title among the screen's children, which
                    // also shows that the button opened the right one.
                    for (DpxPencere *x : e.findChildren<DpxPencere *>())
                        if (x->baslik() == baslik)
                            p = x;
                    return p != nullptr;
                },
                3000);
            if (p)
                dpxDiyalogKapat(p);
            // Runs the event loop a little so that the closed window can finish going away before
            // the next one is opened.
            QTest::qWait(50);
            return acildi;
        };
        QVERIFY(QTest::qWaitFor(
            [&] { return e.findChild<DpxDugme *>(QStringLiteral("ky-desi-esitle")) != nullptr; }, 3000));
        QVERIFY(
            pencereAcar(QStringLiteral("ky-desi-esitle"), QStringLiteral("Ürün desilerini siteye eşitle")));
        QVERIFY(pencereAcar(QStringLiteral("ky-ice"), QStringLiteral("Desi fiyatlarını içe aktar")));
        QVERIFY(pencereAcar(QStringLiteral("kd-yukle"), QStringLiteral("Stok kartlarına ölçü / desi yükle")));

        const QModelIndex hucre = m->index(satir(m, 4), sutun(m, QStringLiteral("aras")));
        QVERIFY(hucre.isValid());
        e.tablo()->setCurrentIndex(hucre);
        // The editor is created as a child of the table by this call, which is why it can be
        // looked up by name right after.
        e.tablo()->edit(hucre);
        auto *alan = e.tablo()->findChild<QLineEdit *>(QStringLiteral("ky-hucre-alani"));
        QVERIFY(alan);
        // The cell may already hold a price. Selecting it makes the typed text replace that price
        // instead of being added to it.
        alan->selectAll();
        // No Enter follows, so the editor is still open when the label is read: the count comes
        // from the keystrokes, not from a finished edit.
        QTest::keyClicks(alan, QStringLiteral("99,5"));
        QCOMPARE(kaydet->etiket(), QStringLiteral("Kaydet (1)"));
        QVERIFY(kaydet->isEnabled());

        // The stand-in refuses the write before it runs: the price stays pending.
        o.sunucu.anahtarlar().hata = {
            .deger = 503, .yolOneki = QStringLiteral("/kargo-yonetim/hucre"), .kalan = 1};
        // The awaited result is true even though the write was refused, so it does not mean that
        // the price was saved. That has to be read from the label and the cell. The fault has
        // kalan = 1 and is used up by this attempt.
        QVERIFY(bekle(e.denetleyici()->kaydet()));
        QCOMPARE(kaydet->etiket(), QStringLiteral("Kaydet (1)"));
        QCOMPARE(m->data(hucre, Qt::EditRole).toString(), QStringLiteral("99,5"));

        // It writes but answers 503: the table read back holds the price, so it is saved.
        o.sunucu.anahtarlar().yazVeHata = {
            .deger = 503, .yolOneki = QStringLiteral("/kargo-yonetim/hucre"), .kalan = 1};
        QVERIFY(bekle(e.denetleyici()->kaydet()));
        QCOMPARE(kaydet->etiket(), QStringLiteral("Kaydet"));
        // The index is looked up again because reading the table back can rebuild the model, and
        // an index taken earlier must not be used after that.
        const QModelIndex yeni = m->index(satir(m, 4), sutun(m, QStringLiteral("aras")));
        // The pending text was "99,5" as typed. "99,50" is the formatted value of the table read
        // back, so the cell no longer shows the typed text.
        QCOMPARE(m->data(yeni, Qt::EditRole).toString(), QStringLiteral("99,50"));
        QVERIFY(e.denetleyici()->tablo()->hucre(QStringLiteral("aras"), 4)->kilitli);
    }

    // A typed price waits for "Kaydet": leaving the page asks first, "Vazgeç" keeps the page and
    // the price, agreeing goes where the move pointed; with nothing pending nothing is asked.
    void kaydedilmemisFiyatAyrilmadanSorar() {
        DemoOturumu o;
        QVERIFY(o.kur());
        SeciliRota &rota = o.oturum->al<SeciliRota>();
        // The route is set to this page before the screen is built, so the moves below count as
        // leaving it.
        rota.git(QStringLiteral("/kargo-yonetimi"));
        KargoYonetimEkrani e(*o.oturum);
        e.resize(1100, 700);
        e.show();
        QVERIFY(yuklendi(e));
        // Both variables are captured by reference: the test can change the answer later without
        // installing a new question, and the counter shows whether the question was asked at all.
        int soruldu = 0;
        bool cevap = false;
        e.bekci()->soruAyarla([&]() -> QCoro::Task<bool> {
            ++soruldu;
            co_return cevap;
        });
        rota.git(QStringLiteral("/stok"));
        // Compared directly, without a retry: with nothing pending, the move has to be complete
        // when git() returns.
        QCOMPARE(rota.deger(), QStringLiteral("/stok"));
        QCOMPARE(soruldu, 0);
        rota.git(QStringLiteral("/kargo-yonetimi"));

        KyTabloModeli *m = e.tablo()->modeli();
        const QModelIndex hucre = m->index(satir(m, 4), sutun(m, QStringLiteral("aras")));
        e.tablo()->setCurrentIndex(hucre);
        e.tablo()->edit(hucre);
        auto *alan = e.tablo()->findChild<QLineEdit *>(QStringLiteral("ky-hucre-alani"));
        QVERIFY(alan);
        alan->selectAll();
        QTest::keyClicks(alan, QStringLiteral("77"));
        QCOMPARE(e.denetleyici()->bekleyenSayisi(), 1);

        // The page's own question: it names where this page saves; Escape keeps the page.
        e.bekci()->soruAyarla({});
        // With an empty function set, the guard falls back to its own dialog. It opens as a layer
        // over the screen, so the test waits for it to appear.
        rota.git(QStringLiteral("/stok"));
        QTRY_VERIFY(DpxDiyalogKatmani::enUstteki(&e));
        // The texts of all labels are joined, so the check doesn't depend on which label carries
        // the sentence, and a failure prints what was really shown.
        QStringList yazilar;
        for (QLabel *l : DpxDiyalogKatmani::enUstteki(&e)->kutu()->findChildren<QLabel *>())
            yazilar << l->text();
        QVERIFY2(yazilar.join(u'|').contains(QStringLiteral("desi tablosunun ya da kargo kurallarının")),
                 qPrintable(yazilar.join(u'|')));
        QTest::keyClick(DpxDiyalogKatmani::enUstteki(&e), Qt::Key_Escape);
        // The layer being gone is not enough; the guard must also have finished with its question
        // before the next move is tried.
        QTRY_VERIFY(!DpxDiyalogKatmani::enUstteki(&e) && !e.bekci()->soruAcik());
        QCOMPARE(rota.deger(), QStringLiteral("/kargo-yonetimi"));
        e.bekci()->soruAyarla([&]() -> QCoro::Task<bool> {
            ++soruldu;
            co_return cevap;
        });

        rota.git(QStringLiteral("/stok"));
        QTRY_COMPARE(soruldu, 1);
        QCOMPARE(rota.deger(), QStringLiteral("/kargo-yonetimi"));
        // Declining must keep the typed price as well as the page.
        QCOMPARE(e.denetleyici()->bekleyenSayisi(), 1);
        cevap = true;
        rota.git(QStringLiteral("/stok"));
        QTRY_COMPARE(rota.deger(), QStringLiteral("/stok"));
        // One question for the declined move and one for the agreed move make two. A third would
        // mean that the agreed move was asked about again on its way.
        QCOMPARE(soruldu, 2);
    }

    // A desi uploaded for a warehouse card reaches the card; equalising then fills the store.
    void urunDesisiKartaVeSiteyeYazilir() {
        DemoOturumu o;
        QVERIFY(o.kur());
        demo::DemoStok *stok = o.sunucu.stok();
        QVERIFY(stok && !stok->kartlar().isEmpty());
        const Json kart = stok->kartlar().first();
        const qint64 id = kart.value("id", qint64(0));
        QTemporaryDir klasor;
        const QString yol = klasor.filePath("desi.csv");
        QFile f(yol);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("Stok Kodu;En;Boy;Yükseklik;Ağırlık;Desi\r\n") +
                QByteArray::fromStdString(kart.value("kod", "")) + ";40;30;20;2,5;8,5\r\n");
        // QFile buffers its writes, so the file has to be closed before the flow reads it through
        // its path.
        f.close();
        const KgDosyaSecici eski = kgDosyaSecici();
        // Replaces the shared picker, so no file dialog opens and the flow gets the prepared path.
        kgDosyaSecici() = [yol](QWidget *) {
            return yol;
        };
        AzIstemci &istemci = o.oturum->al<AzIstemci>();
        KgUrunDesiAkisi yukleme(istemci, nullptr, [](QString, QString, QString) { return evet(); });
        QVERIFY(bekle(yukleme.sec()));
        kgDosyaSecici() = eski;
        QVERIFY2(yukleme.hata().isEmpty(), qPrintable(yukleme.hata()));
        QCOMPARE(yukleme.guncellenecek(), 1);
        QCOMPARE(bekle(yukleme.uygula()), std::optional<qint64>(1));
        // The "8,5" of the file, with its decimal comma, has to arrive as the number 8.5. As the
        // file gave a desi of its own, the card is also marked desi_manuel.
        QCOMPARE((*stok->olculer(id))["desi"], Json(8.5));
        QCOMPARE((*stok->olculer(id))["desi_manuel"], Json(true));

        KgDesiEsitleAkisi esitle(istemci, [](QString, QString, QString, bool) { return evet(); });
        QVERIFY(bekle(esitle.yukle()));
        // The count depends on the demo data, so it is read from the preview instead of being
        // written here as a number. It must be above zero, because with nothing to fill equalising
        // would have nothing to prove.
        const qint64 doldur = esitle.sayac("doldur");
        QVERIFY(doldur > 0);
        QCOMPARE(bekle(esitle.esitle()), std::optional<qint64>(doldur));
        // The counters belong to the last preview, so a new one is needed to see the effect. Every
        // product that could be filled now has its value, which leaves 0.
        QVERIFY(bekle(esitle.yukle()));
        QCOMPARE(esitle.sayac("doldur"), 0);
    }

    // An import of a new carrier whose answer the stand-in drops after writing: the dialog says
    // the outcome is open, the table behind it is read back, and "Aktar" again with the same
    // preview goes under the same id, so the stand-in holds one "Sürat Kargo" column.
    void iceAktarmaBirKezYazilir() {
        DemoOturumu o;
        QVERIFY(o.kur());
        KargoYonetimEkrani e(*o.oturum);
        e.resize(1100, 700);
        e.show();
        QVERIFY(yuklendi(e));
        QTemporaryDir klasor;
        const QString yol = klasor.filePath("fiyat.csv");
        QFile f(yol);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("Desi;Sürat Kargo\r\n1;45,90\r\n2;49,90\r\n");
        f.close();
        const KgDosyaSecici eski = kgDosyaSecici();
        kgDosyaSecici() = [yol](QWidget *) {
            return yol;
        };
        // Counts the shown columns with this title; each match adds one. An import written twice
        // would show up as 2, which a plain "is it there" check would miss.
        const auto suratSayisi = [&] {
            int n = 0;
            for (const KySutun &s : e.denetleyici()->tablo()->gorunenler())
                n += s.ad == u"Sürat Kargo";
            return n;
        };
        QCOMPARE(suratSayisi(), 0);

        e.findChild<DpxDugme *>(QStringLiteral("ky-ice"))->click();
        DpxPencere *p = nullptr;
        QVERIFY(QTest::qWaitFor(
            [&] {
                for (DpxPencere *x : e.findChildren<DpxPencere *>())
                    if (x->baslik() == u"Desi fiyatlarını içe aktar")
                        p = x;
                return p != nullptr;
            },
            3000));
        // The flow is a child of the dialog and is deleted with it. QPointer turns null at that
        // moment instead of pointing at freed memory.
        QPointer<KgIceAktarAkisi> akis = p->findChild<KgIceAktarAkisi *>();
        QVERIFY(akis);
        p->findChild<DpxDugme *>(QStringLiteral("ky-ice-dosya"))->click();
        // The click only starts the upload. The picker stays replaced until the preview is there,
        // and only then is it put back.
        QVERIFY(QTest::qWaitFor([&] { return akis->onizleme() && !akis->mesgul(); }, 5000));
        kgDosyaSecici() = eski;
        QCOMPARE(akis->yeniSutunlar(), QStringLiteral("Yeni kargo olarak eklenecek: Sürat Kargo"));

        const QString okuma = QStringLiteral("GET /api/mobile/kargo-yonetim");
        // Taken before the import, so that a higher count later proves a new read of the table and
        // not the one made when the screen opened.
        const qsizetype okumalar = o.istekler.count(okuma);
        o.sunucu.anahtarlar().yazVeDusur = {
            .deger = 1, .yolOneki = QStringLiteral("/kargo-yonetim/ice-aktar-onayla"), .kalan = 1};
        auto *aktar = p->findChild<DpxDugme *>(QStringLiteral("birincil"));
        aktar->click();
        // An open outcome is reported while the flow may still be busy; waiting for both means
        // that the button can be pressed again.
        QVERIFY(QTest::qWaitFor([&] { return akis->belirsiz() && !akis->mesgul(); }, 10000));
        const std::optional<QString> ilkKimlik = akis->islemId();
        QVERIFY(ilkKimlik);
        QCOMPARE(akis->hata(), KgIceAktarAkisi::kBelirsiz);
        // The table behind the dialog is read back and shows the column the import made.
        QVERIFY(QTest::qWaitFor([&] { return suratSayisi() == 1 && !e.denetleyici()->yukleniyor(); }, 5000));
        QVERIFY(o.istekler.count(okuma) > okumalar);

        std::optional<QString> sonKimlik;
        // A successful second attempt closes the dialog and takes the flow with it, so the id
        // can't be read afterwards. It is noted at each change instead, and the last value
        // remains. With akis as context the connection ends together with it.
        QObject::connect(akis, &KgIceAktarAkisi::degisti, akis, [&] { sonKimlik = akis->islemId(); });
        aktar->click();
        QVERIFY(QTest::qWaitFor([&] { return !e.findChild<DpxPencere *>(); }, 5000));
        QCOMPARE(sonKimlik, ilkKimlik);
        QVERIFY(bekle(e.denetleyici()->yukle()));
        QCOMPARE(suratSayisi(), 1);
    }

    void saltOkunur() {
        DemoOturumu o;
        QVERIFY(o.kur(kIzleyici));
        KargoYonetimEkrani e(*o.oturum);
        e.resize(1400, 860);
        // isVisible() is false for every child of a window that is not shown, so without this the
        // checks for hidden buttons would prove nothing.
        e.show();
        QVERIFY(yuklendi(e));
        QVERIFY(!e.denetleyici()->yazabilir());
        KyTabloModeli *m = e.tablo()->modeli();
        QCOMPARE(m->columnCount(), 5); // no delete marks
        // Column 0 is the desi itself, so column 1, the first carrier, is the one whose cells a
        // user with write access could edit.
        QVERIFY(!(m->flags(m->index(0, 1)) & Qt::ItemIsEditable));
        QVERIFY(!e.findChild<DpxDugme *>(QStringLiteral("ky-kaydet"))->isVisible());
        QVERIFY(!e.findChild<DpxDugme *>(QStringLiteral("ky-ice"))->isVisible());
        // Export only reads, so it stays. It also serves as the counter-check that the other two
        // buttons are hidden on purpose and not because the whole header is.
        QVERIFY(e.findChild<DpxDugme *>(QStringLiteral("ky-disa"))->isVisible());
        // A write the screen cannot offer is refused by the stand-in as well.
        QVERIFY(bekle(e.denetleyici()->yaz(QStringLiteral("/kargo-yonetim/geliver-cek"), Json::object(),
                                           QStringLiteral("x"))) == std::nullopt);
    }
};

} // namespace tst_kargo_yonetim_ekrani

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_kargo_yonetim_ekrani::TstKargoYonetimEkrani)
#include "tst_kargo_yonetim_ekrani.moc"
