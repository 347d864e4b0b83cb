#include "toast_yuvasi.h"

#include "app/kit/toast_katmani.h"

#include <QCoreApplication>
#include <QTimer>
#include <QWidget>

namespace tarvix {

ToastYuvasi::ToastYuvasi(QObject *ust) : QObject(ust) {}

ToastYuvasi &ToastYuvasi::ornek() {
    // Parented to the application: a test that makes a fresh application gets a fresh list.
    static QPointer<ToastYuvasi> yuva;
    if (!yuva)
        yuva = new ToastYuvasi(QCoreApplication::instance());
    return *yuva;
}

QWidget *ToastYuvasi::katman() const {
    return katman_.data();
}

void ToastYuvasi::katmaniOneAl() {
    if (katman_)
        katman_->raise();
}

void ToastYuvasi::sureleriAyarla(int normalMs, int hataMs) {
    normalMs_ = normalMs;
    hataMs_ = hataMs;
}

quint64 ToastYuvasi::ekle(QWidget *pencere, Toast t) {
    if (!pencere)
        return 0;
    t.anahtar = ++sonAnahtar_;
    // A layer that still stands in its window is reused; one whose window is gone is replaced.
    if (!katman_) {
        katman_ = new ToastKatmani(pencere->window(), this);
        katman_->show();
    }
    QList<Toast> yeni = liste_;
    yeni.append(t);
    if (yeni.size() > kEnFazla)
        yeni = yeni.mid(yeni.size() - kEnFazla);
    yayinla(std::move(yeni));
    // The timer runs on even if newer toasts push this one out first.
    QTimer::singleShot(t.hata ? hataMs_ : normalMs_, this,
                       [this, anahtar = t.anahtar] { suresiDoldu(anahtar); });
    return t.anahtar;
}

void ToastYuvasi::suresiDoldu(quint64 anahtar) {
    QList<Toast> yeni;
    yeni.reserve(liste_.size());
    for (const Toast &t : std::as_const(liste_)) {
        if (t.anahtar != anahtar)
            yeni.append(t);
    }
    if (yeni.size() != liste_.size())
        yayinla(std::move(yeni));
    if (liste_.isEmpty() && katman_) {
        katman_->hide();
        katman_->deleteLater();
        katman_ = nullptr;
    }
}

void ToastYuvasi::yayinla(QList<Toast> liste) {
    liste_ = std::move(liste);
    Q_EMIT degisti();
}

} // namespace tarvix
