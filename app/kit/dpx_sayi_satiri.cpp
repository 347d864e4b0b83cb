/*
 * Keeps a line of text in step with a number field: the value as read, the reason it is refused,
 * or a question with links to choose from. Every change of the field or of a setting ends in ciz,
 * which reads the text anew by kural_ and sets the text, colour and visibility together. A chosen
 * link goes through sec into the field, and the field's own change signal then redraws the line.
 */
#include "dpx_sayi_satiri.h"

#include "app/core/tema.h"
#include "app/kit/dpx_alan.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_yazi.h"

#include <QEvent>
#include <QLineEdit>

namespace tarvix {

DpxSayiSatiri::DpxSayiSatiri(QLineEdit *alan, DpxSayiKurali kural, QWidget *ust)
    : QLabel(ust), alan_(alan), kural_(std::move(kural)) {
    setObjectName(QStringLiteral("dpxSayiSatiri"));
    setTextFormat(Qt::RichText);
    setWordWrap(true);
    setFont(dpxYazi(11.2));
    setContentsMargins(0, 3, 0, 0);
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QLabel::linkActivated, this, [this](const QString &baglanti) {
        bool tamam = false;
        const int sira = baglanti.toInt(&tamam);
        // The link holds only a position in secenekler(), worked out again at the click, so a
        // position that no longer exists is ignored.
        const QList<double> s = secenekler();
        if (tamam && sira >= 0 && sira < s.size())
            sec(s.at(sira));
    });
    if (alan_) {
        // textChanged, unlike textEdited, also comes when code sets the text.
        connect(alan_, &QLineEdit::textChanged, this, [this] { ciz(); });
        // The line says why a "-" is refused; a field that dropped the key would turn "-5" into a
        // silent 5.
        if (auto *girdi = qobject_cast<DpxGirdi *>(alan_->parentWidget()))
            girdi->eksiyiGecir();
    }
    ciz();
}

void DpxSayiSatiri::kuralAyarla(DpxSayiKurali kural) {
    kural_ = std::move(kural);
    ciz();
}

void DpxSayiSatiri::onEkAyarla(QString onEk) {
    onEk_ = std::move(onEk);
    ciz();
}

void DpxSayiSatiri::yalnizGerekinceAyarla(bool evet) {
    yalnizGerekince_ = evet;
    ciz();
}

// The reading is never stored. Without a field, or once the field is deleted and alan_ has become
// null, it is that of an empty text.
DpxSayiOkumasi DpxSayiSatiri::okuma() const {
    return dpxSayiCoz(alan_ ? alan_->text() : QString(), kural_);
}

QString DpxSayiSatiri::satir() const {
    return duzMetin_;
}

void DpxSayiSatiri::changeEvent(QEvent *olay) {
    QLabel::changeEvent(olay);
    // The room reserved for the line is measured from the font, so it is worked out again.
    if (olay->type() == QEvent::FontChange)
        boyAyarla();
}

// Empty unless the text is ambiguous. The order, decimal reading first, is a contract: ciz writes
// the positions into its links and the click handler looks them up here.
QList<double> DpxSayiSatiri::secenekler() const {
    const DpxSayiOkumasi o = okuma();
    QList<double> s;
    if (o.durum != DpxSayiOkumasi::Durum::belirsiz)
        return s;
    if (o.ondalikOkunus)
        s << *o.ondalikOkunus;
    if (o.binlikOkunus)
        s << *o.binlikOkunus;
    return s;
}

void DpxSayiSatiri::sec(double deger) {
    if (!alan_)
        return;
    // insert() counts as the user's edit, so the field's owner hears of it as of a keystroke.
    alan_->selectAll();
    // Replaces the selected text; without the selection "12,5" would be put into the old text at
    // the cursor.
    alan_->insert(dpxSecilenMetin(deger));
}

// Builds the plain text and the HTML side by side, so satir() gives the words shown without their
// markup.
void DpxSayiSatiri::ciz() {
    const DpxSayiOkumasi o = okuma();
    QRgb renk = Tema::Palet::gri500;
    QString html;
    duzMetin_.clear();
    switch (o.durum) {
    case DpxSayiOkumasi::Durum::bos:
        break;
    case DpxSayiOkumasi::Durum::tamam: {
        // With yalnizGerekince_ a plain "12" leaves the line empty, and so hidden, while a text
        // with a dot or comma still shows its value.
        const bool ayirac = o.metin.contains(u'.') || o.metin.contains(u',');
        if (!yalnizGerekince_ || ayirac)
            duzMetin_ = onEk_ + dpxSayiGoster(o.deger, kural_);
        html = duzMetin_.toHtmlEscaped();
        break;
    }
    case DpxSayiOkumasi::Durum::hatali:
        renk = Tema::Palet::kirmizi600;
        duzMetin_ = o.hata;
        html = duzMetin_.toHtmlEscaped();
        break;
    case DpxSayiOkumasi::Durum::belirsiz: {
        renk = Tema::Palet::amber700;
        const QList<double> s = secenekler();
        const QString giris = QStringLiteral("“") + o.metin + QStringLiteral("”") +
                              (s.size() > 1 ? QStringLiteral(" iki türlü okunabilir, seçin: ")
                                            : QStringLiteral(" için ondalık virgülü kullanın ya da seçin: "));
        duzMetin_ = giris;
        // The typed text goes into a rich text label, so it is escaped to appear as typed.
        html = giris.toHtmlEscaped();
        for (qsizetype i = 0; i < s.size(); ++i) {
            const QString secenek = dpxSayiGoster(s.at(i), kural_);
            const QString ayrac = i > 0 ? QStringLiteral(" ya da ") : QString();
            duzMetin_ += ayrac + secenek;
            html +=
                ayrac.toHtmlEscaped() +
                QStringLiteral("<a href=\"%1\" style=\"color:%2; font-weight:600;\">%3</a>")
                    .arg(QString::number(i), Tema::stilRengi(Tema::Palet::mavi600), secenek.toHtmlEscaped());
        }
        break;
    }
    }
    // A style sheet is costly to apply and this runs at every key, so it is set only when the
    // colour changes.
    if (renk != renk_) {
        renk_ = renk;
        setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(renk)));
    }
    // Only the readings to choose are links; the line never takes the focus from its field.
    setTextInteractionFlags(o.durum == DpxSayiOkumasi::Durum::belirsiz ? Qt::LinksAccessibleByMouse
                                                                       : Qt::NoTextInteraction);
    setText(html);
    boyAyarla();
    // A line not placed yet is never shown: it would open as a window of its own.
    const bool goster = !yalnizGerekince_ || !duzMetin_.isEmpty();
    if (!goster)
        hide();
    else if (parentWidget())
        show();
}

void DpxSayiSatiri::boyAyarla() {
    const QMargins k = contentsMargins();
    // One text line plus margins, held even while the text is empty. With yalnizGerekince_ nothing
    // is reserved.
    setMinimumHeight(yalnizGerekince_ ? 0 : fontMetrics().lineSpacing() + k.top() + k.bottom());
}

// alan and girdi must not be null. The line is created as a child of alan, so it has a parent when
// its constructor first draws and shows it.
DpxSayiSatiri *dpxSayiSatiriKoy(DpxAlan *alan, DpxGirdi *girdi, DpxSayiKurali kural) {
    auto *satir = new DpxSayiSatiri(girdi->alan(), std::move(kural), alan);
    alan->altaKoy(satir);
    return satir;
}

} // namespace tarvix
