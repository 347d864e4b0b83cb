#pragma once

#include "app/core/tema.h"
#include "app/kit/ikon.h"

#include <QList>
#include <QWidget>

#include <optional>

class QAbstractButton;
class QLabel;

namespace tarvix {

// The frame of every till window (held baskets, receipt history, returns, day end, settings,
// product choice): a white rounded box with a header (blue icon, title, close button), the body,
// and a footer of actions when there are any. Shown with dpxDiyalogAc. The close button asks
// the window to close as Esc does, so a window that refuses to close while it writes stays.
// Its colours are fixed light ones: till windows lie outside the sale screen's palette.
class KsPencere : public QWidget {
    Q_OBJECT
public:
    struct Ayar {
        QString baslik;
        Ikon simge{};
        QWidget *govde = nullptr; // taken over
        int genislik = 520;
        std::optional<int> yukseklik; // none: the body's own height
        QList<QWidget *> eylemler;    // taken over; none: no footer
        bool kapatilabilir = true;
    };

    explicit KsPencere(Ayar ayar, QWidget *ust = nullptr);

    QWidget *govde() const { return govde_; }
    const QString &baslik() const { return baslik_; }
    QAbstractButton *kapatDugmesi() const { return kapat_; }
    bool kapatilabilir() const;
    void kapatilabilirAyarla(bool acik);
    // The height the frame takes: the given one, at most the screen's height less 48.
    std::optional<int> sinirliYukseklik() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    static constexpr int kKose = 16;
    static constexpr QRgb kSimgeRengi = Tema::Palet::mavi600;

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    void kapatIste();

    QString baslik_;
    QWidget *govde_;
    int genislik_;
    std::optional<int> yukseklik_;
    QAbstractButton *kapat_;
};

} // namespace tarvix
