/*
 * Draws a small rounded chip that holds either a marketplace logo or a font glyph. The constructor
 * makes the choice once: it tries the logo of a known marketplace and looks up a glyph only when
 * no pixmap came of it, so paintEvent just has to test logo_. The static gosterilir judges by the
 * names alone and can be asked before a chip is built.
 */
#include "app/kabuk/menu_cipi.h"

#include "app/core/gomulu_png.h"
#include "app/core/tema.h"
#include "app/kit/ikon_yazi_tipi.h"
#include "app/kit/pazaryeri_logosu.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>

namespace tarvix {

namespace {

const QStringList &pazaryerleri() {
    static const QStringList kListe = {
        QStringLiteral("trendyol"), QStringLiteral("hepsiburada"), QStringLiteral("n11"),
        QStringLiteral("pttavm"),   QStringLiteral("trendruum"),   QStringLiteral("pazarama"),
    };
    return kListe;
}

constexpr QRgb kKenar = Tema::kabukCizgisi;
constexpr QRgb kSimgeRengi = Tema::Palet::kul800;

} // namespace

MenuCipi::MenuCipi(std::optional<QString> pazaryeri, QString ikon, QWidget *ust) : QWidget(ust) {
    setFixedSize(kBoyut);
    // The test also guards the dereference below, as it is false for an optional without a value.
    if (bilinenPazaryeri(pazaryeri))
        logo_ = QPixmap::fromImage(gomuluPng(pazaryeriLogoYolu(*pazaryeri)));
    // A logo that cannot be loaded leaves the chip to the glyph, so it is never blank.
    if (logo_.isNull())
        simge_ = biKarsiligi(ikon);
}

bool MenuCipi::bilinenPazaryeri(const std::optional<QString> &pazaryeri) {
    // The match is exact, case included: "trendyol" is known, "Trendyol" is not.
    return pazaryeri && pazaryerleri().contains(*pazaryeri);
}

bool MenuCipi::gosterilir(const std::optional<QString> &pazaryeri, const QString &ikon) {
    return bilinenPazaryeri(pazaryeri) || !ikon.isEmpty();
}

Ikon MenuCipi::biKarsiligi(const QString &ikon) {
    static const QHash<QString, Ikon> kTablo = {
        {QStringLiteral("bi-truck"), {0xF0D1, IkonStili::Cizgi}},
        {QStringLiteral("bi-box-seam"), {0xF49E, IkonStili::Dolu}},
        {QStringLiteral("bi-shield-exclamation"), {0xF3ED, IkonStili::Dolu}},
        {QStringLiteral("bi-upc-scan"), {0xF02A, IkonStili::Dolu}},
        {QStringLiteral("bi-palette"), {0xF53F, IkonStili::Dolu}},
        {QStringLiteral("bi-code-square"), {0xF121, IkonStili::Dolu}},
        {QStringLiteral("bi-magic"), {0xE2CA, IkonStili::Dolu}},
        // The till's own "Satış Ekranı" entry.
        {QStringLiteral("bi-cart3"), {0xF07A, IkonStili::Dolu}},
    };
    return kTablo.value(ikon, Ikon{0xF111, IkonStili::Cizgi});
}

Ikon MenuCipi::cizilecek(Ikon simge) {
    // Solid is the style fallen back to, so a solid glyph has nothing else to try and is returned
    // without asking the font.
    if (simge.bos() || simge.stil == IkonStili::Dolu)
        return simge;
    if (QFontMetricsF(ikonYaziTipi(simge.stil, 10)).inFontUcs4(uint(simge.kod)))
        return simge;
    return Ikon{simge.kod, IkonStili::Dolu};
}

void MenuCipi::paintEvent(QPaintEvent *) {
    QPainter ressam(this);
    ressam.setRenderHint(QPainter::Antialiasing);
    // A pen of width 1 is centred on its path; the half-pixel inset puts the border on whole
    // pixels and keeps it inside the widget.
    const QRectF kutu = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    ressam.setPen(QPen(QColor::fromRgba(kKenar), 1.0));
    ressam.setBrush(QColor(Tema::Palet::beyaz));
    ressam.drawRoundedRect(kutu, 5, 5);

    const QRectF icerik = QRectF(rect()).adjusted(3, 2, -3, -2);
    if (!logo_.isNull()) {
        // Medium-quality filtering: smooth scaling without the cost of a high-quality filter.
        ressam.setRenderHint(QPainter::SmoothPixmapTransform);
        QSizeF boyut = logo_.size();
        // The content area is 20 × 14, so a logo of 100 × 50 becomes 20 × 10 and is centred with 2
        // free above and below.
        boyut.scale(icerik.size(), Qt::KeepAspectRatio);
        QRectF hedef(QPointF(), boyut);
        hedef.moveCenter(icerik.center());
        QPainterPath kirp;
        kirp.addRoundedRect(kutu, 5, 5);
        ressam.setClipPath(kirp);
        ressam.drawPixmap(hedef, logo_, QRectF(logo_.rect()));
        return;
    }
    // The style fallback is applied while drawing and not stored, so simge() keeps reporting the
    // style from the table.
    ikonCiz(ressam, icerik, cizilecek(simge_), 10, QColor::fromRgba(kSimgeRengi));
}

} // namespace tarvix
