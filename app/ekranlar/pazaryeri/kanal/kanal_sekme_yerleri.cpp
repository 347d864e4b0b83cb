/*
 * Builds the widgets the channel tabs share and runs their confirm and result dialogs.
 * kanalSekmeIskeleti lays out the loading, error and content areas, and its ayarla later shows one
 * of them, depending on whether a list is held and whether the last read failed. A failure over a
 * held list goes to a separate band through kanalEskiAyarla, so the content stays in view. The
 * dialog coroutines take the screen as a QPointer, because it can be destroyed while they wait.
 */
#include "app/ekranlar/pazaryeri/kanal/kanal_sekme_yerleri.h"

#include "app/core/tema.h"
#include "app/ekranlar/pazaryeri/kanal/kanal_istemci.h"
#include "app/ekranlar/pazaryeri/kanal/kanal_sekme_denetleyici.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_yazi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace tarvix {

// Both places are added without setting their visibility, so the caller has to choose between them
// afterwards, as KanalSekmeIskeleti::ayarla does.
KanalIlkYerler kanalIlkYerler(QWidget *sekme, QVBoxLayout *dizi, std::function<void()> yenidenDene) {
    QLabel *yukleniyor =
        dpxPikselEtiketi(QStringLiteral("Yükleniyor…"), 14, QFont::Normal, Tema::Palet::gri500, sekme);
    yukleniyor->setAlignment(Qt::AlignCenter);
    yukleniyor->setMinimumHeight(120);
    dizi->addWidget(yukleniyor);
    auto *hata = new DpxBos({.simge = Ikon{0xf071},
                             .metin = {},
                             .eylemler = {new DpxDugme({.etiket = QStringLiteral("Yeniden dene"),
                                                        .eylem = std::move(yenidenDene)})}},
                            sekme);
    dizi->addWidget(hata);
    return {yukleniyor, hata};
}

// The blocks stack from the top: progress line, optional band, loading text, error, content.
// altBosluk adds a stretch that takes the spare height and keeps them together at the top; without
// it the content area may grow.
KanalSekmeIskeleti kanalSekmeIskeleti(QWidget *sekme, QWidget *bant, std::function<void()> yenidenDene,
                                      bool altBosluk) {
    KanalSekmeIskeleti s;
    s.dizi = dpxDikeyDuzen(sekme, 12);
    s.ilerleme = new QWidget(sekme);
    s.ilerleme->setFixedHeight(2);
    s.dizi->addWidget(s.ilerleme);
    if (bant)
        s.dizi->addWidget(bant);
    const KanalIlkYerler ilk = kanalIlkYerler(sekme, s.dizi, std::move(yenidenDene));
    s.yukleniyor = ilk.yukleniyor;
    s.hata = ilk.hata;
    s.icerik = new QWidget(sekme);
    s.ic = new QVBoxLayout(s.icerik);
    s.ic->setContentsMargins(0, 0, 0, 0);
    s.ic->setSpacing(12);
    s.dizi->addWidget(s.icerik);
    if (altBosluk)
        s.dizi->addStretch(1);
    return s;
}

// The line is never hidden, only coloured or cleared. It keeps its fixed height of 2, so the
// content below does not jump when a read starts or ends.
void kanalIlerlemeAyarla(QWidget *cizgi, bool okunuyor) {
    cizgi->setStyleSheet(
        okunuyor ? QStringLiteral("background:%1;").arg(Tema::stilRengi(Tema::Palet::mavi600)) : QString());
}

DpxDugme *kanalAdliDugme(DpxDugmeAyari ayar, const QString &ad, QWidget *ust) {
    auto *b = new DpxDugme(std::move(ayar), ust);
    b->setObjectName(ad);
    return b;
}

DpxDugme *kanalYenileDugmesi(KanalSekmeDenetleyici *d, const QString &ad, QWidget *ust) {
    // The lambda holds a plain pointer, so the controller has to live as long as the button can be
    // clicked.
    auto yukle = [d] {
        QCoro::Task<> t = d->yukle();
    };
    return kanalAdliDugme({.etiket = QStringLiteral("Yenile"), .simge = Ikon{0xf021}, .eylem = yukle}, ad,
                          ust);
}

DpxDugme *kanalSenkronDugmesi(const QString &etiket, const QString &ad, std::function<void()> eylem,
                              QWidget *ust) {
    return kanalAdliDugme({.etiket = etiket, .simge = Ikon{0xf2f1}, .eylem = std::move(eylem)}, ad, ust);
}

QLabel *kanalEskiBandi(QWidget *sekme) {
    QLabel *l = dpxPikselEtiketi({}, 13, QFont::Medium, Tema::Palet::kirmizi600, sekme);
    l->setWordWrap(true);
    return l;
}

void kanalEskiAyarla(QLabel *bant, bool veriVar, const std::optional<QString> &hataMetni) {
    // Without a list the error area already carries the failure, so the band appears only when old
    // data is on screen.
    bant->setVisible(veriVar && hataMetni);
    if (hataMetni)
        bant->setText(QStringLiteral("Veri yenilenemedi, ekrandaki bilgiler eski olabilir: ") + *hataMetni);
}

// No list and no error shows the loading text, no list with an error shows the error, and a held
// list shows the content whatever the last read did. The result tells the caller whether there is
// data to fill the content with.
bool KanalSekmeIskeleti::ayarla(bool veriVar, const std::optional<QString> &hataMetni) const {
    yukleniyor->setVisible(!veriVar && !hataMetni);
    hata->setVisible(!veriVar && hataMetni);
    if (!veriVar && hataMetni)
        hata->ayarla(Ikon{0xf071}, *hataMetni);
    icerik->setVisible(veriVar);
    return veriVar;
}

// The widget is made without a parent; the caller has to place it in a layout or under a parent,
// which then owns it.
KanalFiltreKarti kanalFiltreKarti() {
    auto *ic = new QWidget;
    auto *duzen = dpxDikeyDuzen(ic, 10, {16, 14, 16, 14});
    return {ic, duzen};
}

DpxGirdi *kanalArama(const QString &ipucu, const QString &ad, int genislik,
                     std::function<void(const QString &)> degisti, QWidget *ust) {
    auto *arama = new DpxGirdi({.ipucu = ipucu, .degisti = std::move(degisti)}, ust);
    arama->setObjectName(ad);
    arama->setFixedWidth(genislik);
    return arama;
}

// Row and search box have no parent yet. Both are adopted once the caller adds the row to a layout
// that belongs to a widget.
QHBoxLayout *kanalAracSatiri(const QString &ipucu, const QString &ad, int genislik,
                             std::function<void(const QString &)> degisti) {
    auto *arac = new QHBoxLayout;
    arac->setSpacing(8);
    arac->addWidget(kanalArama(ipucu, ad, genislik, std::move(degisti)));
    return arac;
}

QCoro::Task<bool> kanalKilitliOnay(QPointer<QWidget> ekran, QPointer<KanalSekmeDenetleyici> d, bool sor,
                                   QString baslik, QString dugme, DpxOnayAyari ayar) {
    // kilitAl comes last in the test, so the lock is not taken when the screen or the controller
    // is already gone. A lock held elsewhere reads as "no".
    if (!ekran || !d || !d->kilitAl())
        co_return false;
    // Even without a question the lock is tried, so the answer is false while another action runs.
    if (!sor) {
        d->kilidiBirak();
        co_return true;
    }
    QCoro::Task<bool> onay = dpxOnay(ekran, std::move(baslik), std::move(dugme), std::move(ayar));
    const bool evet = co_await std::move(onay);
    if (!ekran || !d)
        co_return false;
    // Released after a yes as well: the lock covers only the question, and a caller that goes on
    // to act has to take it again.
    d->kilidiBirak();
    co_return evet;
}

// No result means the tab went away during the action, so nothing is shown. A success is a passing
// notice with its text as it stands; bosMetin fills in only for an empty text in the dialog.
QCoro::Task<> kanalSonucuGoster(QPointer<QWidget> ekran, std::optional<KanalYazimSonucu> s, QString baslik,
                                QString bosMetin) {
    if (!ekran || !s)
        co_return;
    if (s->sonuc == KanalSonuc::tamam) {
        dpxBildirim(ekran, s->metin);
        co_return;
    }
    // The caller's title is kept for a certain refusal. An open outcome gets its own, so that the
    // user does not take it for a failure and simply repeat the write.
    QCoro::Task<> h = dpxHata(ekran, s->sonuc == KanalSonuc::hata ? baslik : QStringLiteral("Sonuç belirsiz"),
                              s->metin.isEmpty() ? bosMetin : s->metin);
    co_await std::move(h);
}

// The new column's layout is handed back through duzen, whose earlier value is overwritten.
QWidget *kanalSutun(QWidget *ust, QVBoxLayout *&duzen, int aralik) {
    auto *w = new QWidget(ust);
    duzen = dpxDikeyDuzen(w, aralik);
    return w;
}

// The order of adding is the order on screen: the empty notice, the rows, then the writes still
// open. All three are created here, and which of them show is left to the caller.
KanalListeYerleri kanalListeYerleri(const KanalSekmeIskeleti &iskelet, Ikon bosSimge,
                                    const QString &bosMetin) {
    KanalListeYerleri y;
    y.bos = new DpxBos(bosSimge, bosMetin, iskelet.icerik);
    iskelet.ic->addWidget(y.bos);
    y.liste = kanalSutun(iskelet.icerik, y.listeDuzeni, 10);
    iskelet.ic->addWidget(y.liste);
    y.acik = kanalSutun(iskelet.icerik, y.acikDuzeni, 6);
    iskelet.ic->addWidget(y.acik);
    return y;
}

KanalAcikSatir kanalAcikSatir(QWidget *ust, QVBoxLayout *duzen, const QString &metin, const QString &ad,
                              const QString &anahtar, std::function<void()> ayni,
                              std::function<void()> islendi) {
    auto *bant = new QWidget(ust);
    auto *bd = new QHBoxLayout(bant);
    bd->setContentsMargins(12, 8, 12, 8);
    // The stretch of 1 gives the spare width to the wrapping text, while the buttons keep their
    // own size.
    bd->addWidget(kanalYazi(metin, 12, Tema::Palet::amber700, bant, QFont::Medium), 1);
    auto *a = new DpxDugme({.etiket = QStringLiteral("Aynısını gönder"), .eylem = std::move(ayni)}, bant);
    // The key makes the name unique for each row: ad "iade" and anahtar "42" give
    // "iade-acik-gonder-42" here and "iade-acik-islendi-42" for the other button.
    a->setObjectName(ad + QStringLiteral("-acik-gonder-") + anahtar);
    bd->addWidget(a);
    auto *i = new DpxDugme({.etiket = QStringLiteral("İşlendi say"), .eylem = std::move(islendi)}, bant);
    i->setObjectName(ad + QStringLiteral("-acik-islendi-") + anahtar);
    bd->addWidget(i);
    duzen->addWidget(new DpxKart(bant));
    return {a, i};
}

QLabel *kanalYazi(const QString &metin, int piksel, QRgb renk, QWidget *ust, QFont::Weight agirlik) {
    QLabel *l = dpxPikselEtiketi(metin, piksel, agirlik, renk, ust);
    l->setWordWrap(true);
    return l;
}

QString kanalYazimAdi(const QString &yol, std::initializer_list<std::pair<QStringView, QString>> adlar) {
    // The first matching ending wins, so a longer ending must stand before a shorter one it
    // contains: "/toplu-onay" before "onay". A path that matches none is shown as it is.
    for (const auto &[son, ad] : adlar)
        if (yol.endsWith(son))
            return ad;
    return yol;
}

} // namespace tarvix
