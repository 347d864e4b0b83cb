#pragma once

#include <QRgb>
#include <QWidget>

class QBoxLayout;
class QFrame;

namespace tarvix {

// A main part and a side part, side by side from a width on: the main part takes what the side
// part leaves, the side part is as wide as it is told (a fixed width, or a share of the whole
// between two bounds), with an optional 1 px rule between them. Narrower, the side part either
// goes out of sight (a detail shown elsewhere then, a preview that waits for room) or under the
// main part, the rule then running across.
class DpxIkiSutun : public QWidget {
    Q_OBJECT
public:
    enum class Dar { gizle, alta };

    struct Ayar {
        QWidget *ana = nullptr; // taken over
        QWidget *yan = nullptr; // taken over
        int esik = 0;           // side by side from this width of the whole
        int yanGenislik = 0;    // a fixed width beside, or, when 0:
        qreal yanPayi = 0;      // this share of the whole's width, kept within
        int yanEnAz = 0;        // these bounds
        int yanEnCok = 0;
        Dar dar = Dar::gizle;
        QRgb ayracRengi = 0;   // the rule between; 0: none
        bool yanBasta = false; // the side part first: on the left beside, on top when narrower
        int aralik = 0;        // the space between the two parts
    };

    explicit DpxIkiSutun(Ayar ayar, QWidget *ust = nullptr);

    bool yanYana() const { return yanYana_; }

Q_SIGNALS:
    void yerlesimDegisti(bool yanYana);

protected:
    void resizeEvent(QResizeEvent *olay) override;

private:
    void yerlestir();

    Ayar ayar_;
    QBoxLayout *dizi_;
    QFrame *ayrac_ = nullptr;
    bool yanYana_ = true;
};

} // namespace tarvix
