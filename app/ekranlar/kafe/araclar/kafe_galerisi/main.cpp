// The cafe's gallery: the kit's controls in each state, the header at each measure, the status
// cards and the dialogs, over fixed sample data, written as PNG files at the two window sizes.
#include "app/core/tema.h"
#include "app/ekranlar/kafe/kafe_adisyon.h"
#include "app/ekranlar/kafe/kafe_baslik.h"
#include "app/ekranlar/kafe/kafe_baslik_dugmesi.h"
#include "app/ekranlar/kafe/kafe_durum_kartlari.h"
#include "app/ekranlar/kafe/kafe_hata.h"
#include "app/ekranlar/kafe/kafe_kabuk_kapsami.h"
#include "app/ekranlar/kafe/kafe_pencereleri.h"
#include "app/ekranlar/kafe/kafe_rezervasyon.h"
#include "app/ekranlar/kafe/kit/kf_alanlar.h"
#include "app/ekranlar/kafe/kit/kf_dugmeler.h"
#include "app/ekranlar/kafe/kit/kf_kartlar.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_yazi.h"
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

#include <cstdio>

using namespace tarvix;
using tarvix::test::olayBekle;
using tarvix::test::pngKlasoruOku;

namespace {

// Each page is built and drawn afresh for each of these sizes, so a new entry here adds a full set
// of pictures with no other change: ad puts the size in the file name, which keeps the sets apart
// in one folder.
const QList<QSize> kBoyutlar = {QSize(1100, 700), QSize(1400, 860)};

// The root kit_alanlar at 1400 by 860 gives kit_alanlar_1400x860.png. The root goes in through the
// first arg, so it must hold no %1 or %2 of its own, or the numbers would land in the wrong place.
QString ad(const QString &kok, QSize boyut) {
    return QStringLiteral("%1_%2x%3.png").arg(kok).arg(boyut.width()).arg(boyut.height());
}

// Last step of each page function. A page that needs a hover or a focus is shown earlier by its
// own function; calling show again on a visible widget changes nothing, so both kinds of page can
// end here. The result goes up unchanged to main, where it decides the exit code.
bool yaz(QWidget &w, const QString &yol) {
    w.show();
    return test::pngKaydet(&w, yol, 260); // past the 120 ms colour changes
}

// Puts a control in its hover state without moving a real pointer. sendEvent delivers at once and
// does not take the event over, so it can live on the stack; postEvent would need one made with
// new. No leave event follows from here, and several controls can therefore look hovered in one
// picture.
void ustuneGel(QWidget *w) {
    QEnterEvent gir(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(w, &gir);
}

// A page on the cafe's warm background.
class Sayfa : public QWidget {
public:
    // The colour goes into the page's own palette, and child widgets inherit it unless they set
    // that role themselves. Pages have no parent and are made on the stack, so each one frees its
    // children when its function returns.
    explicit Sayfa(QSize boyut) {
        resize(boyut);
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, kfRenk(KfPalet::zemin));
        setPalette(p);
    }
};

// Comes back without a parent; the layout it is added to hands it to the page. The colour is set
// as WindowText, the role a QLabel draws its text with.
QLabel *etiket(const QString &metin) {
    auto *l = new QLabel(metin);
    l->setFont(dpxYazi(11, QFont::Bold));
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, kfRenk(KfPalet::silik));
    l->setPalette(p);
    return l;
}

// The row joins the column before it is returned, so a widget added to it later gets the page as
// its parent at once. An empty title still adds its label, which is how a group goes on in a
// second row without a new heading.
QHBoxLayout *satir(QVBoxLayout *d, const QString &baslik) {
    d->addWidget(etiket(baslik));
    auto *s = new QHBoxLayout;
    s->setSpacing(10);
    d->addLayout(s);
    return s;
}

// Call it after the row's last widget: the stretch takes the spare width and the controls stay at
// the left instead of being spread out. A row that holds a stretched widget goes without it, since
// the two would share the spare width.
void bitir(QHBoxLayout *s) {
    s->addStretch(1);
}

// ---- the kit ----

bool dugmeler(QSize boyut, const QString &klasor) {
    // Declared first so that it outlives what follows: the controls made with new below pass to it
    // through the layouts, and the plain pointers kept to some of them stay good until the
    // function ends.
    Sayfa sayfa(boyut);
    auto *d = dpxDikeyDuzen(&sayfa, 8, {24, 20, 24, 20});
    // An action that does nothing, but its presence matters: the entries labelled Pasif are the
    // ones built without an action. Leaving it out of another control would put that control in
    // the same case as them.
    const auto bos = [] {
    };
    // Controls that get an enter event once the page is up: a plain button, a secondary one, an
    // icon button and a chip. The list only points at them; the page owns them.
    QList<QWidget *> uzerinde;

    QHBoxLayout *s = satir(d, QStringLiteral("KFDUGME · TÜRLER, ÜSTÜNDE, MEŞGUL, PASİF"));
    s->addWidget(new KfDugme({.etiket = QStringLiteral("Kaydet"), .simge = Ikon{0xF00C}, .eylem = bos}));
    // The same label as its neighbour, without the icon, and kept by pointer for the hover, so
    // that the resting and the hovered colours can be compared side by side.
    auto *u1 = new KfDugme({.etiket = QStringLiteral("Kaydet"), .eylem = bos});
    s->addWidget(u1);
    uzerinde << u1;
    s->addWidget(
        new KfDugme({.etiket = QStringLiteral("Vazgeç"), .eylem = bos, .tur = KfDugmeTuru::ikincil}));
    auto *u2 = new KfDugme({.etiket = QStringLiteral("Vazgeç"), .eylem = bos, .tur = KfDugmeTuru::ikincil});
    s->addWidget(u2);
    uzerinde << u2;
    s->addWidget(new KfDugme({.etiket = QStringLiteral("İptal et"),
                              .simge = Ikon{0xF05E},
                              .eylem = bos,
                              .tur = KfDugmeTuru::tehlike}));
    s->addWidget(
        new KfDugme({.etiket = QStringLiteral("Tümünü gör"), .eylem = bos, .tur = KfDugmeTuru::hayalet}));
    s->addWidget(new KfDugme({.etiket = QStringLiteral("Gönderiliyor"), .eylem = bos, .mesgul = true}));
    s->addWidget(new KfDugme(
        {.etiket = QStringLiteral("Bekleyin"), .eylem = bos, .tur = KfDugmeTuru::ikincil, .mesgul = true}));
    s->addWidget(new KfDugme({.etiket = QStringLiteral("Pasif"), .simge = Ikon{0xF00C}}));
    s->addWidget(new KfDugme({.etiket = QStringLiteral("Pasif"), .tur = KfDugmeTuru::ikincil}));
    bitir(s);

    s = satir(d, QStringLiteral("BÜYÜK 52 / 56, TUŞ İPUCU, YALNIZ İKON, TAM GENİŞLİK"));
    s->addWidget(new KfDugme({.etiket = QStringLiteral("Ödeme al"),
                              .simge = Ikon{0xF788},
                              .eylem = bos,
                              .yukseklik = 52,
                              .tusIpucu = QStringLiteral("F10")}));
    s->addWidget(new KfDugme({.etiket = QStringLiteral("Mutfağa gönder"),
                              .eylem = bos,
                              .tur = KfDugmeTuru::ikincil,
                              .yukseklik = 56,
                              .tusIpucu = QStringLiteral("Ctrl+Enter")}));
    s->addWidget(new KfDugme({.simge = Ikon{0xF2ED}, .eylem = bos, .tur = KfDugmeTuru::tehlike}));
    s->addWidget(
        new KfDugme({.simge = Ikon{0xF021}, .eylem = bos, .tur = KfDugmeTuru::ikincil, .yukseklik = 52}));
    auto *tam = new KfDugme({.etiket = QStringLiteral("İndirimi uygula"),
                             .simge = Ikon{0xF00C},
                             .eylem = bos,
                             .yukseklik = 52,
                             .tamGenislik = true});
    // The stretch of 1 gives this button the width the others leave, so the row is not closed with
    // bitir. Without the stretch, tamGenislik would be shown in a row that has no width set aside
    // for it.
    s->addWidget(tam, 1);

    s = satir(d, QStringLiteral("KFIKONDUGME · DÜZ, KENARLI, SAYILI, PASİF, ÜSTÜNDE"));
    s->addWidget(new KfIkonDugme({.simge = Ikon{0xF021}, .ipucu = QStringLiteral("Yenile"), .eylem = bos}));
    s->addWidget(new KfIkonDugme(
        {.simge = Ikon{0xF02F}, .ipucu = QStringLiteral("Yazdır"), .eylem = bos, .kenarli = true}));
    // Added to the row's own spacing of 10, so the gap is 16. The two buttons that carry a count
    // have this wider gap on both sides.
    s->addSpacing(6);
    s->addWidget(new KfIkonDugme({.simge = Ikon{0xF029},
                                  .ipucu = QStringLiteral("QR sipariş"),
                                  .eylem = bos,
                                  .sayi = 3,
                                  .kenarli = true}));
    s->addSpacing(6);
    s->addWidget(new KfIkonDugme({.simge = Ikon{0xF0F3},
                                  .ipucu = QStringLiteral("Çağrılar"),
                                  .eylem = bos,
                                  .renk = KfPalet::marka,
                                  .sayi = 120}));
    s->addSpacing(6);
    s->addWidget(new KfIkonDugme({.simge = Ikon{0xF023}, .ipucu = QStringLiteral("Kilitli")}));
    auto *u3 = new KfIkonDugme({.simge = Ikon{0xF013}, .ipucu = QStringLiteral("Ayarlar"), .eylem = bos});
    s->addWidget(u3);
    uzerinde << u3;
    bitir(s);

    s = satir(d, QStringLiteral("KFHAP · SEÇİLİ, TONLU, SAYILI, İKONLU, ÜSTÜNDE, 36"));
    s->addWidget(new KfHap({.etiket = QStringLiteral("Tümü"), .secili = true, .eylem = bos, .sayi = 24}));
    s->addWidget(new KfHap({.etiket = QStringLiteral("Boş"), .eylem = bos, .sayi = 11, .ton = kfTonBasari}));
    s->addWidget(new KfHap({.etiket = QStringLiteral("Dolu"), .eylem = bos, .sayi = 9, .ton = kfTonMarka}));
    s->addWidget(new KfHap({.etiket = QStringLiteral("Rezerve"), .eylem = bos, .sayi = 4, .ton = kfTonMor}));
    s->addWidget(new KfHap({.etiket = QStringLiteral("Mutfak"), .eylem = bos, .simge = Ikon{0xF2E7}}));
    auto *u4 = new KfHap({.etiket = QStringLiteral("Bar"), .eylem = bos, .simge = Ikon{0xF000}});
    s->addWidget(u4);
    uzerinde << u4;
    s->addWidget(new KfHap({.etiket = QStringLiteral("Büyük boy"), .eylem = bos, .yukseklik = 36}));
    s->addWidget(
        new KfHap({.etiket = QStringLiteral("Ekstra şot"), .secili = true, .eylem = bos, .yukseklik = 36}));
    bitir(s);

    s = satir(d, QStringLiteral("KFTUS · KFSAYIROZETI · KFROZET (TONLAR)"));
    s->addWidget(new KfTus(QStringLiteral("F5")));
    s->addWidget(new KfTus(QStringLiteral("Ctrl+N")));
    // Backdrop for the key hint and the count built with true as their second argument, which are
    // drawn here on the brand colour. It needs autoFillBackground because a plain child QWidget
    // paints no background of its own and would let the page's colour through.
    auto *koyu = new QWidget;
    koyu->setAutoFillBackground(true);
    QPalette kp = koyu->palette();
    kp.setColor(QPalette::Window, kfRenk(KfPalet::marka));
    koyu->setPalette(kp);
    auto *kd = dpxYatayDuzen(koyu, -1, {8, 6, 8, 6});
    kd->addWidget(new KfTus(QStringLiteral("F10"), true));
    kd->addWidget(new KfSayiRozeti(7, true));
    s->addWidget(koyu);
    // The counts 3, 99 and 100 stand next to each other to show one digit, two digits and the step
    // to three. The fourth one changes the colour instead of the length.
    s->addWidget(new KfSayiRozeti(3));
    s->addWidget(new KfSayiRozeti(99));
    s->addWidget(new KfSayiRozeti(100));
    s->addWidget(new KfSayiRozeti(12, false, KfPalet::marka));
    bitir(s);
    s = satir(d, QString());
    const QList<std::pair<QString, KfTon>> tonlar = {
        {QStringLiteral("Nötr"), kfTonNotr},      {QStringLiteral("Marka"), kfTonMarka},
        {QStringLiteral("Bekliyor"), kfTonUyari}, {QStringLiteral("Gecikti"), kfTonTehlike},
        {QStringLiteral("Hazır"), kfTonBasari},   {QStringLiteral("Onaylandı"), kfTonBilgi},
        {QStringLiteral("Mor"), kfTonMor},        {QStringLiteral("QR"), kfTonLacivert},
        {QStringLiteral("Gri"), kfTonGri}};
    // The dot is chosen by comparing tones, not by position: Bekliyor carries kfTonUyari and gets
    // it, while Nötr, with kfTonNotr, is there to show the badge without one. The pairs can be put
    // in another order without moving the dot.
    for (const auto &[metin, ton] : tonlar)
        s->addWidget(new KfRozet({.metin = metin, .ton = ton, .nokta = ton == kfTonUyari}));
    s->addWidget(new KfRozet({.metin = QStringLiteral("Hesap"), .ton = kfTonUyari, .simge = Ikon{0xF543}}));
    auto *kisa =
        new KfRozet({.metin = QStringLiteral("Çok uzun bir rozet yazısı kesilir"), .ton = kfTonBilgi});
    // The width is capped so that the long text cannot have the room it asks for, and the picture
    // shows how a badge shortens it.
    kisa->setMaximumWidth(140);
    s->addWidget(kisa);
    bitir(s);
    d->addStretch(1);
    // The order counts here. The page is shown and given a short wait first, so that the enter
    // events reach controls that are already visible and in place; yaz then waits past the colour
    // change, and the picture holds the final hover colour rather than a shade on the way to it.
    sayfa.show();
    olayBekle(30);
    for (QWidget *w : uzerinde)
        ustuneGel(w);
    return yaz(sayfa, klasor + QLatin1Char('/') + ad(QStringLiteral("kit_dugmeler"), boyut));
}

bool alanlar(QSize boyut, const QString &klasor) {
    Sayfa sayfa(boyut);
    auto *izgara = new QGridLayout(&sayfa);
    izgara->setContentsMargins(24, 20, 24, 20);
    izgara->setHorizontalSpacing(20);
    izgara->setVerticalSpacing(10);
    const auto bos = [] {
    };

    // This column belongs to no widget yet, so what is added to it has no parent until addLayout
    // puts the column in the grid, which is already set on the page. The right column and the rows
    // inside it work the same way; a column that never reached the grid would not be drawn.
    auto *sol = new QVBoxLayout;
    sol->setSpacing(12);
    sol->addWidget(new KfAlan({.baslik = QStringLiteral("masa adı"),
                               .alan = new KfGirdi({.ipucu = QStringLiteral("Ör. Bahçe 4")}),
                               .zorunlu = true,
                               .yardim = QStringLiteral("QR menüde ve fişte görünür.")}));
    // Kept by pointer because its inner editor is given the focus after the page is shown.
    auto *odakli = new KfGirdi({.metin = QStringLiteral("İç Salon"), .otomatikOdak = true});
    sol->addWidget(new KfAlan({.baslik = QStringLiteral("salon"), .alan = odakli}));
    sol->addWidget(new KfAlan(
        {.baslik = QStringLiteral("fiyat"),
         .alan = new KfGirdi(
             {.metin = QStringLiteral("1.250,50"), .sayisal = true, .sonEk = QStringLiteral("₺")})}));
    sol->addWidget(new KfAlan(
        {.baslik = QStringLiteral("not"),
         .alan = new KfGirdi({.metin = QStringLiteral("Şekersiz, yanında su.\nAcele."), .satir = 3})}));
    // The first argument is the key of the chosen option, not its place in the list: 2 picks Bar
    // here, and the next field passes 10 with a single option whose key is 10. That field also
    // passes an empty callback, the case its title calls not selectable.
    sol->addWidget(new KfAlan(
        {.baslik = QStringLiteral("istasyon"),
         .alan = new KfSecici<int>(
             2, {{1, QStringLiteral("Mutfak")}, {2, QStringLiteral("Bar")}, {3, QStringLiteral("Servis")}},
             [](const int &) {})}));
    sol->addWidget(new KfAlan({.baslik = QStringLiteral("kdv (seçilemez)"),
                               .alan = new KfSecici<int>(10, {{10, QStringLiteral("%10")}}, {})}));
    sol->addStretch(1);
    izgara->addLayout(sol, 0, 0);

    auto *sag = new QVBoxLayout;
    sag->setSpacing(10);
    sag->addWidget(etiket(QStringLiteral("KFSECIMHAPLARI")));
    sag->addWidget(new KfSecimHaplari<QString>(
        QStringLiteral("yuzde"),
        {{QStringLiteral("yuzde"), QStringLiteral("Yüzde")},
         {QStringLiteral("tutar"), QStringLiteral("Tutar")},
         {QStringLiteral("sabit"), QStringLiteral("Sabit fiyat")}},
        [](const QString &) {}, QStringLiteral("kafe-toplu-fiyat-kural")));
    sag->addWidget(etiket(QStringLiteral("KFANAHTAR · KFONAYKUTUSU")));
    auto *anahtarlar = new QHBoxLayout;
    // On, off, and on again with an empty callback, so that a switch with nothing to report to is
    // seen beside the two that have a handler.
    anahtarlar->addWidget(new KfAnahtar(true, [](bool) {}));
    anahtarlar->addWidget(new KfAnahtar(false, [](bool) {}));
    anahtarlar->addWidget(new KfAnahtar(true, {}));
    anahtarlar->addSpacing(16);
    anahtarlar->addWidget(
        new KfOnayKutusu({.deger = true, .degisti = [](bool) {}, .etiket = QStringLiteral("QR'da göster")}));
    anahtarlar->addWidget(
        new KfOnayKutusu({.deger = false, .degisti = [](bool) {}, .etiket = QStringLiteral("Aktif")}));
    // The value is an optional: true and false are shown by the two boxes before it, and nullopt
    // stands for a mixed selection, the case its label Bazıları (some) describes. It goes together
    // with ucDurumlu, which the other two leave unset.
    anahtarlar->addWidget(new KfOnayKutusu({.deger = std::nullopt,
                                            .degisti = [](bool) {},
                                            .etiket = QStringLiteral("Bazıları"),
                                            .ucDurumlu = true}));
    anahtarlar->addStretch(1);
    sag->addLayout(anahtarlar);
    sag->addWidget(etiket(QStringLiteral("KFADETSECICI · EN AZDA, BİRDE SİL, ONDALIK, 56")));
    auto *adetler = new QHBoxLayout;
    // The four follow the order of the title: a quantity of 1 at its lowest, a 1 with silBirde
    // set, the fraction 2.5, and the large size. The second takes separate eksi and arti actions
    // where the others take one degisti with the new number.
    adetler->addWidget(new KfAdetSecici({.deger = 1, .degisti = [](double) {
                                         }}));
    adetler->addWidget(new KfAdetSecici({.deger = 1, .eksi = bos, .arti = bos, .silBirde = true}));
    adetler->addWidget(new KfAdetSecici({.deger = 2.5, .degisti = [](double) {
                                         }}));
    adetler->addWidget(new KfAdetSecici({.deger = 4, .degisti = [](double) {}, .boyut = 56}));
    adetler->addStretch(1);
    sag->addLayout(adetler);
    sag->addWidget(etiket(QStringLiteral("KFPARA")));
    auto *paralar = new QHBoxLayout;
    // A grouped amount with a fraction, a negative one in the danger colour and a zero, each in a
    // smaller font than the one before.
    paralar->addWidget(new KfPara(1234.5, dpxYazi(20, QFont::ExtraBold)));
    paralar->addWidget(new KfPara(-45, dpxYazi(15, QFont::Bold), KfPalet::tehlike));
    paralar->addWidget(new KfPara(0, dpxYazi(13)));
    paralar->addStretch(1);
    sag->addLayout(paralar);
    sag->addWidget(etiket(QStringLiteral("KFKART · KFBOLUMBASLIGI · REZERVASYON BLOKLARI")));
    auto *bloklar = new QWidget;
    auto *bd = dpxDikeyDuzen(bloklar, 6);
    // One reservation for each status used here, with a note on the second and a long name and 12
    // guests on the third to strain the block's width. The card's subtitle below is fixed text
    // that has to agree with this list: 5 records, and 4 + 2 + 12 + 3 + 2 = 23 people. Change both
    // together.
    const QList<KafeRezervasyon> rez = {
        {1, QStringLiteral("Ayşe Yılmaz"), QStringLiteral("12:30"), 4, QString(), KafeRezDurum::bekliyor},
        {2, QStringLiteral("Mehmet Öztürk"), QStringLiteral("13:00"), 2, QStringLiteral("Cam kenarı"),
         KafeRezDurum::onaylandi},
        {3, QStringLiteral("Zeynep Kaya ve arkadaşları (doğum günü)"), QStringLiteral("19:30"), 12, QString(),
         KafeRezDurum::geldi},
        {4, QStringLiteral("Ali Çelik"), QStringLiteral("20:00"), 3, QString(), KafeRezDurum::gelmedi},
        {5, QStringLiteral("Elif Şahin"), QStringLiteral("21:15"), 2, QString(), KafeRezDurum::iptal}};
    for (const KafeRezervasyon &r : rez) {
        auto *b = new kafe::Blok(r, bos);
        // Fixes each block at the same height, so the five line up as even rows whatever their
        // text would ask for.
        b->setFixedHeight(30);
        bd->addWidget(b);
    }
    sag->addWidget(
        new KfKart({.govde = bloklar,
                    .baslik = new KfBolumBasligi(
                        {.baslik = QStringLiteral("Bugünkü rezervasyonlar"),
                         .altBaslik = QStringLiteral("5 kayıt · 23 kişi"),
                         .simge = Ikon{0xF274},
                         .sondakiler = {new KfHap(
                             {.etiket = QStringLiteral("Bugün"), .secili = true, .yukseklik = 36})}})}));
    sag->addStretch(1);
    izgara->addLayout(sag, 0, 1);
    // The columns share the width 2 to 3, as far as the minimum widths of the fields allow. At
    // 1100 wide, less margins of 48 and a gap of 20, 1032 is left: about 413 for the fields and
    // 619 for the right side.
    izgara->setColumnStretch(0, 2);
    izgara->setColumnStretch(1, 3);
    sayfa.show();
    olayBekle(30);
    // Asked for after the page is shown and just before the picture, so that nothing built or
    // shown later on the page takes the focus from this field.
    odakli->duzenleyici()->setFocus();
    return yaz(sayfa, klasor + QLatin1Char('/') + ad(QStringLiteral("kit_alanlar"), boyut));
}

bool durumlar(QSize boyut, const QString &klasor) {
    Sayfa sayfa(boyut);
    auto *d = dpxYatayDuzen(&sayfa, -1, {16, 16, 16, 16});
    d->addWidget(new KfBos(
        {.simge = Ikon{0xF518},
         .baslik = QStringLiteral("Henüz ürün yok"),
         .aciklama = QStringLiteral("Menüye ilk kategoriyi ve ürünleri ekleyin."),
         .eylem = new KfDugme({.etiket = QStringLiteral("Ürün ekle"), .simge = Ikon{0x2B}, .eylem = [] {
                               }})}));
    d->addWidget(new KfYukleniyor(QStringLiteral("Menü yükleniyor…")));
    d->addWidget(new KfHataDurumu(
        QStringLiteral("Menü okunamadı"),
        QStringLiteral("Sunucu zamanında yanıt vermedi. Bağlantınızı kontrol edin."), [] {}));
    // Nothing on this page depends on hover or focus, so it is not shown beforehand; yaz does
    // that.
    return yaz(sayfa, klasor + QLatin1Char('/') + ad(QStringLiteral("kit_durumlar"), boyut));
}

// ---- the header ----

QList<KafeKpi> kpiler() {
    // The entries differ in what they leave out: the second has no tone, and the third is the one
    // with a longer text as its fifth value. The list is made anew on each call, so each strip
    // gets its own.
    return {
        {QStringLiteral("Açık adisyon"), QStringLiteral("6"), kfTonMarka, QStringLiteral("kafe-kpi-acik")},
        {QStringLiteral("Dolu masa"), QStringLiteral("9/24"), std::nullopt, QStringLiteral("kafe-kpi-dolu")},
        {QStringLiteral("Bugün"), QStringLiteral("18.450,00 ₺"), kfTonBasari,
         QStringLiteral("kafe-kpi-bugun"), QStringLiteral("Bugünkü ciro · 42 adisyon · 96 kişi")},
        {QStringLiteral("Mutfakta"), QStringLiteral("4"), kfTonUyari, QStringLiteral("kafe-kpi-mutfak")},
        {QStringLiteral("Geciken"), QStringLiteral("1"), kfTonTehlike, QStringLiteral("kafe-kpi-geciken")}};
}

QList<KafeEylemUretici> eylemler() {
    // Functions that make buttons, not the buttons themselves: a widget can sit in one parent
    // only, and the same set is needed by every strip and heading below. Each call gives a new
    // button with no parent, to be placed by whoever called it. Between them the four show a
    // shortcut, a count, a plain button and a primary one.
    return {[] {
                return new KafeBaslikDugmesi({.simge = Ikon{0xF021},
                                              .etiket = QStringLiteral("Yenile"),
                                              .eylem = [] {},
                                              .kisayol = QStringLiteral("F5")});
            },
            [] {
                return new KafeBaslikDugmesi({.simge = Ikon{0xF029},
                                              .etiket = QStringLiteral("QR sipariş"),
                                              .eylem = [] {},
                                              .sayi = 3,
                                              .sayiAnahtari = QStringLiteral("kafe-qr-sayi"),
                                              .etiketiKoru = true});
            },
            [] {
                return new KafeBaslikDugmesi(
                    {.simge = Ikon{0xF02F}, .etiket = QStringLiteral("Fiş yazıcısı"), .eylem = [] {
                     }});
            },
            [] {
                return new KafeBaslikDugmesi({.simge = Ikon{0xF788},
                                              .etiket = QStringLiteral("Kasa / Z"),
                                              .eylem = [] {},
                                              .birincil = true});
            }};
}

// Serves both kinds of header. The normal one has icons at every measure, the thin one only at
// genis: ince with orta gives false, while not ince with dar gives true. The height follows ince
// alone. The callback is empty, so choosing a tab changes nothing, and the result has no parent
// until a header takes it.
QWidget *sekmeler(bool ince, KafeSeritOlcu olcu, KafeSekme secili, bool garson) {
    return new kafe::SekmeSeridi({.sekmeler = kafeSekmeler(),
                                  .secili = secili,
                                  .garson = garson,
                                  .ikonlu = !ince || olcu == KafeSeritOlcu::genis,
                                  .yukseklik = ince ? 56 : 44,
                                  .secildi = [](KafeSekme) {
                                  }});
}

// The measure is passed in and not worked out from the page's width, so all three are drawn at
// both window sizes, one under the other.
bool seritler(QSize boyut, const QString &klasor) {
    Sayfa sayfa(boyut);
    auto *d = dpxDikeyDuzen(&sayfa, 18);
    for (KafeSeritOlcu olcu : {KafeSeritOlcu::genis, KafeSeritOlcu::orta, KafeSeritOlcu::dar}) {
        // The wrapper and the strip inside it get the same measure from the loop, so the two
        // cannot disagree. The true goes with the thin strip; normalBasliklar passes false for the
        // full heading.
        auto *kapsam = new KafeKabukKapsami(olcu, true);
        auto *k = dpxDikeyDuzen(kapsam);
        // The waiter's set of tabs is asked for at the narrow measure only, so one picture shows
        // both sets.
        k->addWidget(new kafe::InceSerit(
            olcu, sekmeler(true, olcu, KafeSekme::kasa, olcu == KafeSeritOlcu::dar), kpiler(), eylemler()));
        d->addWidget(kapsam);
    }
    // The kitchen display's strip: tabs hidden, fewer figures, so the labelled group fits.
    auto *kapsam = new KafeKabukKapsami(KafeSeritOlcu::genis, true);
    auto *k = dpxDikeyDuzen(kapsam);
    k->addWidget(new kafe::InceSerit(KafeSeritOlcu::genis, nullptr,
                                     {{QStringLiteral("Bekleyen"), QStringLiteral("7"), kfTonUyari},
                                      {QStringLiteral("Hazır"), QStringLiteral("2"), kfTonBasari}},
                                     {[] {
                                          return new KafeBaslikDugmesi({.simge = Ikon{0xF02F},
                                                                        .etiket = QStringLiteral("Yazıcı"),
                                                                        .eylem = [] {},
                                                                        .sayi = 2,
                                                                        .ikonRengi = KfPalet::tehlike});
                                      },
                                      [] {
                                          return new KafeBaslikDugmesi({.simge = Ikon{0xF065},
                                                                        .etiket = QStringLiteral("Tam ekran"),
                                                                        .eylem = [] {},
                                                                        .kisayol = QStringLiteral("F11")});
                                      }}));
    d->addWidget(kapsam);
    d->addStretch(1);
    return yaz(sayfa, klasor + QLatin1Char('/') + ad(QStringLiteral("ince_serit"), boyut));
}

// One heading for each measure, each with another tab chosen. The last row is the hard case:
// narrow, a subtitle too long for it, and no figures.
bool normalBasliklar(QSize boyut, const QString &klasor) {
    Sayfa sayfa(boyut);
    auto *d = dpxDikeyDuzen(&sayfa, 14);
    // The texts are plain char pointers, so the table is constant data; they hold letters outside
    // ASCII and are turned into QString with fromUtf8 where they are used.
    const struct {
        KafeSeritOlcu olcu;
        KafeSekme sekme;
        const char *baslik;
        const char *alt;
        bool kpi;
    } basliklar[] = {
        {KafeSeritOlcu::genis, KafeSekme::salonlar, "Salonlar & Masalar",
         "3 salon · 24 masa · masaları sürükleyerek sıralayın", true},
        {KafeSeritOlcu::orta, KafeSekme::menu, "Menü Yönetimi", "12 kategori · 86 ürün · 4 pasif", true},
        {KafeSeritOlcu::dar, KafeSekme::kasa, "Garson",
         "Çok uzun bir alt başlık: dar ölçüde bile kesilerek tek satırda kalır", false},
    };
    for (const auto &b : basliklar) {
        auto *kapsam = new KafeKabukKapsami(b.olcu, false);
        auto *k = dpxDikeyDuzen(kapsam);
        // For the last row, kpi is false and the figures' place gets nullptr, while its tab is
        // kasa, which also asks for the waiter's tabs. The other two rows get the figures and the
        // full set of tabs.
        k->addWidget(new kafe::NormalBaslik(
            {.sekme = b.sekme,
             .baslik = QString::fromUtf8(b.baslik),
             .altBaslik = QString::fromUtf8(b.alt),
             .olcu = b.olcu,
             .sekmeSeridi = sekmeler(false, b.olcu, b.sekme, b.sekme == KafeSekme::kasa),
             .kpiSeridi = b.kpi ? new kafe::KpiSeridi(kpiler()) : nullptr,
             .eylemler = kafe::kafeEylemSatiri(eylemler())}));
        d->addWidget(kapsam);
    }
    d->addStretch(1);
    return yaz(sayfa, klasor + QLatin1Char('/') + ad(QStringLiteral("normal_baslik"), boyut));
}

// Four cards in a two by two grid: not found, forbidden, no connection, and a missing permission.
// The first three are made from an error with an action beside it, the last from a message alone.
bool durumKartlari(QSize boyut, const QString &klasor) {
    Sayfa sayfa(boyut);
    auto *g = new QGridLayout(&sayfa);
    g->setContentsMargins(8, 8, 8, 8);
    g->addWidget(
        kafeDurumKarti(
            KafeHata(KafeHata::kUcYok, 404, ApiErrorKind::notFound, Json::object(), {}, false, true), [] {}),
        0, 0);
    g->addWidget(kafeDurumKarti(KafeHata(QStringLiteral("Bu işlem için kafe kasiyer yetkiniz yok."), 403,
                                         ApiErrorKind::forbidden),
                                [] {}),
                 0, 1);
    // A network failure has no status code, because no answer came back; hence nullopt where the
    // cards above carry 404 and 403.
    g->addWidget(
        kafeDurumKarti(KafeHata(QStringLiteral("Sunucuya bağlanılamadı. İnternet bağlantınızı kontrol edin."),
                                std::nullopt, ApiErrorKind::network),
                       [] {}),
        1, 0);
    g->addWidget(kafeYetkiYokKarti(QStringLiteral("Menü yönetimi için zelpa_kafem.manage yetkisi gerekir.")),
                 1, 1);
    return yaz(sayfa, klasor + QLatin1Char('/') + ad(QStringLiteral("durum_kartlari"), boyut));
}

// Opens one dialog over a window of the cafe's background, draws the window and closes it.
template <class F> bool diyalog(const QString &yol, QSize boyut, F ac) {
    // A new window for each dialog, so nothing left from one can show behind the next. F is a
    // template parameter because the lambdas passed in return whatever their dialog function
    // returns, and those types need not be the same.
    Sayfa pencere(boyut);
    return test::diyalogCiz(pencere, yol, ac);
}

// Fixed sums that are easy to check by eye: 845 less the 45 in ikram is 800, and with the 50
// passed in for indirim 750 remains. Fields not set here keep the defaults of KafeAdisyon.
KafeAdisyon ornekAdisyon(double indirim) {
    KafeAdisyon a;
    a.id = 41;
    a.masaAdi = QStringLiteral("Bahçe 4");
    a.brut = 845;
    a.ikram = 45;
    a.indirim = indirim;
    return a;
}

bool diyaloglar(QSize boyut, const QString &klasor) {
    // Captures by reference, which is fine as it is used only inside this function. With the
    // smaller size, diyalog_onay becomes diyalog_onay_1100x700.png under the folder. The roots are
    // plain ASCII, so fromLatin1 is enough for them.
    const auto yol = [&](const char *kok) {
        return klasor + QLatin1Char('/') + ad(QString::fromLatin1(kok), boyut);
    };
    // Gathered with &=, which always evaluates its right side: a dialog that fails to be drawn
    // turns the result false but the ones after it are still drawn. With && in its place, the
    // first failure would skip the rest.
    bool tamam = true;
    tamam &= diyalog(yol("diyalog_onay"), boyut, [](QWidget *p) {
        return kfOnayIste(
            p, QStringLiteral("Türk kahvesi ikram edilsin mi?"),
            QStringLiteral("Kalem tutarı (85,00 ₺) adisyondan düşer; ikram raporda ayrıca görünür."),
            QStringLiteral("İkram et"), Ikon{0xF06B});
    });
    // The same question function as above, this time with no icon and true as its last argument,
    // for an action that cannot be taken lightly.
    tamam &= diyalog(yol("diyalog_onay_tehlike"), boyut, [](QWidget *p) {
        return kfOnayIste(p, QStringLiteral("Adisyon iptal edilsin mi?"),
                          QStringLiteral("Tüm kalemler iptal edilir ve masa boşalır."),
                          QStringLiteral("Adisyonu iptal et"), {}, true);
    });
    tamam &= diyalog(yol("diyalog_sebep"), boyut, [](QWidget *p) {
        return kfSebepIste(
            p, QStringLiteral("Latte iptal edilsin mi?"),
            {QStringLiteral("Müşteri vazgeçti"), QStringLiteral("Yanlış giriş"),
             QStringLiteral("Ürün kalmadı"), QStringLiteral("Gecikme"), QStringLiteral("Fazla yazıldı")},
            QStringLiteral("Kalem mutfağa gönderilmiş: iptal kasiyer yetkisiyle yapılır ve kayda geçer."),
            QStringLiteral("İptal et"));
    });
    tamam &= diyalog(yol("diyalog_salon_adi"), boyut, [](QWidget *p) {
        return kfMetinIste(p, QStringLiteral("Masaları gruplayan alan (kat, bölüm, bahçe…)."), QString(),
                           QStringLiteral("Yeni salon"),
                           {QStringLiteral("İç Salon"), QStringLiteral("Üst Kat"), QStringLiteral("Bar")});
    });
    // Opened with a discount of 50 already on the ticket, so the dialog is drawn for a change to a
    // discount and not for a first one.
    tamam &= diyalog(yol("diyalog_indirim"), boyut,
                     [](QWidget *p) { return kafeIndirimIste(p, ornekAdisyon(50)); });
    tamam &= diyalog(yol("diyalog_misafir"), boyut, [](QWidget *p) { return kafeMisafirIste(p, 4); });
    return tamam;
}

} // namespace

int main(int argc, char *argv[]) {
    // Read before QApplication is made: a call without the folder then ends with the usage line
    // and code 2 even where no display can be opened, and argv has not yet had Qt's own options
    // taken out.
    const QString klasor = pngKlasoruOku(argc, argv);
    if (klasor.isEmpty()) {
        std::fprintf(stderr, "usage: kafe_galerisi --png-klasoru DIR\n");
        return 2;
    }
    QApplication uygulama(argc, argv);
    // Comes after the application object, which widgets and fonts need, and before the first page,
    // so that every control is built with the theme in place.
    temayiUygula(uygulama);
    // Makes the parent folders too, and is content with a folder that already exists, so the
    // gallery can be run again into the same place.
    QDir().mkpath(klasor);
    bool tamam = true;
    // Each size gives 12 pictures, six pages and six dialogs, so a full run makes 24. The
    // functions share no state and can be reordered. As in diyaloglar, &= keeps going after a
    // failure; one failed picture is enough for exit code 1.
    for (const QSize &boyut : kBoyutlar) {
        tamam &= dugmeler(boyut, klasor);
        tamam &= alanlar(boyut, klasor);
        tamam &= durumlar(boyut, klasor);
        tamam &= seritler(boyut, klasor);
        tamam &= normalBasliklar(boyut, klasor);
        tamam &= durumKartlari(boyut, klasor);
        tamam &= diyaloglar(boyut, klasor);
    }
    return tamam ? 0 : 1;
}
