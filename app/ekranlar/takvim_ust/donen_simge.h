#pragma once

#include "app/kit/ikon_yazi_tipi.h"

#include <QLabel>

class QVariantAnimation;

namespace tarvix {

// The spinner of the reminder panel: the spinner glyph turning once a second while it is shown
// (still while hidden, so a closed panel costs no frames).
class DonenSimge : public QLabel {
    Q_OBJECT
public:
    DonenSimge(qreal boyut, QRgb renk, QWidget *ust = nullptr);

    // The angle now, in degrees.
    qreal aci() const;
    bool donuyor() const;

protected:
    void showEvent(QShowEvent *olay) override;
    void hideEvent(QHideEvent *olay) override;
    void paintEvent(QPaintEvent *olay) override;

private:
    qreal boyut_;
    QRgb renk_;
    QVariantAnimation *donus_;
};

// The text cut to at most two lines of genislik pixels, the second ending in "…" when the text
// goes on.
QString ikiSatiraSigdir(const QString &metin, const QFont &yazi, int genislik);

// A wrapping label of at most two lines: a longer text ends in "…" on the second line, and the
// whole text is its tooltip.
class IkiSatirEtiket : public QLabel {
    Q_OBJECT
public:
    explicit IkiSatirEtiket(QString metin, QWidget *ust = nullptr);
    const QString &tamMetin() const { return tam_; }

protected:
    void resizeEvent(QResizeEvent *olay) override;
    void changeEvent(QEvent *olay) override;

private:
    void sigdir();

    QString tam_;
};

} // namespace tarvix
