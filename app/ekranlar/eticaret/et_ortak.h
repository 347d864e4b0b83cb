#pragma once

#include "app/kit/dpx_sayi.h"

// What the web store module's screens share: the text of a failure, the envelope step, the retry
// of the screen-wide reads, the tab row of the module header, the image address, the search
// comparison form and the lenient readers of its answers. Module-internal. The error record every
// client throws is et_hata.h, which only the sources that build, catch or read one include.

#include "app/tarvix_shared/core/json_fwd.h"
#include "app/tarvix_shared/core/providers/saglayici_ailesi.h"

#include <QList>
#include <QString>

#include <chrono>
#include <exception>
#include <functional>
#include <optional>

namespace tarvix {

class Kapsayici;
struct HttpYanit;

// The text of any failure as the screens show it.
QString etHataMetni(std::exception_ptr hata);

// Whether an answer is a success: zarfKabul's, or an object whose "success" is exactly true,
// whatever its status (the server answers some of its successes with a status of its own).
bool etZarfKabul(int durum, const Json &govde);

// The retry of the screen-wide reads: 10 tries, 200 ms doubling to 6.4 s, never after a
// programming fault. The order lists and details do not retry.
std::optional<std::chrono::milliseconds> etYenidenDene(int deneme, std::exception_ptr hata);

// An image address of the store: http(s) as it is, "//" with "https:", anything else behind the
// web panel's base.
QString etGorselAdresi(const QString &adres, const QString &panelTabani);

// The one comparison form of the module's searches: trimmed, Turkish lower case.
QString etAramaMetni(const QString &metin);

// The web store's typed amounts and rates, read by the kit's one reader: ₺ from 0 below 10^12
// with two decimals, or a rate of 0 to 100 %; "1.250" is 1250, and a point before one or two
// digits stays the decimal point, as these screens have always read it.
DpxSayiKurali etTutarKurali();
DpxSayiKurali etOranKurali();
// A typed amount as a body carries it: the machine form of what it reads as ("2.000" → "2000"),
// so the server never reads the typed text its own way; the trimmed text when it does not read.
QString etGovdeTutari(const QString &metin);

// The right the module's writes need.
inline const QString kEtDuzenleme = QStringLiteral("ecommerce.edit");
inline const QString kEtYetkiYokMetni = QStringLiteral("E-ticaret düzenleme yetkiniz yok.");
// The session's user holds that right and no refusal of the server has locked it since.
bool etDuzenleyebilir(Kapsayici &oturum);

// The lenient readers of the order answers.
namespace et {
// The trimmed text form; "" for null.
QString metin(const Json &v);
// A number's whole part; a text read as a whole integer; else 0.
qint64 tam(const Json &v);
// A number's value; a text read as a real with a point; else 0.
double reel(const Json &v);
// None for a missing or null value and the empty text, else as reel; an unreadable text: none.
std::optional<double> secimliReel(const Json &v);
// True only for true, the number 1 and the text "1".
bool bayrak(const Json &v);
// The objects among an array's elements, in order; anything else: none.
QList<Json> nesneler(const Json &v);
} // namespace et

} // namespace tarvix
