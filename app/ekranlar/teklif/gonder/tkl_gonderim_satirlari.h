#pragma once

// What the send centre's lists show of one archived PDF, share link, decision, history entry and
// check finding: icon, colour, title and subtitle, apart from the widgets, so the rules are
// tested as tables. Server texts come back as they are; the widgets show them as plain text.

#include "app/kit/ikon.h"

#include <QDateTime>
#include <QRgb>
#include <QString>

namespace tarvix {

struct TeklifArsivDosyasi;
struct TeklifBulgu;
struct TeklifGonderimKaydi;
struct TeklifKarar;
struct TeklifLink;

struct TklSatirGorunumu {
    Ikon simge{};
    QRgb renk = 0;
    QString baslik{};
    QString altBaslik{};
};

// "R2 · gonderildi · 18 KB · 05.03.2024 14:07": the size rounded up to whole KB, no size for 0.
TklSatirGorunumu tklArsivSatiri(const TeklifArsivDosyasi &d);

enum class TklLinkDurumu { aktif, suresiDoldu, iptal };
// Active when not cancelled and its end is missing or later than simdi.
TklLinkDurumu tklLinkDurumu(const TeklifLink &l, const QDateTime &simdi);
TklSatirGorunumu tklLinkSatiri(const TeklifLink &l, const QDateTime &simdi);

// A decision whose event starts with "kabul" or is "onay" is taken as good news.
bool tklKararOlumlu(const TeklifKarar &k);
TklSatirGorunumu tklKararSatiri(const TeklifKarar &k);

TklSatirGorunumu tklGecmisSatiri(const TeklifGonderimKaydi &k);

// A finding's icon and colour, and its text ("iletisim_yok" with the note that it does not block).
TklSatirGorunumu tklBulguSatiri(const TeklifBulgu &b);

} // namespace tarvix
