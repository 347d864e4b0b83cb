/*
 * Builds the frame and the shared pieces of the settings pages. AyarlarIskelet stacks the header,
 * a hidden busy line and a stretch; govdeAyarla() later puts the body between the line and the
 * stretch, and mesgulAyarla() only toggles the line. The failure helpers turn an exception into an
 * AyarHata and treat code 403 as a refused right, which changes the icon and colour or the card's
 * state. The strip and the pill draw their tones from DpxRenk, with the light shade as fill.
 */
#include "app/ekranlar/ayarlar/ekran/ayarlar_ortak.h"

#include "app/core/tema.h"
#include "app/ekranlar/ayarlar/veri/ayar_hata.h"
#include "app/ekranlar/ortak/modul_sekmesi.h"
#include "app/kit/dpx_durum_karti.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_liste_karti.h"
#include "app/kit/dpx_mesgul_cizgisi.h"
#include "app/kit/dpx_modul_baslik.h"
#include "app/kit/dpx_pill.h"
#include "app/kit/ikon_etiketi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tarvix {

namespace {

constexpr Ikon kKilit{0xf023};
constexpr Ikon kUyari{0xf071};

} // namespace

// A page marks its own tab by passing one of these anahtar values as seciliSekme, for example
// "firma".
QList<DpxSekme> ayarlarSekmeleri() {
    return {DpxSekme{.etiket = QStringLiteral("Tanımlar"),
                     .simge = Ikon{0xf02c},
                     .anahtar = QStringLiteral("tanimlar"),
                     .hedef = QStringLiteral("/ayarlar/tanimlar")},
            DpxSekme{.etiket = QStringLiteral("Firma Bilgileri"),
                     .simge = Ikon{0xf1ad},
                     .anahtar = QStringLiteral("firma"),
                     .hedef = QStringLiteral("/ayarlar/firma-bilgileri")}};
}

AyarlarIskelet::AyarlarIskelet(Kapsayici &oturum, Ayar ayar, QWidget *ust) : QWidget(ust) {
    auto *kok = dpxDikeyDuzen(this);
    auto *kaydirma = dpxKaydirmaAlani(this);
    kaydirma->setObjectName(QStringLiteral("ayarlar-sayfa"));
    auto *sayfa = new QWidget(kaydirma);
    dizi_ = dpxDikeyDuzen(sayfa, 12, {18, 18, 18, 18});
    baslik_ = new DpxModulBaslik({.simge = ayar.simge,
                                  .baslik = ayar.baslik,
                                  .altBaslik = ayar.altBaslik,
                                  .eylemler = ayar.eylemler,
                                  .sekmeler = ayar.sekmeler,
                                  .seciliAnahtar = ayar.seciliSekme,
                                  .sekmeSecildi = modulSekmesineGit(oturum)},
                                 sayfa);
    dizi_->addWidget(baslik_);
    mesgulCizgisi_ = dpxMesgulCizgisi(2, sayfa);
    mesgulCizgisi_->setObjectName(QStringLiteral("ayarlar-mesgul"));
    mesgulCizgisi_->hide();
    dizi_->addWidget(mesgulCizgisi_);
    // Takes up the spare height so a short body stays at the top. It must remain the last item,
    // after the place where govdeAyarla() inserts.
    dizi_->addStretch(1);
    kaydirma->setWidget(sayfa);
    kok->addWidget(kaydirma);
}

void AyarlarIskelet::mesgulAyarla(bool mesgul) {
    mesgulCizgisi_->setVisible(mesgul);
}

bool AyarlarIskelet::mesgul() const {
    // isVisible() would be false as long as the page itself is not on screen. isHidden() reflects
    // only what mesgulAyarla() set, so the answer is right before the page is shown too.
    return !mesgulCizgisi_->isHidden();
}

void AyarlarIskelet::govdeAyarla(QWidget *govde) {
    // Deletion waits for the event loop, since the change may come from a signal of a widget
    // inside the old body. The body passed in must not be the current one, or it would be deleted
    // while in use. Null just removes the body.
    if (govde_)
        govde_->deleteLater();
    govde_ = govde;
    if (govde) {
        // A body narrower than the page (the no-permission card) stands in its middle.
        dizi_->insertWidget(2, govde, 0,
                            govde->maximumWidth() < QWIDGETSIZE_MAX ? Qt::AlignHCenter : Qt::Alignment());
        // A layout leaves a widget that was explicitly hidden as it is, so the body is shown here.
        govde->show();
    }
}

DpxDurumKarti *ayYetkisizKart(const QString &metin, QWidget *ust) {
    auto *k = new DpxDurumKarti({.simge = kKilit,
                                 .baslik = QStringLiteral("Bu bölüm için yetkiniz yok"),
                                 .metin = metin,
                                 .ton = Tema::Palet::gri500,
                                 .cerceve = DpxDurumKarti::Cerceve::kart},
                                ust);
    k->setObjectName(QStringLiteral("ay-yetkisiz"));
    // A maximum below QWIDGETSIZE_MAX is also what makes govdeAyarla() centre this card.
    k->setMaximumWidth(620);
    return k;
}

DpxDurumKarti *ayDurumKarti(const std::exception_ptr &hata, std::function<void()> tekrarDene, QWidget *ust) {
    // A null hata means loading, and tekrarDene is then dropped. Returning here also keeps a null
    // pointer away from AyarHata::den().
    if (!hata)
        return DpxDurumKarti::yukleniyor(DpxDurumKarti::Cerceve::kart, ust);
    const AyarHata h = AyarHata::den(hata);
    const bool yetki = h.kod() == 403;
    QList<QWidget *> eylemler;
    // An empty function gives no button. A 403 still gets one when a function was passed.
    if (tekrarDene)
        eylemler.append(DpxDurumKarti::tekrarDeneDugmesi(std::move(tekrarDene)));
    auto *k = new DpxDurumKarti({.simge = yetki ? kKilit : kUyari,
                                 .metin = h.message(),
                                 .ton = yetki ? Tema::Palet::gri500 : Tema::Palet::kirmizi600,
                                 .eylemler = eylemler,
                                 .cerceve = DpxDurumKarti::Cerceve::kart},
                                ust);
    k->setObjectName(QStringLiteral("ay-durum"));
    return k;
}

AySerit::AySerit(const QString &mesaj, Ikon simge, bool uyari, QWidget *eylem, QWidget *ust)
    : QWidget(ust), mesaj_(mesaj), uyari_(uyari) {
    const DpxRenk ton(uyari ? DpxRenk::amber : DpxRenk::mavi);
    auto *d = dpxYatayDuzen(this, 10, {12, 8, 12, 8});
    d->addWidget(new IkonEtiketi(simge, 14, ton.koyu(), this));
    auto *etiket = new QLabel(mesaj, this);
    etiket->setTextFormat(Qt::PlainText);
    etiket->setWordWrap(true);
    QPalette p = etiket->palette();
    p.setColor(QPalette::WindowText, Tema::Palet::gri800);
    etiket->setPalette(p);
    // The stretch gives the message all spare width, which pushes the action to the right end.
    d->addWidget(etiket, 1);
    if (eylem)
        d->addWidget(eylem);
}

void AySerit::paintEvent(QPaintEvent *) {
    const DpxRenk ton(uyari_ ? DpxRenk::amber : DpxRenk::mavi);
    QPainter r(this);
    r.setRenderHint(QPainter::Antialiasing);
    // fromRgba() keeps the alpha that saydam() put in; building a QColor straight from the QRgb
    // would make the border opaque.
    r.setPen(QPen(QColor::fromRgba(Tema::saydam(ton.koyu().rgb(), 60)), 1));
    r.setBrush(ton.acik());
    // A 1-wide pen is centred on its path, so the path is moved in by half. On a 200-wide strip it
    // runs from 0.5 to 199.5 and the stroke fills 0 to 200 without being cut off.
    r.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
}

QWidget *ayPill(const QString &metin, DpxRenk ton, QWidget *ust) {
    return new DpxPill(metin, ton.acik(), ton.koyu(), Ikon{}, ust);
}

DpxParca ayDonenDaire() {
    return DpxParca::ozel(QSizeF(16, 16), [](QPainter &p, const QRectF &r) {
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(DpxRenk(DpxRenk::mavi).koyu(), 2));
        // Qt counts angles in sixteenths of a degree, anticlockwise from three o'clock. The arc
        // starts at 1440, the top, and spans 4320, or 270 degrees, leaving the upper right quarter
        // open. The inset of 2 keeps the 2-wide stroke inside the cell.
        p.drawArc(r.adjusted(2, 2, -2, -2), 90 * 16, 270 * 16);
        p.restore();
    });
}

void ayIlkOkumaGoster(DpxListeKarti *kart, Ikon simge, const QString &baslik, bool yukleniyor,
                      const std::exception_ptr &hata, std::function<void()> tekrar) {
    DpxListeKarti::Gorunum g;
    g.tekrar = std::move(tekrar);
    // A running read wins over an earlier error, so a retry shows loading at once. With no error
    // either, the card also loads, and AyarHata::den() is never given null.
    if (yukleniyor || !hata) {
        g.hal = DpxListeKarti::Hal::yukleniyor;
    } else {
        const AyarHata h = AyarHata::den(hata);
        g.hal = h.kod() == 403 ? DpxListeKarti::Hal::yetkiYok : DpxListeKarti::Hal::hata;
        g.metin = h.message();
    }
    kart->baslikAyarla(simge, DpxRenk(DpxRenk::mavi).koyu(), baslik, {});
    kart->ayarla(std::move(g));
}

} // namespace tarvix
