#pragma once

// The send-back label window of a rejected Trendyol return: the preview drawn by the label
// renderer over the firm's template, the warnings, this computer's printers and the copies, and
// the print through the printing layer (a click outside does not close it, nor does anything
// while it prints).

#include <QPointer>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

class QLabel;

namespace tarvix {

class DpxDugme;
class DpxPencere;
template <class T> class DpxSecici;
class Kapsayici;
class TyRedEtiketDenetleyici;

class RedEtiketPenceresi : public QWidget {
    Q_OBJECT
public:
    RedEtiketPenceresi(Kapsayici &oturum, QString claimId, QString siparisNo, QWidget *ust = nullptr);
    ~RedEtiketPenceresi() override;

    // Opens the window over baglam: true after a label went to the printer, false otherwise.
    static QCoro::Task<bool> ac(QWidget *baglam, Kapsayici &oturum, QString claimId, QString siparisNo);

    TyRedEtiketDenetleyici &denetleyici() { return *d_; }
    void bas();

private:
    void ciz();
    friend struct RedEtiketBaski;

    TyRedEtiketDenetleyici *d_;
    QLabel *hata_, *onizleme_, *bekle_, *uyarilar_;
    DpxSecici<QString> *yazici_;
    DpxSecici<int> *kopya_;
    DpxDugme *bas_ = nullptr;
    QPointer<DpxPencere> pencere_;
};

} // namespace tarvix
