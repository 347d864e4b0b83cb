#pragma once

// A list row's write after its confirmation (a deletion, a payment taken back) on the finance
// writer: the row marked busy meanwhile, then the notice of the stored answer or the failure's
// box. The writer goes once the outcome is read, so an open outcome stays in the pending file and
// the same press later goes under the same request id.

#include "app/ekranlar/finans/fin_yazici.h"
#include "app/ekranlar/finans/finans_yardim.h"
#include "app/kit/dpx_hata.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>
#include <utility>

namespace tarvix {

struct FinSatirMetinleri {
    // The notice's title when the answer has no message.
    QString basarili;
    // The failure box's title.
    QString hataBasligi;
    // The failure's text while another write of the row waits for an open one; empty: the
    // writer's error.
    QString bekliyor{};
    // Added to the failure's text when its outcome is open (the list reloaded meanwhile).
    QString belirsizEk{};
};

// True when it was stored. The writer (its owner baglam) is deleted before the notice.
template <class T>
QCoro::Task<bool> finSatirYaz(QWidget *baglam, FinYazici<T> *yazan, Json govde,
                              std::function<void(bool)> isaret, FinSatirMetinleri metinler) {
    QPointer<QWidget> ekran = baglam;
    QPointer<FinYazici<T>> yazici = yazan;
    isaret(true);
    const FinYaziciTemeli::Sonuc s = co_await yazici->gonder(std::move(govde));
    const bool kaydedildi = s == FinYaziciTemeli::Sonuc::kaydedildi;
    if (!yazici)
        co_return kaydedildi;
    const std::optional<T> sonuc = yazici->sonuc();
    const QString hata = yazici->hataMetni();
    const bool belirsiz = yazici->belirsiz();
    delete yazici;
    if (!ekran)
        co_return kaydedildi;
    isaret(false);
    if (kaydedildi) {
        const QString t = sonuc && !sonuc->mesaj.isEmpty() ? sonuc->mesaj : metinler.basarili;
        const QString uyari = sonuc ? sonuc->uyari : QString();
        co_await finSonucBildir(ekran, t, uyari);
        co_return true;
    }
    QString metin =
        s == FinYaziciTemeli::Sonuc::bekliyor && !metinler.bekliyor.isEmpty() ? metinler.bekliyor : hata;
    if (belirsiz)
        metin += metinler.belirsizEk;
    co_await dpxHata(ekran, metinler.hataBasligi, metin);
    co_return false;
}

} // namespace tarvix
