#pragma once

#include "app/kit/ikon.h"

#include <QAbstractButton>

#include <functional>

class QVariantAnimation;

namespace tarvix {

// A button of the sale screen's top bar: an icon, the label beside it when wide, an amber count
// over the icon when the badge is above 0. The tooltip names the shortcut.
class KsUstDugme : public QAbstractButton {
    Q_OBJECT
public:
    struct Ayar {
        Ikon simge{};
        QString etiket;
        QString kisayol; // empty: none
        std::function<void()> eylem;
        bool genis = false;
        int rozet = 0;
    };

    explicit KsUstDugme(Ayar ayar, QWidget *ust = nullptr);
    ~KsUstDugme() override;

    const QString &etiket() const { return ayar_.etiket; }
    bool genis() const { return ayar_.genis; }
    int rozet() const { return ayar_.rozet; }
    bool uzerinde() const { return uzerinde_; }

    void genisAyarla(bool genis);
    void rozetAyarla(int rozet);
    void eylemAyarla(std::function<void()> eylem) { ayar_.eylem = std::move(eylem); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *olay) override;
    void enterEvent(QEnterEvent *olay) override;
    void leaveEvent(QEvent *olay) override;

private:
    void uzerindeAyarla(bool uzerinde);
    int ara() const;

    Ayar ayar_;
    bool uzerinde_ = false;
    qreal gecis_ = 0;
    QVariantAnimation *animasyon_;
};

} // namespace tarvix
