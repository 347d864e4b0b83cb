#pragma once

// The load/error frame of a report body (RpVeri): the busy card before the first value, the body
// with a thin progress line while a reload runs, the last good body under a red band when a reload
// failed, and a state card when nothing was loaded, access was refused or the server lacks the
// route (those two replace the body even after a good load).

#include "app/tarvix_shared/core/providers/saglayici_ailesi.h"

#include <QWidget>

#include <exception>
#include <functional>
#include <memory>

class QVBoxLayout;

namespace tarvix {

class Kapsayici;

enum class RpVeriHali { yukleniyor, deger, degerVeHata, yetki, ucYok, hata };

// What the frame shows for a query's state.
RpVeriHali rpVeriHali(bool degerVar, const std::exception_ptr &hata);

class RpVeriCercevesi : public QWidget {
    Q_OBJECT
public:
    struct Ayar {
        QString webYolu;
        QString yetkisizMetni = QStringLiteral("Bu raporu görüntüleme yetkiniz yok.");
        std::function<void()> tekrarDene;
    };
    explicit RpVeriCercevesi(Ayar ayar, QWidget *ust = nullptr);

    // Shows the state; govde builds the body when there is a value to show.
    void goster(bool yukleniyor, bool degerVar, const std::exception_ptr &hata,
                const std::function<QWidget *()> &govde);
    RpVeriHali hal() const { return hal_; }
    QWidget *govde() const { return govde_; }

private:
    Ayar ayar_;
    QVBoxLayout *dizi_;
    QWidget *ilerleme_;
    QWidget *icerik_ = nullptr;
    QWidget *govde_ = nullptr;
    RpVeriHali hal_ = RpVeriHali::yukleniyor;
};

// A page's body: the frame in a frameless area that scrolls, the rest of the page's column
// (dizi), its "Tekrar dene" and F5 (while the page has the focus) reading the module again.
// alanAdi: the scrolling area's object name, when it has one; ust, when given, scrolls above the
// frame (the page's header).
RpVeriCercevesi *rpSayfaCercevesi(QWidget *sayfa, QVBoxLayout *dizi, Kapsayici &oturum, QString webYolu,
                                  QString yetkisizMetni, const QString &alanAdi = {}, QWidget *ust = nullptr);

// A frame watching one query of a cached family; the body is built again on every change.
template <class A, class T>
RpVeriCercevesi *rpVeri(SaglayiciAilesi<A, T> &aile, const A &anahtar, RpVeriCercevesi::Ayar ayar,
                        std::function<QWidget *(const T &)> govde,
                        std::function<void(const T &)> yuklendi = {}, QWidget *ust = nullptr) {
    auto *cerceve = new RpVeriCercevesi(std::move(ayar), ust);
    auto izleme = std::make_shared<typename SaglayiciAilesi<A, T>::Izleme>(aile.izle(anahtar));
    const auto guncelle = [cerceve, izleme, govde, yuklendi] {
        const SaglayiciDurumu<T> &d = izleme->durum();
        if (d.deger && yuklendi)
            yuklendi(*d.deger);
        cerceve->goster(d.yukleniyor, d.deger.has_value(), d.hata,
                        [&d, &govde]() -> QWidget * { return govde(*d.deger); });
    };
    // The watch ends with the frame: the connection, dropped with it, holds the watch.
    QObject::connect(&izleme->sinyal(), &SaglayiciSinyali::degisti, cerceve, guncelle);
    guncelle();
    return cerceve;
}

} // namespace tarvix
