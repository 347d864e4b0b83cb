#pragma once

// What the point of sale's panels draw from, handed to them whole by the screen: the state, the
// rights, the QR queue, the minute clock's time and the screen's waiter mode. The panels read
// nothing else and change nothing themselves; every action goes back through a callback.

#include "app/ekranlar/kafe/kafe_pos.h"
#include "app/ekranlar/kafe/kafe_qr.h"
#include "app/ekranlar/kafe/kafe_yetki.h"
#include "app/ekranlar/kafe/kit/kf_palet.h"
#include "app/kit/ikon.h"

#include <QDateTime>

namespace tarvix {

struct KfEsik;

struct KafePosGorunumu {
    KafePosDurumu durum{};
    KafeYetki yetki{};
    KafeQrKuyruk qr{};
    QDateTime simdi{}; // this computer's clock
    bool garsonKipi = false;

    // The cashier's actions: the cashier right, outside waiter mode.
    bool kasiyerKipi() const { return yetki.kasiyer && !garsonKipi; }
    bool mesgul() const { return durum.islemde; }
};

// The open times' thresholds of the point of sale: 30, 60 and 90 minutes.
KfEsik kafePosEsik();
// The tone of a table or ticket open for that many minutes.
KfTon kafeDakikaTonu(qint64 dakika);

// Font Awesome: the point of sale's icons.
namespace pos {
inline constexpr Ikon kTasi{0xF07E};
inline constexpr Ikon kBirlestir{0xF247};
inline constexpr Ikon kHediye{0xF06B};
inline constexpr Ikon kYasak{0xF05E};
inline constexpr Ikon kYuzde{0x25};
inline constexpr Ikon kYazici{0xF02F};
inline constexpr Ikon kBanknot{0xF0D6};
inline constexpr Ikon kKart{0xF09D};
inline constexpr Ikon kKasa{0xF788};
inline constexpr Ikon kKapat{0xF00D};
inline constexpr Ikon kSaat{0xF017};
inline constexpr Ikon kIleri{0xF054};
inline constexpr Ikon kKisi{0xF007};
inline constexpr Ikon kKisiler{0xF0C0};
inline constexpr Ikon kGarson{0xF508};
inline constexpr Ikon kOcak{0xE4F1};
inline constexpr Ikon kFis{0xF543};
inline constexpr Ikon kZil{0xF0F3};
inline constexpr Ikon kQr{0xF029};
inline constexpr Ikon kYildiz{0xF005};
inline constexpr Ikon kYildizCizgi{0xF005, IkonStili::Cizgi};
inline constexpr Ikon kAlev{0xF7E4};
inline constexpr Ikon kAyarlar{0xF1DE};
inline constexpr Ikon kKilit{0xF023};
inline constexpr Ikon kEl{0xF25A};
inline constexpr Ikon kAra{0xF002};
inline constexpr Ikon kDaireTamam{0xF058, IkonStili::Cizgi};
inline constexpr Ikon kTamam{0xF00C};
inline constexpr Ikon kArti{0x2B};
inline constexpr Ikon kYenile{0xF2F1};
inline constexpr Ikon kCatal{0xF2E7};
inline constexpr Ikon kTakvim{0xF073};
inline constexpr Ikon kUyari{0xF071};
} // namespace pos

} // namespace tarvix
