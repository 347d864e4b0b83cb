// The till's gallery: the kit's parts, the status cards, the dialogs and the basket panel, each in
// the light and the dark palette where the palette applies, written as PNG files.
#include "app/core/tema.h"
#include "app/ekranlar/kasa/cekirdek/ks_hata.h"
#include "app/ekranlar/kasa/kasa_sepet_paneli.h"
#include "app/ekranlar/kasa/kasa_urun_karti.h"
#include "app/ekranlar/kasa/ks_bekliyor.h"
#include "app/ekranlar/kasa/ks_diyaloglar.h"
#include "app/ekranlar/kasa/ks_durum_karti.h"
#include "app/ekranlar/kasa/ks_palet.h"
#include "app/ekranlar/kasa/ks_pencere.h"
#include "app/ekranlar/kasa/ks_satir.h"
#include "app/ekranlar/kasa/ks_tus.h"
#include "app/ekranlar/kasa/ks_urun_gorseli.h"
#include "app/ekranlar/kasa/ks_ust_dugme.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_duzen.h"
#include "tests/destek/galeri.h"
#include "tests/destek/galeri_diyalogu.h"

#include <QApplication>
#include <QDir>
#include <QEnterEvent>
#include <QEventLoop>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

using namespace tarvix;
using tarvix::test::olayBekle;

namespace {

// Writes one picture and passes on whether pngKaydet managed it. The widget is shown first, and it
// must stay alive until the call returns, so the callers keep it on their own stack.
bool yaz(QWidget &w, const QString &yol) {
    w.show();
    return test::pngKaydet(&w, yol, 260); // past the hover and selection animations
}

// Fills the fields the samples share and marks the price as defined for each product. Flags,
// units, category and picture keep their defaults unless ornekUrunler sets them on the returned
// copy.
KasaUrun urun(qint64 id, const QString &ad, double fiyat, double stok) {
    KasaUrun u;
    u.id = id;
    u.ad = ad;
    u.fiyat = fiyat;
    u.fiyatTanimli = true;
    u.stok = stok;
    return u;
}

// The order is part of the contract: sepetPaneli picks products 0, 1, 2 and 5 by position. A
// sample put in the middle would change the basket pictures, and a list shorter than six would
// break the at(5) there, so add new samples at the end.
QList<KasaUrun> ornekUrunler() {
    QList<KasaUrun> l;
    l << urun(1, QStringLiteral("Tam Buğday Ekmeği 500 g"), 22.5, 40);
    KasaUrun sut = urun(2, QStringLiteral("Günlük Süt 1 L"), 34.95, 12);
    sut.favori = true;
    sut.gorsel = QStringLiteral("/urun/sut.png");
    l << sut;
    KasaUrun elma = urun(3, QStringLiteral("Amasya Elması"), 49.9, 18.25);
    elma.tartili = true;
    elma.birim = QStringLiteral("kg");
    l << elma;
    l << urun(4, QStringLiteral("Çok uzun adlı bir ürün: Organik Soğuk Sıkım Natürel Sızma Zeytinyağı 1 L"),
              389, 0);
    KasaUrun fiyatsiz = urun(5, QStringLiteral("Fiyatı girilmemiş ürün"), 0, 3);
    l << fiyatsiz;
    // Its stock unit (kg) and its selling unit (gr) differ, unlike the other samples, which set at
    // most birim. sepetPaneli adds it with 150 as the quantity, where the product in plain kg gets
    // 1.25.
    KasaUrun gram = urun(6, QStringLiteral("Antep Fıstığı"), 1200, 2.5);
    gram.birim = QStringLiteral("kg");
    gram.satisBirimi = QStringLiteral("gr");
    gram.kategori = QStringLiteral("Kuruyemiş");
    l << gram;
    return l;
}

// The small parts and the tiles under one palette.
bool kitSayfasi(bool koyu, const QString &klasor) {
    KsPaletKapsami kapsam(KsPalet::sec(koyu));
    kapsam.resize(900, 520);
    auto *d = dpxDikeyDuzen(&kapsam, 14, {16, 16, 16, 16});
    // Made without a parent, like the widgets put into it. d->addLayout(ust) later hands the
    // layout and its widgets over to kapsam, which destroys them when the function ends. The rows,
    // the images and the tiles go the same way.
    auto *ust = new QHBoxLayout;
    ust->addWidget(new KsUstDugme({Ikon{0xF0C9, IkonStili::Dolu}, QStringLiteral("Menü"), {}, {}, false, 0}));
    ust->addWidget(new KsUstDugme(
        {Ikon{0xF017, IkonStili::Cizgi}, QStringLiteral("Bekleyenler"), QStringLiteral("F8"), {}, true, 3}));
    ust->addWidget(
        new KsUstDugme({Ikon{0xF1DA, IkonStili::Dolu}, QStringLiteral("Geçmiş"), {}, {}, true, 0}));
    auto *uzerinde = new KsUstDugme(
        {Ikon{0xF023, IkonStili::Dolu}, QStringLiteral("Kilitle"), QStringLiteral("Ctrl+L"), {}, true, 0});
    ust->addWidget(uzerinde);
    ust->addSpacing(20);
    ust->addWidget(new KsTus(QStringLiteral("F2")));
    ust->addWidget(new KsTus(QStringLiteral("Enter")));
    ust->addWidget(new KsTus(QStringLiteral("1")));
    ust->addStretch(1);
    d->addLayout(ust);
    auto *satirlar = new QVBoxLayout;
    satirlar->addWidget(
        new KsSatir({QStringLiteral("Ara toplam"), QStringLiteral("1.234,50 ₺"), false, std::nullopt, 13}));
    // The colour is read from the palette for the same koyu as kapsam. The two must agree, or the
    // discount would be drawn in the other palette's colour. The rows with std::nullopt name no
    // colour of their own.
    satirlar->addWidget(new KsSatir(
        {QStringLiteral("İndirim"), QStringLiteral("-34,50 ₺"), false, KsPalet::sec(koyu).tehlike, 13}));
    satirlar->addWidget(
        new KsSatir({QStringLiteral("Toplam"), QStringLiteral("1.200,00 ₺"), true, std::nullopt, 16}));
    auto *satirKutusu = new QWidget;
    satirKutusu->setFixedWidth(300);
    satirKutusu->setLayout(satirlar);
    auto *orta = new QHBoxLayout;
    orta->addWidget(satirKutusu);
    orta->addSpacing(24);
    orta->addWidget(new KsUrunGorseli(QString(), 38, nullptr));
    orta->addWidget(new KsUrunGorseli(QString(), 64, nullptr));
    orta->addStretch(1);
    d->addLayout(orta);
    auto *izgara = new QGridLayout;
    izgara->setSpacing(8);
    const QList<KasaUrun> urunler = ornekUrunler();
    QList<KasaUrunKarti *> kartlar;
    for (int i = 0; i < urunler.size(); ++i) {
        auto *k = new KasaUrunKarti(urunler.at(i), {}, nullptr);
        k->setMaximumWidth(190);
        kartlar << k;
        // Four tiles to a row: the six samples fill row 0 with indexes 0 to 3, and index 5 lands
        // at row 1, column 1 (5 / 4 = 1, 5 % 4 = 1).
        izgara->addWidget(k, i / 4, i % 4);
    }
    d->addLayout(izgara);
    d->addStretch(1);
    // Shown here, before yaz does it again, so that the layout has run and the tiles are on screen
    // when the enter events reach them. The second show() on a visible widget changes nothing.
    kapsam.show();
    olayBekle(50);
    // One tile and one button under the pointer.
    QEnterEvent gir(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    // sendEvent delivers at once to the named widget, so the hover look doesn't depend on where
    // the real pointer is, and one event on the stack can serve both receivers.
    QCoreApplication::sendEvent(kartlar.first(), &gir);
    QCoreApplication::sendEvent(uzerinde, &gir);
    return yaz(kapsam, klasor + (koyu ? QStringLiteral("/kit_koyu.png") : QStringLiteral("/kit_acik.png")));
}

// Three failures side by side: a 404 carrying kUcYok, a 403 with its own text, and a timeout,
// which has no status number because no answer came. The callbacks are empty since the cards are
// only drawn.
bool durumKartlari(bool koyu, const QString &klasor) {
    KsPaletKapsami kapsam(KsPalet::sec(koyu));
    kapsam.resize(1400, 420);
    auto *d = new QHBoxLayout(&kapsam);
    d->addWidget(ksHataKarti(
        KsHata(KsHata::kUcYok, 404, ApiErrorKind::notFound, Json::object(), {}, false, true), [] {}));
    d->addWidget(ksHataKarti(
        KsHata(QStringLiteral("Bu ekran için kasa yetkiniz yok."), 403, ApiErrorKind::forbidden), [] {}));
    d->addWidget(ksHataKarti(
        KsHata(QStringLiteral("Sunucu zamanında yanıt vermedi. Bağlantınızı kontrol edip tekrar deneyin."),
               std::nullopt, ApiErrorKind::timeout),
        [] {}));
    return yaz(kapsam,
               klasor + (koyu ? QStringLiteral("/durum_koyu.png") : QStringLiteral("/durum_acik.png")));
}

// hal picks the picture: 0 is the empty basket, 1 a filled one with a discount and a note, and any
// other value the locked, unclear sale. The whole state is built first and reaches the panel in
// one ayarla call.
bool sepetPaneli(bool koyu, int hal, const QString &klasor) {
    KsPaletKapsami kapsam(KsPalet::sec(koyu));
    kapsam.resize(420, 760);
    auto *d = dpxYatayDuzen(&kapsam);
    KasaSepetPaneliEylemleri e;
    // The assignment runs from right to left, so one empty handler fills all eight actions. The
    // two below need handlers of their own because their parameters differ.
    e.ode = e.beklet = e.indirim = e.not_ = e.temizle = e.tekrarDene = e.birak = e.gecmis = [] {
    };
    e.satirSec = e.satirSil = [](const QString &) {
    };
    e.miktarAyarla = [](const QString &, double) {
    };
    auto *panel = new KasaSepetPaneli(e, nullptr);
    d->addWidget(panel);
    const QList<KasaUrun> u = ornekUrunler();
    KasaSepetPaneliDurumu durum;
    QString ad;
    if (hal == 0) {
        ad = QStringLiteral("bos");
    } else {
        // Each ekle hands back the basket for the next call. The third product goes in twice, as
        // 1.25 and as 0.75, the second time with a code and 36.0 passed along, so the pictures
        // cover both ways of adding it.
        durum.sepet = KasaSepet()
                          .ekle(u.at(0), 2)
                          .ekle(u.at(1), 1)
                          .ekle(u.at(2), 1.25)
                          .ekle(u.at(2), 0.75, {}, QStringLiteral("2700003007505"), 36.0)
                          .ekle(u.at(5), 150);
        // Needs a basket with at least two lines; the first two products differ. The key is taken
        // before the discount and the note replace the basket below.
        durum.seciliAnahtar = durum.sepet.satirlar.at(1).anahtar;
        if (hal == 1) {
            ad = QStringLiteral("dolu");
            // The result has to be assigned back, as the calls return the changed basket. Only hal
            // 1 gets here, so the unclear sale is drawn without a discount or a note.
            durum.sepet = durum.sepet.indirimAyarla(10).notAyarla(QStringLiteral("Poşet istemedi"));
        } else {
            ad = QStringLiteral("belirsiz");
            durum.kilitli = true;
            durum.asama = KsAkisAsamasi::belirsiz;
        }
    }
    panel->ayarla(durum);
    // Both markers are filled by one arg call: hal 1 in the dark palette gives
    // sepet_dolu_koyu.png.
    return yaz(kapsam, klasor + QStringLiteral("/sepet_%1_%2.png")
                                    .arg(ad, koyu ? QStringLiteral("koyu") : QStringLiteral("acik")));
}

// Opens one dialog over a plain window, draws the window and closes the dialog.
template <class F> bool diyalog(const QString &yol, F ac, QSize boyut = QSize(900, 640)) {
    // pencere lives on the stack because diyalogCiz returns only after the drawing is done. ac is
    // a template parameter so that each caller can return the task type of its own dialog.
    QWidget pencere;
    pencere.resize(boyut);
    test::sayfaZeminiVer(pencere, Tema::Palet::gri100);
    return test::diyalogCiz(pencere, yol, ac);
}

// Every state into klasor; 0 when each was written.
int hepsiniCiz(const QString &klasor) {
    QDir().mkpath(klasor);
    bool tamam = true;
    for (bool koyu : {false, true}) {
        // &= always runs the call on its right, so a picture that fails turns the result false but
        // doesn't stop the ones after it. Writing it with && could skip them.
        tamam &= kitSayfasi(koyu, klasor);
        tamam &= durumKartlari(koyu, klasor);
        for (int hal = 0; hal < 3; ++hal)
            tamam &= sepetPaneli(koyu, hal, klasor);
    }
    tamam &= diyalog(klasor + QStringLiteral("/diyalog_sayi.png"), [](QWidget *p) {
        KsSayiAyari a;
        a.baslangic = 1.5;
        return ksSayiSor(p, QStringLiteral("Amasya Elması · 49,90 ₺ / kg"),
                         QStringLiteral("Ağırlık / miktar"), QStringLiteral("kg"), 3, a);
    });
    tamam &= diyalog(klasor + QStringLiteral("/diyalog_onay.png"), [](QWidget *p) {
        KsOnayAyari a;
        a.metin = QStringLiteral("Sepetteki ürünler silinecek.");
        a.maddeler = {QStringLiteral("5 kalem"), QStringLiteral("Tahmini toplam 312,40 ₺")};
        a.tehlike = true;
        return ksOnay(p, QStringLiteral("Sepet temizlensin mi?"), QStringLiteral("Temizle"), a);
    });
    tamam &= diyalog(
        klasor + QStringLiteral("/diyalog_urun_sec.png"),
        [](QWidget *p) {
            QList<KasaUrun> l = ornekUrunler();
            // Three copies of the six samples make 18 rows with repeated ids, so the dialog is
            // drawn with a long list, in a taller window than the other dialogs get.
            l << ornekUrunler() << ornekUrunler();
            return ksUrunSec(p, l, QStringLiteral("8690504012345"));
        },
        QSize(900, 900));
    tamam &= diyalog(klasor + QStringLiteral("/diyalog_indirim.png"),
                     [](QWidget *p) { return ksIndirimSor(p, 312.4, 15); });
    tamam &= diyalog(klasor + QStringLiteral("/pencere.png"), [](QWidget *p) {
        auto *govde = new QLabel(QStringLiteral("Gövde"));
        govde->setAlignment(Qt::AlignCenter);
        govde->setMinimumHeight(200);
        KsPencere::Ayar a;
        a.baslik = QStringLiteral("Bekleyen sepetler — çok uzun bir başlık satırı kesilmeli mi görelim");
        a.simge = Ikon{0xF017, IkonStili::Cizgi};
        a.govde = govde;
        a.genislik = 520;
        a.eylemler = {new QLabel(QStringLiteral("Eylem 1")), new QLabel(QStringLiteral("Eylem 2"))};
        return dpxDiyalogAc(p, new KsPencere(a));
    });
    {
        // A plain widget without a palette scope, so this view has no light and dark pair. The
        // block ends its life before the result is returned.
        QWidget kutu;
        kutu.resize(420, 200);
        kutu.setAutoFillBackground(true);
        auto *d = new QVBoxLayout(&kutu);
        d->addWidget(new KsBekliyor(2));
        tamam &= yaz(kutu, klasor + QStringLiteral("/bekliyor.png"));
    }
    return tamam ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[]) {
    // hepsiniCiz is passed and not called here, because widgets may be created only once the
    // application object exists.
    return test::pngGalerisiCalistir(argc, argv, hepsiniCiz);
}
