#pragma once

#include <QAbstractButton>
#include <QString>

namespace tarvix {

// The "×" in the corner of a window's title band. A dialog of the kit takes the round one, which
// the keyboard reaches with Tab; the till's windows the rounded square one, which never takes the
// focus from the till's fields. Disabled it greys out, keeps the arrow pointer and does nothing.
class DpxKapatDugmesi : public QAbstractButton {
    Q_OBJECT
public:
    enum class Bicim { daire, kare };

    struct Ayar {
        Bicim bicim = Bicim::daire;
        QString ipucu = QStringLiteral("Kapat");
        QString erisimAdi{}; // for screen readers; the tooltip when empty
    };

    explicit DpxKapatDugmesi(Ayar ayar, QWidget *ust = nullptr);
    explicit DpxKapatDugmesi(QWidget *ust = nullptr) : DpxKapatDugmesi(Ayar{}, ust) {}

    Bicim bicim() const { return bicim_; }

protected:
    void paintEvent(QPaintEvent *olay) override;
    void changeEvent(QEvent *olay) override;

private:
    Bicim bicim_;
};

} // namespace tarvix
