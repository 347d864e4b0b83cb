#pragma once

#include <QLayout>
#include <QList>

namespace tarvix {

// The part every layout of our own keeps alike: the items it owns, added, counted, taken and
// deleted with it; a change of them lays it out again. A subclass only says where they go.
class DpxOgeDuzeni : public QLayout {
public:
    // Without margins of its own: the widget or card around it keeps them.
    explicit DpxOgeDuzeni(QWidget *ust = nullptr);
    ~DpxOgeDuzeni() override;

    void addItem(QLayoutItem *oge) override;
    int count() const override { return int(ogeler_.size()); }
    QLayoutItem *itemAt(int i) const override { return ogeler_.value(i); }
    QLayoutItem *takeAt(int i) override;

protected:
    // The items that take room: a hidden widget's takes none.
    QList<QLayoutItem *> gorunenler() const;

    QList<QLayoutItem *> ogeler_;
};

} // namespace tarvix
