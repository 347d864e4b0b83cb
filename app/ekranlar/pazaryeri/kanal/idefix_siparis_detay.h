#pragma once

// The idefix order window: one shipment as the server reports it (heading with its status,
// customer, delivery and invoicing, the invoice and return cards, the items with their money, the
// profit formula, the history) and the row of operations with their forms.

#include <QPointer>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>

class QLabel;
class QScrollArea;

namespace tarvix {

class DpxDugme;
class IdefixSiparisDenetleyici;
class Kapsayici;

// Shows the window as a modal box a click outside does not close; finishes when it closes.
// degisim: told after every write that succeeded or stayed open (the list reloads).
QCoro::Task<> idefixSiparisDetayAc(QWidget *baglam, Kapsayici &oturum, QString no,
                                   std::function<void()> degisim);

class IdefixSiparisDetay : public QWidget {
    Q_OBJECT
public:
    IdefixSiparisDetay(Kapsayici &oturum, QString no, std::function<void()> degisim, QWidget *ust = nullptr);
    IdefixSiparisDenetleyici &denetleyici() const { return *d_; }
    QSize sizeHint() const override;
    // The window keeps its size while its content loads and changes.
    bool hasHeightForWidth() const override { return false; }

    // The operations (public for the screen's tests and the gallery).
    void islemeAl();
    void yenile();
    void formAc(const QString &islem);

private:
    void ciz();
    QWidget *icerik();
    QWidget *eylemler();
    IdefixSiparisDenetleyici *d_;
    QWidget *ilerleme_;
    QScrollArea *kaydirma_;
    DpxDugme *kapat_;
};

} // namespace tarvix
