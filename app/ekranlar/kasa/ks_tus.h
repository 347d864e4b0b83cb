#pragma once

#include <QWidget>

namespace tarvix {

// A key cap that shows a shortcut ("F10", "Enter", "1"): small bold letters in a rounded box.
// Filled caps sit on a coloured button (translucent white); plain ones take the palette's
// key colours.
class KsTus : public QWidget {
    Q_OBJECT
public:
    KsTus(QString metin, bool dolu = false, QWidget *ust = nullptr);

    const QString &metin() const { return metin_; }
    bool dolu() const { return dolu_; }
    void doluAyarla(bool dolu);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    QString metin_;
    bool dolu_;
};

} // namespace tarvix
