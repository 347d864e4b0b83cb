#include "app/core/tema.h"

#include "app/core/duz_metin.h"
#include "app/core/masaustu_stili.h"

#include <QApplication>
#include <QColor>
#include <QFontDatabase>
#include <QWidget>

namespace tarvix {

QString Tema::stilRengi(QRgb argb) {
    const QColor c = QColor::fromRgba(argb);
    if (c.alpha() == 255)
        return c.name(QColor::HexRgb);
    return QStringLiteral("rgba(%1, %2, %3, %4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alpha());
}

namespace {

QString renk(QRgb argb) {
    return Tema::stilRengi(argb);
}

// Style sheets take font sizes in whole pixels only; points carry the fractions (13.5 px).
// At the standard 96 dpi a point is 4/3 of a pixel.
QString yaziBoyu(qreal piksel) {
    return QString::number(piksel * 0.75, 'g', 6) + QStringLiteral("pt");
}

// The tooltip's rule: on its own too, because a tooltip takes the style sheet of the widget it
// belongs to, and a widget's "color: …" would otherwise paint the tooltip's text.
QString ipucuKurali() {
    using namespace Tema;
    return QStringLiteral("QToolTip { background-color: %1; color: %6; border: none; border-radius: %2px; "
                          "padding: %3px %4px; font-size: %5; }\n")
        .arg(renk(koyuYuzey))
        .arg(ipucuKoseYaricapi)
        .arg(ipucuDikeyBoslugu)
        .arg(ipucuYatayBoslugu)
        .arg(yaziBoyu(ipucuYaziBoyu))
        .arg(renk(yuzey));
}

QString stilSayfasi() {
    using namespace Tema;
    const QString metinRengi = renk(metin);
    const QString sinir = renk(ayirici);
    const QString anaRenk = renk(birincil);
    const QString soluk = renk(ipucuMetni);
    const QString zemin = renk(yuzey);
    // Hover and press: the text colour laid over the surface, as the state layers do.
    const QString uzerinde = renk(qRgba(qRed(metin), qGreen(metin), qBlue(metin), 0x14));
    const QString basili = renk(qRgba(qRed(metin), qGreen(metin), qBlue(metin), 0x1F));
    const QString doluUzerinde = renk(QColor::fromRgba(birincil).darker(110).rgba());
    const QString doluBasili = renk(QColor::fromRgba(birincil).darker(120).rgba());
    const QString kose = QString::number(koseYaricapi) + QStringLiteral("px");
    const QString dugmeBoslugu = QStringLiteral("%1px %2px").arg(dugmeDikeyBoslugu).arg(dugmeYatayBoslugu);
    const QString alanBoslugu = QStringLiteral("%1px %2px").arg(alanDikeyBoslugu).arg(alanYatayBoslugu);
    const QString yariKalinlik = QString::number(kaydirmaCubuguKalinligi / 2) + QStringLiteral("px");

    QString s;
    // Line edits: the outline and the white fill come from the application style.
    s += QStringLiteral("QLineEdit { padding: %1; selection-background-color: %2; selection-color: %3; }\n")
             .arg(alanBoslugu, anaRenk, zemin);
    // A frameless editor sits inside a box that its owner draws and sizes (the search field, the
    // kit's inputs, spin and combo boxes): padding of its own would eat into the text's height
    // and cut off descenders and cedillas.
    s += QStringLiteral("QLineEdit[frame=\"false\"] { padding: 0px; }\n");
    s += QStringLiteral("QTextEdit, QPlainTextEdit { background: %5; border: 1px solid %1; "
                        "border-radius: %2; padding: %3; selection-background-color: %4; "
                        "selection-color: %5; }\n")
             .arg(sinir, kose, alanBoslugu, anaRenk, zemin);
    s += QStringLiteral("QTextEdit:focus, QPlainTextEdit:focus { border-color: %1; }\n").arg(anaRenk);
    // Disabled, a text box reads as the kit's other disabled fields: grey fill, faded text.
    s += QStringLiteral("QTextEdit:disabled, QPlainTextEdit:disabled { background: %1; color: %2; }\n")
             .arg(Tema::stilRengi(Tema::Palet::gri100), Tema::stilRengi(Tema::Palet::gri400));

    s += QStringLiteral("QPushButton { background: %7; color: %1; border: 1px solid %2; border-radius: %3; "
                        "padding: %4; font-size: %5; font-weight: %6; }\n")
             .arg(metinRengi, sinir, kose, dugmeBoslugu, yaziBoyu(dugmeYaziBoyu))
             .arg(dugmeYaziKalinligi)
             .arg(zemin);
    s += QStringLiteral("QPushButton:hover { background: %1; }\n").arg(uzerinde);
    s += QStringLiteral("QPushButton:pressed { background: %1; }\n").arg(basili);
    s += QStringLiteral("QPushButton:disabled { color: %1; }\n").arg(soluk);
    s += QStringLiteral("QPushButton[%T=\"dolu\"] { background: %1; color: %2; border-color: %1; }\n")
             .arg(anaRenk, zemin);
    s += QStringLiteral("QPushButton[%T=\"dolu\"]:hover { background: %1; border-color: %1; }\n")
             .arg(doluUzerinde);
    s += QStringLiteral("QPushButton[%T=\"dolu\"]:pressed { background: %1; border-color: %1; }\n")
             .arg(doluBasili);
    s +=
        QStringLiteral("QPushButton[%T=\"dolu\"]:disabled { background: %1; color: %2; border-color: %1; }\n")
            .arg(sinir, soluk);
    s += QStringLiteral("QPushButton[%T=\"metin\"], QPushButton:flat { background: transparent; color: %1; "
                        "border-color: transparent; }\n")
             .arg(anaRenk);
    s += QStringLiteral("QPushButton[%T=\"metin\"]:hover, QPushButton:flat:hover { background: %1; }\n")
             .arg(renk(qRgba(qRed(birincil), qGreen(birincil), qBlue(birincil), 0x14)));
    s += QStringLiteral("QPushButton[%T=\"metin\"]:disabled, QPushButton:flat:disabled { color: %1; }\n")
             .arg(soluk);

    s += QStringLiteral("QMenu { background: %4; border: 1px solid %1; border-radius: %2; padding: 6px 0px; "
                        "font-size: %3; }\n")
             .arg(sinir, kose, yaziBoyu(menuYaziBoyu), zemin);
    s += QStringLiteral("QMenu::item { color: %1; background: transparent; padding: 8px 16px; }\n")
             .arg(metinRengi);
    s += QStringLiteral("QMenu::item:selected { background: %1; }\n").arg(uzerinde);
    s += QStringLiteral("QMenu::item:disabled { color: %1; }\n").arg(soluk);
    s += QStringLiteral("QMenu::separator { height: 1px; background: %1; margin: 6px 0px; }\n").arg(sinir);

    s += QStringLiteral("QDialog { background: %1; }\n").arg(zemin);

    s += ipucuKurali();

    s += QStringLiteral(
             "QScrollBar:vertical { background: transparent; width: %1px; margin: 0px; border: none; }\n")
             .arg(kaydirmaCubuguKalinligi);
    s += QStringLiteral(
             "QScrollBar:horizontal { background: transparent; height: %1px; margin: 0px; border: none; }\n")
             .arg(kaydirmaCubuguKalinligi);
    s += QStringLiteral("QScrollBar::handle { background: %1; border-radius: %2; }\n")
             .arg(renk(kaydirmaTutamagi), yariKalinlik);
    s += QStringLiteral("QScrollBar::handle:vertical { min-height: 24px; }\n");
    s += QStringLiteral("QScrollBar::handle:horizontal { min-width: 24px; }\n");
    s += QStringLiteral("QScrollBar::add-line, QScrollBar::sub-line { width: 0px; height: 0px; border: none; "
                        "background: none; }\n");
    s += QStringLiteral("QScrollBar::add-page, QScrollBar::sub-page { background: none; }\n");
    // %T stands for the button-kind property in the button rules.
    return s.replace(QStringLiteral("%T"), QString::fromLatin1(dugmeTuruOzelligi));
}

QPalette palet() {
    using namespace Tema;
    const QColor beyaz = QColor::fromRgba(yuzey);
    QPalette p(beyaz, QColor::fromRgba(sayfaArkaPlani));
    p.setColor(QPalette::Window, QColor::fromRgba(sayfaArkaPlani));
    p.setColor(QPalette::WindowText, QColor::fromRgba(metin));
    p.setColor(QPalette::Base, beyaz);
    p.setColor(QPalette::AlternateBase, QColor::fromRgba(sayfaArkaPlani));
    p.setColor(QPalette::Text, QColor::fromRgba(metin));
    p.setColor(QPalette::Button, beyaz);
    p.setColor(QPalette::ButtonText, QColor::fromRgba(metin));
    p.setColor(QPalette::Highlight, QColor::fromRgba(birincil));
    p.setColor(QPalette::HighlightedText, beyaz);
    p.setColor(QPalette::Link, QColor::fromRgba(birincil));
    p.setColor(QPalette::ToolTipBase, QColor::fromRgba(koyuYuzey));
    p.setColor(QPalette::ToolTipText, beyaz);
    p.setColor(QPalette::PlaceholderText, QColor::fromRgba(ipucuMetni));
    for (QPalette::ColorRole rol : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, rol, QColor::fromRgba(ipucuMetni));
    // Inputs stay white when disabled; only their text fades.
    p.setColor(QPalette::Disabled, QPalette::Base, beyaz);
    p.setColor(QPalette::Disabled, QPalette::Button, beyaz);
    return p;
}

QFont yazi() {
    const QString aile = QString::fromLatin1(Tema::yaziAilesi);
    QFont f =
        QFontDatabase::hasFamily(aile) ? QFont(aile) : QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    f.setPointSizeF(Tema::govdeYaziBoyu * 0.75);
    return f;
}

} // namespace

MasaustuTemasi masaustuTemasi() {
    return MasaustuTemasi{palet(), yazi(), stilSayfasi()};
}

void temayiUygula(QApplication &uygulama) {
    const MasaustuTemasi tema = masaustuTemasi();
    // The notification window applies the theme to the same application again: one style is
    // enough (with a style sheet set, style() is the sheet's wrapper, hence the mark). A new
    // style brings back its own palette, so the palette comes after it.
    static constexpr const char *kStilKuruldu = "tarvixMasaustuStili";
    if (!uygulama.property(kStilKuruldu).toBool()) {
        QApplication::setStyle(new MasaustuStili);
        uygulama.setProperty(kStilKuruldu, true);
    }
    QApplication::setPalette(tema.palet);
    QApplication::setFont(tema.yazi);
    uygulama.setStyleSheet(tema.stilSayfasi);
    duzIpuclariniKur(uygulama, ipucuKurali());
}

void temayiUygula(QWidget *kok) {
    if (!kok)
        return;
    const MasaustuTemasi tema = masaustuTemasi();
    kok->setPalette(tema.palet);
    kok->setFont(tema.yazi);
    kok->setStyleSheet(tema.stilSayfasi);
}

} // namespace tarvix
