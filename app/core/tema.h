#pragma once

#include <QFont>
#include <QPalette>
#include <QRgb>
#include <QString>

class QApplication;
class QWidget;

namespace tarvix {

// The one light theme of the application: its colours (32-bit ARGB) and sizes (logical
// pixels), for the UI kit and screens that draw on their own.
namespace Tema {
inline constexpr QRgb birincil = 0xFF2563EB;
inline constexpr QRgb hata = 0xFFDC2626;
inline constexpr QRgb yuzey = 0xFFFFFFFF;
inline constexpr QRgb sayfaArkaPlani = 0xFFF4F6F9;
inline constexpr QRgb metin = 0xFF1A1D23;
inline constexpr QRgb baslikMetni = 0xFF0F172A; // display and headline text
inline constexpr QRgb ayirici = 0xFFE5E7EB;     // dividers and idle outlines
inline constexpr QRgb ipucuMetni = 0xFF9CA3AF;  // hints and placeholders
inline constexpr QRgb koyuYuzey = 0xFF1D2130;   // tooltips and snack bars
inline constexpr QRgb menuGolgesi = 0x14101828;
inline constexpr QRgb kaydirmaTutamagi = 0x2E000000; // black at 18 %

inline constexpr const char *yaziAilesi = "Inter";
inline constexpr qreal govdeYaziBoyu = 14;
inline constexpr qreal dugmeYaziBoyu = 13.5;
inline constexpr int dugmeYaziKalinligi = 600;
inline constexpr qreal menuYaziBoyu = 14;
inline constexpr qreal ipucuYaziBoyu = 12;
inline constexpr qreal bildirimYaziBoyu = 13; // snack bars

inline constexpr int koseYaricapi = 10; // inputs, buttons, menus
inline constexpr int diyalogKoseYaricapi = 16;
inline constexpr int ipucuKoseYaricapi = 6;
inline constexpr qreal kenarKalinligi = 1.0;
inline constexpr qreal odakKenarKalinligi = 1.4;
inline constexpr int alanYatayBoslugu = 12;
inline constexpr int alanDikeyBoslugu = 11;
inline constexpr int dugmeYatayBoslugu = 16;
inline constexpr int dugmeDikeyBoslugu = 14;
inline constexpr int ipucuYatayBoslugu = 8;
inline constexpr int ipucuDikeyBoslugu = 5;
inline constexpr int ipucuGecikmesiMs = 500;
inline constexpr int menuYukseltisi = 6;
inline constexpr int kaydirmaCubuguKalinligi = 6;

// A QPushButton is outlined unless its dynamic property "tur" says "dolu" (filled, the main
// action) or "metin" (text only; flat buttons look the same). Set it before the button is
// shown, or re-polish it.
inline constexpr const char *dugmeTuruOzelligi = "tur";
} // namespace Tema

struct MasaustuTemasi {
    QPalette palet;
    QFont yazi; // Inter, or the system's sans font where Inter is not installed
    QString stilSayfasi;
};

// A new theme each call; reads no settings.
MasaustuTemasi masaustuTemasi();

// The whole theme for every window of the process: style (it draws the input outlines, which
// a style sheet can only draw in whole pixels), palette, font and style sheet.
void temayiUygula(QApplication &uygulama);
// Palette, font and style sheet for one window and its children; the input outlines come from
// the application's style.
void temayiUygula(QWidget *kok);

} // namespace tarvix
