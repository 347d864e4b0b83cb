#pragma once

#include "app/kit/ikon.h"
#include "app/kabuk/ust_cubuk_ozeti.h"

#include <QImage>
#include <QPointer>
#include <QUrl>
#include <QWidget>

#include <optional>

class QMenu;

namespace tarvix {

class TokensizIstemci;

// One entry of a card's drop-down menu.
struct KartMenuMaddesi {
    enum class Tur { baslik, madde, ayirici };
    Tur tur = Tur::madde;
    QString baslik{};
    QString altBaslik{};
    Ikon ikon{};
    QString rota{};
    std::optional<qint64> rozet{};

    bool operator==(const KartMenuMaddesi &) const = default;
};

// The support card at the bottom of the sidebar: leads to the support centre and shows the
// number of unread support replies. In the wide form it has a drop-down with the support entries
// and the academy.
class DestekKarti : public QWidget {
    Q_OBJECT
public:
    explicit DestekKarti(QWidget *ust = nullptr);

    void ayarla(const QString &etiket, qint64 okunmamis, bool aktif, bool dar);

    const QString &etiket() const { return etiket_; }
    qint64 okunmamis() const { return okunmamis_; }
    bool aktif() const { return aktif_; }
    bool rozetGorunur() const { return okunmamis_ >= 1; }
    bool dar() const { return dar_; }

    // The drop-down's entries for an unread count.
    static QList<KartMenuMaddesi> menuMaddeleri(qint64 okunmamis);
    // The drop-down while it is open.
    QMenu *acikMenu() const;
    void menuyuDegistir();

    QSize sizeHint() const override;

Q_SIGNALS:
    void acIstendi();
    void maddeSecildi(const QString &rota);

protected:
    void paintEvent(QPaintEvent *olay) override;
    void enterEvent(QEnterEvent *olay) override;
    void leaveEvent(QEvent *olay) override;
    void mouseReleaseEvent(QMouseEvent *olay) override;
    void resizeEvent(QResizeEvent *olay) override;
    bool event(QEvent *olay) override;

private:
    QString etiket_;
    QRectF kesikEtiket_; // where the last paint cut the label; null when it fit
    qint64 okunmamis_ = 0;
    bool aktif_ = false;
    bool dar_ = false;
    bool uzerinde_ = false;
    QWidget *menuDugmesi_;
    QPointer<QMenu> menu_;
};

// The software card: the programs and web tools the server offers, in a drop-down.
class YazilimKarti : public QWidget {
    Q_OBJECT
public:
    YazilimKarti(TokensizIstemci &gorseller, QWidget *ust = nullptr);

    void ayarla(const QList<YazilimSatiri> &satirlar, bool dar);
    const QList<YazilimSatiri> &satirlar() const { return satirlar_; }

    // The names of all rows joined by " · ".
    static QString ozetSatiri(const QList<YazilimSatiri> &satirlar);
    // The address a row opens: only a whole https address.
    static std::optional<QUrl> acilacakAdres(const YazilimSatiri &satir);

    // Opens the drop-down when it is closed, closes it when it is open.
    void degistir();
    QMenu *acikMenu() const;
    // Closes the drop-down and hands the row's address to the browser.
    void ac(const YazilimSatiri &satir);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *olay) override;
    void enterEvent(QEnterEvent *olay) override;
    void leaveEvent(QEvent *olay) override;
    void mouseReleaseEvent(QMouseEvent *olay) override;
    bool event(QEvent *olay) override;

private:
    TokensizIstemci &gorseller_;
    QList<YazilimSatiri> satirlar_;
    QRectF kesikOzet_; // where the last paint cut the names' line; null when it fit
    bool dar_ = false;
    bool uzerinde_ = false;
    QPointer<QMenu> menu_;
};

} // namespace tarvix
