// The kitchen display screen offscreen: the card columns, and the screen over the stand-in's
// kitchen with its clock by hand: the digit keys with their repeat guard, undo, refresh and full
// screen from the keyboard, the new-arrivals toasts, hiding, the summary's highlight, and the
// screen of a user without the kitchen right, which neither polls nor takes a key.
#include "app/bildirim/bildirim_sesi.h"
#include "app/bildirim/ses_calar.h"
#include "app/ekranlar/kafe/kafe_baslik_dugmesi.h"
#include "app/ekranlar/kafe/kafe_istemci.h"
#include "app/ekranlar/kafe/kafe_kabuk.h"
#include "app/ekranlar/kafe/kafe_kds_ayar.h"
#include "app/ekranlar/kafe/kafe_kds_denetleyici.h"
#include "app/ekranlar/kafe/kafe_kds_ekrani.h"
#include "app/ekranlar/kafe/kafe_kds_kart.h"
#include "app/ekranlar/kafe/kafe_yazici_ayar_penceresi.h"
#include "app/ekranlar/kafe/kafe_yerel_ayar.h"
#include "app/ekranlar/kafe/kit/kf_alanlar.h"
#include "app/ekranlar/kafe/kit/kf_yazi.h"
#include "app/kit/dpx_diyalog.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/kit/tam_ekran.h"
#include "app/kit/toast_yuvasi.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "tests/destek/ayrilma_sorusu.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/sessiz_bildirim_merkezi.h"

#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_kafe_kds_ekrani {

namespace {

// The window's full screen as the screen asks for it.
class SahtePencere final : public KsPencereYonetimi {
public:
    bool tam = false;
    QList<bool> istenen;
    bool tamEkranda() override { return tam; }
    bool buyutulmus() override { return false; }
    void buyut() override {}
    void buyutmeyiKaldir() override {}
    void tamEkranAyarla(bool acik) override {
        tam = acik;
        istenen << acik;
    }
};

KafeMutfakFisi fis(qint64 id) {
    KafeMutfakFisi f;
    f.id = id;
    f.masa = QStringLiteral("Masa %1").arg(id);
    f.gonderim = QDateTime::currentDateTime();
    KafeMutfakKalemi k;
    k.id = id * 10;
    k.ad = QStringLiteral("Tost");
    f.kalemler = {k};
    return f;
}

QStringList toastlar() {
    QStringList l;
    for (const ToastYuvasi::Toast &t : ToastYuvasi::ornek().liste())
        l << (t.hata ? QStringLiteral("!") : QString()) + t.mesaj;
    return l;
}

// The stand-in's kitchen signed in as a user, the screen over it with its clock by hand.
struct EkranOrtami {
    DemoOturumu oturum;
    std::unique_ptr<KafeIstemci> istemci;
    SahtePencere pencere;
    QDateTime saat = QDateTime::currentDateTime();
    std::unique_ptr<KafeKdsEkrani> ekran;

    bool kur(qint64 kullanici) {
        const bool tamam = oturum.kur(kullanici, [](Kapsayici &k) {
            sessizBildirimMerkezi(k);
            k.koy<KdsAyarDepo>(std::make_unique<KdsBellekDepo>());
        });
        if (tamam)
            istemci = std::make_unique<KafeIstemci>(*oturum.auth->client);
        return tamam;
    }
    // A new ticket for the kitchen: a line added to bill 502 and sent.
    qint64 siparis(qint64 urun = 11) {
        bekle(istemci->kalemEkle(502, ksIslemIdUret(), KafeKalemGirdisi{.menuUrunId = urun}));
        const KafeAdisyonVeFisler g = bekle(istemci->mutfagaGonder(502, ksIslemIdUret()));
        return g.fisIdleri.value(0);
    }
    KafeKdsEkrani &ac() {
        ekran = std::make_unique<KafeKdsEkrani>(*oturum.oturum,
                                                KafeKdsEkrani::Secenekler{.saat = [this] { return saat; },
                                                                          .pencere = &pencere,
                                                                          .zamanlayicilar = false});
        ekran->resize(1400, 860);
        ekran->show();
        return *ekran;
    }
    KafeKdsDenetleyici &kds() { return kafeKdsProvider(*oturum.oturum); }
    // The cafe's own switch of the stand-in, "/_demo/kafe".
    bool kafeAyari(Json govde) {
        HttpIstek istek{.yontem = QByteArrayLiteral("POST"),
                        .yol = oturum.sunucu.adres().toString() + QStringLiteral("/_demo/kafe"),
                        .govde = std::move(govde)};
        const std::optional<HttpYanit> y = sinirliBekle(oturum.auth->client->gonder(std::move(istek)), 5000);
        return y && y->durum == 200;
    }
    // Polls until one reaches the stand-in's kitchen list (the display skips some after errors).
    bool listeyeUlas() {
        const qsizetype once = mutfakIstekleri().filter(QStringLiteral("GET ")).size();
        for (int i = 0; i < 20; ++i) {
            ekran->yoklamaTiki();
            if (QTest::qWaitFor([&] { return !kds().mesgul(); }, 5000) &&
                mutfakIstekleri().filter(QStringLiteral("GET ")).size() > once)
                return true;
        }
        return false;
    }
    bool yuklendi() {
        return QTest::qWaitFor([this] { return kds().durum().liste && !kds().mesgul(); }, 5000);
    }
    QStringList kartlar() {
        QStringList l;
        for (const KafeMutfakFisi &f : kds().durum().kartlar())
            l << f.anahtar();
        return l;
    }
    // The kitchen requests since the start: "GET mutfak", "POST fis/12/durum", …
    QStringList mutfakIstekleri() const {
        QStringList l;
        for (const QString &i : oturum.istekler) {
            const qsizetype yer = i.indexOf(QStringLiteral("/kafe/mutfak"));
            if (yer >= 0 && !i.contains(u"/yazici") && !i.contains(u"/fis/al"))
                l << i.section(u' ', 0, 0) + QLatin1Char(' ') +
                         i.mid(yer + QStringLiteral("/kafe/mutfak").size()).section(u'?', 0, 0).mid(1);
        }
        return l;
    }
    int yazmaSayisi() const {
        return int(mutfakIstekleri().filter(QRegularExpression(QStringLiteral("^POST "))).size());
    }
    void tus(int tus, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::keyClick(ekran.get(), Qt::Key(tus), m);
        QCoreApplication::processEvents();
    }
    void sonraki(int ms) { saat = saat.addMSecs(ms); }
    // The shown part of that key in the dialog on top.
    template <class T = QWidget> T *parca(const QString &anahtar) const {
        DpxDiyalogKatmani *k = DpxDiyalogKatmani::enUstteki(ekran.get());
        if (!k)
            return nullptr;
        for (T *w : k->kutu()->findChildren<T *>(anahtar))
            if (w->isVisibleTo(k->kutu()))
                return w;
        return nullptr;
    }
    bool bas(const QString &anahtar) {
        QWidget *w = parca(anahtar);
        if (!w)
            return false;
        QTest::mouseClick(w, Qt::LeftButton);
        QCoreApplication::processEvents();
        return true;
    }
    template <class T> void sec(const QString &anahtar, const T &deger) {
        auto *s = parca<KfSecici<T>>(anahtar);
        QVERIFY2(s, qPrintable(anahtar));
        for (int i = 0; i < s->count(); ++i) {
            s->setCurrentIndex(i);
            if (s->gosterilen() == deger) {
                Q_EMIT s->activated(i);
                return;
            }
        }
        QFAIL(qPrintable(anahtar));
    }
    KafeYaziciAyarPenceresi *pencereIcerigi() const {
        DpxDiyalogKatmani *k = DpxDiyalogKatmani::enUstteki(ekran.get());
        return k ? k->kutu()->findChild<KafeYaziciAyarPenceresi *>() : nullptr;
    }
    bool yazi(const QString &metin) const {
        DpxDiyalogKatmani *k = DpxDiyalogKatmani::enUstteki(ekran.get());
        if (!k)
            return false;
        for (QLabel *l : k->kutu()->findChildren<QLabel *>())
            if (l->isVisibleTo(k->kutu()) && l->text() == metin)
                return true;
        for (KfYazi *y : k->kutu()->findChildren<KfYazi *>())
            if (y->isVisibleTo(k->kutu()) && y->metin() == metin)
                return true;
        return false;
    }
    QString kpi(const QString &anahtar) const {
        for (auto *h : ekran->kabuk()->findChildren<kafe::KpiHap *>())
            if (h->kpi().anahtar == anahtar)
                return h->kpi().deger;
        return QStringLiteral("-");
    }
};

} // namespace

class TstKafeKdsEkrani : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { ToastYuvasi::ornek().sureleriAyarla(60000, 60000); }

    // How many columns of what width a body width and scale give for a number of cards.
    void sutunlar_data() {
        QTest::addColumn<qreal>("genislik");
        QTest::addColumn<qreal>("olcek");
        QTest::addColumn<int>("kart");
        QTest::addColumn<int>("sayi");
        QTest::addColumn<qreal>("sutun");
        QTest::newRow("1000 üç kart") << 1000.0 << 1.0 << 3 << 2 << 482.0;
        QTest::newRow("1400 tek kart") << 1400.0 << 1.0 << 1 << 1 << 520.0;
        QTest::newRow("1400 iki kart") << 1400.0 << 1.0 << 2 << 2 << 520.0;
        QTest::newRow("1400 boş") << 1400.0 << 1.0 << 0 << 4 << 335.0;
        QTest::newRow("1400 çok") << 1400.0 << 1.0 << 9 << 4 << 335.0;
        QTest::newRow("1400 büyük yazı") << 1400.0 << 1.5 << 5 << 2 << 682.0;
        QTest::newRow("1100 büyük yazı tek") << 1100.0 << 1.5 << 1 << 1 << 780.0;
        QTest::newRow("344 sınırda") << 344.0 << 1.0 << 3 << 1 << 320.0;
        QTest::newRow("300 dar") << 300.0 << 1.0 << 3 << 1 << 276.0;
        QTest::newRow("10 hiç yer yok") << 10.0 << 1.0 << 2 << 1 << 0.0;
    }
    void sutunlar() {
        QFETCH(qreal, genislik);
        QFETCH(qreal, olcek);
        QFETCH(int, kart);
        QFETCH(int, sayi);
        QFETCH(qreal, sutun);
        QCOMPARE(kdsSutunDuzeni(genislik, olcek, kart), (KdsSutunDuzeni{sayi, sutun}));
    }

    // Card i goes to column i mod the columns, below the ones there: the first row holds the
    // oldest tickets from left to right.
    void kartAlani() {
        KdsKartAlani alan;
        alan.resize(1000, 2000);
        alan.show();
        QList<KdsKart *> kartlar;
        for (qint64 id = 1; id <= 3; ++id) {
            auto *k =
                new KdsFisKarti({.fis = fis(id), .sira = int(id), .simdi = QDateTime::currentDateTime()});
            k->setObjectName(QStringLiteral("kafe-kds-kart-f%1").arg(id));
            kartlar << k;
        }
        alan.kartlariAyarla(kartlar, 1.0);
        QCOMPARE(alan.viewport()->width(), 1000);
        QCOMPARE(alan.sutunlar(), (QList<QStringList>{{"f1", "f3"}, {"f2"}}));
        QCOMPARE(kartlar[0]->geometry().x(), 12);
        QCOMPARE(kartlar[1]->geometry().x(), 12 + 482 + 12);
        QCOMPARE(kartlar[2]->geometry().y(), 12 + kartlar[0]->height() + 12);
        QCOMPARE(kartlar[1]->width(), 482);
        // Fewer cards than would fit: as many columns, each at most 520.
        alan.kartlariAyarla({kartlar[0]}, 1.0);
        QCOMPARE(alan.sutunlar(), (QList<QStringList>{{"f1"}}));
        QCOMPARE(kartlar[0]->width(), 520);
    }

    // The digit keys finish, with Shift start, the card at that position: the same key twice
    // within 400 ms acts once, another key at once; a position beyond the cards, a finished card
    // or a start on a cancellation does nothing; held keys fire once.
    void rakamTuslari() {
        EkranOrtami o;
        QVERIFY(o.kur(1));
        const qint64 iptalKalemi = 9002; // sent to the kitchen before the server started
        bekle(o.istemci->kalemIptal(iptalKalemi, ksIslemIdUret(), QStringLiteral("Müşteri vazgeçti")));
        for (int i = 0; i < 3; ++i)
            QVERIFY(o.siparis() > 0);
        KafeKdsEkrani &e = o.ac();
        QVERIFY(o.yuklendi());
        const QStringList kartlar = o.kartlar();
        QCOMPARE(kartlar.size(), 4);
        const KdsDurumu &d = o.kds().durum();
        qsizetype iptal = -1;
        QList<int> siparisler;
        for (qsizetype i = 0; i < d.kartlar().size(); ++i) {
            if (d.kartlar()[i].tur == KafeFisTuru::iptal)
                iptal = i + 1;
            else
                siparisler << int(i + 1);
        }
        QVERIFY(iptal > 0);
        QCOMPARE(o.kpi(QStringLiteral("kafe-kds-sayac")), QStringLiteral("4"));
        QCOMPARE(o.kpi(QStringLiteral("kafe-kds-yeni")), QStringLiteral("3"));
        const auto yazmalar = [&] {
            return o.yazmaSayisi();
        };

        const int a = siparisler[0], b = siparisler[1], c = siparisler[2];
        o.tus(Qt::Key_0 + a);
        o.sonraki(100);
        o.tus(Qt::Key_0 + a);
        QTRY_COMPARE(yazmalar(), 1);
        QVERIFY(o.kds().durum().bitti(o.kds().durum().kartlar()[a - 1])); // held, finished
        o.sonraki(500);
        o.tus(Qt::Key_0 + a); // finished already
        QCOMPARE(yazmalar(), 1);

        // Start with Shift, then finish at once: two keys, two writes.
        o.tus(Qt::Key_0 + b, Qt::ShiftModifier);
        o.sonraki(50);
        o.tus(Qt::Key_0 + b);
        QTRY_COMPARE(yazmalar(), 3);
        QCOMPARE(o.mutfakIstekleri().filter(QStringLiteral("POST fis/")).size(), 3);

        // Shift and the main row's key as this keyboard writes it ("^" on Shift+3 of a Turkish Q).
        if (c == 3 || c == 4) {
            const quint32 kod = quint32(c + 9);
            QKeyEvent bas(QEvent::KeyPress, c == 3 ? Qt::Key_AsciiCircum : Qt::Key_Plus, Qt::ShiftModifier,
                          kod, 0, 0, c == 3 ? QStringLiteral("^") : QStringLiteral("+"));
            QCoreApplication::sendEvent(&e, &bas);
            QTRY_COMPARE(yazmalar(), 4);
            QCOMPARE(o.kds().durum().adim(o.kds().durum().kartlar()[c - 1]),
                     std::optional<KdsAdim>(KdsAdim::hazirlaniyor));
        } else {
            o.tus(Qt::Key_0 + c, Qt::ShiftModifier);
            QTRY_COMPARE(yazmalar(), 4);
        }
        // A held key repeats nothing.
        o.sonraki(1000);
        QKeyEvent tekrar(QEvent::KeyPress, Qt::Key_0 + c, Qt::NoModifier, QString::number(c), true);
        QCoreApplication::sendEvent(&e, &tekrar);
        QCoreApplication::processEvents();
        QCOMPARE(yazmalar(), 4);

        // The cancellation: Shift does nothing, the digit (here from the keypad) acknowledges it.
        o.sonraki(1000);
        o.tus(Qt::Key_0 + int(iptal), Qt::ShiftModifier);
        QCOMPARE(yazmalar(), 4);
        o.sonraki(1000);
        o.tus(Qt::Key_0 + int(iptal), Qt::KeypadModifier);
        QTRY_COMPARE(yazmalar(), 5);
        QVERIFY(o.kds().durum().onaylanan.size() == 1);
        o.tus(Qt::Key_7);
        o.tus(Qt::Key_0);
        QCOMPARE(yazmalar(), 5);

        // Ctrl+Z undoes the last change, line by line; F5 reads the whole list.
        const int geriAl = int(o.kds().durum().geriAl.size());
        QCOMPARE(geriAl, 4);
        o.tus(Qt::Key_Z, Qt::ControlModifier);
        QTRY_COMPARE(o.kds().durum().geriAl.size(), 3);
        QTRY_VERIFY(o.mutfakIstekleri().last().startsWith(u"POST kalem/"));
        const int tamListe =
            int(o.mutfakIstekleri().filter(QRegularExpression(QStringLiteral("^GET $"))).size());
        o.tus(Qt::Key_F5);
        QTRY_COMPARE(int(o.mutfakIstekleri().filter(QRegularExpression(QStringLiteral("^GET $"))).size()),
                     tamListe + 1);
    }

    // F11 puts the window into full screen and the tabs away; the button says "Küçült"; leaving
    // the screen leaves full screen.
    void tamEkran() {
        EkranOrtami o;
        QVERIFY(o.kur(23));
        KafeKdsEkrani &e = o.ac();
        QVERIFY(o.yuklendi());
        const auto seritSekmeleri = [&] {
            return e.kabuk()->findChild<QWidget *>(QStringLiteral("kafe-sekme-seridi"));
        };
        QTRY_VERIFY(seritSekmeleri() && seritSekmeleri()->isVisible());
        o.tus(Qt::Key_F11);
        QTRY_VERIFY(e.tamEkran());
        QCOMPARE(o.pencere.istenen, QList<bool>{true});
        QTRY_VERIFY(!seritSekmeleri() || !seritSekmeleri()->isVisible());
        const auto etiket = [&] {
            QStringList l;
            for (auto *d : e.kabuk()->findChildren<KafeBaslikDugmesi *>(QStringLiteral("kafe-kds-tam-ekran")))
                if (d->isVisible())
                    l << d->ayar().etiket;
            return l;
        };
        QTRY_COMPARE(etiket(), QStringList{"Küçült"});
        o.tus(Qt::Key_F11);
        QTRY_VERIFY(!e.tamEkran());
        o.tus(Qt::Key_F11);
        QTRY_VERIFY(e.tamEkran());
        o.ekran.reset();
        QCOMPARE(o.pencere.istenen, (QList<bool>{true, false, true, false}));
        QVERIFY(!o.pencere.tam);
    }

    // A band that comes (a failed poll) and goes (the next one) moves no card: its room is kept.
    void bantKartlariKaydirmaz() {
        EkranOrtami o;
        QVERIFY(o.kur(1));
        o.siparis();
        KafeKdsEkrani &e = o.ac();
        QVERIFY(o.yuklendi());
        const QString anahtar = o.kartlar().value(0);
        const auto yeri = [&e, &anahtar] {
            QCoreApplication::processEvents();
            KdsKart *k = e.kart(anahtar);
            return k && k->isVisible() ? QRect(k->mapTo(&e, QPoint()), k->size()) : QRect();
        };
        const QRect once = yeri();
        QVERIFY(once.isValid());
        QCOMPARE(e.bantlar(), QStringList{});
        const auto demoAyari = [&o](Json govde) {
            HttpIstek ayar{.yontem = QByteArrayLiteral("POST"),
                           .yol = o.oturum.sunucu.adres().toString() + QStringLiteral("/_demo/ayar"),
                           .govde = std::move(govde)};
            return sinirliBekle(o.oturum.auth->client->gonder(std::move(ayar)), 5000);
        };
        QVERIFY(demoAyari(Json{{"hata_durumu", 500}, {"yol_oneki", "/kafe/mutfak"}}));
        QTRY_VERIFY((e.yoklamaTiki(), e.bantlar() == QStringList{QStringLiteral("kafe-kds-baglanti")}));
        QCOMPARE(yeri(), once);
        QVERIFY(demoAyari(Json{{"sifirla", true}}));
        QTRY_VERIFY((e.yoklamaTiki(), e.bantlar().isEmpty()));
        QCOMPARE(yeri(), once);
    }

    // New work after the first list shows a toast, a cancellation an error toast; hidden, the
    // clock stops and polls slow to 30 s; shown again, it polls at once.
    void yeniGelince() {
        EkranOrtami o;
        QVERIFY(o.kur(1));
        o.siparis();
        KafeKdsEkrani &e = o.ac();
        QVERIFY(o.yuklendi());
        QCOMPARE(toastlar(), QStringList{});
        QCOMPARE(e.yoklamaAraligi(), std::chrono::milliseconds(3000));
        QVERIFY(e.saatIsliyor());

        o.siparis(13);
        e.yoklamaTiki();
        QTRY_COMPARE(toastlar(), QStringList{"Yeni sipariş geldi"});
        bekle(o.istemci->kalemIptal(9002, ksIslemIdUret(), QStringLiteral("Yanlış giriş")));
        e.yoklamaTiki();
        QTRY_COMPARE(toastlar(), (QStringList{"Yeni sipariş geldi", "!İptal bildirimi geldi"}));
        // Cards going away is no news.
        bekle(o.kds().fisHazir(o.kds().durum().kartlar().first()));
        e.yoklamaTiki();
        QTest::qWait(50);
        QCOMPARE(toastlar().join(u'|'), QStringLiteral("Yeni sipariş geldi|!İptal bildirimi geldi"));

        e.gizliAyarla(true);
        QVERIFY(!e.saatIsliyor());
        QCOMPARE(e.yoklamaAraligi(), std::chrono::milliseconds(30000));
        const int istek = int(o.mutfakIstekleri().size());
        e.gizliAyarla(false);
        QVERIFY(e.saatIsliyor());
        QTRY_COMPARE(int(o.mutfakIstekleri().size()), istek + 1);
    }

    // The cafe's endpoints missing on the server for a while: the band says so and the display
    // keeps asking, so the band goes by itself once the server answers again, with no "Yenile".
    void uclarDonunce() {
        EkranOrtami o;
        QVERIFY(o.kur(1));
        o.siparis();
        KafeKdsEkrani &e = o.ac();
        QVERIFY(o.yuklendi());
        const QStringList kartlar = o.kartlar();
        const QString bant = QStringLiteral("kafe-kds-baglanti");
        QVERIFY(!e.bantlar().contains(bant));
        QVERIFY(o.kafeAyari(Json{{"eski_sunucu", true}}));
        QVERIFY(o.listeyeUlas());
        QTRY_VERIFY(e.bantlar().contains(bant));
        QVERIFY(o.kds().durum().hata && o.kds().durum().hata->ucYok());
        QVERIFY(!o.kds().durum().durdu);
        QVERIFY(o.kafeAyari(Json{{"eski_sunucu", false}}));
        QVERIFY(o.listeyeUlas());
        QTRY_VERIFY(!e.bantlar().contains(bant));
        QVERIFY(!o.kds().durum().hata);
        QCOMPARE(o.kartlar(), kartlar);
    }

    // The summary panel lists what to prepare; choosing a product highlights the cards that hold
    // it, a second tap clears it, and closing the panel drops the highlight.
    void ozetVurgusu() {
        EkranOrtami o;
        QVERIFY(o.kur(1));
        o.siparis(11);
        o.siparis(13);
        KafeKdsEkrani &e = o.ac();
        QVERIFY(o.yuklendi());
        QVERIFY(!e.ozetPaneli()->isVisible());
        bekle(kafeKdsAyarProvider(*o.oturum.oturum).ozetDegistir());
        QTRY_VERIFY(e.ozetPaneli()->isVisible());
        QCOMPARE(e.ozetPaneli()->width(), 320);
        const QList<KdsOzetSatiri> satirlar = e.ozetPaneli()->ayar().satirlar;
        QCOMPARE(satirlar.size(), 2);
        const QString menemen = kdsOzetAnahtari(QStringLiteral("Menemen"), QString());
        e.ozetPaneli()->ayar().sec(menemen);
        QCOMPARE(e.seciliUrun(), std::optional<QString>(menemen));
        QStringList vurgulu;
        for (KdsKart *k : e.kartAlani()->kartlar())
            if (auto *f = qobject_cast<KdsFisKarti *>(k); f && f->vurgulu())
                vurgulu << f->ayar().fis.kalemler.first().ad;
        QCOMPARE(vurgulu, QStringList{"Menemen"});
        e.ozetPaneli()->ayar().sec(std::nullopt);
        QCOMPARE(e.seciliUrun(), std::nullopt);
        e.ozetPaneli()->ayar().sec(menemen);
        e.ozetPaneli()->ayar().kapat();
        QTRY_VERIFY(!e.ozetPaneli()->isVisible());
        QCOMPARE(e.seciliUrun(), std::nullopt);
        QVERIFY(!kafeKdsAyarProvider(*o.oturum.oturum).deger().ozetAcik);
    }

    // Without the kitchen right: the no-right card, no controller, no poll, no key.
    void yetkisiz() {
        EkranOrtami o;
        QVERIFY(o.kur(22));
        KafeKdsEkrani &e = o.ac();
        QVERIFY(!e.yetkili());
        QVERIFY(!o.oturum.oturum->bul<KafeKdsDenetleyici>());
        e.yoklamaTiki();
        e.saatTiki();
        o.tus(Qt::Key_1);
        o.tus(Qt::Key_F5);
        o.tus(Qt::Key_F11);
        QTest::qWait(100);
        QCOMPARE(o.mutfakIstekleri(), QStringList{});
        QVERIFY(o.pencere.istenen.isEmpty());
        QVERIFY(e.findChildren<kafe::KpiHap *>().isEmpty());
        QVERIFY(e.findChild<QWidget *>(QStringLiteral("kafe-kds-yazici")) == nullptr);
        QVERIFY(!o.oturum.oturum->bul<KafeKdsDenetleyici>());
    }

    // ---- The kitchen printer and display settings dialog ----

    // The stations' switches need the manage right; without it a note says so. The headings are
    // in Turkish capitals; the printer picker offers the system's default first.
    void ayarPenceresiYetki_data() {
        QTest::addColumn<qint64>("kullanici");
        QTest::addColumn<bool>("yonetici");
        QTest::newRow("sahip") << qint64(1) << true;
        QTest::newRow("mutfak") << qint64(23) << false;
    }
    void ayarPenceresiYetki() {
        QFETCH(qint64, kullanici);
        QFETCH(bool, yonetici);
        EkranOrtami o;
        QVERIFY(o.kur(kullanici));
        KafeKdsEkrani &e = o.ac();
        QCoro::Task<> pencere = e.ayarAc();
        QTRY_VERIFY(o.pencereIcerigi() && o.pencereIcerigi()->liste());
        for (const char *istasyon : {"mutfak", "bar"}) {
            const QString anahtar = QStringLiteral("kafe-yazici-istasyon-") + QLatin1String(istasyon);
            QTRY_VERIFY(o.parca<KfAnahtar>(anahtar));
            auto *a = o.parca<KfAnahtar>(anahtar);
            QCOMPARE(a->isEnabled(), yonetici);
            QVERIFY(!a->deger());
        }
        QCOMPARE(
            o.yazi(QStringLiteral("Değiştirmek için Kafe yönetici yetkisi (zelpa_kafem.manage) gerekir.")),
            !yonetici);
        QVERIFY(o.yazi(QStringLiteral("YAZICI BİLGİSAYARI (SUNUCUDA, İSTASYON BAŞINA TEK)")));
        QVERIFY(o.yazi(QStringLiteral("SÜRE RENKLERİ (DAKİKA)")));
        auto *yazici = o.parca<KfSecici<QString>>(QStringLiteral("kafe-yazici-secici"));
        QVERIFY(yazici);
        QCOMPARE(yazici->itemText(0), QStringLiteral("Sistemin varsayılan yazıcısı"));
        QCOMPARE(yazici->gosterilen(), std::optional<QString>(QString()));
        QVERIFY(o.bas(QStringLiteral("kafe-yazici-vazgec")));
        QVERIFY(sinirliBekle(std::move(pencere), 3000));
    }

    // "Vazgeç" keeps everything the dialog changed but the station, which went to the server
    // when confirmed; the thresholds move in order and "5 / 10 / 15" shows only off the defaults.
    void ayarPenceresiVazgec() {
        EkranOrtami o;
        QVERIFY(o.kur(1));
        KafeKdsEkrani &e = o.ac();
        Kapsayici &oturum = *o.oturum.oturum;
        const KafeYerelAyar yerel = kafeYerelAyarProvider(oturum).deger();
        QCoro::Task<> pencere = e.ayarAc();
        QTRY_VERIFY(o.pencereIcerigi() && o.pencereIcerigi()->liste());
        QTRY_VERIFY(o.parca(QStringLiteral("kafe-yazici-istasyon-mutfak")));
        QVERIFY(!o.parca(QStringLiteral("kafe-kds-esik-varsayilan")));
        for (int i = 0; i < 5; ++i)
            QVERIFY(o.bas(QStringLiteral("kafe-kds-esik-0-artir")));
        QCOMPARE(o.pencereIcerigi()->kdsAyar(), (KdsAyar{.dikkatDk = 10, .uyariDk = 11, .tehlikeDk = 15}));
        QVERIFY(o.yazi(
            QStringLiteral("Kart, beklemesi bu sürelere ulaşınca renk değiştirir (ilk 10 dk yeşil).")));
        QVERIFY(o.parca(QStringLiteral("kafe-kds-esik-varsayilan")));
        o.sec<QString>(QStringLiteral("kafe-kds-ses"), QStringLiteral("gong"));
        o.sec<double>(QStringLiteral("kafe-kds-olcek"), 1.5);
        QCOMPARE(o.pencereIcerigi()->yerelAyar().kdsSes(), QStringLiteral("gong"));

        QVERIFY(o.bas(QStringLiteral("kafe-yazici-istasyon-mutfak")));
        QTRY_VERIFY(o.parca(QStringLiteral("kf-onay-tamam")));
        QVERIFY(o.yazi(QStringLiteral("Mutfak fişleri bu bilgisayarda basılsın mı?")));
        QVERIFY(o.bas(QStringLiteral("kf-onay-tamam")));
        QTRY_VERIFY(o.yazi(QStringLiteral("Bu bilgisayar basıyor.")));
        QVERIFY(o.parca<KfAnahtar>(QStringLiteral("kafe-yazici-istasyon-mutfak"))->deger());

        QVERIFY(o.bas(QStringLiteral("kafe-yazici-vazgec")));
        // The thresholds, sound and scale changed: the window asks before dropping them.
        QTRY_VERIFY(test::gorunenSoru(o.ekran.get()));
        QVERIFY(test::soruyaBas(o.ekran.get(), "onay"));
        QVERIFY(sinirliBekle(std::move(pencere), 3000));
        QCOMPARE(kafeKdsAyarProvider(oturum).deger(), KdsAyar{});
        QCOMPARE(kafeYerelAyarProvider(oturum).deger().kdsSes(), yerel.kdsSes());
        QCOMPARE(kafeYerelAyarProvider(oturum).deger().kdsOlcek(), yerel.kdsOlcek());
        // The station stays this computer's, on the server and in its mark.
        QVERIFY(kafeYerelAyarProvider(oturum).deger().yaziciPcMi(1));
        const KafeYaziciListesi l = bekle(o.istemci->yazicilar(kfBuCihazUid(oturum)));
        QCOMPARE(l.buCihazIstasyonlari, QSet<KafeIstasyon>{KafeIstasyon::mutfak});
    }

    // "Kaydet" stores the printer, sound, scale and thresholds and closes; a failed write says
    // why and keeps the dialog open with its edits.
    void ayarPenceresiKaydet() {
        EkranOrtami o;
        QVERIFY(o.kur(23));
        KafeKdsEkrani &e = o.ac();
        Kapsayici &oturum = *o.oturum.oturum;
        QCoro::Task<> pencere = e.ayarAc();
        QTRY_VERIFY(o.pencereIcerigi() && o.pencereIcerigi()->liste());
        QVERIFY(o.bas(QStringLiteral("kafe-kds-esik-2-azalt")));
        o.sec<QString>(QStringLiteral("kafe-kds-ses"), QStringLiteral("sessiz"));
        o.sec<double>(QStringLiteral("kafe-kds-olcek"), 1.25);

        // The settings file cannot be written: a folder stands where it should be.
        const QString dosya =
            QDir(o.oturum.gecici.veriKlasoru()).filePath(QString::fromLatin1(KafeYerelAyar::kDosyaAdi));
        QFile::remove(dosya);
        QVERIFY(QDir().mkpath(dosya));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^\\[kafe-ayar\\] yazılamadı: ")));
        QVERIFY(o.bas(QStringLiteral("kafe-yazici-kaydet")));
        QTRY_VERIFY(toastlar().contains(QStringLiteral("!Ayarlar kaydedilemedi")));
        QVERIFY(!ToastYuvasi::ornek().liste().last().alt.isEmpty());
        QVERIFY(o.pencereIcerigi());
        QCOMPARE(o.pencereIcerigi()->kdsAyar().tehlikeDk, 14);
        QCOMPARE(kafeKdsAyarProvider(oturum).deger(), KdsAyar{});

        QVERIFY(QDir(dosya).removeRecursively());
        QVERIFY(o.bas(QStringLiteral("kafe-yazici-kaydet")));
        QVERIFY(sinirliBekle(std::move(pencere), 3000));
        QCOMPARE(kafeKdsAyarProvider(oturum).deger(),
                 (KdsAyar{.dikkatDk = 5, .uyariDk = 10, .tehlikeDk = 14}));
        QCOMPARE(kafeYerelAyarProvider(oturum).deger().kdsSes(), QStringLiteral("sessiz"));
        QCOMPARE(kafeYerelAyarProvider(oturum).deger().kdsOlcek(), 1.25);
        QFile f(dosya);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll().contains("\"kds_ses\": \"sessiz\""));
    }

    // The editor window's ways out: unchanged, Esc, the × and "Vazgeç" close at once and Ctrl+S
    // saves; changed, each way out asks (its "Vazgeç" keeps the edit), and Ctrl+S saves the edit.
    void ayarPenceresiCikis_data() {
        QTest::addColumn<bool>("degisik");
        QTest::addColumn<QString>("cikis"); // "esc", "ctrl+s" or the key of the button pressed
        for (const bool degisik : {false, true})
            for (const char *cikis : {"esc", "kapat", "kafe-yazici-vazgec", "ctrl+s"})
                QTest::addRow("%s %s", degisik ? "değişik" : "aynı", cikis)
                    << degisik << QString::fromLatin1(cikis);
    }
    void ayarPenceresiCikis() {
        QFETCH(bool, degisik);
        QFETCH(QString, cikis);
        EkranOrtami o;
        QVERIFY(o.kur(23));
        KafeKdsEkrani &e = o.ac();
        Kapsayici &oturum = *o.oturum.oturum;
        QCoro::Task<> pencere = e.ayarAc();
        QTRY_VERIFY(o.pencereIcerigi() && o.pencereIcerigi()->liste());
        if (degisik)
            QVERIFY(o.bas(QStringLiteral("kafe-kds-esik-2-azalt")));
        const auto cik = [&] {
            if (cikis == u"esc" || cikis == u"ctrl+s") {
                // Offscreen, a click leaves no focus behind; in the program the window keeps it.
                if (!QApplication::focusWidget()) {
                    o.ekran->activateWindow();
                    QVERIFY(QTest::qWaitForWindowActive(o.ekran.get()));
                    o.pencereIcerigi()->setFocus(Qt::OtherFocusReason);
                }
                QWidget *hedef = QApplication::focusWidget();
                QVERIFY(hedef);
                if (cikis == u"esc")
                    QTest::keyClick(hedef, Qt::Key_Escape);
                else
                    QTest::keyClick(hedef, Qt::Key_S, Qt::ControlModifier);
            } else {
                QVERIFY(o.bas(cikis));
            }
        };
        const KdsAyar kaydedilen =
            degisik ? KdsAyar{.dikkatDk = 5, .uyariDk = 10, .tehlikeDk = 14} : KdsAyar{};
        if (cikis == u"ctrl+s" || !degisik) {
            cik();
            QVERIFY(sinirliBekle(std::move(pencere), 3000));
            QVERIFY(!test::gorunenSoru(o.ekran.get()));
            QCOMPARE(kafeKdsAyarProvider(oturum).deger(), cikis == u"ctrl+s" ? kaydedilen : KdsAyar{});
            return;
        }
        const QString kalan = test::ayrilmaSorusunuDene(
            o.ekran.get(), cik, [&] { return o.pencereIcerigi() != nullptr; },
            [&] { return !o.pencereIcerigi() && !test::gorunenSoru(o.ekran.get()); });
        QVERIFY2(kalan.isEmpty(), qPrintable(kalan));
        QVERIFY(sinirliBekle(std::move(pencere), 3000));
        QCOMPARE(kafeKdsAyarProvider(oturum).deger(), KdsAyar{});
    }

    // The first step off the default thresholds brings "5 / 10 / 15" into room kept for it: the
    // window does not grow and re-centre, so the step's button stays under the pointer.
    void ayarPenceresiYeriniKorur() {
        EkranOrtami o;
        QVERIFY(o.kur(23));
        KafeKdsEkrani &e = o.ac();
        QCoro::Task<> pencere = e.ayarAc();
        QTRY_VERIFY(o.pencereIcerigi() && o.pencereIcerigi()->liste());
        const QString arti = QStringLiteral("kafe-kds-esik-2-artir");
        const auto yeri = [&] {
            QCoreApplication::processEvents();
            QWidget *w = o.parca(arti);
            return w ? w->mapTo(o.ekran.get(), QPoint()) : QPoint(-1, -1);
        };
        // Where the button stands once the opened window has settled (two reads 20 ms apart
        // agree), and after each step once the rebuilt parts are laid out: a slow build (the
        // sanitizer's) lays both out over more than one turn.
        QPoint once(-1, -1);
        QTRY_VERIFY([&] {
            QTest::qWait(20);
            const QPoint simdi = yeri();
            const bool ayni = simdi == once;
            once = simdi;
            return ayni;
        }());
        QVERIFY(!o.parca(QStringLiteral("kafe-kds-esik-varsayilan")));
        QVERIFY(o.bas(arti));
        QVERIFY(o.parca(QStringLiteral("kafe-kds-esik-varsayilan")));
        QTRY_COMPARE(yeri(), once);
        QVERIFY(o.bas(QStringLiteral("kafe-kds-esik-varsayilan")));
        QTRY_COMPARE(yeri(), once);
        QVERIFY(o.bas(QStringLiteral("kafe-yazici-vazgec")));
        QVERIFY(sinirliBekle(std::move(pencere), 3000));
    }

    // "Kaydet" writes only what the dialog edits over the settings as they are then: the receipt
    // printer chosen in its own window and the display's station changed meanwhile stay.
    void ayarPenceresiKaydetBaskasiniKorur() {
        EkranOrtami o;
        QVERIFY(o.kur(23));
        KafeKdsEkrani &e = o.ac();
        KafeYerelAyarNotifier &yerel = kafeYerelAyarProvider(*o.oturum.oturum);
        QCoro::Task<> pencere = e.ayarAc();
        QTRY_VERIFY(o.pencereIcerigi() && o.pencereIcerigi()->liste());
        o.sec<double>(QStringLiteral("kafe-kds-olcek"), 1.25);
        KafeYerelAyar::Degisiklik arada;
        arada.kdsEkrani = KafeEkran::bar;
        arada.fisYazici = QStringLiteral("Termal-1");
        bekle(yerel.ayarla(yerel.deger().copyWith(arada)));
        QVERIFY(o.bas(QStringLiteral("kafe-yazici-kaydet")));
        QVERIFY(sinirliBekle(std::move(pencere), 3000));
        QCOMPARE(yerel.deger().kdsOlcek(), 1.25);
        QCOMPARE(yerel.deger().kdsEkrani(), KafeEkran::bar);
        QCOMPARE(yerel.deger().fisYazici(), QStringLiteral("Termal-1"));
    }
};

} // namespace tst_kafe_kds_ekrani

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_kafe_kds_ekrani::TstKafeKdsEkrani)
#include "tst_kafe_kds_ekrani.moc"
