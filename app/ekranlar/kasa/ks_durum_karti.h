#pragma once

#include "app/kit/ikon_yazi_tipi.h"

#include <QList>
#include <QRgb>
#include <QWidget>

#include <functional>

namespace tarvix {

class KsHata;

// The card a till view shows in place of content it could not load: an icon in a tinted
// circle, a title, an explanation and a row of buttons, centred and scrollable.
class KsDurumKarti : public QWidget {
    Q_OBJECT
public:
    static constexpr QRgb kAmber = 0xFFD97706;   // a service not there yet
    static constexpr QRgb kKirmizi = 0xFFDC2626; // refusals and failures

    struct Ayar {
        Ikon simge{};
        QString baslik;
        QString metin;
        QRgb renk = kKirmizi;
        QList<QWidget *> eylemler; // taken over
    };

    explicit KsDurumKarti(Ayar ayar, QWidget *ust = nullptr);

    // The card of a till error: the server without the till's endpoints (retry when given, and
    // the same view in the web panel), a refused right (no way out), or a failed load (retry
    // when given).
    static KsDurumKarti *hatadan(const KsHata &hata, std::function<void()> onYenile = {},
                                 QString webYolu = QStringLiteral("/kasa-satis/history"),
                                 QWidget *ust = nullptr);

    const QString &baslik() const { return baslik_; }
    const QString &metin() const { return metin_; }
    QRgb renk() const { return renk_; }
    // The labels of the buttons, in order.
    QStringList eylemEtiketleri() const;

private:
    QString baslik_;
    QString metin_;
    QRgb renk_;
    QList<QWidget *> eylemler_;
};

} // namespace tarvix
