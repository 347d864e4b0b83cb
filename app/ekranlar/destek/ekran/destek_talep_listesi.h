#pragma once

// The support centre's ticket rows, drawn by one view: the category icon, the subject (bold while
// unread), the line of number, category, opener, message count and short date, and the status
// badge with the unread or priority badge; unread rows have the red bar, the selected one the
// blue. An answer that brings other rows only hands the view its new list: no widget is made
// per row, so 300 rows and every search answer cost what a plain list costs.

#include "app/ekranlar/destek/veri/destek_kayitlari.h"

#include <QDateTime>
#include <QListView>

#include <optional>

namespace tarvix {

class DestekTalepListesi : public QListView {
    Q_OBJECT
public:
    explicit DestekTalepListesi(QWidget *ust = nullptr);

    // The rows again; firma shows each row's opener; simdi is the moment short dates count from.
    void ayarla(const QList<DestekTalep> &talepler, bool firma, const QDateTime &simdi);
    void seciliAyarla(std::optional<qint64> id);
    const QList<DestekTalep> &talepler() const;
    // The row of a ticket, -1 when it is not on view.
    int sira(qint64 id) const;
    // A ticket's row on view (tests): its place in the view's coordinates.
    QRect satirAlani(qint64 id) const;
    // How often the rows were handed over (tests: a reload bringing the same rows hands none).
    int ayarlamaSayisi() const { return ayarlama_; }

Q_SIGNALS:
    void secildi(qint64 id);

private:
    class Model;
    class Cizici;
    Model *model_;
    int ayarlama_ = 0;
};

} // namespace tarvix
