#pragma once

// The one way every reservation write of the program goes: the request id, one automatic retry
// of an uncertain outcome under the same id, the offer to force a capacity or conflict refusal,
// and the question after an outcome that stays uncertain.

#include "app/ekranlar/kafe/kafe_hata.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>
#include <optional>

namespace tarvix {

// What a form keeps between its saves: the body last sent with its id and force flag. A second
// save of the same body after an uncertain end goes under the same id, so it cannot write twice;
// another body gets a new id.
struct KafeRezYazimHafizasi {
    std::optional<Json> govde{};
    QString istekId{};
    bool zorla = false;
};

struct KafeRezYazAyari {
    std::chrono::milliseconds gecikme{2000};
    // The questions; the real dialogs when empty (tests answer them).
    std::function<QCoro::Task<bool>(QWidget *, KafeHata)> zorlaSor{};
    std::function<QCoro::Task<bool>(QWidget *)> belirsizSor{};
};

// Runs eylem(istekId, zorla) for the window of baglam. The result, or none when the user declined
// to force; a failure is rethrown. mesgul is told around each attempt. govde and hafiza, when
// given, keep the id across saves of an unchanged body.
template <class T>
QCoro::Task<std::optional<T>> kfRezYaz(QWidget *baglam, std::function<QCoro::Task<T>(QString, bool)> eylem,
                                       std::function<void(bool)> mesgul = {},
                                       KafeRezYazimHafizasi *hafiza = nullptr,
                                       std::optional<Json> govde = std::nullopt, KafeRezYazAyari ayar = {});

// "Sonuç belirsiz": true for "Aynı işlemle tekrar dene", false for "Listeyi yenile" or a close.
QCoro::Task<bool> kafeRezBelirsizTekrarSor(QWidget *baglam);
// "Yine de kaydet" for a refusal the server lets pass with "zorla".
QCoro::Task<bool> kafeRezZorlaSor(QWidget *baglam, KafeHata hata);

} // namespace tarvix

#include "app/ekranlar/kafe/kafe_rez_yaz_sablonu.h"
