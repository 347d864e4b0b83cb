#pragma once

// One special day as a card of the special days' grid: its date range and weekday, the country
// badge, its names, type and source pills and how many days are left; and the texts the table
// shares with it.

#include "app/ekranlar/takvim/ortak/tk_etkinlik.h"
#include "app/kit/dpx_pill.h"

#include <QDate>
#include <QRgb>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>

namespace tarvix {

// The day's own colour when it reads, else its type's.
QRgb tkOzelGunRengi(const TkOzelGun &g);
// "PAZARTESİ" … of the day, "" when it cannot be read.
QString tkOzelGunHaftaGunu(const TkOzelGun &g);

// The small grey badge of a country code ("—" for none), with its name as the tooltip when known.
class UlkeRozeti : public QWidget {
    Q_OBJECT
public:
    UlkeRozeti(const QString &kod, const std::optional<QString> &ad, QWidget *ust = nullptr);
};

class OzelGunKarti : public QWidget {
    Q_OBJECT
public:
    OzelGunKarti(const TkOzelGun &gun, const std::optional<QString> &ulkeAdi, const QDate &bugun,
                 QWidget *ust = nullptr);

    // "5 Oca 2025", "5–7 May 2024", "30 Nis – 2 May 2024", "30 Ara 2024 – 2 Oca 2025"; the
    // date's text ("—" for none) when it cannot be read.
    static QString _aralik(const TkOzelGun &g);
    // The days-left line and its colour, counted in calendar days from bugun: "Yarın", "12 gün
    // sonra", "Bugün", "Devam ediyor" (till the end), "Dün" and "3 gün önce" (from the end); ""
    // when the date cannot be read.
    static std::pair<QString, QRgb> _kalan(const TkOzelGun &g, const QDate &bugun);

    QSize sizeHint() const override { return {260, 158}; }
    QSize minimumSizeHint() const override { return {200, 158}; }
    // The texts drawn, in their order (for a look without painting).
    QStringList metinler() const;

protected:
    // One widget draws the whole card, so a page of a hundred cards is a hundred widgets.
    void paintEvent(QPaintEvent *olay) override;
    bool event(QEvent *olay) override;

private:
    QRectF rozetAlani() const;

    TkOzelGun gun_;
    std::optional<QString> ulkeAdi_;
    QRgb renk_;
    QString aralik_, haftaGunu_;
    std::pair<QString, QRgb> kalan_;
    QList<DpxPill::Veri> piller_;
};

} // namespace tarvix
