// The quote list against the stand-in: pages, filters and the search pause; a copy and a new
// revision whose answer was lost, declined and pressed again, also from a new list, give the
// first document back instead of a second one; two deliberate copies are two; each row keeps its
// own busy mark; status changes with their note and refusals; the trash and back; the row keys;
// the screen for the owner, the preparer and the viewer, with the chain panel.
#include "app/ekranlar/teklif/liste/teklif_liste_denetleyici.h"
#include "app/ekranlar/teklif/liste/teklif_liste_ekrani.h"
#include "app/ekranlar/teklif/liste/teklif_zincir_paneli.h"
#include "app/ekranlar/teklif/pdf/tkl_pdf.h"
#include "app/ekranlar/teklif/teklif_hata.h"
#include "app/ekranlar/teklif/teklif_istemci.h"
#include "app/ekranlar/teklif/teklif_rotalari.h"
#include "app/kit/dpx_liste_karti.h"
#include "app/kit/dpx_tablo.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/yakalanan_hata.h"

#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_teklif_liste_demo {

namespace {

constexpr qint64 kSahip = 1;
constexpr qint64 kHazirlayici = 9;
constexpr qint64 kIzleyici = 10;

// The window's side, recorded: each dialog answers from a queue (yes, and an empty note, when it
// runs dry).
struct Kayit : TeklifListeSorulari {
    QStringList olaylar;
    QList<bool> onaylar;
    QList<std::optional<QString>> notlar;
    QCoro::Task<bool> onay(QString baslik, QString, DpxOnayAyari) override {
        olaylar << QStringLiteral("onay:") + baslik;
        co_return onaylar.isEmpty() ? true : onaylar.takeFirst();
    }
    QCoro::Task<std::optional<QString>> durumNotu(QString eski, QString yeni) override {
        olaylar << QStringLiteral("durumNotu:%1→%2").arg(eski, yeni);
        co_return notlar.isEmpty() ? std::optional<QString>(QString()) : notlar.takeFirst();
    }
    QCoro::Task<std::optional<QString>> icNot(QString, QString baslik) override {
        olaylar << QStringLiteral("icNot:") + baslik;
        co_return notlar.isEmpty() ? std::optional<QString>(QStringLiteral("not")) : notlar.takeFirst();
    }
    QCoro::Task<> hata(QString baslik, QString) override {
        olaylar << QStringLiteral("hata:") + baslik;
        co_return;
    }
    void bildirim(QString mesaj, QString) override { olaylar << QStringLiteral("bildirim:") + mesaj; }
    void git(QString rota) override { olaylar << QStringLiteral("git:") + rota; }
    void web(QString yol) override { olaylar << QStringLiteral("web:") + yol; }
    void baglanti(QString yol) override { olaylar << QStringLiteral("baglanti:") + yol; }
    void yeni() override { olaylar << QStringLiteral("yeni"); }
    void pdf(const TeklifSatiri &s) override { olaylar << QStringLiteral("pdf:%1").arg(s.id); }
};

bool sayfaGeldi(TeklifListeDenetleyici &d) {
    return QTest::qWaitFor([&] { return d.guncel() && !d.yukleniyor(); }, 10000);
}

int listeIstekleri(const DemoOturumu &o) {
    return int(o.istekler.filter(QStringLiteral("GET /api/mobile/teklif/belgeler")).size()) -
           int(o.istekler.filter(QStringLiteral("/revizyonlar")).size());
}

void dusur(DemoOturumu &o, const QString &yol) {
    demo::DemoAnahtari a;
    a.deger = 1;
    a.yolOneki = yol;
    a.kalan = 1;
    o.sunucu.anahtarlar().yazVeDusur = a;
}

// The first row of the page that answers the test.
std::optional<TeklifSatiri> ilk(const TeklifListeDenetleyici &d,
                                const std::function<bool(const TeklifSatiri &)> &f) {
    for (const TeklifSatiri &s : d.satirlar())
        if (f(s))
            return s;
    return std::nullopt;
}

QString sonGit(const Kayit &k) {
    const QStringList l = k.olaylar.filter(QStringLiteral("git:"));
    return l.isEmpty() ? QString() : l.last();
}

} // namespace

class TstTeklifListeDemo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sayfaVeSuzgecler() {
        DemoOturumu o(DemoOturumu::ogleAyarlari());
        QVERIFY(o.kur(kSahip));
        Kayit k;
        TeklifListeDenetleyici d(*o.oturum, {}, &k);
        QVERIFY(sayfaGeldi(d));
        const TeklifListe p = *d.sonSayfa();
        QCOMPARE(p.satirlar.size(), 50);
        QVERIFY(p.toplam > 500);
        QCOMPARE(p.sayacToplami(), p.toplam);
        QVERIFY(!p.hazirlayanlar.isEmpty());
        QVERIFY(p.izinler && p.izinler->sil);
        QVERIFY(d.izinler().onayla);
        for (const TeklifSatiri &s : p.satirlar)
            QVERIFY(!s.sozlesme() && !s.silindi);
        QVERIFY(ilk(d, [](const TeklifSatiri &s) { return !s.toplamlar.isEmpty(); }));

        d.durumSec(QStringLiteral("gonderildi"));
        QVERIFY(sayfaGeldi(d));
        QCOMPARE(d.sonSayfa()->toplam, p.sayac.value(QStringLiteral("gonderildi")));
        for (const TeklifSatiri &s : d.satirlar())
            QCOMPARE(s.durumKod, QStringLiteral("gonderildi"));
        d.turSec(QStringLiteral("sozlesme"));
        QVERIFY(sayfaGeldi(d));
        QVERIFY(d.sorgu().durumKod.isEmpty());
        QVERIFY(!d.satirlar().isEmpty());
        for (const TeklifSatiri &s : d.satirlar())
            QVERIFY(s.sozlesme());
        d.turSec(QStringLiteral("teklif"));
        d.filtrele(d.sorgu().kopya({.silinen = true}));
        QVERIFY(sayfaGeldi(d));
        QVERIFY(!d.satirlar().isEmpty());
        for (const TeklifSatiri &s : d.satirlar())
            QVERIFY(s.silindi);
        d.boyutSec(25);
        QVERIFY(sayfaGeldi(d));
        QCOMPARE(d.sonSayfa()->boyut, 25);

        // Three keys quickly: one request, 350 ms after the last, with the three letters, page 1.
        d.temizle();
        d.sayfayaGit(3);
        QVERIFY(sayfaGeldi(d));
        const int once = listeIstekleri(o);
        d.aramaDegisti(QStringLiteral("k"));
        QTest::qWait(100);
        d.aramaDegisti(QStringLiteral("ka"));
        QTest::qWait(100);
        d.aramaDegisti(QStringLiteral("kar"));
        QTest::qWait(300);
        QCOMPARE(listeIstekleri(o), once);
        QVERIFY(sayfaGeldi(d));
        QVERIFY(QTest::qWaitFor([&] { return listeIstekleri(o) == once + 1; }, 2000));
        QCOMPARE(d.sorgu().q, QStringLiteral("kar"));
        QCOMPARE(d.sorgu().sayfa, 1);
    }

    // A copy's answer lost after the stand-in made it: the list asks, the user declines; the next
    // "Kopyala" on that quote, even from a list opened anew, sends the same key and gets the
    // first copy back. After that definite answer a new press is a new copy.
    void kopyaBelirsiz() {
        DemoOturumu o(DemoOturumu::ogleAyarlari());
        QVERIFY(o.kur(kHazirlayici));
        Kayit k;
        auto d = std::make_unique<TeklifListeDenetleyici>(*o.oturum, TeklifSorgusu{}, &k);
        QVERIFY(sayfaGeldi(*d));
        const TeklifSatiri satir = d->satirlar().first();
        dusur(o, QStringLiteral("/teklif/belgeler/%1/kopyala").arg(satir.id));
        k.onaylar = {false};
        QVERIFY(bekle(d->eylem(satir, QStringLiteral("kopyala"))));
        QCOMPARE(k.olaylar.filter(QStringLiteral("onay:")), QStringList{"onay:İşlemin sonucu bilinmiyor"});
        QVERIFY(sonGit(k).isEmpty());
        QVERIFY(!d->satirMesgul(satir.id));
        QVERIFY(tklOlusturmaAkislariProvider(*o.oturum).acik(TklOlusturmaAkislari::Tur::kopya, satir.id));

        d.reset(); // the list goes; the attempt stays with the session
        d = std::make_unique<TeklifListeDenetleyici>(*o.oturum, TeklifSorgusu{}, &k);
        QVERIFY(sayfaGeldi(*d));
        k.olaylar.clear();
        QVERIFY(bekle(d->eylem(satir, QStringLiteral("kopyala"))));
        QVERIFY(k.olaylar.contains(QStringLiteral("bildirim:Kopya zaten oluşturulmuştu")));
        const QString ilkKopya = sonGit(k);
        QVERIFY(ilkKopya.startsWith(QStringLiteral("git:/teklif/duzenle?id=")));
        QVERIFY(!tklOlusturmaAkislariProvider(*o.oturum).acik(TklOlusturmaAkislari::Tur::kopya, satir.id));

        k.olaylar.clear();
        QVERIFY(bekle(d->eylem(satir, QStringLiteral("kopyala"))));
        QVERIFY(k.olaylar.contains(QStringLiteral("bildirim:Kopya oluşturuldu")));
        const qint64 ilkId = ilkKopya.section(u'=', 1).toLongLong();
        QCOMPARE(sonGit(k), QStringLiteral("git:/teklif/duzenle?id=%1").arg(ilkId + 1));
    }

    // The same for a new revision, with the user's "Tekrar dene": the same key goes at once.
    void revizyonTekrarDene() {
        DemoOturumu o(DemoOturumu::ogleAyarlari());
        QVERIFY(o.kur(kSahip));
        Kayit k;
        TeklifListeDenetleyici d(*o.oturum, {}, &k);
        QVERIFY(sayfaGeldi(d));
        const auto kilitli = ilk(d, [](const TeklifSatiri &s) { return s.kilit; });
        QVERIFY(kilitli);
        dusur(o, QStringLiteral("/teklif/belgeler/%1/revizyon").arg(kilitli->id));
        k.onaylar = {true, true}; // the confirmation, then "Tekrar dene"
        QVERIFY(bekle(d.eylem(*kilitli, QStringLiteral("revizyon"))));
        QCOMPARE(k.olaylar.filter(QStringLiteral("onay:")),
                 (QStringList{"onay:Yeni revizyon oluşturulsun mu?", "onay:İşlemin sonucu bilinmiyor"}));
        QVERIFY(k.olaylar.contains(QStringLiteral("bildirim:Revizyon zaten oluşturulmuştu")));
        QVERIFY(sonGit(k).startsWith(QStringLiteral("git:/teklif/duzenle?id=")));
        // Declined at the first question: nothing is sent.
        k.olaylar.clear();
        k.onaylar = {false};
        const int gonderilen = int(o.istekler.filter(QStringLiteral("/revizyon")).size());
        QVERIFY(bekle(d.eylem(*kilitli, QStringLiteral("revizyon"))));
        QCOMPARE(int(o.istekler.filter(QStringLiteral("/revizyon")).size()), gonderilen);
    }

    // Two rows written at once: each keeps its own busy mark until its own answer.
    void mesgulSatirlar() {
        DemoOturumu o(DemoOturumu::ogleAyarlari());
        QVERIFY(o.kur(kSahip));
        Kayit k;
        TeklifListeDenetleyici d(*o.oturum, {}, &k);
        QVERIFY(sayfaGeldi(d));
        const TeklifSatiri a = d.satirlar()[0], b = d.satirlar()[1];
        demo::DemoAnahtari g;
        g.deger = 400;
        g.yolOneki = QStringLiteral("/teklif/belgeler/%1/not").arg(a.id);
        o.sunucu.anahtarlar().gecikme = g;
        QCoro::Task<> birinci = d.eylem(a, QStringLiteral("not"));
        QCoro::Task<> ikinci = d.eylem(b, QStringLiteral("not"));
        QVERIFY(d.satirMesgul(a.id) && d.satirMesgul(b.id));
        QVERIFY(QTest::qWaitFor([&] { return !d.satirMesgul(b.id); }, 5000));
        QVERIFY(d.satirMesgul(a.id));
        QVERIFY(QTest::qWaitFor([&] { return !d.satirMesgul(a.id); }, 5000));
        QCOMPARE(k.olaylar.filter(QStringLiteral("bildirim:İç not kaydedildi")).size(), 2);
    }

    void durumDegisimi() {
        DemoOturumu o(DemoOturumu::ogleAyarlari());
        QVERIFY(o.kur(kSahip));
        Kayit k;
        TeklifListeDenetleyici d(*o.oturum, {}, &k);
        QVERIFY(sayfaGeldi(d));
        const auto hazirlik =
            ilk(d, [](const TeklifSatiri &s) { return s.durumKod == u"hazirlik" && !s.kilit; });
        QVERIFY(hazirlik);
        const TeklifDurumSecenegi hazir{QStringLiteral("hazir"), tklDurumEtiketi(QStringLiteral("hazir"))};
        // "Vazgeç" sends nothing.
        const int once = int(o.istekler.filter(QStringLiteral("/durum")).size());
        k.notlar = {std::nullopt};
        QVERIFY(bekle(d.durum(*hazirlik, hazir)));
        QCOMPARE(int(o.istekler.filter(QStringLiteral("/durum")).size()), once);
        // An empty note is an answer.
        QVERIFY(bekle(d.durum(*hazirlik, hazir)));
        QVERIFY(k.olaylar.contains(QStringLiteral("bildirim:Durum güncellendi")));
        QVERIFY(QTest::qWaitFor([&] { return d.guncel() && !d.yukleniyor(); }, 5000));
        // A quote awaiting approval refuses a status past approval.
        d.durumSec(QStringLiteral("onay_bekliyor"));
        QVERIFY(sayfaGeldi(d));
        const TeklifSatiri bekleyen = d.satirlar().first();
        k.olaylar.clear();
        QVERIFY(bekle(d.durum(bekleyen, {QStringLiteral("gonderildi"), QStringLiteral("Gönderildi")})));
        QVERIFY(k.olaylar.contains(QStringLiteral("hata:Durum değiştirilemedi")));
        QVERIFY(!d.satirMesgul(bekleyen.id));
    }

    void copVeGeri() {
        DemoOturumu o(DemoOturumu::ogleAyarlari());
        QVERIFY(o.kur(kSahip));
        Kayit k;
        TeklifListeDenetleyici d(*o.oturum, {}, &k);
        QVERIFY(sayfaGeldi(d));
        const TeklifSatiri satir = d.satirlar().first();
        QVERIFY(bekle(d.eylem(satir, QStringLiteral("cop"))));
        QVERIFY(k.olaylar.contains(QStringLiteral("onay:Çöp kutusuna taşınsın mı?")));
        const auto gitti = [&] {
            return !ilk(d, [&](const TeklifSatiri &s) { return s.id == satir.id; });
        };
        QVERIFY(QTest::qWaitFor(gitti, 5000)); // the reload after the write
        d.filtrele(d.sorgu().kopya({.silinen = true}));
        QVERIFY(sayfaGeldi(d));
        const auto copte = ilk(d, [&](const TeklifSatiri &s) { return s.id == satir.id; });
        QVERIFY(copte && copte->silindi);
        QVERIFY(bekle(d.eylem(*copte, QStringLiteral("geri"))));
        QVERIFY(QTest::qWaitFor(gitti, 5000));
        // The viewer's refused write: the dialog, no toast.
        DemoOturumu iz(DemoOturumu::ogleAyarlari());
        QVERIFY(iz.kur(kIzleyici));
        Kayit ki;
        TeklifListeDenetleyici di(*iz.oturum, {}, &ki);
        QVERIFY(sayfaGeldi(di));
        QVERIFY(bekle(di.eylem(di.satirlar().first(), QStringLiteral("cop"))));
        QVERIFY(ki.olaylar.contains(QStringLiteral("hata:İşlem yapılamadı")));
    }

    void tuslar() {
        DemoOturumu o(DemoOturumu::ogleAyarlari());
        QVERIFY(o.kur(kHazirlayici));
        Kayit k;
        TeklifListeDenetleyici d(*o.oturum, TeklifSorgusu{}.kopya({.boyut = 25}), &k);
        QVERIFY(sayfaGeldi(d));
        QVERIFY(d.satirTusu(Qt::Key_Return, {}));
        QVERIFY(k.olaylar.isEmpty()); // nothing selected: taken, nothing done
        QVERIFY(d.satirTusu(Qt::Key_Up, {}));
        QCOMPARE(d.seciliIndeks(), 24);
        QVERIFY(d.satirTusu(Qt::Key_Down, {}));
        QCOMPARE(d.seciliIndeks(), 24);
        QVERIFY(!d.satirTusu(Qt::Key_Down, Qt::ShiftModifier));
        QVERIFY(!d.satirTusu(Qt::Key_A, {}));
        QVERIFY(d.satirTusu(Qt::Key_Delete, {})); // the preparer may not delete
        QVERIFY(k.olaylar.isEmpty());
        QVERIFY(d.satirTusu(Qt::Key_Enter, {}));
        QCOMPARE(sonGit(k), QStringLiteral("git:/teklif/duzenle?id=%1").arg(d.satirlar()[24].id));
        // Two clicks 300 ms apart open once; 450 ms apart select twice.
        k.olaylar.clear();
        d.tiklandi(0, 1000);
        d.tiklandi(0, 1450);
        QVERIFY(k.olaylar.isEmpty());
        d.tiklandi(0, 1750);
        QCOMPARE(k.olaylar.size(), 1);
        d.tiklandi(0, 1800); // a third quick click starts a new pair
        QCOMPARE(k.olaylar.size(), 1);
        QCOMPARE(d.seciliIndeks(), 0);
    }

    void ekran_data() {
        QTest::addColumn<qint64>("kullanici");
        QTest::addColumn<QSize>("boyut");
        QTest::addColumn<bool>("yeni");
        QTest::newRow("sahip 1100") << kSahip << QSize(1100, 700) << true;
        QTest::newRow("hazırlayıcı 1400") << kHazirlayici << QSize(1400, 860) << true;
        QTest::newRow("izleyici 1100") << kIzleyici << QSize(1100, 700) << false;
    }
    void ekran() {
        QFETCH(qint64, kullanici);
        QFETCH(QSize, boyut);
        QFETCH(bool, yeni);
        DemoOturumu o(DemoOturumu::ogleAyarlari());
        QVERIFY(o.kur(kullanici));
        const EkranKurucu kurucu =
            teklifEkraniUret(RotaParcalari::ayristir(QStringLiteral("/teklif/teklifler")));
        QVERIFY(kurucu);
        std::unique_ptr<QWidget> w(kurucu.kur(*o.oturum, nullptr));
        auto *ekran = qobject_cast<TeklifListeEkrani *>(w.get());
        QVERIFY(ekran);
        ekran->resize(boyut);
        ekran->show();
        QVERIFY(sayfaGeldi(*ekran->denetleyici()));
        QVERIFY(QTest::qWaitFor([&] { return ekran->kart()->hal() == DpxListeKarti::Hal::liste; }, 5000));
        QCOMPARE(bool(ekran->findChild<QWidget *>(QStringLiteral("teklif-yeni"))), yeni);
        QCOMPARE(ekran->kart()->tablo()->model()->rowCount(), 50);
        // A click on a row as the pointer gives it selects it, so Enter opens that quote, and
        // the page stays where it is: the row may not move from under the pointer.
        DpxTablo *tablo = ekran->kart()->tablo();
        const QPoint satirOrtasi = tablo->visualRect(tablo->model()->index(20, 1)).center();
        const int asagi = tablo->viewport()->mapTo(ekran->sayfa(), satirOrtasi).y();
        // The row near the bottom of the page's view, where a scroll to it would show.
        QScrollBar *cubuk = ekran->kaydirma()->verticalScrollBar();
        QVERIFY(QTest::qWaitFor([&] { return cubuk->maximum() > asagi - cubuk->pageStep(); }, 5000));
        cubuk->setValue(asagi - ekran->kaydirma()->viewport()->height() + 40);
        QVERIFY(cubuk->value() > 0);
        const int sayfaYeri = cubuk->value();
        QTest::mouseClick(tablo->viewport(), Qt::LeftButton, {}, satirOrtasi);
        QCOMPARE(ekran->denetleyici()->seciliIndeks(), 20);
        QTest::qWait(50);
        QCOMPARE(cubuk->value(), sayfaYeri);
        std::unique_ptr<QMenu> menu(ekran->eylemMenusu(0));
        QVERIFY(!menu->actions().isEmpty());
        // The chain panel beside the list.
        const TeklifSatiri satir = ekran->denetleyici()->satirlar().first();
        QVERIFY(bekle(ekran->denetleyici()->eylem(satir, QStringLiteral("zincir"))));
        QVERIFY(ekran->zincirPaneli());
        QVERIFY(QTest::qWaitFor(
            [&] {
                return ekran->zincirPaneli()->findChild<QWidget *>(
                    QStringLiteral("teklif-zincir-%1").arg(satir.id));
            },
            5000));
        QCOMPARE(ekran->zincirPaneli()->baslikMetni(),
                 QStringLiteral("Revizyon zinciri — ") + satir.gorunenNo());
        QVERIFY(ekran->zincirPaneli()->width() >= 280 && ekran->zincirPaneli()->width() <= 360);
        // An empty search says so.
        ekran->denetleyici()->filtrele(
            ekran->denetleyici()->sorgu().kopya({.q = QStringLiteral("böyle bir şey yok")}));
        QVERIFY(QTest::qWaitFor([&] { return ekran->kart()->hal() == DpxListeKarti::Hal::bos; }, 5000));
        QVERIFY(ekran->findChild<QWidget *>(QStringLiteral("teklif-bos")));
    }

    // A page turn hands the table its rows once: while the next page is on its way the rows shown
    // stay untouched, the answer resets the table once with the new page's rows, and a row the
    // page no longer has loses the selection and its tint; a new selection only tints. A row a
    // write changed is drawn anew after the reload, never left as it was.
    void sayfaCevirme() {
        DemoOturumu o(DemoOturumu::ogleAyarlari());
        QVERIFY(o.kur(kSahip));
        TeklifListeEkrani ekran(*o.oturum, TeklifSorgusu{}.kopya({.boyut = 25}));
        ekran.resize(1400, 860);
        ekran.show();
        TeklifListeDenetleyici &d = *ekran.denetleyici();
        QVERIFY(sayfaGeldi(d));
        QVERIFY(QTest::qWaitFor([&] { return ekran.kart()->hal() == DpxListeKarti::Hal::liste; }, 5000));
        DpxTablo *tablo = ekran.kart()->tablo();
        const DpxTabloModeli *model = tablo->tabloModeli();
        const auto noMetni = [&](int satir) {
            return model->hucre(satir, 0).metinHali();
        };
        const auto tintli = [&] {
            QList<int> l;
            for (int r = 0; r < model->veriSatiriSayisi(); ++r)
                if (model->zemin(r).isValid())
                    l << r;
            return l;
        };
        QSignalSpy sifirlama(model, &QAbstractItemModel::modelReset);
        d.indeksSec(3);
        QCOMPARE(tintli(), QList<int>{3});
        d.indeksSec(5);
        QCOMPARE(tintli(), QList<int>{5});
        QCOMPARE(sifirlama.size(), 0);

        const QString ilkSayfa = noMetni(0);
        QVERIFY(ilkSayfa.contains(d.satirlar().first().gorunenNo()));
        d.sayfayaGit(2);
        QVERIFY(d.yukleniyor());
        QCoreApplication::processEvents();
        QCOMPARE(sifirlama.size(), 0);
        QCOMPARE(noMetni(0), ilkSayfa);
        QVERIFY(sayfaGeldi(d));
        QCoreApplication::processEvents();
        QCOMPARE(sifirlama.size(), 1);
        QCOMPARE(model->veriSatiriSayisi(), int(d.satirlar().size()));
        for (int r = 0; r < model->veriSatiriSayisi(); ++r)
            QVERIFY2(noMetni(r).contains(d.satirlar()[r].gorunenNo()), qPrintable(noMetni(r)));
        QCOMPARE(d.seciliIndeks(), -1);
        QVERIFY(tintli().isEmpty());

        // A status written elsewhere: the reload draws the row with it.
        const auto hazirlik =
            ilk(d, [](const TeklifSatiri &s) { return s.durumKod == u"hazirlik" && !s.kilit; });
        QVERIFY(hazirlik);
        int satir = 0;
        while (d.satirlar()[satir].id != hazirlik->id)
            ++satir;
        const QString hazirEtiketi = tklDurumEtiketi(QStringLiteral("hazir"));
        QVERIFY(!model->hucre(satir, 2).metinHali().contains(hazirEtiketi));
        QCOMPARE(
            bekle(teklifIstemciProvider(*o.oturum).durum(hazirlik->id, QStringLiteral("hazir"), {})).durumKod,
            QStringLiteral("hazir"));
        tklTazele(*o.oturum);
        QVERIFY(
            QTest::qWaitFor([&] { return model->hucre(satir, 2).metinHali().contains(hazirEtiketi); }, 5000));
        QCOMPARE(sifirlama.size(), 2);
    }

    // The stand-in draws the quote, 25 lines a page; the old server answers an HTML 404.
    void pdf() {
        DemoOturumu o(DemoOturumu::ogleAyarlari());
        QVERIFY(o.kur(kSahip));
        TeklifIstemci &c = teklifIstemciProvider(*o.oturum);
        const QByteArray bayt = bekle(c.pdf(7001));
        QVERIFY(bayt.startsWith("%PDF"));
        QVERIFY(tklPdfSayfaSayisi(bayt) >= 1);
        Json ac{{"eski_sunucu", true}};
        bekle(c.yaz(QStringLiteral("/_demo/teklif"), ac));
        const auto h = istisna<TeklifHata>(bekle(hatasi(c.pdf(7001))));
        QVERIFY(h && h->sunucudaYok());
    }

    void gecersizBelge() {
        DemoOturumu o(DemoOturumu::ogleAyarlari());
        QVERIFY(o.kur(kSahip));
        for (const char *rota : {"/teklif/duzenle?id=abc", "/teklif/gonder?id=-3", "/teklif/sozlesme"}) {
            const EkranKurucu kurucu = teklifEkraniUret(RotaParcalari::ayristir(QString::fromLatin1(rota)));
            std::unique_ptr<QWidget> w(kurucu.kur(*o.oturum, nullptr));
            QCOMPARE(w->objectName(), QStringLiteral("TeklifGecersizBelge"));
        }
        const EkranKurucu studyo =
            teklifEkraniUret(RotaParcalari::ayristir(QStringLiteral("/teklif/tasarim")));
        std::unique_ptr<QWidget> s(studyo.kur(*o.oturum, nullptr));
        QVERIFY(s->findChild<QWidget *>(QStringLiteral("teklif-studyoda-ac")));
        QVERIFY(!s->findChild<QWidget *>(QStringLiteral("teklif-editore-don")));
    }
};

} // namespace tst_teklif_liste_demo

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_teklif_liste_demo::TstTeklifListeDemo)
#include "tst_teklif_liste_demo.moc"
