#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

namespace tarvix {

class ToastKatmani;

// The application's toasts: one list of live toasts, oldest first, and the one layer that shows
// them in a window. The list is replaced, never changed in place; every change is announced
// and the layer redraws from it. The layer exists exactly while the list is not empty.
class ToastYuvasi : public QObject {
    Q_OBJECT
public:
    struct Toast {
        QString mesaj;
        QString alt;
        bool hata = false;
        quint64 anahtar = 0; // identity: binds the entrance animation to this toast
    };

    static constexpr int kEnFazla = 4;
    static constexpr int kNormalSureMs = 3200;
    static constexpr int kHataSureMs = 6000;

    // Made on first use, owned by the application and gone with it.
    static ToastYuvasi &ornek();

    // Shows t in pencere's window (or in the window the layer already stands in); answers its
    // key, 0 when nothing was shown.
    quint64 ekle(QWidget *pencere, Toast t);
    // Takes the toast of that key away now, if it is still shown.
    void kaldir(quint64 anahtar) { suresiDoldu(anahtar); }
    const QList<Toast> &liste() const { return liste_; }
    // The layer while toasts are shown, else null.
    QWidget *katman() const;
    // Puts the layer back on top after something was raised over it (a dialog).
    void katmaniOneAl();

    // How long toasts stay. Tests shorten them; the product never changes them.
    void sureleriAyarla(int normalMs, int hataMs);

Q_SIGNALS:
    void degisti();

private:
    explicit ToastYuvasi(QObject *ust);
    void yayinla(QList<Toast> liste);
    void suresiDoldu(quint64 anahtar);

    QList<Toast> liste_;
    QPointer<ToastKatmani> katman_;
    quint64 sonAnahtar_ = 0;
    int normalMs_ = kNormalSureMs;
    int hataMs_ = kHataSureMs;
};

} // namespace tarvix
