#pragma once

#include "app/tarvix_shared/features/menu/sunucu_menu_agaci.h"

#include <QImage>
#include <QWidget>

namespace tarvix {

class TokensizIstemci;

// The sidebar's header: the company's logo (or the layers mark) and its name, 56 pixels high
// with a thin rule below.
class KenarBasligi : public QWidget {
    Q_OBJECT
public:
    static constexpr int kYukseklik = 56;

    KenarBasligi(TokensizIstemci &gorseller, QWidget *ust = nullptr);

    void ayarla(const SunucuMenuFirma &firma, bool dar);

    // The name shown: the company's, or "Tarvix".
    QString ad() const;
    // What the header shows now.
    enum class Gorunum { logo, isaretVeAd, isaret };
    Gorunum gorunum() const;
    bool logoYuklendi() const { return !logo_.isNull(); }

    QSize sizeHint() const override { return {dar_ ? 63 : 215, kYukseklik}; }

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    void isaretCiz(QPainter &ressam, const QRectF &kare) const;

    TokensizIstemci &gorseller_;
    SunucuMenuFirma firma_;
    bool dar_ = false;
    QString istenen_;
    QImage logo_;
    bool logoHatali_ = false;
};

} // namespace tarvix
