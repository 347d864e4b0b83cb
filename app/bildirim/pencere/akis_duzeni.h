#pragma once

#include <QLayout>
#include <QList>

namespace tarvix::bildirim_penceresi {

// Lays its items out in a row, left to right, and starts a new line when the next one does not
// fit; each line's items stand centred on the line's height.
class AkisDuzeni : public QLayout {
public:
    AkisDuzeni(int yatayAra, int dikeyAra, QWidget *ust = nullptr);
    ~AkisDuzeni() override;

    void addItem(QLayoutItem *oge) override;
    int count() const override { return int(ogeler_.size()); }
    QLayoutItem *itemAt(int i) const override { return ogeler_.value(i); }
    QLayoutItem *takeAt(int i) override;

    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int genislik) const override;
    void setGeometry(const QRect &alan) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;

private:
    int yerlestir(const QRect &alan, bool uygula) const;

    QList<QLayoutItem *> ogeler_;
    int yatayAra_;
    int dikeyAra_;
};

} // namespace tarvix::bildirim_penceresi
