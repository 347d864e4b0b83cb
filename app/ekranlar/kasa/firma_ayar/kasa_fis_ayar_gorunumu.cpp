/*
 * Shows the receipt settings as a form beside a drawn paper strip, with ayar_ as the one state
 * between them. An edit runs a field's callback, which writes into ayar_ and calls degisti(); that
 * refreshes the logo line and hands ayar_ to the strip. Loading goes the other way: doldur() reads
 * the JSON into ayar_ and then sets the fields. Saving reads ayar_ alone, so a new field needs its
 * callback, its line in doldur() and its place in the settings' JSON. The form and the preview
 * must both be built before degisti() runs.
 */
#include "app/ekranlar/kasa/firma_ayar/kasa_fis_ayar_gorunumu.h"

#include "app/core/tema.h"
#include "app/ekranlar/kasa/firma_ayar/kasa_ayar_parcalari.h"
#include "app/kit/dpx_alan.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_gorsel_alani.h"
#include "app/kit/dpx_ikili.h"
#include "app/kit/dpx_onay_kutusu.h"
#include "app/kit/dpx_secici.h"
#include "app/kit/ikon_yazi_tipi.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

namespace tarvix {

namespace {

constexpr Ikon kResim{0xF03E, IkonStili::Cizgi}; // image: the logo's place
constexpr Ikon kQr{0xF029, IkonStili::Dolu};     // qrcode
// Screen pixels for each millimetre of paper: an 80 mm roll is drawn 272 pixels wide, and the 48
// to 112 mm the preview allows give 163 to 381.
constexpr qreal kMmBasinaPiksel = 3.4;

// The paper strip: an approximate receipt drawn from the settings as they are typed.
class FisKagidi : public QWidget {
public:
    explicit FisKagidi(QWidget *ust) : QWidget(ust) {
        setObjectName(QStringLiteral("ks-fis-onizleme"));
        ayarla({});
    }

    // Takes a copy of the settings and resizes before painting, since both the width and the
    // height depend on them.
    void ayarla(const KasaFisAyari &ayar) {
        ayar_ = ayar;
        setFixedSize(int(std::lround(ayar_.onizlemeKagitMm() * kMmBasinaPiksel)), yukseklik());
        // A change that leaves the size as it was, such as another letter in the title, would
        // bring no repaint from setFixedSize() alone.
        update();
    }

protected:
    // Draws from top to bottom with y as the cursor: each helper draws at y and moves it on by
    // what it used. yukseklik() adds up the same parts without painting, so a row, gap or
    // condition changed here must change there too, or the strip is cut off or left with empty
    // paper.
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillRect(rect(), QColor(Tema::Palet::beyaz));
        p.setPen(QColor(Tema::Palet::gri200));
        // The outline of a QRect falls one pixel beyond its right and bottom edges, so it is drawn
        // one pixel smaller to stay inside the widget.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        qreal y = kKenar;
        const qreal g = width() - 2 * kKenar;
        // Draws wrapped text in two steps: it is measured in a box 10000 high, so that only the
        // width limits it, then drawn in the height found. An empty text takes no room, not even
        // the gap of 2.
        const auto satir = [&](const QString &metin, Qt::Alignment hiza, bool kalin = false,
                               qreal boyut = kYazi) {
            if (metin.isEmpty())
                return;
            p.setFont(yazi(boyut, kalin));
            p.setPen(QColor(Tema::Palet::gri900));
            const QRectF alan(kKenar, y, g, 10000);
            const QRectF sinir = p.boundingRect(alan, int(hiza) | Qt::TextWordWrap, metin);
            p.drawText(QRectF(kKenar, y, g, sinir.height()), int(hiza) | Qt::TextWordWrap, metin);
            y += sinir.height() + 2;
        };
        // One line with a text at each edge, both in the same rectangle. It does not wrap, so its
        // height is that of the font, which yukseklik() counts on.
        const auto ikili = [&](const QString &sol, const QString &sag, bool kalin = false) {
            p.setFont(yazi(kYazi, kalin));
            p.setPen(QColor(Tema::Palet::gri900));
            const qreal h = QFontMetricsF(p.font()).height();
            p.drawText(QRectF(kKenar, y, g, h), Qt::AlignLeft | Qt::AlignVCenter, sol);
            p.drawText(QRectF(kKenar, y, g, h), Qt::AlignRight | Qt::AlignVCenter, sag);
            y += h + 2;
        };
        // Uses 3 pixels above the line and 5 below, 8 in all; the two separators make the 16 in
        // yukseklik().
        const auto ayrac = [&] {
            y += 3;
            p.setPen(QPen(QColor(Tema::Palet::gri400), 1, Qt::DashLine));
            p.drawLine(QPointF(kKenar, y), QPointF(width() - kKenar, y));
            y += 5;
        };
        // Stands in for a picture: the saved logo and the QR code are shown as icons, not as
        // themselves. It takes 40 pixels and a gap of 4, whatever size in percent is set.
        const auto simge = [&](Ikon ikon) {
            ikonCiz(p, QRectF(0, y, width(), kSimge), ikon, kSimge * 0.8, QColor(Tema::Palet::gri500));
            y += kSimge + 4;
        };

        // The switch alone is not enough: without a logo in the settings no room is kept for one.
        if (ayar_.logoGoster && !ayar_.logo.isEmpty())
            simge(kResim);
        satir(ayar_.baslik, Qt::AlignHCenter, true);
        ayrac();
        ikili(QStringLiteral("Örnek ürün × 2"), QStringLiteral("100,00"));
        // The sample tax is the part already inside the total: 100,00 at 20% holds 100 × 20 / 120
        // = 16,67, so the total stays the same with or without this row.
        if (ayar_.kdvGoster)
            ikili(QStringLiteral("KDV %20"), QStringLiteral("16,67"));
        ikili(QStringLiteral("TOPLAM"), QStringLiteral("100,00"), true);
        ayrac();
        satir(ayar_.altYazi, Qt::AlignHCenter);
        // An address of spaces alone counts as none; yukseklik() makes the same test.
        if (ayar_.webGoster && !ayar_.webAdresi.trimmed().isEmpty())
            satir(ayar_.webAdresi, Qt::AlignHCenter);
        if (ayar_.qrGoster)
            simge(kQr);
        satir(ayar_.yasalNot, Qt::AlignHCenter, false, 9.5);
    }

private:
    // Used by both paintEvent() and yukseklik(), which keeps them in step. The margin and the icon
    // row are in pixels, the text size in points.
    static constexpr qreal kKenar = 10;
    static constexpr qreal kYazi = 11;
    static constexpr qreal kSimge = 40;

    static QFont yazi(qreal boyut, bool kalin) {
        // Where Consolas is not installed, the style hint asks Qt for another fixed-width font.
        QFont f(QStringLiteral("Consolas"));
        f.setStyleHint(QFont::Monospace);
        f.setPointSizeF(boyut);
        f.setBold(kalin);
        return f;
    }

    // Tall enough for what paintEvent draws at this width.
    int yukseklik() const {
        // The paper width less both margins, 272 - 20 = 252 for 80 mm; it decides where the texts
        // wrap and so how tall they are.
        const qreal g = ayar_.onizlemeKagitMm() * kMmBasinaPiksel - 2 * kKenar;
        const auto metin = [&](const QString &m, qreal boyut, bool kalin) -> qreal {
            if (m.isEmpty())
                return 0;
            QFontMetricsF fm(yazi(boyut, kalin));
            return fm.boundingRect(QRectF(0, 0, g, 10000), Qt::TextWordWrap, m).height() + 2;
        };
        const qreal satir = QFontMetricsF(yazi(kYazi, false)).height() + 2;
        // Both margins, the two separators of 8 each, then the rows with a text at each edge:
        // product and total, and the tax row when it is shown.
        qreal h = 2 * kKenar + 16 + satir * (ayar_.kdvGoster ? 3 : 2);
        if (ayar_.logoGoster && !ayar_.logo.isEmpty())
            h += kSimge + 4;
        if (ayar_.qrGoster)
            h += kSimge + 4;
        // The 9.5 of the legal note is written out here and in paintEvent(), so the two must be
        // changed together.
        h += metin(ayar_.baslik, kYazi, true) + metin(ayar_.altYazi, kYazi, false) +
             metin(ayar_.yasalNot, 9.5, false);
        if (ayar_.webGoster && !ayar_.webAdresi.trimmed().isEmpty())
            h += metin(ayar_.webAdresi, kYazi, false);
        return int(std::ceil(h));
    }

    KasaFisAyari ayar_;
};

// Starts unticked; the real state comes with doldur().
DpxOnayKutusu *anahtar(const QString &etiket, std::function<void(bool)> degisti) {
    return new DpxOnayKutusu(false, etiket, {}, std::move(degisti));
}

} // namespace

KasaFisAyarGorunumu::KasaFisAyarGorunumu(Kapsayici &kapsayici, QWidget *ust)
    : KasaAyarDurumu(kapsayici, QStringLiteral("fis"), QStringLiteral("/kasa-satis/ayarlar/fis"), ust) {
    // The order matters: degisti() uses logoDurumu_, logoKaldir_ and onizleme_, which stay null
    // until formKur() and onizlemeKur() have run. Called here and not in the base's constructor,
    // baslat() can reach this class's overrides.
    baslat();
    degisti();
}

KasaFisAyarGorunumu::~KasaFisAyarGorunumu() = default;

QWidget *KasaFisAyarGorunumu::formKur() {
    auto *form = new QWidget;
    QVBoxLayout *dizi = ksAyarFormDizisi(form);
    // Makes the callback of a text field from a pointer to the member it edits. Number fields use
    // it as well: ayar_ keeps them as typed, so a half-typed "1" or an empty field stays as it is
    // until toJson() turns it into a number.
    const auto metin = [this](QString KasaFisAyari::*alan) {
        return [this, alan](const QString &m) {
            ayar_.*alan = m;
            degisti();
        };
    };
    const auto bayrak = [this](bool KasaFisAyari::*alan) {
        return [this, alan](bool b) {
            ayar_.*alan = b;
            degisti();
        };
    };

    QVBoxLayout *metinler = ksAyarBolumu(dizi, QStringLiteral("Metinler"));
    baslik_ = ksAyarGirdisi(QStringLiteral("ks-fis-baslik"), false, metin(&KasaFisAyari::baslik));
    altYazi_ = ksAyarGirdisi({}, false, metin(&KasaFisAyari::altYazi));
    yasalNot_ = ksAyarGirdisi({}, false, metin(&KasaFisAyari::yasalNot));
    metinler->addWidget(new DpxAlan(QStringLiteral("Fiş başlığı"), false, baslik_));
    metinler->addWidget(new DpxAlan(QStringLiteral("Alt yazı"), false, altYazi_));
    metinler->addWidget(new DpxAlan(QStringLiteral("Yasal not"), false, yasalNot_));

    QVBoxLayout *kagit = ksAyarBolumu(dizi, QStringLiteral("Kağıt"));
    kagit_ = ksAyarGirdisi(QStringLiteral("ks-fis-kagit"), true, metin(&KasaFisAyari::kagitMm));
    zaman_ = new DpxSecici<QString>(QStringLiteral("sale_end"),
                                    {{QStringLiteral("sale_end"), QStringLiteral("Satış bitince")},
                                     {QStringLiteral("instant"), QStringLiteral("Anında")}},
                                    [this](const QString &d) {
                                        // The setting is a plain yes or no here; any choice but
                                        // "instant" means the end of the sale.
                                        ayar_.anlik = d == u"instant";
                                        degisti();
                                    });
    kagit->addWidget(new DpxIkili(
        new DpxAlan(QStringLiteral("Kağıt genişliği (mm)"), false, kagit_, QStringLiteral("48-112")),
        new DpxAlan(QStringLiteral("Yazdırma zamanı"), false, zaman_)));
    ustBosluk_ = ksAyarGirdisi({}, true, metin(&KasaFisAyari::ustBoslukMm));
    altBosluk_ = ksAyarGirdisi({}, true, metin(&KasaFisAyari::altBoslukMm));
    kagit->addWidget(new DpxIkili(
        new DpxAlan(QStringLiteral("Üst boşluk (mm)"), false, ustBosluk_, QStringLiteral("-20 / 30")),
        new DpxAlan(QStringLiteral("Alt boşluk (mm)"), false, altBosluk_, QStringLiteral("0 / 30"))));
    otomatik_ = anahtar(QStringLiteral("Otomatik yazdır"), bayrak(&KasaFisAyari::otomatikYazdir));
    otomatik_->setObjectName(QStringLiteral("ks-fis-otomatik"));
    kdv_ = anahtar(QStringLiteral("KDV dökümünü göster"), bayrak(&KasaFisAyari::kdvGoster));
    kagit->addWidget(new DpxIkili(otomatik_, kdv_));

    QVBoxLayout *logo = ksAyarBolumu(dizi, QStringLiteral("Logo"));
    logoGoster_ = anahtar(QStringLiteral("Logoyu göster"), bayrak(&KasaFisAyari::logoGoster));
    logo->addWidget(logoGoster_);
    // The area starts empty and passes each pick to logoSecildi(); it does not hold the current
    // logo, which the status line below shows instead.
    logoAlani_ = new DpxGorselAlani(
        {.gorseller = {}, .degisti = [this](const YuklenecekGorseller &g) { logoSecildi(g); }, .enFazla = 1});
    logo->addWidget(logoAlani_);
    // Removing only empties the logo in ayar_; the stored one goes when the settings are saved
    // with an empty "logoSvg".
    const KsLogoDurumu logoDurumu = ksLogoDurumuEkle(logo, [this] {
        ayar_.logo.clear();
        degisti();
    });
    logoDurumu_ = logoDurumu.durum;
    logoKaldir_ = logoDurumu.kaldir;
    logoBoyutu_ = ksAyarGirdisi({}, true, metin(&KasaFisAyari::logoBoyutu));
    logo->addWidget(
        new DpxAlan(QStringLiteral("Logo boyutu (%)"), false, logoBoyutu_, QStringLiteral("40-260")));

    QVBoxLayout *web = ksAyarBolumu(dizi, QStringLiteral("Web sitesi ve QR"));
    webGoster_ = anahtar(QStringLiteral("Web sitesini göster"), bayrak(&KasaFisAyari::webGoster));
    web->addWidget(webGoster_);
    web_ = ksAyarGirdisi({}, false, metin(&KasaFisAyari::webAdresi), QStringLiteral("www.ornekmagaza.com"));
    web->addWidget(new DpxAlan(QStringLiteral("Web adresi"), false, web_));
    qrGoster_ = anahtar(QStringLiteral("QR kodu göster"), bayrak(&KasaFisAyari::qrGoster));
    web->addWidget(qrGoster_);
    qr_ = ksAyarGirdisi({}, false, metin(&KasaFisAyari::qrAdresi), QStringLiteral("https://"));
    web->addWidget(new DpxAlan(QStringLiteral("QR adresi"), false, qr_));
    qrBoyutu_ = ksAyarGirdisi({}, true, metin(&KasaFisAyari::qrBoyutu));
    web->addWidget(new DpxAlan(QStringLiteral("QR boyutu (%)"), false, qrBoyutu_, QStringLiteral("50-220")));
    dizi->addStretch();
    return form;
}

QWidget *KasaFisAyarGorunumu::onizlemeKur() {
    auto *panel = new QWidget;
    QVBoxLayout *dizi = ksAyarOnizlemeDizisi(
        panel, ksAyarYazisi(QStringLiteral("Fiş önizleme"), 15, Tema::Palet::gri900, true),
        QStringLiteral("Yaklaşık görünüm; gerçek baskı yazıcıya göre değişir."));
    // Kept as a plain QWidget pointer, since FisKagidi is known only in this source; degisti()
    // casts it back.
    onizleme_ = new FisKagidi(panel);
    dizi->addWidget(onizleme_, 0, Qt::AlignHCenter);
    dizi->addStretch();
    return panel;
}

void KasaFisAyarGorunumu::logoSecildi(const YuklenecekGorseller &gorseller) {
    // The area only picks; the logo lives in the settings.
    logoAlani_->gorselleriAyarla({});
    // An empty list means nothing was picked, not that the logo is to be removed.
    if (gorseller.isEmpty())
        return;
    // Nothing comes back for an image over the limit; the logo set before then stays in place.
    const std::optional<QString> veri = ksLogoVeriAdresi(gorseller.constLast());
    if (!veri) {
        bildir(QStringLiteral("Logo çok büyük"),
               QStringLiteral("En fazla 48 KB. Daha küçük bir görsel seçin."), true);
        return;
    }
    ayar_.logo = *veri;
    degisti();
}

// Replaces ayar_ whole, so unsaved edits are lost, then copies it into the fields.
void KasaFisAyarGorunumu::doldur(const Json &ayarlar) {
    ayar_ = KasaFisAyari::json(ayarlar);
    baslik_->setMetin(ayar_.baslik);
    altYazi_->setMetin(ayar_.altYazi);
    yasalNot_->setMetin(ayar_.yasalNot);
    kagit_->setMetin(ayar_.kagitMm);
    ustBosluk_->setMetin(ayar_.ustBoslukMm);
    altBosluk_->setMetin(ayar_.altBoslukMm);
    logoBoyutu_->setMetin(ayar_.logoBoyutu);
    web_->setMetin(ayar_.webAdresi);
    qr_->setMetin(ayar_.qrAdresi);
    qrBoyutu_->setMetin(ayar_.qrBoyutu);
    zaman_->setDeger(ayar_.anlik ? QStringLiteral("instant") : QStringLiteral("sale_end"));
    otomatik_->setDeger(ayar_.otomatikYazdir);
    kdv_->setDeger(ayar_.kdvGoster);
    logoGoster_->setDeger(ayar_.logoGoster);
    webGoster_->setDeger(ayar_.webGoster);
    qrGoster_->setDeger(ayar_.qrGoster);
    // The logo has no field above, so its status line and button, like the strip, are brought up
    // to date here.
    degisti();
}

Json KasaFisAyarGorunumu::degerler() const {
    // Reads no widget: what is saved is what the callbacks have written into ayar_.
    return ayar_.toJson();
}

// Every change of ayar_ must end here, or the preview and the logo line show the old state.
void KasaFisAyarGorunumu::degisti() {
    const bool logoVar = !ayar_.logo.isEmpty();
    logoDurumu_->setText(logoVar ? QStringLiteral("Logo tanımlı") : QStringLiteral("Logo yüklenmedi"));
    logoKaldir_->setVisible(logoVar);
    // Holds as long as onizlemeKur() puts a FisKagidi here; without Q_OBJECT that class cannot be
    // reached by qobject_cast.
    static_cast<FisKagidi *>(onizleme_)->ayarla(ayar_);
}

} // namespace tarvix
