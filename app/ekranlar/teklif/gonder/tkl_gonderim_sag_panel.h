#pragma once

// The right side of the send centre: the pre-send check, the PDF archive, the share links, the
// customer's decisions and the send history. Built anew from its inputs whenever they change;
// it keeps no state and calls back for every action.

#include "app/ekranlar/teklif/tkl_belge.h"

#include <QDateTime>
#include <QString>

#include <exception>
#include <functional>

class QWidget;

namespace tarvix {

struct TeklifArsivDosyasi;
struct TeklifGonderimKaydi;
struct TeklifGonderimVerisi;

struct TklSagPanelGirdisi {
    qint64 belgeId = 0;
    const TeklifKontrol *kontrol = nullptr;
    std::exception_ptr kontrolHatasi{};
    bool kontrolSuruyor = false;
    // The send data: the last value (may be none), whether it loads and why it failed.
    const TeklifGonderimVerisi *veri = nullptr;
    bool veriYukleniyor = false;
    std::exception_ptr veriHatasi{};
    TeklifIzinleri izinler{};
    bool kapiAcik = false;
    bool arsivleniyor = false;
    std::function<bool(qint64)> iptalEdiliyor{};
    QDateTime simdi{};

    std::function<void()> kontrolEt{};
    std::function<void()> yeniden{}; // the state card's retry
    std::function<void()> arsivle{};
    std::function<void(const TeklifArsivDosyasi &)> arsivAc{};
    std::function<void(const QString &)> kopyala{};
    std::function<void(qint64)> linkIptal{};
    std::function<void(const TeklifGonderimKaydi &)> waOnayla{};
    std::function<void(const TeklifGonderimKaydi &)> yenidenGonder{};
};

QWidget *tklGonderimSagPaneli(const TklSagPanelGirdisi &g, QWidget *ust = nullptr);

} // namespace tarvix
