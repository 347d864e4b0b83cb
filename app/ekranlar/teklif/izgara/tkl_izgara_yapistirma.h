#pragma once

// The grid's paste: several cells become lines through the paste window and one bulk add, one
// value onto a line's cell changes that cell as if typed (asking how to read a number that
// reads two ways). The clipboard, the question, the window and the toast are hooks, so tests
// drive the flow without a window.

#include "app/ekranlar/teklif/izgara/tkl_sutun.h"
#include "app/ekranlar/teklif/katalog/tkl_katalog_durumu.h"
#include "app/ekranlar/teklif/tkl_taslak.h"
#include "app/kit/dpx_onay.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>
#include <utility>

class QWidget;

namespace tarvix {

// More rows than this are refused before the window opens: the bulk add sends one line at a time.
inline constexpr int kTklYapistirmaEnCokSatir = 2000;

struct TklYapistirmaSorulari {
    std::function<QString()> pano{};
    std::function<QCoro::Task<std::optional<double>>(QWidget *baglam, QString metin,
                                                     std::pair<double, double> yorumlar)>
        ondalik{};
    std::function<QCoro::Task<std::optional<QList<KalemTaslagi>>>(QWidget *baglam, QString metin,
                                                                  QString varsayilanPara)>
        pencere{};
    std::function<void(QWidget *baglam, QString mesaj, QString alt, bool hata)> bildirim{};
    // A line's delete is confirmed here too.
    std::function<QCoro::Task<bool>(QWidget *baglam, QString baslik, QString onayEtiketi, DpxOnayAyari ayar)>
        onay{};
    // A line picture's file dialog (the chosen path, empty when cancelled) and the catalogue
    // picker, completing when it closes.
    std::function<QCoro::Task<QString>(QWidget *baglam)> gorselDosyasi{};
    std::function<QCoro::Task<>(QWidget *baglam, TklKatalogDurumu::Arama arama,
                                TklKatalogDurumu::Secim secim)>
        katalog{};

    // The clipboard's plain text, the kit's dialogs and toast.
    static TklYapistirmaSorulari varsayilan();
};

// A pasted value for an option or a check column: the option's key (by key, or by label in
// Turkish lower case) or "1"/"0"; throws TklHucreHatasi "Geçersiz seçim: …".
QString tklYapistirilanSecim(TklSutun s, const QString &deger);

// '"1.234" nasıl okunsun?' with "Vazgeç" and the two readings as buttons.
QCoro::Task<std::optional<double>> tklOndalikSor(QWidget *baglam, QString metin,
                                                 std::pair<double, double> yorumlar);

// The file-open dialog of a line's picture: one "Görseller" group of jpg, jpeg, png and webp.
QCoro::Task<QString> tklGorselDosyasiSor(QWidget *baglam);

} // namespace tarvix
