#pragma once

// The station's notices: one short coloured card at a time near the top of the window, which
// closes itself (4 s for an error, 2.6 s otherwise) or on a click. A new notice replaces the
// shown one at once, and only its own timer closes it.

#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <optional>

class QVariantAnimation;

namespace tarvix {

enum class BildirimStili { basari, uyari, hata, bilgi };

struct PkBildirim {
    QString baslik;
    QString alt;
    BildirimStili stil = BildirimStili::bilgi;
    quint64 kimlik = 0; // new for every notice, so equal texts still count as a new one
};

// Shows the notice in baglam's window; nothing without a window.
void pkBildir(QWidget *baglam, const QString &baslik, const QString &alt = {},
              BildirimStili stil = BildirimStili::bilgi, std::optional<int> sureMs = std::nullopt);

// The band 70 px under the window's top edge that holds the one notice; clicks beside the card
// reach the window. One per window, found by pkBildirimKatmani.
class PkBildirimKatmani : public QWidget {
    Q_OBJECT
public:
    static constexpr int kUst = 70;
    static constexpr int kEnAz = 360;
    static constexpr int kEnCok = 620;
    static constexpr int kGirisMs = 160;

    explicit PkBildirimKatmani(QWidget *pencere);

    // Replaces the notice shown, with a new identity, and starts its own timer.
    void goster(PkBildirim bildirim, int sureMs);
    void kapat();
    const std::optional<PkBildirim> &simdiki() const { return simdiki_; }
    QRect kartAlani() const;
    bool zamanlayiciVar() const { return kapatma_.isActive(); }
    int kalanMs() const { return kapatma_.remainingTime(); }

    static QRgb vurgu(BildirimStili s);
    static QRgb zemin(BildirimStili s);

protected:
    void paintEvent(QPaintEvent *olay) override;
    void mousePressEvent(QMouseEvent *olay) override;
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    void yerlestir();
    int kartYuksekligi(int genislik) const;
    int kartGenisligi() const;

    QPointer<QWidget> pencere_;
    std::optional<PkBildirim> simdiki_;
    QTimer kapatma_;
    QVariantAnimation *giris_;
    quint64 sonKimlik_ = 0;
    qreal ilerleme_ = 1;
};

// The window's notice band, or null when it has none yet.
PkBildirimKatmani *pkBildirimKatmani(QWidget *baglam);

} // namespace tarvix
