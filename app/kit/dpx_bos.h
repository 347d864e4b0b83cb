#pragma once

#include "app/kit/ikon.h"

#include <QList>
#include <QString>
#include <QWidget>

class QLabel;

namespace tarvix {

class IkonEtiketi;

// What a list, a panel or a card shows where it has nothing to show. What it is given decides
// how much room it takes:
//   - an icon and a title: the empty state of a whole list, centred: the icon in a pale circle,
//     the bold title, the text and the actions under it (a way out: "Filtreleri temizle", "İlk
//     cariyi ekle");
//   - an icon alone: a pale icon over a short grey text, centred, inside a list or a panel;
//   - no icon: one grey line at the left, the actions (a link) after it, inside a card.
class DpxBos : public QWidget {
    Q_OBJECT
public:
    struct Ayar {
        Ikon simge{};
        QString baslik{};
        QString metin{};
        QList<QWidget *> eylemler{}; // taken over
    };

    explicit DpxBos(Ayar ayar, QWidget *ust = nullptr);
    DpxBos(Ikon simge, const QString &metin, QWidget *ust = nullptr);

    QString baslik() const { return baslik_; }
    QString metin() const;
    // A new icon and text for the centred block of an icon alone.
    void ayarla(Ikon simge, const QString &metin);

private:
    void simgeliKur(const Ayar &ayar);
    void baslikliKur(const Ayar &ayar);
    void satirKur(const Ayar &ayar);

    QString baslik_;
    IkonEtiketi *simge_ = nullptr;
    QLabel *metin_ = nullptr;
};

} // namespace tarvix
