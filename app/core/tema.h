#pragma once

#include <QFont>
#include <QPalette>
#include <QRgb>
#include <QString>

class QApplication;
class QWidget;

namespace tarvix {

// The one light theme of the application: its colours (32-bit ARGB) and sizes (logical
// pixels), for the UI kit and screens that draw on their own. Every colour of the program comes
// from here or from DpxRenk; the login screen's dark scene has its own set (giris_renkleri.h).
namespace Tema {

// The palette: each hue in the steps the screens use, 50 palest to 900 darkest.
namespace Palet {
inline constexpr QRgb beyaz = 0xFFFFFFFF;
inline constexpr QRgb siyah = 0xFF000000;
inline constexpr QRgb saydamBeyaz = 0x00FFFFFF;

// Cool blue-grey: most outlines, quiet text and headings.
inline constexpr QRgb gri50 = 0xFFF8FAFC;
inline constexpr QRgb gri100 = 0xFFF1F5F9;
inline constexpr QRgb gri200 = 0xFFE2E8F0;
inline constexpr QRgb gri300 = 0xFFCBD5E1;
inline constexpr QRgb gri400 = 0xFF94A3B8;
inline constexpr QRgb gri500 = 0xFF64748B;
inline constexpr QRgb gri600 = 0xFF475569;
inline constexpr QRgb gri700 = 0xFF334155;
inline constexpr QRgb gri800 = 0xFF1E293B;
inline constexpr QRgb gri900 = 0xFF0F172A;

// Neutral grey: the shell's bars and menus.
inline constexpr QRgb kul100 = 0xFFF3F4F6;
inline constexpr QRgb kul200 = 0xFFE5E7EB;
inline constexpr QRgb kul400 = 0xFF9CA3AF;
inline constexpr QRgb kul500 = 0xFF6B7280;
inline constexpr QRgb kul600 = 0xFF4B5563;
inline constexpr QRgb kul700 = 0xFF374151;
inline constexpr QRgb kul800 = 0xFF1F2937;
inline constexpr QRgb kul900 = 0xFF111827;

inline constexpr QRgb mavi50 = 0xFFEFF6FF;
inline constexpr QRgb mavi100 = 0xFFDBEAFE;
inline constexpr QRgb mavi200 = 0xFFBFDBFE;
inline constexpr QRgb mavi300 = 0xFF93C5FD;
inline constexpr QRgb mavi400 = 0xFF60A5FA;
inline constexpr QRgb mavi500 = 0xFF3B82F6;
inline constexpr QRgb mavi600 = 0xFF2563EB;
inline constexpr QRgb mavi700 = 0xFF1D4ED8;
inline constexpr QRgb mavi800 = 0xFF1E40AF;
inline constexpr QRgb mavi900 = 0xFF1E3A8A;

inline constexpr QRgb gok100 = 0xFFE0F2FE;
inline constexpr QRgb gok300 = 0xFF7DD3FC;
inline constexpr QRgb gok400 = 0xFF38BDF8;
inline constexpr QRgb gok500 = 0xFF0EA5E9;
inline constexpr QRgb gok700 = 0xFF0369A1;
inline constexpr QRgb gok50 = 0xFFF0F9FF;

inline constexpr QRgb civit50 = 0xFFEEF2FF;
inline constexpr QRgb civit500 = 0xFF6366F1;
inline constexpr QRgb civit600 = 0xFF4F46E5;

inline constexpr QRgb mor50 = 0xFFF5F3FF;
inline constexpr QRgb mor100 = 0xFFEDE9FE;
inline constexpr QRgb mor300 = 0xFFC4B5FD;
inline constexpr QRgb mor500 = 0xFF8B5CF6;
inline constexpr QRgb mor600 = 0xFF7C3AED;
inline constexpr QRgb mor700 = 0xFF6D28D9;
// Purple (the invoices' fixed-asset stock type).
inline constexpr QRgb erguvan50 = 0xFFFAF5FF;
inline constexpr QRgb erguvan500 = 0xFFA855F7;
inline constexpr QRgb erguvan700 = 0xFF7E22CE;
inline constexpr QRgb fusya300 = 0xFFF0ABFC;
inline constexpr QRgb fusya500 = 0xFFD946EF;

inline constexpr QRgb kirmizi50 = 0xFFFEF2F2;
inline constexpr QRgb kirmizi100 = 0xFFFEE2E2;
inline constexpr QRgb kirmizi200 = 0xFFFECACA;
inline constexpr QRgb kirmizi300 = 0xFFFCA5A5;
inline constexpr QRgb kirmizi400 = 0xFFF87171;
inline constexpr QRgb kirmizi500 = 0xFFEF4444;
inline constexpr QRgb kirmizi600 = 0xFFDC2626;
inline constexpr QRgb kirmizi700 = 0xFFB91C1C;
inline constexpr QRgb kirmizi800 = 0xFF991B1B;

// Indigo: a pending state's pill.
inline constexpr QRgb indigo100 = 0xFFE0E7FF;
inline constexpr QRgb indigo800 = 0xFF3730A3;

inline constexpr QRgb turuncu50 = 0xFFFFF7ED;
inline constexpr QRgb turuncu100 = 0xFFFFEDD5;
inline constexpr QRgb turuncu200 = 0xFFFED7AA;
inline constexpr QRgb turuncu300 = 0xFFFDBA74;
inline constexpr QRgb turuncu400 = 0xFFFB923C;
inline constexpr QRgb turuncu500 = 0xFFF97316;
inline constexpr QRgb turuncu600 = 0xFFEA580C;
inline constexpr QRgb turuncu700 = 0xFFC2410C;
inline constexpr QRgb turuncu800 = 0xFF9A3412;

inline constexpr QRgb amber50 = 0xFFFFFBEB;
inline constexpr QRgb amber100 = 0xFFFEF3C7;
inline constexpr QRgb amber200 = 0xFFFDE68A;
inline constexpr QRgb amber400 = 0xFFFBBF24;
inline constexpr QRgb amber500 = 0xFFF59E0B;
inline constexpr QRgb amber600 = 0xFFD97706;
inline constexpr QRgb amber700 = 0xFFB45309;
inline constexpr QRgb amber800 = 0xFF92400E;
inline constexpr QRgb amber900 = 0xFF78350F;
inline constexpr QRgb amber950 = 0xFF451A03;
inline constexpr QRgb kehribar = 0xFFFFC107; // the warning sign of a critical list

inline constexpr QRgb sari400 = 0xFFFACC15;
inline constexpr QRgb sari500 = 0xFFEAB308;
inline constexpr QRgb sari50 = 0xFFFEFCE8;
inline constexpr QRgb sari700 = 0xFFA16207;

inline constexpr QRgb yesil50 = 0xFFF0FDF4;
inline constexpr QRgb yesil100 = 0xFFDCFCE7;
inline constexpr QRgb yesil200 = 0xFFBBF7D0;
inline constexpr QRgb yesil300 = 0xFF86EFAC;
inline constexpr QRgb yesil400 = 0xFF4ADE80;
inline constexpr QRgb yesil500 = 0xFF22C55E;
inline constexpr QRgb yesil600 = 0xFF16A34A;
inline constexpr QRgb yesil700 = 0xFF15803D;
inline constexpr QRgb yesil800 = 0xFF166534;

inline constexpr QRgb zumrut50 = 0xFFECFDF5;
inline constexpr QRgb zumrut200 = 0xFFA7F3D0;
inline constexpr QRgb zumrut500 = 0xFF10B981;
inline constexpr QRgb zumrut700 = 0xFF047857;

inline constexpr QRgb camgobegi50 = 0xFFF0FDFA;
inline constexpr QRgb camgobegi700 = 0xFF0F766E;

inline constexpr QRgb turkuaz50 = 0xFFECFEFF;
inline constexpr QRgb turkuaz300 = 0xFF67E8F9;
inline constexpr QRgb turkuaz400 = 0xFF22D3EE;
inline constexpr QRgb turkuaz500 = 0xFF06B6D4;
inline constexpr QRgb turkuaz600 = 0xFF0891B2;
inline constexpr QRgb turkuaz700 = 0xFF0E7490;
inline constexpr QRgb turkuaz200 = 0xFFA5F3FC;

inline constexpr QRgb pembe100 = 0xFFFCE7F3;
inline constexpr QRgb pembe700 = 0xFFBE185D;
inline constexpr QRgb pembe50 = 0xFFFDF2F8;
inline constexpr QRgb pembe200 = 0xFFFBCFE8;
inline constexpr QRgb pembe600 = 0xFFDB2777;
inline constexpr QRgb pembe800 = 0xFF9D174D;
// The web store's own state words (its panel's badges): success, info, danger, primary, other.
inline constexpr QRgb siteBasari = 0xFF198754;
inline constexpr QRgb siteBilgi = 0xFF0DCAF0;
inline constexpr QRgb siteTehlike = 0xFFDC3545;
inline constexpr QRgb siteBirincil = 0xFF0D6EFD;
inline constexpr QRgb siteIkincil = 0xFF6C757D;
// A chosen row of a list the pointer does not change (the web store's orders).
inline constexpr QRgb seciliSatir = 0xFFF1F5FF;

inline constexpr QRgb gul500 = 0xFFF43F5E;

// The brand's orange.
inline constexpr QRgb marka50 = 0xFFFFF4EC;
inline constexpr QRgb marka300 = 0xFFFBB67E;
inline constexpr QRgb marka500 = 0xFFF47C20;
inline constexpr QRgb marka600 = 0xFFE06A10;

// Deep navy: the assistant's button and orb.
inline constexpr QRgb lacivert800 = 0xFF1B2C52;
inline constexpr QRgb lacivert900 = 0xFF0C1530;

// The dark scene behind the sign-in, the splash and the forced update.
inline constexpr QRgb gece = 0xFF0D1B3E;

// The social platforms' own colours (their badges and names in the agency screens), and the
// slate pill of a record still being worked on.
inline constexpr QRgb instagram = 0xFFE1306C;
inline constexpr QRgb facebook = 0xFF1877F2;
inline constexpr QRgb linkedin = 0xFF0A66C2;
inline constexpr QRgb youtube = 0xFFFF0000;
inline constexpr QRgb googleIsletme = 0xFF34A853;
// Instagram's ring (orange, pink, purple) and the colour of its links, for the post preview.
inline constexpr QRgb instagramTuruncu = 0xFFF58529;
inline constexpr QRgb instagramPembe = 0xFFDD2A7B;
inline constexpr QRgb instagramMor = 0xFF8134AF;
inline constexpr QRgb instagramBaglanti = 0xFF00376B;
inline constexpr QRgb arduvaz50 = 0xFFEEF2F7;

// Warm pale yellow: notices that are not warnings.
inline constexpr QRgb bal50 = 0xFFFFF7E6;
inline constexpr QRgb bal200 = 0xFFFDE3B0;
} // namespace Palet

// The colour with another opacity (0 transparent … 255 opaque), e.g. a shadow of a text colour.
constexpr QRgb saydam(QRgb renk, int opaklik) {
    return (renk & 0x00FFFFFFu) | (QRgb(opaklik & 0xFF) << 24);
}

// A colour as a style sheet writes it: "#2563eb" when opaque, else "rgba(15, 23, 42, 40)".
QString stilRengi(QRgb renk);

inline constexpr QRgb birincil = Palet::mavi600;
inline constexpr QRgb hata = Palet::kirmizi600;
inline constexpr QRgb yuzey = Palet::beyaz;
inline constexpr QRgb sayfaArkaPlani = 0xFFF4F6F9;
inline constexpr QRgb metin = 0xFF1A1D23;
inline constexpr QRgb baslikMetni = Palet::gri900; // display and headline text
inline constexpr QRgb ayirici = Palet::kul200;     // dividers and idle outlines
inline constexpr QRgb ipucuMetni = Palet::kul400;  // hints and placeholders
inline constexpr QRgb koyuYuzey = 0xFF1D2130;      // tooltips and snack bars
inline constexpr QRgb menuGolgesi = 0x14101828;
inline constexpr QRgb kaydirmaTutamagi = saydam(Palet::siyah, 0x2E); // black at 18 %

// The shell's bars, menus and sidebar.
inline constexpr QRgb kabukCizgisi = 0xFFE6E9EF;    // outlines and rules
inline constexpr QRgb kabukUzerinde = 0xFFF8F9FB;   // a button or row under the pointer
inline constexpr QRgb kenarUzerinde = 0xFFF6F7F9;   // a sidebar row under the pointer; a found match
inline constexpr QRgb kenarAktif = 0xFFF1F3F6;      // the sidebar's current row
inline constexpr QRgb kenarAktifVurgu = 0xFFE9ECF1; // the current row while it is pointed at
inline constexpr QRgb menuAyiraci = 0xFFEEF0F3;     // the rules between a bar menu's groups

// The kit's cards, tables and inputs.
inline constexpr QRgb kartKenari = 0xFFEEF0F4;
inline constexpr QRgb kartBaslikCizgisi = 0xFFF1F3F7; // under a card's or a table's header
inline constexpr QRgb alanKenari = 0xFFE7E9EE;        // inputs and pickers at rest
inline constexpr QRgb alanIpucu = 0xFFADB5C2;         // an input's placeholder
inline constexpr QRgb tabloSatirZemini = 0xFFFAFBFC;
inline constexpr QRgb tabloSatirCizgisi = 0xFFF6F7FA;

// Shades of their own, each for one place.
inline constexpr QRgb satirUzerinde = 0xFFF5F8FF;     // a row of the calendar's pop-overs under the pointer
inline constexpr QRgb bildirimUzerinde = 0xFFF8FAFD;  // a notification card under the pointer
inline constexpr QRgb hatirlatmaVurgusu = 0xFF5B4AF5; // the reminders' kind colour in the notifications
inline constexpr QRgb takvimHatasi = 0xFFD32F2F;      // the mini calendar's load error
inline constexpr QRgb kargoDigerKenari = 0xFFDBE4EE;  // the carrier strip's "Diğerleri" outline
inline constexpr QRgb faturaSeciliSatir = 0xFFF5F9FF; // a ticked row of the invoice lists
// The seventeen quote statuses, each in the colour the server's panel shows it in.
namespace TeklifDurumu {
inline constexpr QRgb hazirlik = 0xFF2F3640;
inline constexpr QRgb hazir = 0xFF4CAF50;
inline constexpr QRgb kazanildi = 0xFF04848A;
inline constexpr QRgb potansiyel = 0xFF2F7BE5;
inline constexpr QRgb ertelendi = Palet::amber500;
inline constexpr QRgb kaybedildi = Palet::kirmizi600;
inline constexpr QRgb iptal = Palet::kirmizi800;
inline constexpr QRgb onayBekliyor = Palet::mor500;
inline constexpr QRgb onaylandi = Palet::gok500;
inline constexpr QRgb gonderildi = 0xFF0284C7;
inline constexpr QRgb goruntulendi = Palet::gok700;
inline constexpr QRgb revizyon = Palet::turuncu500;
inline constexpr QRgb reddedildi = Palet::kirmizi700;
inline constexpr QRgb suresiDoldu = Palet::kul500;
inline constexpr QRgb sozlesmeye = Palet::zumrut700;
inline constexpr QRgb imzalandi = 0xFF065F46;
inline constexpr QRgb arsiv = Palet::kul600;
inline constexpr QRgb bilinmeyen = Palet::kul500; // a code the table does not know
} // namespace TeklifDurumu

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
