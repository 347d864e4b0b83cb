#pragma once

#include <QString>
#include <QWidget>

#include <array>

class QLabel;
class QLinearGradient;
class QPainter;
class QRectF;
class QVariantAnimation;

namespace tarvix {

// The working overlay of the agency's AI work: over any content a soft light band sweeps from the
// top-left to the bottom-right corner once every 1.7 s, with a centred white pill holding a violet
// spinner and a label. Inactive it shows only its content and its animation stands still; active
// it covers the content's whole area and lets every pointer event through to nothing (the
// content is busy). The content is taken as a child and fills the overlay.
class DjParilti : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDonemMs = 1700;

    DjParilti(QWidget *icerik, bool etkin, const QString &etiket, QWidget *ust = nullptr);

    QWidget *icerik() const { return icerik_; }
    bool etkin() const { return etkin_; }
    const QString &etiket() const { return etiket_; }
    // Starts the animation when it becomes active, stops it when it becomes inactive.
    void setEtkin(bool etkin);
    void setEtiket(const QString &etiket);

    bool calisiyor() const;
    // The animation's value now (0 to 1); 0 while it stands.
    qreal deger() const;

    // The gradient's three stops for the animation value t: 2t - 0.5 less 0.3, itself and plus
    // 0.3, each clamped to 0..1.
    static std::array<qreal, 3> duraklar(qreal t);
    // The band across alan for t: from its top-left to its bottom-right corner, clear white,
    // white at alpha 0x73, clear white at the stops.
    static QLinearGradient egim(const QRectF &alan, qreal t);
    // The whole sweep for t: white at alpha 0x1A over alan, then the band.
    static void boya(QPainter &ressam, const QRectF &alan, qreal t);

protected:
    void resizeEvent(QResizeEvent *olay) override;

private:
    class Katman;
    void durumuUygula();

    QWidget *icerik_;
    bool etkin_;
    QString etiket_;
    QVariantAnimation *animasyon_;
    Katman *katman_;
    QLabel *etiketYazisi_;
};

} // namespace tarvix
